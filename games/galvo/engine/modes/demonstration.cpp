// The attract cycle's demonstration fight (mode 5): the recorded character
// select, the fight's load and round intro, the fight until its clock or the
// round ends.
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/camera/round_intro.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/round_start.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/vitality/projectile_runner.h"

namespace galvo {

// Filled by attract_demo_pick, then used up frame by frame: script_step moves the script pointers
// and remaining counts on, and demonstration_step counts the clock down.
DemoState demo_state;

// The repeats are weights: demonstration 3 comes up three times in 16, demonstrations 4, 5 and 6
// once each, and the others twice.
const uint8_t kDemoOfRandom[16] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 5, 6, 7, 7, 8, 8};
const int16_t kDemoStages[9] = {0, 3, 5, 7, 10, 10, 10, 11, 9};

namespace {

constexpr uint16_t kScriptEnd = 0xFFFF;  // -1 as a 16-bit word
constexpr uint8_t kDemoClockStart = 99;
constexpr uint8_t kDemoFirstUnit = 60;
constexpr uint16_t R = 0x2000, L = 0x8000, D = 0x4000, C = 0x0040, N = 0;

// The sides' recorded presses (our own): a wait past the select's input
// delay, a look along the grid and back, then a choose of character 0 (the
// one character whose module is in the tree): side 0 from its start on
// character 0, side 1 from its start on character 4 (Up). Which side chooses
// first, and so which takes the other colour, varies. Pairs of press bits and
// the frames until the next pair.
constexpr uint16_t U = 0x1000;
// Each row must close with kScriptEnd, the only bound script_step has. The longest script here
// takes 13 of the 14 words.
constexpr uint16_t kScripts[9][2][14] = {
    {{N, 40, C, 20, kScriptEnd}, {N, 52, U, 12, C, 20, kScriptEnd}},
    {{N, 40, R, 12, L, 12, C, 20, kScriptEnd}, {N, 40, U, 12, C, 20, kScriptEnd}},
    {{N, 60, C, 20, kScriptEnd}, {N, 40, U, 8, C, 20, kScriptEnd}},
    {{N, 40, D, 12, U, 12, C, 20, kScriptEnd}, {N, 52, R, 12, U, 12, L, 12, C, 20, kScriptEnd}},
    {{N, 40, R, 12, R, 12, L, 12, L, 12, C, 20, kScriptEnd}, {N, 40, U, 12, C, 20, kScriptEnd}},
    {{N, 44, C, 20, kScriptEnd}, {N, 44, U, 12, C, 20, kScriptEnd}},
    {{N, 40, L, 12, R, 12, C, 20, kScriptEnd}, {N, 70, U, 12, C, 20, kScriptEnd}},
    {{N, 80, C, 20, kScriptEnd}, {N, 40, U, 12, C, 20, kScriptEnd}},
    {{N, 40, D, 12, U, 12, C, 20, kScriptEnd}, {N, 40, U, 12, C, 20, kScriptEnd}},
};

// The script's next pair: its press bits for this frame, or none at its end.
void script_step(int side) {
    // The caller clears buttons_new every frame, so a pair's bits act for one frame and its second
    // word is the wait until the next pair. For {N, 40, C, 20, end}, with remaining starting at 1,
    // call 1 gives N and call 41 gives C. The pointer then stands on the end mark, so the last
    // pair's 20 is never counted down.
    DemoState& d = demo_state;
    const uint16_t* p = d.script[side];
    if (p == nullptr || p[0] == kScriptEnd) return;
    if (--d.remaining[side] > 0) return;
    fighters[side].buttons_new = p[0];
    d.remaining[side] = static_cast<int16_t>(p[1]);
    d.script[side] = p + 2;
}

void demo_end() {
    // Mode 6 is a fade that goes on running the fight behind it. The phase must be 0 here, as
    // fade_mode starts its palette fade only from phase 0.
    game_flow.mode = 6;
    game_flow.phase = game_flow.step = game_flow.sub_step = 0;
    demo_flag = 0;
    sound_request(128, 0, 0);
}

// Does the whole load in one call, giving up a frame at the sleep inside. It sets detail to 0 so
// that round_intro begins at its first case, and its display_enable(0) stands until round_intro
// calls display_enable(1).
void fight_load() {
    game_flow.sub_step = 1;
    game_flow.detail = 0;
    game_start_setup();
    screen_reset_wait();
    sound_bank_refresh();
    // The stage's files, its block converted and its images uploaded, every
    // plane enabled (as the round's versus step does).
    stage_files_load(run_state.stage);
    stage_block_convert(stage_buffer());
    stage_block_images_upload(stage_buffer());
    plane_enable_mask = 15;
    text_slot = 15;
    palette_apply_level(511, 225);
    text_layer_clear();
    task_sleep(1);
    text_layer_clear();
    // From here the pads' pause-menu button is no longer held back.
    menu_hold = 0;
    display_enable(0);
}

// Runs one case per frame, with detail holding the place. Cases 0 to 2 each move on after one
// frame, while case 3 and the default repeat until their condition is met.
void round_intro() {
    switch (game_flow.detail) {
    case 0:
        scene_reset();
        round_start_setup();
        round_intro_active = 1;
        game_flow.detail = 1;
        break;
    case 1: game_flow.detail = 2; break;
    case 2:
        round_work.round_clock = kDemoClockStart;
        round_work.clock_ticks = kDemoFirstUnit;
        // Cleared before the wait in case 3, so that a value left from an earlier round cannot end
        // the wait at once.
        intro_done = 0;
        status_display_setup();
        round_clock_draw();
        round_objects_spawn();
        stage_start_routine();
        game_flow.detail = 3;
        break;
    case 3:
        battle_screen_frame();
        if (!intro_done) break;
        display_enable(1);
        round_start_positions();
        game_flow.detail = 4;
        break;
    default: {
        // The scroll is read before the frame and compared after it, so the intro ends on the
        // first frame in which the camera's x stays put.
        const int16_t scroll = camera.x_px();
        battle_screen_frame();
        if (camera.x_px() != scroll) break;
        round_intro_active = 0;
        game_flow.sub_step = 2;
        game_flow.detail = 0;
        stage_music_play();
        // Sub-step 2 of demonstration_step holds the fight until the first of these flags is back
        // at 0.
        round_start_flags[0] = round_start_flags[1] = round_start_flags[2] = 1;
        palette_fade_in(3);
        break;
    }
    }
}

}  // namespace

const uint16_t* const kDemoScripts[9][2] = {
    {kScripts[0][0], kScripts[0][1]}, {kScripts[1][0], kScripts[1][1]}, {kScripts[2][0], kScripts[2][1]},
    {kScripts[3][0], kScripts[3][1]}, {kScripts[4][0], kScripts[4][1]}, {kScripts[5][0], kScripts[5][1]},
    {kScripts[6][0], kScripts[6][1]}, {kScripts[7][0], kScripts[7][1]}, {kScripts[8][0], kScripts[8][1]},
};

void attract_demo_pick(int32_t n) {
    DemoState& d = demo_state;
    // A number outside 0 to 8, such as -1 or 9, becomes 0, which keeps the table lookups below in
    // range.
    d.number = static_cast<uint8_t>(n >= 0 && n < 9 ? n : 0);
    d.stage = kDemoStages[d.number];
    d.script[0] = kDemoScripts[d.number][0];
    d.script[1] = kDemoScripts[d.number][1];
    // With 1 left, the first script_step call takes the first pair at once.
    d.remaining[0] = d.remaining[1] = 1;
    d.clock = kDemoClock;
    demo_flag = 1;
    for (int s = 0; s < 2; ++s) {
        FighterRecord& f = fighters[s];
        f.select_done = 0;
        f.colour = 0;
        f.select_confirm_wait = 0;
        f.chosen = 0;
        f.continued = 0;
        f.side = static_cast<uint8_t>(s);
        f.opponent = &fighters[1 - s];
        f.panel_active = 2;
        f.pad_driven = 1;
    }
}

// Builds a fight frame without drawing it, so the caller follows with frame_draw_scene. The hit
// check comes last, after the players and projectiles have run for this frame.
void demo_frame() {
    draw_lists_reset();
    players_frame();
    projectiles_run();
    obj16_run();
    effects_run();
    // The palette animation stands still while a fade is running.
    if (!palette_fade_running) palette_anim_run();
    battle_screen_frame();
    players_hit_check();
}

void demo_frame_slowed() {
    prompt_blink();
    if (slowmo_frames) {
        if (--slowmo_frames == 0) slowmo_pending = 0;
        // Only a pass that finds the divider at 1 runs the fight. With a period of 3 the divider
        // goes 3, 2, 1, giving two held frames and then one fight frame. Held frames still update
        // the battle screen and draw, but the fighters, projectiles and effects do not advance.
        // The divider must be at least 1 when slow motion begins.
        if (slowmo_divider-- != 1) {
            battle_screen_frame();
            frame_draw_scene();
            return;
        }
        slowmo_divider = slowmo_period;
    }
    demo_frame();
    frame_draw_scene();
}

// Called once a frame. Phase 0 picks the demonstration on one call and prepares the select on the
// next. Phase 1 plays the scripted select in step 0, then goes through load, intro, the wait for
// the round's start and the fight by sub-step.
void demonstration_step() {
    if (game_flow.phase == 0) {
        if (game_flow.step == 0) {
            title_sequence_flag = 0;
            demo_next_flag = 0;
            game_flow.step = 1;
            attract_demo_pick(kDemoOfRandom[random_byte() & 15]);
            return;
        }
        game_flow.phase = 1;
        game_flow.step = 0;
        sound_request(128, 0, 0);
        scene_reset();
        run_start_clear();
        // Set after run_start_clear, so that the clear cannot undo it.
        run_state.stage = static_cast<uint16_t>(demo_state.stage);
        bg_lists_clear();
        screen_file_load(1);
        draw_ofs_y2_set(0);
        return;
    }
    players_pad_relative();
    ++game_flow.frame_count;
    if (game_flow.step == 0) {
        prompt_blink();
        // Cleared after players_pad_relative and before the scripts, so that buttons_new holds
        // nothing but this frame's scripted presses when the select reads it.
        fighters[0].buttons_new = fighters[1].buttons_new = 0;
        script_step(0);
        script_step(1);
        select_step();
        if (select_finished) {
            // Taken down here so that the next select does not begin as already finished.
            select_finished = 0;
            game_flow.step = 1;
            game_flow.sub_step = 0;
            // Back to the offset that start_mode sets; the select ran with 0.
            draw_ofs_y2_set(-8);
        }
        return;
    }
    switch (game_flow.sub_step) {
    case 0: fight_load(); return;
    case 1: round_intro(); return;
    case 2:
        demo_frame();
        frame_draw_scene();
        if (!round_start_flags[0]) game_flow.sub_step = 3;
        return;
    default:
        // The test reads the clock before the decrement. From 1250, the 1250th call finds 1 and
        // ends the demonstration, after 1249 fight passes. The clock does not run during the
        // select, the intro or sub-step 2.
        if (demo_state.clock-- == 1) return demo_end();
        round_judge();
        // A settled round ends the demonstration before this call's fight frame.
        if (round_work.round_settled) return demo_end();
        status_display_update();
        demo_frame_slowed();
        return;
    }
}

}  // namespace galvo
