/*
 * Moves the game between modes when a game starts, a life is lost or the lives run out. Both miss
 * routines end in lose_a_life, which sets mode 2 or calls xr_game_over; with credits left, that
 * leads to xr_continue_decision, which starts again through xr_new_game_init or returns to mode 0.
 */
#include "games/morevant/program/flow/new_game_lives.h"

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/program/flow/action_masks.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/screens/game_screens.h"
#include "shell/save/save_content.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kMode = 0x0278;
constexpr uint32_t kVideoParameter1 = 0x0318, kVideoParameter2 = 0x031A;
constexpr uint32_t kSeedLow = 0x0289, kSeedHigh = 0x028A, kCell029E = 0x029E, kFrameCounter = 0x02C3;

// From the decrement of the lives on: the game over when none is left, else
// the stage-name screen and the stage to restart from.
void lose_a_life() {
    --b(kLives);
    // Zero lives is still playable: 1 drops to 0 and play goes on, while 0 wraps to 0xFF, whose
    // bit 7 means game over.
    if ((b(kLives) & 0x80) != 0) {
        xr_game_over();
        return;
    }
    b(kMode) = 2;
    xr_restart_stage_select();
}

}  // namespace

void xr_new_game_init() {
    // Clears from kGameCellsLast down to kGameCellsFirst, both included. It has to come before the
    // starting values, as it would wipe those lying in that range.
    for (uint32_t c = kGameCellsLast + 1; c-- > kGameCellsFirst;) b(c) = 0;
    b(kCarriedFormCell) = 1;
    cells::set_w(kVideoParameter1, 0x5F00);
    cells::set_w(kVideoParameter2, 0x0200);
    apply_key_config_masks();
    b(kLives) = static_cast<uint8_t>(b(kLivesOption) >> 1);
    b(kSeedLow) = 0xC3;
    b(kSeedHigh) = 1;
    b(kCell029E) = 2;
    b(kFrameCounter) = 0;
    if (save_content_is_dirty() != 0) {
        save_content_restore_block();
        save_content_clear();
    }
    ++b(kMode);
}

void xr_mode_miss() {
    flow_shell.note_miss();
    lose_a_life();
}

void xr_mode_miss_time_up() {
    flow_shell.note_miss();
    load_data_part(kGameOverDataPart);
    xr_time_up_screen();
    lose_a_life();
}

void xr_game_over() {
    load_data_part(kGameOverDataPart);
    xr_game_over_screen();
    if (b(kCreditsCell) != 0) {
        b(kContinueChosen) = 0;
        b(kChoiceFinished) = 0;
        ++b(kContinuesCounter);
        xr_continue_screen();
        xr_continue_decision();
        return;
    }
    b(kMode) = 0;
    flow_shell.request_save();
}

void xr_continue_decision() {
    flow_shell.note_score(0);
    if (b(kContinueChosen) != 0) {
        flow_shell.note_continue(0);
        xr_restart_stage_select();
        // Held across xr_new_game_init and put back afterwards. Mode 2 is also set after that
        // call, which raises the mode by one.
        const uint8_t weapon = b(kWeaponCode);
        xr_new_game_init();
        b(kWeaponCode) = weapon;
        b(kMode) = 2;
        return;
    }
    flow_shell.request_save();
    b(kMode) = 0;
}

}  // namespace morevant
