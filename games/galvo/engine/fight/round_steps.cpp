// The round steps of a fight: set-up, the screens before it, the intro with
// the clock, the round start, the fight with its game speed, and the round's
// end and fade-out.
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/camera/round_intro.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/vitality/projectile_runner.h"
#include "games/galvo/engine/palettes/palette_tables.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/run/round_start.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace {

constexpr uint16_t kPaletteAll = 511;
constexpr int16_t kFadeOutWait = 5;

// The clock and unit of the special stages 12, 13 and 14.
struct StageClock {
    uint8_t clock, unit;
};
// Indexed by the stage less 12; round_clock_start checks for 12 to 14 first, which keeps the index
// within 0 to 2.
constexpr StageClock kSpecialClocks[3] = {{40, 40}, {20, 0}, {40, 40}};

bool screen_style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }
bool time_option() { return engine_records.current_options.bytes[kOptionTimeLimit] != 0; }

void text_slot_set(uint8_t slot) { text_slot = slot; }

void step_setup() {
    net_exchange_hold();
    game_flow.step = 1;
    game_start_setup();
    draw_buffers_reset();
    draw_ofs_y2_set(-8);
    // A set loaded_select saves the load here; step_next_opponent then drops the flag and passes
    // its own screen by.
    if (!loaded_select) select_screen_load();
}

void step_next_opponent() {
    // These cases show no next-opponent screen. Otherwise next_opponent_step runs on each pass and
    // has to move the step on itself, as nothing here does.
    if (screen_style1() || run_state.special_stage || loaded_select) {
        loaded_select = 0;
        game_flow.step = 2;
        return;
    }
    next_opponent_step();
}

void step_versus() {
    // A special stage goes straight to the loading. Elsewhere the loading waits for
    // versus_finished, which is dropped at once so that it cannot cut the next versus screen
    // short.
    if (!run_state.special_stage) {
        versus_screen_step();
        if (!versus_finished) return;
        versus_finished = 0;
    }
    screen_blank();
    sound_bank_refresh();
    if (play_kind != 3) {
        // The order is fixed: the buffer is filled, then converted, and only then are its images
        // uploaded.
        stage_files_load(run_state.stage);
        stage_block_convert(stage_buffer());
        stage_block_images_upload(stage_buffer());
        plane_enable_mask = 15;
    }
    text_slot_set(0);
    palette_apply_level(63, 225);
    game_flow.sub_step = 0;
    // Frame swapping stays off through the intro and comes back in step_intro once intro_done is
    // raised.
    frame_swap_enable(0);
    game_flow.step = 3;
}

void step_intro() {
    switch (game_flow.sub_step) {
    case 0:
        // Runs for every round, since step_fade_out returns to step 3 with sub-step 0. The two
        // sleeps below make this one pass last five frames longer.
        fighters_frozen = 1;
        round_intro_active = 1;
        // A match's first round opens with the entrance (a computer
        // character 8 makes it, and ends the flag; the others pass it by).
        round_entrance = match_state.round_index == 0 ? 1 : 0;
        game_flow.sub_step = 1;
        scene_reset();
        round_start_setup();
        round_intro_reset();  // the intro's and the announcement's lengths count from here
        palette_apply_level(kPaletteAll, 225);
        task_sleep(3);
        text_slot_set(0);
        battle_screen_frame();
        task_sleep(2);
        text_slot_set(15);
        menu_hold = 0;
        text_layer_clear();
        draw_ofs_y2_set(-8);
        break;
    case 1: game_flow.sub_step = 2; break;
    case 2:
        game_flow.sub_step = 3;
        // Dropped before the objects are spawned, so the flag of the round before cannot end this
        // intro early.
        intro_done = 0;
        round_clock_start();
        training_guard_countdown = 0;
        round_objects_spawn();
        stage_start_routine();
        frame_swap_enable(0);
        break;
    case 3:
        battle_screen_frame();
        if (!intro_done) break;
        frame_swap_enable(1);
        game_flow.sub_step = 4;
        status_display_setup();
        round_clock_draw();
        round_start_positions();
        break;
    default: {
        // The camera's x is compared across one battle frame. The intro ends only when that frame
        // leaves it unmoved, so the round does not open in the middle of a scroll.
        const int16_t scroll = camera.x_px();
        battle_screen_frame();
        if (camera.x_px() != scroll) break;
        game_flow.step = 4;
        game_flow.sub_step = 0;
        paused_side = 0;
        round_intro_active = 0;
        net_exchange_hold();
        break;
    }
    }
}

void step_round_start() {
    switch (game_flow.sub_step) {
    case 0:
        stage_music_play();
        round_start_flags[0] = round_start_flags[1] = round_start_flags[2] = 1;
        palette_upload();
        text_slot_set(15);
        fighters_frozen = 0;
        palette_fade_in_fast();
        for (FighterRecord& f : fighters)
            if (f.panel_active && (pad_states[f.side & 1].held & 0x0800)) f.start_held = 1;
        game_flow.sub_step = 1;
        break;
    case 1:
        // This break leaves only the switch: round_frame below still runs, so the scene keeps
        // moving while it fades in.
        if (palette_fade_running) break;
        palette_apply_level(kPaletteAll, 0);
        round_word_b = 2;
        game_flow.sub_step = 2;
        break;
    default:
        if (challenger_check()) return;
        break;
    }
    round_frame();
    frame_draw_scene();
    // The fight step begins when the first start flag falls. The phase test keeps step 5 from
    // being written over a challenger's steps, and the frame count restarts so that it measures
    // the fight alone.
    if (!round_start_flags[0] && game_flow.phase != 6) {
        game_flow.step = 5;
        game_flow.frame_count = 0;
    }
}

void step_fade_out() {
    switch (game_flow.sub_step) {
    case 0:
        palette_fade_out(1);
        game_flow.sub_step = 1;
        break;
    case 1:
        if (palette_fade_running) break;
        sound_request(128, 0, 0);
        text_layer_clear();
        game_flow.timers[3] = kFadeOutWait;
        scene_reset();
        game_flow.sub_step = 2;
        break;
    default:
        if (--game_flow.timers[3] > 0) break;
        // The next round's intro is set first, and a waiting challenger then overrides it with
        // phase 6, so the call must come after these writes.
        game_flow.step = 3;
        game_flow.sub_step = 0;
        challenger_check_after_fade();
        break;
    }
}

// Whether the training rule keeps the dummy's side pad-driven this frame.
void training_keep_dummy() {
    if (play_kind != 3) return;
    if (fighters[0].vitality < 0 || fighters[1].vitality < 0 || attract_flag) return;
    if (time_option() && round_clock_word() < 2) return;
    fighters[training_dummy_side()].pad_driven = 1;
}

// One pass of the fight: false when the round ended in it.
bool fight_pass() {
    flash_timer_step();
    cpu_level_fast_play();
    // Judging comes before the round frame, so the pass that settles the round still gets one last
    // frame but no hit check. round_index rises before the win marks are drawn, and extra_pass is
    // dropped so that no further pass follows.
    round_judge();
    if (round_work.round_settled) {
        net_exchange_hold();
        extra_pass = 0;
        game_flow.step = 6;
        game_flow.sub_step = game_flow.detail = 0;
        ++match_state.round_index;
        round_win_marks_draw();
        status_display_update();
        round_frame();
        return false;
    }
    status_display_update();
    // A skipped pass has already had its speed step, judging and status update; only the full
    // round frame and the hit check are held back.
    if (slowmo_pass_skipped()) return true;
    round_frame();
    players_hit_check();
    return true;
}

}  // namespace

void round_clock_start() {
    // Later cases override earlier ones. With the time option on, an ordinary stage gets 99 and
    // kClockUnitFrames, but special stage 13 gets 20 and 0; with the option off, an ordinary stage
    // outside play_kind 3 keeps 0 and 0.
    uint8_t clock = 0, unit = 0;
    if (play_kind == 3) {
        clock = training_dummy_action ? kRoundClockStart : 0;
        unit = kClockUnitFrames;
    } else if (time_option()) {
        clock = kRoundClockStart;
        unit = kClockUnitFrames;
    }
    if (run_state.special_stage && run_state.stage >= 12 && run_state.stage <= 14) {
        clock = kSpecialClocks[run_state.stage - 12].clock;
        unit = kSpecialClocks[run_state.stage - 12].unit;
    }
    round_work.round_clock = clock;
    round_work.clock_ticks = unit;
}

void select_screen_load() { screen_file_load(1); }

void round_objects_spawn() {
    effect_spawn_list(kRoundBannerList.data());
    for (int s = 0; s < 2; ++s) {
        const FighterRecord& f = fighters[s];
        // A computer's character 8 is left out in the first round, the one with its entrance. Side
        // 0's 16 colours start at entry 256 and side 1's at 512.
        if (f.character == 8 && (f.pad_driven || match_state.round_index > 0))
            palette_copy(&working_palettes[256 * (s + 1)], kStageColours.data(), 16);
    }
}

void round_frame() {
    // The lists must be emptied before the calls below build the new frame. Drawing is left to the
    // caller, so that several passes can run for one frame_draw_scene.
    draw_lists_reset();
    training_dummy_step();
    players_frame();
    projectiles_run();
    obj16_run();
    effects_run();
    palette_anim_run();
    battle_screen_frame();
}

void round_fight_step() {
    if (!pause_step()) training_keep_dummy();
    if (paused_side != 0) {
        // Takes back the advance made at the start of the task's pass, so the frame count stands
        // still during a pause.
        --game_flow.frame_count;
        battle_screen_frame();
        return;
    }
    if (challenger_check()) {
        // Left set, the flag would make fight_frame run a second pass in this same frame, already
        // in the challenger's phase.
        extra_pass = 0;
        status_display_update();
        return;
    }
    for (bool first = true;; first = false) {
        // The first pass got its count and pads from the task. Each further one must repeat them
        // here, or it would see the same new presses twice.
        if (!first) {
            ++game_flow.frame_count;
            pad_latch_both();
            players_pad_relative();
        }
        if (!fight_pass()) return;
        if (!extra_pass) break;
    }
    // Drawn once after the last pass, so a frame of two passes shows only the second's result. A
    // pass that ended the round has returned above without it.
    frame_draw_scene();
}

// Steps 0 to 6 follow one another up to the round's end, and step 8 leads back to 3 for the next
// round. Each step moves on by writing game_flow.step, which counts from the next pass.
void round_step() {
    switch (game_flow.step) {
    case 0: step_setup(); break;
    case 1: step_next_opponent(); break;
    case 2: step_versus(); break;
    case 3: step_intro(); break;
    case 4: step_round_start(); break;
    case 5: round_fight_step(); break;
    case 6: round_end_step(); break;
    case 7:
        match_progress();
        cpu_level_attack_bonus();
        cpu_level_clock();
        cpu_level_round_result();
        cpu_level_chain();
        cpu_level_hit_ratio();
        battle_screen_frame();
        // Phase 4 belongs to the continue screen, so if the phase has changed to it by now the
        // fight's scene is no longer drawn.
        if (game_flow.phase != 4) frame_draw_scene();
        break;
    case 8: step_fade_out(); break;
    case 9: match_end_step(); break;
    default: break;
    }
}

}  // namespace galvo
