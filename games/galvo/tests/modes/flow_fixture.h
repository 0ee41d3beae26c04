// Keeps what the flow's screens touch as a test found it (the loaders'
// fixture's engine state, and byte copies of the flow words and bytes, the
// mode bytes, the select record, the screens' bytes, the text layer, the
// pools, pads, the records, the run, round and match state, the loop's
// request words and the shell's play-mode request), and runs a body as a
// task on the test disc.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/camera/round_intro.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/modes/pause_hook.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/continue_texts.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/loaders/loader_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/save/play_recorder.h"

namespace galvo {

// Base for tests that run the flow's screens. SetUp copies the globals those screens write and
// then gives them a neutral start, run_flow runs a body on a console with the test disc, and
// TearDown puts the copies back. A global that a screen newly writes belongs in SetUp's list, or
// its value carries over into later tests.
class FlowTest : public LoaderTest {
protected:
    // The order matters: the loaders' fixture first, then the copies, and only then the neutral
    // values. A value reset before it was kept would be restored as the reset one, not as the test
    // found it.
    void SetUp() override {
        LoaderTest::SetUp();
        Kept& k = flow_kept_;
        // Each keep names one whole object, and restore() takes no arguments, so whatever is
        // listed here has to stay in place until TearDown.
        k.keep(game_flow), k.keep(screen_phase), k.keep(play_kind), k.keep(play_sub_kind), k.keep(active_sides);
        k.keep(attract_flag), k.keep(demo_flag), k.keep(no_damage), k.keep(title_next_flag), k.keep(demo_next_flag);
        k.keep(title_sequence_flag), k.keep(continue_offered), k.keep(ranking_allowed), k.keep(select_finished), k.keep(arcade_select_lists);
        k.keep(cleared_character_mask), k.keep(next_select), k.keep(screen_step_flag), k.keep(tally_flags), k.keep(bonus_total), k.keep(caption_close);
        k.keep(location_arrived), k.keep(map_flash_done), k.keep(banner_up);
        k.keep(bonus_result), k.keep(title_lights_state), k.keep(winner_caption_signal), k.keep(result_shown);
        k.keep(quote_flag), k.keep(winner_quote), k.keep(clear_marks), k.keep(run_screen_words);
        k.keep(screen_object_data), k.keep(clearing_side), k.keep(clearing_character), k.keep(prompt_state);
        k.keep(title_light_table), k.keep(high_score_display), k.keep(title_menu_state), k.keep(option_state);
        k.keep(demo_state), k.keep(versus_finished), k.keep(continuing_side), k.keep(ending_started);
        k.keep(continue_text_memory), k.keep(continue_sides), k.keep(pausing_side), k.keep(text_entries);
        k.keep(ranking), k.keep(ranking_saved), k.keep(player_count), k.keep(continues_taken), k.keep(credit_checks);
        k.keep(paused_side), k.keep(plane_order), k.keep(plane_enable_mask), k.keep(joins_deferred), k.keep(text_hold);
        k.keep(text_cleared), k.keep(text_slot), k.keep(effect_pool), k.keep(effect_free), k.keep(screen_pool);
        k.keep(screen_free), k.keep(pool128), k.keep(free128), k.keep(pad_states), k.keep(pad_buffers);
        k.keep(match_state), k.keep(round_work), k.keep(join_request), k.keep(loaded_select);
        k.keep(stage_order_taken), k.keep(opponent_marks), k.keep(no_player), k.keep(all_clear_flag);
        k.keep(continue_over), k.keep(challenger_music_pending), k.keep(skip_flag), k.keep(extra_pass);
        // The request words are kept here and cleared further down, so a request left by an
        // earlier test neither steers this one nor is lost to what follows.
        k.keep(quit_request), k.keep(exit_request), k.keep(edition_program_request), k.keep(play_mode_request);
        k.keep(fg_scroll), k.keep(camera), k.keep(bg2_scroll), k.keep(palette_fade_channels), k.keep(display_hold), k.keep(music_state);
        k.keep(training_dummy_action), k.keep(slowmo_frames), k.keep(slowmo_divider), k.keep(slowmo_period);
        k.keep(slowmo_pending), k.keep(round_start_flags), k.keep(round_intro_active), k.keep(intro_done);
        k.keep(game_over_mark), k.keep(game_over_flag), k.keep(sound_bank_mode);
        k.keep(score_event_hook), k.keep(fighters_load_mode), k.keep(side_graphics_state);
        k.keep(ai_data_error_count), k.keep(ai_last_data_error);
        // The ending's (the all clear enters it).
        k.keep(run_complete), k.keep(ending_join_flag), k.keep(ending_flow_state), k.keep(ending_text);
        k.keep(ending_text_running), k.keep(ending_character), k.keep(fight_running), k.keep(side_mode);
        k.keep(run_state), k.keep(camera_hold_once), k.keep(message_state), k.keep(palette_set_number);
        k.keep(flow_signal), k.keep(fighters_frozen), k.keep(credits_state), k.keep(roll_call), k.keep(sprite_banks);
        // The shell's play recorder: the all clear notes the game's end.
        PlayRecorderRef recorder;
        // The recorder is reached through a local reference that ends with SetUp; the fields
        // themselves must outlive it, since they are written back in TearDown. Just these four are
        // kept, so a flow that changes another field of the recorder needs it added.
        k.keep(recorder->cleared), k.keep(recorder->noMiss), k.keep(recorder->noContinue), k.keep(recorder->continues);
        // "No request" has its own constant; the tests use 1 for a choice made by the player.
        play_mode_request = kPlayRequestNone;
        quit_request = exit_request = edition_program_request = 0;
        join_request = 0;
        // No press carries over from an earlier test, so the screens see only what the test itself
        // puts on the pads.
        for (PadState& p : pad_states) p = PadState{};
        // Ties the two fighters to each other: side 0 gets fighters[1] as its opponent and side 1
        // gets fighters[0], so code that follows the opponent link finds a record from the first
        // frame.
        for (int s = 0; s < 2; ++s) {
            fighters[s].side = uint8_t(s);
            fighters[s].opponent = &fighters[1 - s];
        }
    }
    // Undoes SetUp in reverse: the flow's copies go back first, then the loaders' fixture restores
    // its own state beneath them.
    void TearDown() override {
        flow_kept_.restore();
        LoaderTest::TearDown();
    }

    // A console run on the test disc (the module's data and the shell's
    // files: the game over's reload runs the shell's end-of-play update).
    console::RunResult run_flow(const std::function<void()>& body) {
        console::RunConfig config = harness::test_config();
        // The configuration's own folders are noted before disc_dir is pointed at the shared test
        // disc. The loop at the end deletes every folder in this list, so taking it after the next
        // line would delete the test disc itself.
        const std::vector<std::string> made = {config.disc_dir, config.memstick_dir, config.host_dir};
        config.disc_dir = harness::test_disc_dir();
        const console::RunResult result = harness::run_console(config, [&] {
            // A second, local set of copies, taken and put back within the run, so the hot state
            // is restored before run_console returns. Results that live there must be read inside
            // the body.
            Kept hot;
            hot.keep(hot_state());
            body();
            // Ends the tasks a body left in their slots before the hot state changes back, so none
            // of them goes on over restored values.
            game_threads_kill();
            hot.restore();
        });
        // A body may leave the disc reader shut down, as when it leaves for another program; the
        // reset lets the next run read the disc again.
        disc_access_reset();
        for (const std::string& dir : made) {
            // With an error code remove_all does not throw, so a folder that cannot be deleted
            // does not fail the test; one that does not exist is no error at all.
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
        return result;
    }

    // New presses on pad 0 or 1 for the next frame.
    static void press(int pad, uint16_t bits) { pad_states[pad].pressed = bits; }
    // Clears both pads, whichever was pressed. press() writes the whole word, so a second press on
    // the same pad replaces the first instead of adding to it; buttons pressed together go in one
    // call.
    static void release() { pad_states[0].pressed = pad_states[1].pressed = 0; }

    // A member, not a local, because the copies have to last from SetUp through the test body to
    // TearDown.
    Kept flow_kept_;
};

}  // namespace galvo
