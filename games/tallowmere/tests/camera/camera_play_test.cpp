// The camera and the background layer in play frames of the real kernel: a
// player standing 500 pixels into stage 0 draws the camera to 292 (the player
// 208 pixels into the screen), the layer to half of it, and the vertical
// blank's latch puts both into the scroll registers.
#include <gtest/gtest.h>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere_test {
namespace {

void play_boot() {
    a5_wb(0x8F31, 0);                   // stage 0
    a5_wb(kPlayerRecord1, 1);           // player 1 in play ...
    a5_ww(kPlayerRecord1 + 10, 500);    // ... at X 500
    game_mode_task();
}

TEST(CameraPlay, APlayersPositionDrawsBothLayersToTheirPlaceAndIntoTheScrollRegisters) {
    const ProgramState kept;
    const uint8_t switch_was_off = g_diagnostic_switch_was_off;
    // Play from frame 5 (game_flow_test); the camera sets up, chooses its
    // mode, then moves 3 a frame: 98 frames to 292.
    run_kernel(play_boot, 5 + 2 + 98 + 10);
    EXPECT_EQ(a5_rw(kCamera1 + 10), 292);
    EXPECT_EQ(a5_rl(kCamera1 + 8), 292u << 16);
    EXPECT_EQ(a5_rl(kCamera2 + 8), 146u << 16);
    // The registers show the positions less 64.
    EXPECT_EQ(M68kIo.scroll2_x, 292 - 64);
    EXPECT_EQ(M68kIo.scroll3_x, 146 - 64);
    // The playfield's streamed X caught up (a multiple of 16 within a cell).
    EXPECT_EQ(a5_rw(kCamera1 + 66), 288);
    EXPECT_EQ(a5_rw(kCamera2 + 66), 128);
    g_diagnostic_switch_was_off = switch_was_off;
}

}  // namespace
}  // namespace tallowmere_test
