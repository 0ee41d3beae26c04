// The versus mode's task: its set-up and modes (the select screen with its
// states, the fights, the results), one engine step a frame and a second one
// when the game speed asks for it.
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/versus/versus.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

namespace {

constexpr uint16_t kLayerOrder = 0x0312, kResultsOrder = 0x3012;
constexpr uint16_t kAllSets = 511;
constexpr int32_t kBlack = -31;
constexpr int32_t kSelectMusic = 13, kResultsMusic = 15;
constexpr int32_t kConfirmSound = 34;
constexpr uint16_t kStart = 0x0800, kBack = 0x20, kResultsButton = 0x40;
constexpr uint8_t kNone = 255;
constexpr int kResultsScreenFile = 10;
constexpr uint8_t kBlinkCycle = 40;
constexpr uint8_t kResultsWait = 20;

// Mode 0 is the select screen, so clearing everything also sends the mode back there, as the
// results do at their end.
void modes_clear() {
    game_flow.mode = game_flow.phase = game_flow.step = game_flow.sub_step = game_flow.detail = 0;
}

// The shown values take kRedrawForce rather than the current choice, so they count as changed at
// the next comparison.
void select_fields_reset(FighterRecord& f) {
    f.select_done = 0, f.select_locked = 0, f.select_confirm_shown = 0, f.select_confirm_wait = 0;
    f.choice_flag = 0, f.select_hold = 0;
    f.shown_character = f.shown_colour = kRedrawForce;
}

// Our select colours: sets 5-8, a ramp each.
void select_palettes_load() {
    for (int set = 5; set <= 8; ++set)
        for (int i = 0; i < kPaletteSetColours; ++i) {
            // Each half of a set climbs 0 to 31 in pairs of equal colours: i = 63 gives 31 and i =
            // 64 starts again at 0. The shift picks one 5-bit channel per set, 0, 5 and 10 for
            // sets 5 to 7, and set 8 wraps round to shift 0. Bit 15 is set in every entry.
            const int v = (i & 63) >> 1;
            source_palettes[set * kPaletteSetColours + i] = uint16_t(0x8000 | v << (5 * ((set - 5) % 3)));
        }
}

// Set-up spread over four engine steps, one sub-step each. The display goes off in the first and
// comes back only in the last, so the clearing and the palette writes in between stay out of
// sight.
void select_state0() {
    SelectState& s = select_state;
    switch (s.sub_step) {
    case 0:
        versus_flow.same_line_dir = 0;
        sound_bank_refresh();
        music_play(kSelectMusic);
        display_enable(0);
        palette_apply_level(kAllSets, kBlack);
        scene_reset();
        for (FighterRecord& f : fighters) f.shown_character = f.shown_colour = kRedrawForce;
        camera.x = camera.y = 0;
        fg_scroll.x = fg_scroll.y = 0;
        bg2_scroll.x = bg2_scroll.y = 0;
        text_layer_clear();
        select_palettes_load();
        s.sub_step = 1;
        break;
    case 1:
        for (FighterRecord& f : fighters) f.select_done = 0;
        s.sub_step = 2;
        break;
    case 2:
        for (FighterRecord& f : fighters) select_fields_reset(f);
        s.sub_step = 3;
        break;
    default:
        display_enable(1);
        plane_enable_mask = 8;
        palette_fade_in_fast();
        s.step = 1, s.sub_step = 0;
        break;
    }
}

// A side that has chosen is still passed to versus_side_choose while its confirm wait runs. The
// options open only when both sides are done and both waits are 0, so one side's confirmation is
// not cut short by the other.
void select_state1() {
    for (FighterRecord& f : fighters)
        if (!f.select_done || f.select_confirm_wait) versus_side_choose(f);
    // Cycles through 0 to 39, once per engine step.
    if (++versus_flow.blink >= kBlinkCycle) versus_flow.blink = 0;
    if (fighters[0].select_done && fighters[1].select_done && fighters[0].select_confirm_wait == 0 &&
        fighters[1].select_confirm_wait == 0)
        select_state.step = 2, select_state.sub_step = 0;
}

void select_state2() {
    SelectState& s = select_state;
    // Two engine steps pass without reading the pads or drawing the options.
    if (s.sub_step < 2) {
        // The stored speed is the one the options show.
        ++s.sub_step;
        return;
    }
    for (FighterRecord& f : fighters) {
        // Back must be the only new button: 0x20 matches, while 0x0820 does not and goes on to the
        // Start test, which looks at its one bit.
        if (f.buttons_new == kBack) {
            versus_options_hide();
            for (FighterRecord& g : fighters) {
                // Either side's Back reopens the choice for both. The character returns to the one
                // kept in grid_character, so the cursor does not stay on an abandoned choice.
                select_fields_reset(g);
                g.character = versus_mode_sides[g.side & 1].grid_character;
            }
            s.step = 1, s.sub_step = 0;
            return;
        }
    }
    // The step comes before the drawing, so a changed value is on screen in the same pass, and
    // before the Start test, so a change made together with Start still counts.
    versus_options_step();
    versus_options_draw();
    if ((fighters[0].buttons_new | fighters[1].buttons_new) & kStart) {
        versus_options_hide();
        s.step = 3, s.sub_step = 0;
        sound_play(0, kConfirmSound, 0);
    }
}

// Takes two engine steps: the first settles the stage and raises flow_signal, the second keeps the
// colours and starts the fade.
void select_state3() {
    SelectState& s = select_state;
    if (s.sub_step == 0) {
        uint8_t stage = kVersusStageOrder[versus_settings.stage_choice % kVersusStageChoices];
        // An entry of 255 in the order table stands for no fixed stage, and one is drawn at random
        // here, before the number is copied into the run state.
        if (stage == kNone) stage = versus_random_stage();
        versus_flow.fixed_stage = stage;
        run_state.stage = stage;
        run_state.stage_fixed = 1;
        run_state.forced_stage = stage;
        flow_signal = 1;
        s.sub_step = 1;
        return;
    }
    s.step = 4, s.sub_step = 0;
    // versus_select_mode reads these colours back when a net session skips the choice.
    for (int side = 0; side < 2; ++side) versus_mode_sides[side].stored_colour = fighters[side].colour;
    palette_fade_out(1);
}

}  // namespace

void versus_mode_task() {
    versus_flow.exit = 0;
    versus_settings.stage_choice = 0;
    versus_flow.second_step = 0;
    // One byte carries both sides' editions, side 0 in the low four bits: 0x21 gives side 0
    // edition 1 and side 1 edition 2. versus_results_mode packs it the same way.
    rules_edition[0] = uint8_t(versus_settings.editions & 15);
    rules_edition[1] = uint8_t(versus_settings.editions >> 4);
    // Whatever the sides' editions, the mode's effect objects play GALVO's
    // rules (edition 2).
    effects_rules() = 2;
    versus_flow.step = 0;
    // The loop leaves only on the value 1, while versus_fight_phase5 holds the fight for any
    // nonzero exit.
    while (versus_flow.exit != 1) {
        versus_mode_frame();
        task_sleep(1);
    }
    task_end();
}

// One displayed frame. The first engine step may set second_step through versus_speed_step, which
// asks for another step before the task sleeps.
void versus_mode_frame() {
    versus_engine_step();
    if (versus_flow.second_step && versus_flow.exit != 1) {
        versus_engine_step();
        // Cleared here as well, because a second pass that returns early, on a pause for example,
        // does not reach versus_speed_step to clear it.
        versus_flow.second_step = 0;
    }
}

// The frame count and the pad latch belong to the engine step, so a doubled frame counts 2 and
// latches the pads twice.
void versus_engine_step() {
    ++game_flow.frame_count;
    pad_latch_both();
    if (versus_flow.step == 0) {
        versus_mode_setup();
    } else {
        versus_mode_run();
    }
}

void versus_mode_setup() {
    plane_order = kLayerOrder;
    scene_reset();
    palette_apply_level(kAllSets, kBlack);
    draw_buffers_reset();
    // The task yields a frame in the middle of the set-up. The step becomes 1 only at the end, so
    // versus_mode_run starts on a later engine step.
    task_sleep(1);
    versus_settings.rounds_copy = versus_settings.rounds;
    versus_flow.entered = 0;
    modes_clear();
    versus_flow.step = 1;
}

void versus_mode_run() {
    // `entered` is cleared only by versus_mode_setup, so this runs once per start of the mode and
    // not on each return from the results.
    if (game_flow.mode == 0 && !versus_flow.entered) {
        versus_flow.entered = 1;
        for (FighterRecord& f : fighters) {
            select_fields_reset(f);
            f.select_done = 0;
        }
        throw_side_bits = 0;
    }
    switch (game_flow.mode) {
    case 0: versus_select_mode(); break;
    case 1: versus_fight_mode(); break;
    default: versus_results_mode(); break;
    }
}

void versus_select_mode() {
    // With a net session the side choice and the options are passed over: select_state0 still sets
    // up the screen, then step 1 turns into step 3 before select_state1 can run. The colours come
    // from the stored ones, since nobody picks them here.
    if (net_session_active() && select_state.step == 1) {
        select_state.step = 3, select_state.sub_step = 0;
        for (int side = 0; side < 2; ++side) fighters[side].colour = versus_mode_sides[side].stored_colour;
    }
    versus_select_screen();
    // Step 4 has no state function; it only waits for the fade begun in select_state3. Resetting
    // the select step to 0 makes the next visit start with the full set-up.
    if (select_state.step == 4 && !palette_fade_running) {
        music_stop();
        game_flow.mode = 1;
        game_flow.phase = game_flow.sub_step = game_flow.step = 0;
        select_state.step = 0;
    }
}

void versus_select_screen() {
    switch (select_state.step) {
    case 0: select_state0(); break;
    case 1: select_state1(); break;
    case 2: select_state2(); break;
    case 3: select_state3(); break;
    default: break;
    }
}

// The fights run the engine's round steps (set-up, intro, round start, round
// end, bookkeeping, fade) with the versus's own fight step and match end.
void versus_fight_mode() {
    switch (game_flow.step) {
    case 5: versus_fight_phase5(); break;
    case 9:
        battle_screen_frame();
        sound_stop_all();
        // The stage moves on only for a positive round_winner. This has to be read before the mode
        // changes to the results.
        if (round_work.round_winner > 0) stage_next();
        round_work.round_settled = 0;
        scene_reset();
        game_flow.mode = 2;
        game_flow.phase = game_flow.step = game_flow.sub_step = 0;
        break;
    default: round_step(); break;
    }
}

// The order matters: pause and exit freeze the fight but keep drawing, then comes the challenger
// check, then the speed, and only then the battle itself.
void versus_fight_phase5() {
    if (paused_side != 0 || versus_flow.exit) {
        battle_screen_frame();
        return;
    }
    if (challenger_check()) {
        // Dropping the request keeps the frame from running a second step after a challenger has
        // been found.
        versus_flow.second_step = 0;
        return;
    }
    versus_speed_step();
    // The speed pattern has already moved on at this point, so a pass skipped by slow motion still
    // uses up its place in the pattern.
    if (slowmo_pass_skipped()) return;
    versus_battle_pass();
    if (round_work.round_settled) {
        // Without this a doubled frame would run step 6 at once, in the same frame that settled
        // the round.
        versus_flow.second_step = 0;
        game_flow.step = 6;
        game_flow.sub_step = game_flow.detail = 0;
        ++match_state.round_index;
    }
    frame_draw_scene();
}

void versus_results_mode() {
    VersusFlow& v = versus_flow;
    switch (game_flow.phase) {
    case 0:
        music_stop();
        scene_reset();
        sound_stop_all();
        text_layer_clear();
        screen_file_load(kResultsScreenFile);
        for (FighterRecord& f : fighters) select_fields_reset(f);
        plane_enable_mask = 12;
        music_play(kResultsMusic);
        for (int side = 0; side < 2; ++side) {
            v.record_column[side] = uint8_t(versus_grid_position(fighters[side].character));
            // Kept so that Back on the options screen can restore the characters of the last
            // fight.
            versus_mode_sides[side].grid_character = fighters[side].character;
        }
        versus_settings.editions = uint8_t((rules_edition[0] & 15) | (rules_edition[1] & 15) << 4);
        v.result_count = 0, v.result_wait = 0;
        ++game_flow.phase;
        break;
    case 1:
        plane_order = kResultsOrder;
        palette_fade_in_fast();
        ++game_flow.phase;
        break;
    case 2:
        versus_records_draw();
        // Runs through 0 to 16, a cycle of 17 steps.
        if (++v.result_count > 16) v.result_count = 0;
        // The first press starts a wait of 20, counted down from the next step on, so the fade
        // begins 20 steps after the press. Further presses during the wait change nothing.
        if (v.result_wait == 0 && ((fighters[0].buttons_new | fighters[1].buttons_new) & kResultsButton)) {
            if (!net_session_active()) sound_play(0, kConfirmSound, 0);
            v.result_wait = kResultsWait;
        } else if (v.result_wait != 0 && --v.result_wait == 0) {
            palette_fade_out(1);
            ++game_flow.phase;
        }
        frame_draw_scene();
        draw_lists_reset();
        break;
    default:
        // The modes are cleared only after the fade, so the select set-up does not start while the
        // results are still visible.
        if (palette_fade_running) break;
        modes_clear();
        break;
    }
}

}  // namespace galvo
