// The pop-up diver and the orbiting hazard through the object pass: the
// diver waits for the player within its distance, rises its count of frames
// a pixel each, dives along the direction taken at the dive's start (a
// player moving afterwards changes nothing) and is deleted out of view; the
// hazard is not made in a scripted segment, and otherwise moves to home
// plus its current frame's offsets once a pause, standing still between.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/flyers/orbiting_hazard.h"
#include "games/morevant/program/enemies/flyers/popup_diver.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kDiverX = 0x0200, kDiverY = 0x0100, kViewRight = 0x0240;

struct Track {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<uint16_t> xs, ys;
    int gone_on = 0;
    std::vector<std::pair<int, uint16_t>> player_moves;  // frame, x
};
Track& tr() {
    static Track t;
    return t;
}

void track() {
    Track& t = tr();
    ++t.frame;
    for (const auto& [frame, x] : t.player_moves)
        if (frame == t.frame) obj::set_at_w(obj::slot(0), obj::kX, x);
    const uint32_t s = t.slot;
    if (obj::at(s, obj::kState) == 0) {
        if (t.gone_on == 0) t.gone_on = t.frame;
        return;
    }
    if (obj::at_w(s, obj::kX) <= kViewRight) {
        obj::at(s, obj::kRunFlags) |= 0x40;
    } else {
        obj::at(s, obj::kRunFlags) &= 0xBF;
    }
    t.xs.push_back(obj::at_w(s, obj::kX));
    t.ys.push_back(obj::at_w(s, obj::kY));
}

class DiverRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        tr() = Track{};
        each_frame() = track;
    }
};

// Distance 0x80, a rise of 6, a dive of 2 pixels a frame to the right.
TEST_F(DiverRunTest, ItWaitsRisesAndDivesAlongTheDirectionOfItsStart) {
    tr().player_moves = {{10, 0x0190}, {20, 0x0000}};
    test_program().arm = [] {
        stage_start();
        pick_list(kDiverDistanceList, {0x80});
        pick_list(kDiverRiseList, {6});
        rom_byte(2, 0xE375, 2);
        step_script(0x21, 0xB0, 0x2400, {0x20});
        step_script(0x21, 0xB2, 0x2410, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0100);
        tr().slot = place(kDiverType, 0, kDiverX, kDiverY);
    };
    run_fresh(60);
    const Track& t = tr();
    ASSERT_GE(t.ys.size(), 20u);
    // Index i is frame i + 1. The player comes within the distance at the
    // end of frame 10; frame 11's test sees it, the rise's six frames are
    // 12-17, the dive's from 18, two pixels a frame whatever the player does.
    EXPECT_EQ(t.ys[10], kDiverY) << "waiting while the player is beyond its distance";
    EXPECT_EQ(t.ys[11], kDiverY - 1);
    EXPECT_EQ(t.ys[16], kDiverY - 6);
    EXPECT_EQ(t.xs[16], kDiverX);
    EXPECT_EQ(t.xs[17], kDiverX + 2);
    EXPECT_EQ(t.xs[25], kDiverX + 18);
    EXPECT_EQ(t.ys[25], kDiverY - 6);
    EXPECT_NE(t.gone_on, 0) << "deleted out of view";
    EXPECT_EQ(free_entries(), 31);
}

class OrbiterRunTest : public DiverRunTest {};

TEST_F(OrbiterRunTest, NotMadeInAScriptedSegment) {
    test_program().arm = [] {
        stage_start();
        cells::b(0x0292) = 1;
        tr().slot = place(kOrbiterType, 0, 0x0100, 0x0100);
    };
    run_fresh(3);
    EXPECT_EQ(tr().gone_on, 1);
    EXPECT_TRUE(tr().xs.empty());
}

// Variant 1 at level 0 pauses 5 frames; the script's frames last one step
// each (graphics frames 0, 1, 2, 3).
TEST_F(OrbiterRunTest, ItStepsToHomePlusItsFramesOffsetsOncePerPause) {
    test_program().arm = [] {
        stage_start();
        rom_bytes(0, kOrbiterPauses, {9, 5});
        rom_words(0, kOrbiterOffsetsX, {0x0010, 0x0020, 0x0030, 0x0040});
        rom_words(0, kOrbiterOffsetsY, {0x0001, 0x0002, 0x0003, 0x0004});
        step_script_frames(0x21, 0xB8, 0x2400, {{1, 0}, {1, 1}, {1, 2}, {1, 3}});
        tr().slot = place(kOrbiterType, 1, 0x0100, 0x0100);
    };
    run_fresh(18);
    const Track& t = tr();
    ASSERT_GE(t.xs.size(), 16u);
    EXPECT_EQ(t.xs[0], 0x0100 + 56);
    EXPECT_EQ(t.ys[0], 0x0100 + 60);
    EXPECT_EQ(t.xs[4], 0x0100 + 56) << "still through the pause";
    EXPECT_EQ(t.xs[5], 0x0100 + 0x20) << "the first step: frame 1";
    EXPECT_EQ(t.ys[5], 0x0100 + 2);
    EXPECT_EQ(t.xs[9], 0x0100 + 0x20);
    EXPECT_EQ(t.xs[10], 0x0100 + 0x30);
    EXPECT_EQ(t.xs[15], 0x0100 + 0x40);
}

}  // namespace
}  // namespace morevant::test
