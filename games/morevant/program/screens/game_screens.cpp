/*
 * Draws and runs the time-up, game-over and continue screens, each call returning only when its
 * screen is over. A screen clears or blanks what was running, draws its texts and loads its blocks
 * with the display off, then steps the object tasks frame by frame, for a fixed time or until the
 * choice object reports. The stage cell is borrowed to pick the object list and then put back, so
 * its saved value must survive each such stretch. Helpers take their arguments in the emulated A,
 * X and Y registers.
 */
#include "games/morevant/program/screens/game_screens.h"

#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/program/events/palette_animators.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/sprites/sprite_frames.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/stage/stage_setups.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/sound.h"

namespace morevant {

uint8_t fixed_brightness_flag = 0;

const uint8_t kRestartStages[20] = {0, 0, 1, 1, 2, 2, 3, 4, 3, 4, 3, 4, 6, 6, 7, 7, 8, 8, 9, 9};

namespace {

using cells::b;

constexpr uint32_t kStage = 0x028D, kSection = 0x028F, kSecondLoop = 0x0291;
constexpr uint8_t kContinueActorType = 179, kContinueActorParameter = 24;
constexpr uint8_t kGameOverMusic = 17, kContinueMusic = 19;
constexpr int kContinueVoice = 19;
constexpr uint8_t kPaletteClearCount = 97;

void wait_frames(uint32_t n) { system_task_wait(1, n); }
void shadow(uint32_t cell, uint8_t v) { *direct_cell(cell) = v; }

void text(uint16_t x, uint16_t y) {
    *reg_x.w = x;
    *reg_y.w = y;
    xr_text_draw();
}
void block(uint8_t a) {
    *reg_a.w = a;
    xr_vram_upload_by_offset();
}
void window_b_then_leave() {
    xr_start_window_task_b();
    wait_frames(62);
    shadow(0x64, 48);
}
void objects_frames(int n) {
    for (int i = 0; i < n; ++i) xr_objects_frame();
}

// The steps the time-up and game-over screens share.
void common_setup() {
    xr_end_system_tasks();
    // The choice cursor reads this same cell as its enable: at 0, a cursor object started in mode
    // 0 spawns its display objects instead of waiting for a choice.
    b(kContinuesCounter) = 0;
    xr_clear_scroll_state();
    xr_ppu_shadows_clear();
    xr_sound_command_f0();
    b(0x02F1) = 1;
    shadow(0x4E, 0);
    shadow(0x4F, 0);
    xr_hide_sprites();
    xr_clear_scroll_state();
    shadow(0x4E, 16);
    shadow(0x4F, 16);
    b(0x032E) = 0;
    xr_init_object_lists();
    xr_clear_palette_anims();
}

// Text 77 and its block, the colours, the stage-10 list's objects.
void screen_picture_and_objects(bool display_on) {
    xr_load_base_palette_rows();
    xr_build_sprite_frames();
    text(0, 77);
    block(77);
    xr_load_screen_colours();
    if (display_on) xr_display_on();
    xr_nmi_enable();
    xr_obj_list_start();
}

}  // namespace

void xr_objects_frame() {
    object_tasks_run(0);
    wait_frames(1);
}

void xr_time_up_screen() {
    common_setup();
    // The real stage is kept aside while the object list is started for stage 10, and is back
    // before the first object frame, so the objects run with the true number.
    const uint8_t stage = b(kStage);
    b(kStage) = kScreensStage;
    xr_nmi_disable();
    xr_force_blank();
    screen_picture_and_objects(true);
    b(kStage) = stage;
    xr_start_window_task_a();
    objects_frames(kScreenTextFrames);
    window_b_then_leave();
}

void record_game_over_progress() {
    // Stages 3, 4 and 5 count as one step and later ones move down by 2 to close the gap: stage 3
    // section 1 gives 7, stage 6 section 0 gives 8, stage 7 section 1 gives 11. The second loop
    // counts as stage 8 whatever the stage cell holds.
    uint32_t n = b(kSecondLoop) != 0 ? 8 : b(kStage);
    if (n == 4 || n == 5) n = 3;
    const int16_t v = static_cast<int16_t>((n < 6 ? n : n - 2) * 2 + b(kSection));
    // A lower result leaves the best untouched and copies it to the run value, so the two are
    // equal after either branch.
    if (v < furthest_progress) {
        furthest_progress_run = furthest_progress;
    } else {
        furthest_progress_run = v;
        furthest_progress = v;
    }
}

void xr_game_over_screen() {
    // Must run while the stage cell still holds the stage reached; it is overwritten with 0 and
    // then 10 below.
    record_game_over_progress();
    reset_tile_prims();
    common_setup();
    const uint8_t stage = b(kStage);
    xr_nmi_disable();
    xr_force_blank();
    b(kStage) = 0;
    *reg_a.w = 0;
    xr_stage_title_draw();
    b(kStage) = kScreensStage;
    screen_picture_and_objects(false);
    b(kStage) = stage;
    xr_start_window_task_a();
    wait_frames(62);
    // Raised only around this one sound command, so the flag is down again before the object
    // frames start.
    fixed_brightness_flag = 1;
    sound_command(kGameOverMusic);
    fixed_brightness_flag = 0;
    objects_frames(kScreenTextFrames);
    window_b_then_leave();
}

void xr_continue_screen() {
    // Locked for the whole screen; the matching screens_menu_unlock is the last call, and no path
    // leaves earlier.
    scene_set_menu_lock(-1, -1);
    load_extra_sound_bank();
    select_stage_sound_bank(1);
    load_data_part(12);
    xr_nmi_disable();
    xr_force_blank();
    text(0, 147);
    block(84);
    text(0, 154);
    block(112);
    *reg_a.w = 11;
    xr_load_palette_set(2);
    text(0, 175);
    block(98);
    *reg_a.w = 21;
    xr_text_screen_mode();
    *reg_a.w = 4;
    xr_unpack_map_stream_by_index();
    xr_draw_lives();
    xr_draw_credits();
    xr_init_object_lists();
    xr_nmi_enable();
    sound_command(kContinueMusic);
    const uint8_t scripts[3] = {51, 52, 53}, channels[3] = {0, 14, 28};
    for (int i = 0; i < 3; ++i) {
        *reg_a.w = scripts[i];
        *reg_x.w = channels[i];
        xr_palette_anim_start();
    }
    xr_clear_palette_anims();
    *reg_a.w = kContinueActorType;
    *reg_x.w = 0;
    *reg_y.w = kContinueActorParameter;
    xr_spawn_object_ex();
    xr_objects_frame();
    xr_fade_in();
    wait_frames(62);
    const uint8_t stage = b(kStage);
    b(kStage) = kScreensStage;
    xr_obj_list_start();
    b(kStage) = stage;
    // The cursor object counts this cell up on a confirm. It can do so only because
    // xr_objects_frame runs the object pass, so that call has to stay inside the loop.
    while (b(kChoiceFinished) == 0) {
        xr_objects_frame();
        xr_run_palette_animators();
    }
    // The cursor reports 4 for the upper row and 0 for the lower, so only the upper one costs a
    // credit. The digits are redrawn before the fade, while the screen is still up.
    if (b(kContinueChosen) != 0) xr_credits_decrement();
    xr_fade_out();
    wait_frames(62);
    psx_voice_key_off(kContinueVoice);
    // Zero stands for no open bank; clearing the handle after the close keeps it from being closed
    // twice.
    if (stage_bank != 0) {
        snd_bank_close(stage_bank);
        stage_bank = 0;
    }
    screens_menu_unlock();
}

void screens_menu_unlock() {
    // The call for all pads comes first; in the other order it would undo the lock on pad 0.
    scene_set_menu_lock(-1, 0);
    scene_set_menu_lock(0, -1);
}

void xr_restart_stage_select() {
    // Stages 3 to 5 go back to 3 for section 0 and to 4 for section 1: stage 5 section 1 gives
    // index 11, which holds 4. The other stages in the table restart at themselves, and an index
    // of 20 or more leaves the stage as it is.
    const uint8_t i = static_cast<uint8_t>(2 * b(kStage) + b(kSection));
    b(kStage) = i < sizeof kRestartStages ? kRestartStages[i] : b(kStage);
}

void xr_load_screen_colours() {
    b(0x0332) = 0;
    for (uint32_t i = 0; i < 3; ++i)
        cells::set_w(kScreenColoursAt + 2 * i, cells::rom_w(0x04, kScreenColours + 2 * i));
    // Counted up last, when the three colours are already in place.
    ++b(0x0331);
}

void xr_credits_decrement() {
    --b(kCreditsCell);
    xr_draw_credits();
}

void xr_draw_credits() {
    *reg_a.w = b(kCreditsCell);
    *reg_x.w = kCreditsDigits;
    xr_draw_two_digits();
}

void xr_draw_lives() {
    wr16(wram7f(kLivesLabel), 70);
    *reg_a.w = b(kLivesShownCell);
    *reg_x.w = kLivesDigits;
    xr_draw_two_digits();
}

void xr_draw_two_digits() {
    // Copied out first because A is reused for each digit. 0x12 draws 1 and then 2, while 0x07
    // draws a lone 7 at the starting offset, with no leading zero or blank.
    const uint8_t value = *reg_a.b;
    if ((value >> 4) != 0) {
        *reg_a.w = value >> 4;
        xr_draw_digit();
    }
    *reg_a.w = value & 15;
    xr_draw_digit();
    ++b(kMapBufferGo);
}

void xr_draw_digit() {
    // X moves on one map word per digit, which is how a second digit lands to the right of the
    // first.
    const uint32_t offset = *reg_x.w;
    *wram7f(kMapBuffer + offset) = *reg_a.b;
    *wram7f(kMapBuffer + offset + 1) = 4;
    *reg_x.w = static_cast<uint16_t>(offset + 2);
}

void xr_clear_palette_anims() {
    *reg_a.w = kPaletteClearCount;
    xr_clear_bytes_1500();
}

void xr_clear_bytes_1500() {
    // Only the low byte of A counts. 97 clears 0x1561 down to 0x1501; 0x1500 itself is not
    // touched, and 0 clears nothing.
    for (uint32_t n = *reg_a.b; n >= 1; --n) b(0x1500 + n) = 0;
}

}  // namespace morevant
