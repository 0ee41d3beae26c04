// The layer ride in a run of the program: the marker show started beside it;
// the speed still negative after 44 steps and non-negative in the 45th, in
// which the ride turns and pauses 16 frames; the capture of a player within
// reach only on the way back and only once; the loop's end in the first
// frame whose offset's high byte is 0xFE, the display restored and the task
// ended.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/player/player_hits.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/scenery/layer_ride.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

struct RideFrame {
    uint32_t speed;
    uint16_t pixel;
    uint8_t phase, captured, override_flag, state, screens;
    uint16_t layer_b, layer_a;
};
std::vector<RideFrame>& ride() {
    static std::vector<RideFrame> r;
    return r;
}
void ride_frame() {
    ride().push_back({cells::w(0x006D) | static_cast<uint32_t>(cells::w(0x006F)) << 16, cells::w(0x0072),
                      cells::b(0x0075), cells::b(0x14D1), video.bg3_scroll_override, *system_task_slot(1),
                      *direct_cell(0x4E), cells::w(0x19B1), cells::w(0x19A9)});
    test_frame_end();
}

class LayerRideTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        ride().clear();
    }
    void TearDown() override {
        video.bg3_scroll_override = 0;
        TaskRunTest::TearDown();
    }
};

TEST_F(LayerRideTest, TheRideTurnsInIts45thStepCatchesThePlayerOnceOnTheWayBackAndEnds) {
    test_program().arm = [] {
        cells::set_w(0x045E, 0);  // within reach while the offset is 0xA8-0x127
        system_task_start(48, 0, 24);
    };
    test_program().bodies[0] = [] {
        for (;;) system_task_wait(1, 1);
    };
    test_program().bodies[13] = [] { note("marker show"); };
    test_program().frame_end = ride_frame;
    run(400);
    EXPECT_EQ(task_log()[0], "marker show");
    // The first step: speed 0xFFFFF200 + 0x50.
    size_t s = 0;
    while (s < ride().size() && ride()[s].speed != 0xFFFFF250) ++s;
    ASSERT_LT(s + 62, ride().size());
    EXPECT_EQ(ride()[s].override_flag, 1);
    EXPECT_EQ(ride()[s].screens, 0x15);
    for (size_t k = s; k < s + 44; ++k) {
        EXPECT_NE(ride()[k].speed & 0x80000000u, 0u) << "step " << k - s + 1;
        EXPECT_EQ(ride()[k].phase, 0);
        EXPECT_EQ(ride()[k].captured, 0) << "never on the first sweep";
        if (k > s) { EXPECT_GE(ride()[k].pixel, ride()[k - 1].pixel) << "the position grows"; }
    }
    EXPECT_EQ(ride()[s + 44].speed, 0x10u) << "0xF200 + 45 x 0x50 = 0x10010";
    EXPECT_EQ(ride()[s + 44].phase, 1);
    EXPECT_EQ(ride()[s + 44].screens, 0x17);
    for (size_t k = s + 44; k <= s + 60; ++k) {
        EXPECT_EQ(ride()[k].speed, 0x10u) << "the pause, frame " << k - s - 44;
        EXPECT_EQ(ride()[k].pixel, ride()[s + 44].pixel);
    }
    EXPECT_EQ(ride()[s + 61].speed, 0x38u) << "then 0x28 a frame";
    // The end: the first frame whose byte $0073 is 0xFE, then the restore.
    size_t end = s;
    while (end < ride().size() && (ride()[end].pixel >> 8) != 0xFE) ++end;
    ASSERT_LT(end + 2, ride().size());
    for (size_t k = s; k < end; ++k) {
        EXPECT_EQ(ride()[k].layer_b, ride()[k].pixel < 0x200 ? ride()[k].pixel : 0) << k;
        if (k > s + 60 && ride()[k].pixel < 0x200 - 0x80) { EXPECT_EQ(ride()[k].layer_a, ride()[k].pixel + 0x80) << k; }
    }
    EXPECT_EQ(ride()[end].override_flag, 0);
    EXPECT_EQ(ride()[end].screens, 0x17);
    EXPECT_EQ(ride()[end + 1].state, kTaskFree);
    EXPECT_EQ(ride().back().captured, 1) << "caught once";
    EXPECT_EQ(cells::l(0x043E), code_address_of(xr_player_captured));
    EXPECT_EQ(cells::b(0x044A), 0xFF);
    EXPECT_EQ(cells::b(0x0444) & 0x80, 0x80);
    EXPECT_EQ(cells::b(0x0276) & 2, 2);
    EXPECT_EQ(cells::w(0x19DE), 0);
    EXPECT_EQ(*direct_cell(0x57), 0x19);
}

}  // namespace
}  // namespace morevant::test
