// The raft through the object pass: the first raft boarded drops to the
// surface line (its fall held at 6 pixels a frame), splashes, settles,
// drifts with the camera to its end x, whirls 305 direction steps and goes
// under in 30 frames without the player; a resumed game skips the drop yet
// raises the stage's bytes; a bounded raft clamped at its end stands at end
// + 1 and is deleted off screen only while clamped; a decoration waits for
// the first raft's drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carried_pieces.h"
#include "games/morevant/program/machinery/raft.h"
#include "games/morevant/program/machinery/raft_coupling.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0300, kY = 0x0100, kSurface = 0x0120;

struct RaftSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0, landed_on = 0, drift_on = 0, whirl_on = 0, last_turn_on = 0;
    int turns = 0, splashes = 0;
    uint8_t direction = 0;
    uint16_t player_y_at_last_turn = 0, player_y_at_end = 0;
    std::vector<uint16_t> ys, xs;
    std::vector<uint16_t> fall_words;
    bool keep_in_view = true;
    void (*each)() = nullptr;
};
RaftSeen& rs() {
    static RaftSeen s;
    return s;
}

void look() {
    RaftSeen& s = rs();
    ++s.frame;
    if (s.each != nullptr) s.each();
    cells::set_w(kPlayerTouchY, cells::w(kPlayerY));
    if (obj::at(s.slot, obj::kState) == 0) {
        if (s.gone_on == 0) s.gone_on = s.frame, s.player_y_at_end = cells::w(kPlayerY);
        return;
    }
    if (s.keep_in_view) obj::at(s.slot, obj::kRunFlags) |= 0x40;
    s.ys.push_back(obj::at_w(s.slot, obj::kY));
    s.xs.push_back(obj::at_w(s.slot, obj::kX));
    s.fall_words.push_back(obj::at_w(s.slot, obj::kVelY));
    if (s.landed_on == 0 && cells::b(kPlayerCarried) != 0) s.landed_on = s.frame;
    if (s.drift_on == 0 && cells::b(kCameraMode) == 2) s.drift_on = s.frame;
    if (s.whirl_on == 0 && obj::at(s.slot, kRaftRadius) == 20) {
        s.whirl_on = s.frame;
        s.direction = obj::at(s.slot, kRaftWhirlDirection);
    }
    if (s.whirl_on != 0 && obj::at(s.slot, kRaftWhirlDirection) != s.direction) {
        s.direction = obj::at(s.slot, kRaftWhirlDirection);
        ++s.turns;
        s.last_turn_on = s.frame;
        s.player_y_at_last_turn = cells::w(kPlayerY);
    }
}

class RaftRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        rs() = RaftSeen{};
        each_frame() = look;
        test_program().types[kLineEffectType].start = [] {
            ++rs().splashes;
            xr_obj_delete_and_exit();
        };
    }
    // The raft at (kX, kY) with the player standing on it; its end x 10
    // beyond its start; the camera's fraction 0xC0 (a pixel a frame); the
    // motion entry 0x1C falling 1 pixel a frame faster each frame (0x100).
    static void raft_tables(uint8_t variant) {
        stage_start();
        step_script(0x21, 0xBA, 0x2400, {8});
        step_script(0x21, 0xBC, 0x2410, {8});
        step_script(0x21, 0xAC, 0x2420, {8});
        rom_word(0, kRaftEnds + 2 * variant, kX + 10);
        rom_byte(0, 0xB362 + 0x1C, 0x01);
        rom_byte(0, 0xB3F6 + 0x1C, 0x00);
        cells::set_w(kSurfaceLine, kSurface);
        cells::b(kCameraFraction) = 0xC0;
        cells::set_w(kPlayerX, kX);
        cells::set_w(kPlayerY, kY - 24);
        rs().slot = place(kRaftType, variant, kX, kY);
    }
};

TEST_F(RaftRunTest, TheFirstRaftDropsDriftsWhirlsAndGoesUnder) {
    test_program().arm = [] { raft_tables(0); };
    run_fresh(1100);
    const RaftSeen& s = rs();
    EXPECT_EQ(cells::b(kFirstRaftDropped), 1);
    EXPECT_EQ(cells::b(kRaftProgress), 1);
    EXPECT_EQ(cells::b(kStageEventByte), 1);
    EXPECT_EQ(s.splashes, 1);
    ASSERT_GT(s.landed_on, 0);
    // On the line from the landing on (it floats at the line - 1).
    EXPECT_EQ(s.ys[static_cast<size_t>(s.landed_on) - 1], kSurface);
    EXPECT_EQ(s.ys[static_cast<size_t>(s.landed_on) + 1], kSurface - 1);
    EXPECT_EQ(cells::b(kCameraFlag), 2);
    ASSERT_GT(s.drift_on, s.landed_on);
    // Drifting a pixel a frame to its end x, then the whirl.
    ASSERT_GT(s.whirl_on, s.drift_on);
    EXPECT_EQ(s.whirl_on - s.drift_on, 10);
    EXPECT_EQ(s.turns, 305);
    // The periods 5 (the first step and radii 19-17), 4, 3, 2, 1.
    EXPECT_EQ(s.last_turn_on - s.whirl_on, 5 + 3 * 16 * 5 + 4 * 16 * 4 + 4 * 16 * 3 + 4 * 16 * 2 + 4 * 16 * 1);
    EXPECT_EQ(s.gone_on - s.last_turn_on, 30);
    // Going under, the player is no longer carried.
    EXPECT_EQ(s.player_y_at_end, s.player_y_at_last_turn);
}

TEST_F(RaftRunTest, TheDropsFallIsHeldAtSixPixelsAFrame) {
    test_program().arm = [] {
        raft_tables(0);
        cells::set_w(kSurfaceLine, 0x0800);
        rom_byte(0, 0xB3F6 + 0x1C, 0x60);  // gravity: the fall word passes 0x0600 at frame 15
    };
    run_fresh(40);
    const RaftSeen& s = rs();
    uint16_t top = 0;
    for (uint16_t w : s.fall_words) top = std::max(top, w);
    EXPECT_EQ(top, 0x0600);
    EXPECT_EQ(s.fall_words.back(), 0x0600);
}

TEST_F(RaftRunTest, AResumedGameSkipsTheDropButRaisesTheStagesBytes) {
    test_program().arm = [] {
        raft_tables(0);
        cells::b(kFirstRaftDropped) = 1;
    };
    run_fresh(5);
    const RaftSeen& s = rs();
    EXPECT_EQ(s.splashes, 0);
    EXPECT_EQ(cells::b(kStageEventByte), 1);
    EXPECT_EQ(cells::b(kPlayerCarried), 1);
    EXPECT_EQ(cells::b(kRaftProgress), 0);
    EXPECT_EQ(s.ys[0], kSurface);
}

// Start x kX, end x kX + 10: the player walks right to kX + 40, pulling
// the raft to its end, where it stands at end + 1; out of view there it is
// deleted, between its limits it stays.
TEST_F(RaftRunTest, ABoundedRaftClampedAtItsEndStandsOneBeyond) {
    test_program().arm = [] {
        raft_tables(3);
        cells::set_w(kPlayerY, kSurface - 1 - 24);
        rs().each = [] {
            RaftSeen& s = rs();
            if (s.frame >= 5 && s.frame < 40) cells::set_w(kPlayerX, static_cast<uint16_t>(kX + s.frame - 4));
            if (s.frame == 60) s.keep_in_view = false, obj::at(s.slot, obj::kRunFlags) &= 0xBF;
        };
    };
    run_fresh(70);
    const RaftSeen& s = rs();
    ASSERT_GE(s.xs.size(), 55u);
    EXPECT_EQ(s.xs[50], kX + 11);
    EXPECT_EQ(s.gone_on, 61);
}

TEST_F(RaftRunTest, ABoundedRaftBetweenItsLimitsStaysOffScreen) {
    test_program().arm = [] {
        raft_tables(3);
        cells::set_w(kPlayerY, kSurface - 1 - 24);
        rs().each = [] {
            RaftSeen& s = rs();
            if (s.frame >= 20) s.keep_in_view = false, obj::at(s.slot, obj::kRunFlags) &= 0xBF;
        };
    };
    run_fresh(40);
    EXPECT_EQ(rs().gone_on, 0);
}

TEST_F(RaftRunTest, ADecorationWaitsForTheFirstRaftsDrop) {
    test_program().arm = [] {
        raft_tables(7);
        rs().each = [] {
            RaftSeen& s = rs();
            s.keep_in_view = false;
            obj::at(s.slot, obj::kRunFlags) &= 0xBF;
            if (s.frame == 30) cells::b(kRaftProgress) = 1;
        };
    };
    run_fresh(40);
    EXPECT_EQ(rs().gone_on, 31);
}

}  // namespace
}  // namespace morevant::test
