// Stage 0 in a run on our program image with the player walking right on
// the stage's ground (right held on the pad's cells) from 0x80, 2 pixels a
// frame: nothing fires before x = 0x0400; there the first
// event starts both layer shakers and 31 frames later its patch's first step
// puts its two words down the layer-1 map buffer, the second step its word
// four frames after.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/data/writer/event_tables.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/player/start_picture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

struct EventFrame {
    uint16_t x;
    uint8_t event, shaker_a, shaker_b;
    uint16_t first, second, third;
    uint16_t y;
    uint8_t taken;
};
std::vector<EventFrame>& events() {
    static std::vector<EventFrame> e;
    return e;
}

void play_stage_0() { play_stage_walking_right(0); }

class Stage0RunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        events().clear();
        test_program().bodies[0] = play_stage_0;
        test_program().frame_work = [] {
            events().push_back({w(0x045B), b(0x032F), b(0x1A80), b(0x1A8A), w(0xB080), w(0xB0C0), w(0xB082),
                                 w(0x045E), b(0x14D1)});
        };
    }
};

TEST_F(Stage0RunTest, TheFirstEventShakesTheLayersAndPatchesTheMapAtItsThreshold) {
    run(520, load_our_program_image);
    size_t fired = 0;
    while (fired < events().size() && events()[fired].event == 0) ++fired;
    ASSERT_LT(fired + 40, events().size());
    EXPECT_GE(events()[fired].x, writer::stage0_threshold(0));
    EXPECT_LT(events()[fired - 1].x, writer::stage0_threshold(0) + 16) << "fired as the threshold was passed";
    for (size_t k = 0; k < fired; ++k) EXPECT_EQ(events()[k].shaker_a, 0) << "frame " << k + 1;
    EXPECT_EQ(events()[fired].shaker_a, 2);
    EXPECT_EQ(events()[fired].shaker_b, 4);
    // The patch's first step after the 31 frames' wait, its second four
    // frames later.
    size_t step1 = fired;
    while (step1 < events().size() && events()[step1].first != 1) ++step1;
    ASSERT_LT(step1 + 6, events().size());
    EXPECT_GE(step1 - fired, 30u);
    EXPECT_LE(step1 - fired, 32u);
    EXPECT_EQ(events()[step1].second, 2) << "the next word a map row down";
    EXPECT_NE(events()[step1].third, 3) << "the second step not yet";
    size_t step2 = step1;
    while (step2 < events().size() && events()[step2].third != 3) ++step2;
    EXPECT_EQ(step2 - step1, 4u);
}

// Stage 0 is 22 blocks wide, for the coil guardian's arena (x 0x1400 to
// 0x1560). Walking right from the start to the arena's left edge and then
// standing there, the player never leaves the ground: no event of the
// course (the layer ride's sweep takes a player on the ground and carries
// it down through the floor) comes on the way, and the map past x 0x1000
// holds it up as the first 16 blocks do.
constexpr uint16_t kArenaLeft = 0x1400;
[[noreturn]] void walk_to_the_arena_and_stand() {
    b(0x028D) = 0;
    b(0x028F) = 0;
    xr_stage_start();
    for (;;) {
        play_through_the_start_picture();
        b(0x02B8) = w(0x045B) < kArenaLeft ? 0x01 : 0x00;
        xr_play_frame();
    }
}

TEST_F(Stage0RunTest, ThePlayerWalksTheCourseToTheCoilArenaOnTheGround) {
    EXPECT_EQ(writer::play_columns(0), 22u);
    test_program().bodies[0] = walk_to_the_arena_and_stand;
    constexpr int kFrames = 3000, kStanding = 200;
    run(kFrames, load_our_program_image);
    ASSERT_GE(events().size(), static_cast<size_t>(kFrames - 10));
    const uint16_t ground = writer::section_start(0, 0).y;
    for (size_t k = 0; k < events().size(); ++k) {
        ASSERT_EQ(events()[k].y, ground) << "frame " << k + 1 << ", x " << events()[k].x;
        ASSERT_EQ(events()[k].taken, 0) << "frame " << k + 1 << ", x " << events()[k].x;
    }
    for (size_t k = events().size() - kStanding; k < events().size(); ++k)
        ASSERT_GE(events()[k].x, kArenaLeft) << "frame " << k + 1 << ": standing in the arena";
}

}  // namespace
}  // namespace morevant::test
