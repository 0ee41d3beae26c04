// The camera and the background layer in play frames of the real kernel: a
// player standing 500 pixels into stage 0 draws the camera to 292 (the player
// 208 pixels into the screen), the layer to half of it, and the vertical
// blank's latch puts both into the scroll registers.
#include <gtest/gtest.h>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere_test {
namespace {

// Holds player 1 standing at X 500 once play has begun (the stage's set-up
// sends players into their walk-in): the camera follows what it finds.
[[noreturn]] void hold_task() {
    m68k_load_a5();
    bool standing = false;
    for (;;) {
        if (a5_b(kGameMode) == 12) {
            if (!standing) a5_wl(kPlayerRecord1 + pl::kMode, player_mode_long(kModeControl, 0, 0, 0));
            standing = true;
            a5_ww(kPlayerRecord1 + 10, 500);
        }
        M68kRegs.D0 = 1;
        task_sleep();
    }
}

void play_boot() {
    a5_wb(kStageNumber, 0);                   // stage 0
    a5_wb(kPlayerRecord1, 1);           // player 1 in play, its class chosen
    a5_wb(kPlayerRecord1 + 54, 0xF2);
    a5_wb(kActivePlayerMask, 1);
    M68kRegs.D0 = 0x90;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(hold_task));
    task_create();
    game_mode_task();
}

TEST(CameraPlay, APlayersPositionDrawsBothLayersToTheirPlaceAndIntoTheScrollRegisters) {
    const ProgramState kept;
    const uint8_t switch_was_off = g_diagnostic_switch_was_off;
    // Play from the frame after the class selection's fade; the camera sets
    // up, chooses its mode, then moves 3 a frame: 98 frames to 292, where the
    // player stands 208 pixels into the screen and the camera stops.
    run_kernel(play_boot, 5 + 2 + 98 + 10 + 80);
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
