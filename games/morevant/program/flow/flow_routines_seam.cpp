// Stand-ins for the game-flow routines of later subjects until their files
// land (the stage set-up runs the stage start-up and shows our built-in tile
// block as the stage's background graphics). Each notes its name in the seam
// log. The modes advance as the flow
// does (new game, which resumes a pending checkpoint, to the stage-name screen to the stage set-up to play; a life
// lost back to the stage-name screen; an area clear to the next stage's
// set-up; the ending to the title); the screens show the test card: the
// opening fades it in and out with a walker (type 179) among its frames, the
// title screen fades it in by the colour fade and runs the port's title
// sequence (its menu, the option screens), the play frame draws it a frame at
// a time with the earlier edition's in-game menu on START and, in an attract
// demo, ends the demo after its frames or at START.
#include "games/morevant/program/flow/flow_routines.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/menu_links.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/frame_step.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/test_card_seam.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace morevant {

int32_t (*title_outcome_stand_in)() = nullptr;
int32_t attract_frames_played = 0;

namespace {

constexpr uint32_t kMode = 0x0278, kSubState = 0x0279;
constexpr uint32_t kDemoMode = 0x1FB9;
constexpr uint32_t kSceneDone = 0x1FB3;
constexpr uint32_t kStageCell = 0x028D;
constexpr uint32_t kSlot6 = 144;
constexpr uint8_t kWalkerType = 179;
constexpr uint32_t kSegmentFlag = 0x0292;

// The stub screens' frames of the test card (its set-up on frame 0).
uint32_t g_card_frame = 0;

void card_again() {
    g_card_frame = 0;
    test_card_frame(g_card_frame++);
}

void card_frames(int frames) {
    for (int f = 0; f < frames; ++f) {
        test_card_frame(g_card_frame++);
        system_task_wait(1, 1);
    }
}

void set_mode(uint8_t mode) {
    cells::b(kMode) = mode;
    cells::b(kSubState) = 0;
}

int32_t title_outcome() {
    if (title_outcome_stand_in != nullptr) return title_outcome_stand_in();
    const int32_t result = title_sequence();
    if (result == 0) return 0;
    // After the shell's play-mode menu the title shows its menu.
    if (title_cells.menu_next != 0) return 3;
    return cells::b(kSceneDone) == 0 ? 1 : 2;
}

}  // namespace

void xr_logo_screen_entry() {
    seam_note("xr_logo_screen_entry");
    set_mode(3);
}

// An attract demo ends after its frames (game mode 0), noted in the seam
// log, as the player's death ends one on a stage with enemies.
void attract_demo_end() {
    const bool attract = cells::b(kMode) == 4 && cells::b(kDemoMode) != 0 && cells::b(kSegmentFlag) == 0;
    attract_frames_played = attract ? attract_frames_played + 1 : 0;
    if (attract_frames_played == kAttractFrames + 1) {
        seam_note("the attract's demo over");
        set_mode(0);
    }
}

void xr_opening_sequence() {
    seam_note("xr_opening_sequence");
    card_again();
    xr_init_object_slots();
    *reg_a.w = kWalkerType;
    *reg_x.w = 0;
    *reg_y.w = 0;
    xr_spawn_object_ex();
    cells::b(kSceneDone) = 0;
    system_task_start(8, 4, kSlot6);
    for (int f = 0; f < kOpeningHalfFrames; ++f) xr_wait_frame_and_run_objects();
    system_task_start(12, 4, kSlot6);
    card_frames(kOpeningHalfFrames);
}

void xr_title_screen() {
    seam_note("xr_title_screen");
    // The card takes the scene number of its own rules; the stage the title
    // reset chose comes back when the title ends.
    const uint8_t stage = cells::b(kStageCell);
    struct StageBack {
        uint8_t stage;
        ~StageBack() { cells::b(kStageCell) = stage; }
    } back{stage};
    for (;;) {
        card_again();
        scene_set_menu_lock(0, -1);
        system_task_start(28, 2, kSlot6);
        card_frames(kTitleWaitFrames);
        // After the shell's play-mode menu the title shows its menu at once.
        int32_t outcome = 3;
        while (outcome == 3) outcome = title_outcome();
        switch (outcome) {
            case 0:
                ++cells::b(kSubState);
                return;
            case 1:
                cells::b(kSubState) = 5;
                return;
            case 2:
                seam_note("the option screens");
                if (title_outcome_stand_in == nullptr) option_screen();
                break;
            default: break;
        }
    }
}

void xr_game_over_screen() { seam_note("xr_game_over_screen"); }
void xr_time_up_screen() { seam_note("xr_time_up_screen"); }

uint8_t continue_choice_stand_in = 0;
void xr_continue_screen() {
    seam_note("xr_continue_screen");
    cells::b(kSceneDone) = continue_choice_stand_in;
    if (continue_choice_stand_in != 0) --cells::b(0x0290);
    cells::b(0x1FB4) = 1;
}
void xr_restart_stage_select() { seam_note("xr_restart_stage_select"); }
void xr_demo_sequence() { seam_note("xr_demo_sequence"); }

}  // namespace morevant
