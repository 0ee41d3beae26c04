// Stage 3 in a run on our program image: the stage start-up sets BG mode 7
// and play frames follow; two quarter turns ordered in a frame take 192
// frames, after which the angle is 64, the new orientation's list has been
// indexed (its scroll axis word read) and the centre follows the camera
// again; stage 0 with a turn ordered keeps its angle.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

struct TurnFrame {
    uint8_t quarters, angle, turning;
};
std::vector<TurnFrame>& turn() {
    static std::vector<TurnFrame> t;
    return t;
}
uint8_t g_stage = 3;
int g_order_at = 20;

void play_stage() {
    b(0x028D) = g_stage;
    b(0x028F) = 0;
    xr_stage_start();
    for (;;) xr_play_frame();
}

void watch_turn() {
    if (frames_run() + 1 == g_order_at) {
        b(0x1F91) = 2;
        b(0x1F92) = 0;
        b(0x1F93) = 2;
        b(0x1F94) = 2;
        cells::set_w(0x1FD2, 0);
    }
    turn().push_back({b(0x1F91), b(0x1F2B), b(0x1F2F)});
}

class RotatingStageRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        turn().clear();
        test_program().bodies[0] = play_stage;
        test_program().frame_work = watch_turn;
    }
};

TEST_F(RotatingStageRunTest, StageThreeTurnsTwoQuartersIn192FramesInModeSeven) {
    g_stage = 3;
    run(g_order_at + 192 + 10, [] {
        load_our_program_image();
        // The orientation lists' axis words (ROM 04:$8C2B + stage): stage 18's
        // marks the list indexed at the turn's end.
        wr16(rom_ptr(4, 0x8C2B + 18, 2), 0x0101);
    });
    EXPECT_EQ(*direct_cell(0x52) & 7, 7) << "BG mode 7";
    ASSERT_GE(turn().size(), static_cast<size_t>(g_order_at + 192 + 2));
    // Ordered at the end of frame 20: the turn's frames are 21 .. 212.
    const size_t first = g_order_at;  // index of frame 21
    for (size_t k = first; k < first + 191; ++k) {
        EXPECT_NE(turn()[k].quarters, 0) << "frame " << k + 1;
        EXPECT_EQ(turn()[k].turning, 1) << "frame " << k + 1;
    }
    EXPECT_EQ(turn()[first + 95].angle, 32) << "the first quarter after 96 frames";
    EXPECT_EQ(turn()[first + 95].quarters, 1);
    EXPECT_EQ(turn()[first + 191].quarters, 0) << "both quarters in 192 frames";
    EXPECT_EQ(turn()[first + 191].angle, 64);
    EXPECT_EQ(turn()[first + 191].turning, 0);
    EXPECT_EQ(turn().back().angle, 64);
    EXPECT_EQ(w(0x1FD2), 0x0101) << "stage 18's list indexed";
    EXPECT_EQ(b(0x028D), 3);
    EXPECT_EQ(b(0x1F2E), static_cast<uint8_t>(-64));
}

TEST_F(RotatingStageRunTest, OutsideStageThreeAnOrderedTurnChangesNothing) {
    g_stage = 0;
    run(g_order_at + 100, load_our_program_image);
    for (const TurnFrame& f : turn()) EXPECT_EQ(f.angle, 0);
    EXPECT_EQ(turn().back().quarters, 2) << "never carried out";
    EXPECT_EQ(turn().back().turning, 0);
}

}  // namespace
}  // namespace morevant::test
