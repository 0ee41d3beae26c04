/*
 * Brings the display to a known state, takes over the values kept across a restart, then runs the
 * mode dispatcher without end, loading A afresh from the mode byte before each call.
 */
#include "games/morevant/program/runtime/main_task.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/runtime/system_control.h"

namespace morevant {

void xr_game_main_task() {
    xr_nmi_disable();
    xr_force_blank();
    xr_clear_scroll_state();
    // Drops the blank bit that xr_force_blank has just stored in $02F2; the image $2100 still
    // holds it.
    cells::b(kDisplayControl) = 15;
    cells::b(kGameMode) = 0;
    restore_options();
    cells::b(0x1FDD) = kept_cell_1fdd;
    if (restart_flag != 0) {
        cells::b(kGameMode) = 0;
        cells::b(kGameSubState) = 1;
        restart_flag = 0;
    }
    for (;;) {
        *reg_a.w = cells::b(kGameMode);
        xr_game_mode_dispatch();
    }
}

}  // namespace morevant
