/*
 * Runs the game as a state machine over two cells, the game mode and its sub-state. The mode
 * handed over in A selects a routine from a table, and a routine moves the game on by writing
 * those cells for a later dispatch. The title mode uses the sub-state to step through the opening,
 * the title screen, the attract demo and the start of a game. A start or a demo leaves mode 0, and
 * the two routines at the end return to it.
 */
#include "games/morevant/program/runtime/game_modes.h"

#include <initializer_list>

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/scenes/ending.h"
#include "games/morevant/program/screens/game_screens.h"
#include "games/morevant/program/screens/stage_name_screen.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/runtime/cells.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/game_interface.h"
#include "shell/save/save_content.h"
#include "shell/save/system_update.h"

namespace morevant {

uint16_t first_start_marker = 2;
void (*game_event_report)(int32_t event, int32_t value) = game_event_hook;

namespace {

constexpr uint32_t kStage = 0x028D, kSection = 0x028F, kCredits = 0x0290, kSecondRound = 0x0291;
constexpr uint32_t kScriptedSegment = 0x0292, kCell0276 = 0x0276, kCell027A = 0x027A;
constexpr uint32_t kDifficulty = 0x027B, kDifficultyOption = 0x1FD9, kTitleSoundSelector = 0x1FDC;
constexpr uint32_t kDemoMode = 0x1FB9, kDemoCellC3 = 0x1FC3, kDemoNumber = 0x1FC4, kDemoCellC6 = 0x1FC6;
constexpr uint32_t kDemoSelector = 0x1FC7, kAttractLeft = 0x1FEE, kGameOverCell = 0x14D2;
constexpr uint32_t kTitleSounds = 0xB55A;  // ROM bank 00
constexpr uint8_t kDemoPlayback = 2, kFreshCredits = 5;

uint8_t& cell(uint32_t address) { return cells::b(address); }
void wait_frame() { system_task_wait(1, 1); }
// The title-state cell the port's handling of a pause-menu quit reads (the
// one-shot reset byte).
void title_state(uint8_t value) { video.one_shot_reset = value; }

void mode_nothing() { wait_frame(); }
void mode_10() {
    port_noop_hook(4, 0, 0, 0);
    wait_frame();
}

using ModeRoutine = void (*)();
// The position is the mode number, so the order is fixed: xr_attract_demo_start writes 3 to reach
// xr_stage_setup_mode, and xr_game_start steps from 0 to 1, xr_new_game_init.
constexpr ModeRoutine kModes[12] = {
    xr_title_mode,        xr_new_game_init, xr_logo_screen_entry, xr_stage_setup_mode,
    xr_play_frame,        xr_mode_miss,     xr_mode_miss_time_up, xr_area_clear_mode,
    xr_mode_end_to_title, xr_mode_to_title, mode_10,              xr_ending_mode,
};

}  // namespace

void game_modes_cells_reset() {
    first_start_marker = 2;
    opening_demo_played = 0;
}

void xr_game_mode_dispatch() {
    const uint8_t mode = *reg_a.b;
    // A mode of 12 or more has no entry and just sleeps one frame.
    if (mode < 12)
        kModes[mode]();
    else
        mode_nothing();
}

void xr_title_mode() {
    select_stage_sound_bank(1);
    load_data_part(1);
    title_menu_flag = 0;
    switch (cell(kGameSubState)) {
        case 0:
            title_state(1);
            xr_title_open();
            break;
        case 1:
            title_state(0);
            xr_title_reset();
            break;
        case 2:
            title_state(1);
            xr_attract_demo_start();
            break;
        case 3: xr_title_reset(); break;
        case 4: xr_title_substate_clear(); break;
        case 5:
            if (save_content_is_dirty() == 0) {
                title_state(1);
                // xr_game_start takes the marker from 2 to 0 at the first start and this branch
                // takes it to 1, so the extra frame is waited at most once, on a later start,
                // until game_modes_cells_reset.
                if (game_record_progress.flag != 0 && first_start_marker == 0) {
                    first_start_marker = 1;
                    wait_frame();
                }
            }
            xr_game_start();
            break;
        default: wait_frame(); break;
    }
}

void xr_title_open() {
    shell_system_update();
    scene_set_menu_lock(0, -1);
    xr_opening_sequence();
    ++cell(kGameSubState);
}

void xr_title_reset() {
    // Clearing $1FB9 also ends demo playback, during which xr_add_score awards no lives.
    for (uint32_t c : {kStage, kSection, kDemoMode, kCell0276, kSecondRound, kScriptedSegment, kCell027A}) cell(c) = 0;
    shell_system_update();
    xr_title_screen();
    cell(kAttractLeft) = 0;
    // This selector and the difficulty option are read after xr_title_screen, so changes made
    // there count. Both lose bit 0: 2 and 3 each give 1.
    sound_command(cells::rom_b(0, kTitleSounds + (cell(kTitleSoundSelector) >> 1)));
    cell(kDifficulty) = static_cast<uint8_t>(cell(kDifficultyOption) >> 1);
}

void xr_attract_demo_start() {
    cell(kDemoMode) = kDemoPlayback;
    cell(kDemoCellC6) = 1;
    cell(kDemoCellC3) = 0;
    cell(kDemoNumber) = cell(kDemoSelector);
    cell(kStage) = cell(kDemoSelector);
    cell(kSection) = 0;
    xr_new_game_init();
    // The selector is flipped after its use, so demos 0 and 1 take turns.
    cell(kDemoSelector) ^= 1;
    // xr_new_game_init has already run, so mode 1 is passed over. Both cells are written after
    // that call, so its own changes to them do not last.
    cell(kGameMode) = 3;
    cell(kGameSubState) = 0;
}

void xr_title_substate_clear() { cell(kGameSubState) = 0; }

void xr_game_start() {
    game_event_report(3, 1);
    // On a non-zero result the demo sequence is skipped and the credits cell keeps its value.
    if (save_content_is_dirty() == 0) {
        if (first_start_marker == 2) {
            first_start_marker = 0;
            xr_read_pads();
        }
        xr_demo_sequence();
        cell(kCredits) = kFreshCredits;
    }
    // An increment, so it relies on being called in mode 0; from another mode it would select that
    // mode's successor.
    ++cell(kGameMode);
    cell(kGameSubState) = 0;
    cell(kDemoMode) = 0;
}

void xr_mode_to_title() { cell(kGameMode) = 0; }

void xr_mode_end_to_title() {
    cell(kGameOverCell) = 2;
    xr_game_over_screen();
    cell(kGameMode) = 0;
}

}  // namespace morevant
