// The attract cycle's task: its start, the mode table with the fades, the
// still screen and the restart, the attract reset and the START check.
#include "games/galvo/engine/modes/game_task.h"

#include <cstring>

#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace galvo {


namespace {

constexpr uint16_t kStart = 0x0800;
constexpr int32_t kPlayModeScene = 6;
constexpr int16_t kStillFrames = 180;
constexpr int16_t kStillOrigin = 1792;

// Serves modes 2, 4, 6 and 8. Phase 0 starts the fade, and phase 1 waits for it to finish and
// moves to the next mode, so 4 leads to 5 and 6 to 7. Meanwhile it keeps up the picture of the
// mode being left: the title in 4, the fight in 6 and the text layer in 8.
void fade_mode() {
    // A copy, because game_flow.mode changes below and the last fade frame must still draw the old
    // mode's picture.
    const int16_t mode = game_flow.mode;
    if (game_flow.phase == 0) {
        game_flow.phase = 1;
        palette_fade_running = 0;
        palette_fade_out(3);
        if (mode == 4) {
            prompt_blink();
            title_screen_draw();
        }
        if (mode == 8) text_layer_draw();
    } else {
        if (!palette_fade_running) {
            game_flow.mode = int16_t(mode + 1);
            game_flow.phase = 0;
            title_lights_state = 2;
        }
        if (mode == 4) title_screen_draw();
        if (mode == 8) text_layer_draw();
    }
    if (mode == 6) {
        status_display_update();
        demo_frame_slowed();
    }
}

void still_mode() {
    if (game_flow.phase == 0) {
        scene_reset();
        plane_order = 0x3012;
        camera.set_y_px(kStillOrigin);
        bg1_setup();
        palette_fade_in(3);
        game_flow.timers[2] = kStillFrames;
        game_flow.phase = 1;
        return;
    }
    // The set-up call does not count, so the screen stays for 180 further calls before mode 4
    // fades it.
    if (--game_flow.timers[2] <= 0) {
        game_flow.mode = 4;
        game_flow.phase = 0;
    }
}

void start_mode() {
    draw_ofs_y2_set(-8);
    // demonstration_step clears this flag as it begins. If it still stands here, the cycle was
    // begun again before its demonstration, which is then played without a new title sequence.
    if (demo_next_flag) {
        demo_next_flag = 0;
        game_flow.mode = 5;
        return;
    }
    // Two tests of their own: a title asked for by the flag, and then, when
    // the front-mode byte still says a title comes first, one more.
    if (title_next_flag) {
        title_next_flag = 0;
        title_screen_run(9);
    }
    if (front_mode == 16) {
        // Changed from 16 to 1 before the title runs, so that this extra title comes only once.
        front_mode = 1;
        title_next_flag = 0;
        title_screen_run(9);
    }
    display_enable(0);
    title_sequence_flag = 1;
    demo_next_flag = 1;
    game_flow.mode = int16_t(game_flow.mode + 1);
    fighters[0].pad_driven = 0;
    camera.set_y_px(0);
    bg2_scroll.set_y_px(256);
    scene_reset();
    tile_patch_list_clear();
}

void restart_mode() {
    // Puts the mode back to 0, so the next frame begins the cycle again through start_mode, unless
    // front_mode is 0 and the boot task is restarted.
    attract_flow_reset();
    scroll_origins_reset();
    flow_screen_files_load(0);
    if (front_mode == 0) boot_task_restart();
}

void title_mode() { title_sequence_step(); }
void high_score_mode() { high_score_step(); }

// Indexed by the mode number, so the order must follow the mode list and there must be
// kAttractModes entries; a missing one would be a null pointer that attract_frame calls.
constexpr void (*kModes[kAttractModes])() = {start_mode, title_mode,       fade_mode,        still_mode, fade_mode,
                                             demonstration_step, fade_mode, high_score_mode, fade_mode,  restart_mode};

}  // namespace

// Leaves demo_next_flag and title_next_flag as they are, since start_mode reads both after this
// reset.
void attract_flow_reset() {
    draw_ofs_y2_set(-8);
    scene_reset();
    game_flow.mode = game_flow.phase = game_flow.step = game_flow.sub_step = game_flow.detail = 0;
    game_flow.screen_prepared = 0;
    std::memset(game_flow.timers, 0, sizeof game_flow.timers);
    title_sequence_flag = 0;
    side_graphics_state[0].loaded = side_graphics_state[1].loaded = kNoCharacter;
    title_lights_state = 0;
    prompt_state = PromptBlink{};
    draw_buffers_reset();
    text_layer_clear();
    attract_flag = 1;
    ending_flag = 0;
    play_kind = kPlayArcade;
}

void screen_layers_reset(int32_t) {
    bg2_lists_clear();
    text_slot = 8;
    plane_order = 0x3210;
}

void attract_start_check() {
    if (((pad_states[0].pressed | pad_states[1].pressed) & kStart) == 0) return;
    if (exit_request == 0) {
        quit_request = 1;
        return;
    }
    // Lowered while the player chooses, and raised again below if no choice is made, so that the
    // attract cycle goes on as before.
    exit_request = 0;
    scene_request(kPlayModeScene);
    task_sleep(1);
    if (play_mode_request == kPlayRequestNone) {
        exit_request = 1;
        return;
    }
    // Worked out before attract_flow_reset, which zeroes the mode, phase and timers it reads.
    const bool to_menu = game_flow.mode == 1 && game_flow.phase == 4 && game_flow.timers[2] < kTitleScreenFrames;
    display_enable(0);
    task_sleep(3);
    title_sequence_flag = 0;
    demo_next_flag = 0;
    music_request(4, 0);
    task_sleep(60);
    sound_request(128, 0, 0);
    if (front_mode == 0) {
        front_mode = 1;
        boot_task_restart();
    }
    if (game_flow.mode >= 3 && game_flow.mode <= 6) {
        // Survives the restarted task's attract_flow_reset. With demo_next_flag cleared above,
        // start_mode passes its demonstration branch and runs the title screen.
        title_next_flag = 1;
        game_thread_start(game_task);
    }
    attract_flow_reset();
    scroll_origins_reset();
    if (to_menu) game_thread_start(title_menu_task);
    title_screen_run(0);
}

void attract_frame() {
    // The value is thrown away. Drawing one each frame makes the demonstration picked later depend
    // on how many frames have passed.
    random_byte();
    if (game_flow.mode >= 0 && game_flow.mode < kAttractModes) kModes[game_flow.mode]();
    // Tests the mode as the routine above left it: a start_mode pass that moves on to mode 1 is
    // checked in the same frame, while a restart back to mode 0 is not.
    if (game_flow.mode != 0) attract_start_check();
}

void game_task() {
    bg_lists_clear();
    attract_flow_reset();
    scroll_origins_reset();
    draw_buffers_reset();
    text_layer_clear();
    flow_screen_files_load(0);
    for (;;) {
        attract_frame();
        // Gives up the rest of the frame; without it the loop would never let the other work of
        // the frame run.
        task_sleep(1);
    }
}

}  // namespace galvo
