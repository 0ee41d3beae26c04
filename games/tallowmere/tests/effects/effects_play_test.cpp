// The effects in play frames of the real kernel: a burst made beside a
// standing player is run by the frame's list-E runner, drawn by the sprite
// builder into the sprite table the renderer shows (our page-8 tiles, the
// burst's palette 7), and gives its slot back when its sequence ends.
#include <gtest/gtest.h>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere_test {
namespace {

int g_bursts_made = 0;
int g_frames_with_a_burst = 0;
int g_frames_drawn = 0;

// True when the sprite table shown holds an entry of page 8 in palette 7.
bool burst_shown() {
    const uint32_t table = M68kIo.sprite_table;
    if (table == 0) return false;
    for (uint32_t e = table; e + 8 <= table + kSpriteTableBytes; e += 8)
        if ((m68k_read_w(e + 4) >> 8) == 8 && (m68k_read_w(e + 6) & 0x1F) == 7) return true;
    return false;
}

// Holds player 1 standing at X 200 once play has begun and keeps a burst
// beside it: a new one whenever the last has gone.
[[noreturn]] void burst_task() {
    m68k_load_a5();
    for (;;) {
        if (a5_b(kGameMode) == 12) {
            a5_wl(kPlayerRecord1 + pl::kMode, player_mode_long(kModeControl, 0, 0, 0));
            a5_ww(kPlayerRecord1 + 10, 200);
            bool live = false;
            for (int i = 0; i < 32; ++i) {
                const uint32_t o = a5_address(static_cast<uint16_t>(kListESlots + 128 * i));
                live |= obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == 20;
            }
            if (live) ++g_frames_with_a_burst;
            if (burst_shown()) ++g_frames_drawn;
            if (!live && g_bursts_made < 3) {
                M68kRegs.D0 = a5_rw(kCameraX) + 150, M68kRegs.D1 = 40, M68kRegs.D2 = 60, M68kRegs.D3 = 1;
                spawn_e_type20();
                g_bursts_made += M68kRegs.C == 0 ? 1 : 0;
            }
        }
        M68kRegs.D0 = 1;
        task_sleep();
    }
}

void play_boot() {
    a5_wb(kStageNumber, 0);
    a5_wb(kPlayerRecord1, 1);
    a5_wb(kPlayerRecord1 + 54, 0xF2);
    a5_wb(kActivePlayerMask, 1);
    M68kRegs.D0 = 0x90;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(burst_task));
    task_create();
    game_mode_task();
}

TEST(EffectsPlay, ABurstBesideAPlayerIsRunDrawnAndEnds) {
    const ProgramState kept;
    const uint8_t switch_was_off = g_diagnostic_switch_was_off;
    g_bursts_made = g_frames_with_a_burst = g_frames_drawn = 0;
    run_kernel(play_boot, 5 + 2 + 120 + 120);
    // Three bursts, each made once the one before had ended and its slot
    // gone back to list E.
    EXPECT_EQ(g_bursts_made, 3);
    EXPECT_GT(g_frames_with_a_burst, 0);
    EXPECT_GT(g_frames_drawn, 0);
    EXPECT_EQ(a5_rw(0x1100 + 2 * 4), 32);
    g_diagnostic_switch_was_off = switch_was_off;
}

}  // namespace
}  // namespace tallowmere_test
