// The coin readers of the port.
#include "games/fennimor/port/coin_readers.h"

#include "games/fennimor/program/flow/coins.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/pads.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace fennimor {

namespace {

constexpr int32_t kMenuPlayMode = 0;  // the play-mode scene
constexpr int kRestart = 255;

}  // namespace

// While a play-mode request is pending, each call adds a meter count and a credit and START is not
// looked at, until z80_mode_start clears the request.
void z80_coin_a_input() {
    if (play_mode_request != kPlayRequestNone) {
        ++Z80Memory[kMeterPendingA];
        z80_coin_a_credit();
        return;
    }
    if (((pad1_pressed | pad2_pressed) & kButtonStart) == 0 || Z80Memory[kGameMode] == 3) return;
    const uint8_t step = Z80Memory[kGameSubstate];
    if (step >= 4 && step <= 7) {
        // frame_loop_pass runs the restart sequence when its next test finds this nonzero.
        restart_request = kRestart;  // START during a demonstration scene
    } else {
        scene_request_menu(kMenuPlayMode);
    }
}

// Without a pending request this slot does nothing; START is left to slot A's reader.
void z80_coin_b_input() {
    if (play_mode_request == kPlayRequestNone) return;
    ++Z80Memory[kMeterPendingB];
    z80_coin_b_credit();
}

}  // namespace fennimor
