// The fight task: the round clock of the intro, the game speed of a fight,
// new challengers, the game's reset and the challenger's screen.
#include "console/kernel/kernel.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/fight/fight_task.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/engine/scores/scores.h"
#include "shell/save/save_content.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/tests/fight/fight_fixture.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

using FightTaskTest = FightTest;

// Sets only the flow words of a running game (mode 1). The frame count, timers and screen_prepared
// keep their values, so a test that depends on one sets it after this call. In these tests phase 2
// is the round, 5 the game over and 6 the challenger's screen.
void flow_at(int16_t phase, int16_t step, int16_t sub_step) {
    game_flow.mode = 1;
    game_flow.phase = phase;
    game_flow.step = step;
    game_flow.sub_step = sub_step;
}

// Training (kind 3) ignores the time option: with option 0 and a dummy action the clock still
// starts at 99, and with option 1 and no action it starts at 0. The special stages ignore it too,
// since stage 14 gets its 40 with the option off.
TEST_F(FightTaskTest, TheIntroStartsTheClockByTheGamesKind) {
    struct Case {
        const char* what;
        uint8_t kind, time_option, dummy_action, special;
        uint16_t stage;
        uint8_t clock, unit;
    } const cases[] = {
        {"time option on", 0, 1, 0, 0, 3, 99, 40},
        {"time option off", 0, 0, 0, 0, 3, 0, 0},
        {"training with a dummy action", 3, 0, 1, 0, 3, 99, 40},
        {"training in stance", 3, 1, 0, 0, 3, 0, 40},
        {"special stage 12", 0, 1, 0, 1, 12, 40, 40},
        {"special stage 13", 0, 1, 0, 1, 13, 20, 0},
        {"special stage 14", 0, 0, 0, 1, 14, 40, 40},
    };
    for (const Case& c : cases) {
        play_kind = c.kind;
        engine_records.current_options.bytes[kOptionTimeLimit] = c.time_option;
        training_dummy_action = c.dummy_action;
        run_state.special_stage = c.special, run_state.stage = c.stage;
        // The countdown and intro_done are raised again for each row, so the zeros expected below
        // can only come from this row's step and not from the row before.
        training_guard_countdown = 9;
        intro_done = 1;
        flow_at(2, 3, 2);
        // Calls the round step directly instead of fight_frame, so exactly one step runs and the
        // speed pattern has no part in it.
        round_step();
        EXPECT_EQ(round_work.round_clock, c.clock) << c.what;
        EXPECT_EQ(round_work.clock_ticks, c.unit) << c.what;
        EXPECT_EQ(game_flow.sub_step, 3) << c.what;
        EXPECT_EQ(intro_done, 0) << c.what;
        EXPECT_EQ(training_guard_countdown, 0) << c.what;
    }
}

// The fixture starts the speed pattern at position 0, and three of its ten entries ask for a
// second pass: 10 + 3 = 13. Changing the pattern row changes both counts here.
TEST_F(FightTaskTest, TenDisplayFramesOfAFightRunThirteenGamePasses) {
    engine_records.current_options.bytes[kOptionTimeLimit] = 1;
    // A clock with plenty of time left keeps the round from ending on time within the 13 passes,
    // which the step expectation at the end depends on.
    round_work.round_clock = 99, round_work.clock_ticks = 40;
    flow_at(2, 5, 0);
    int second_passes = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // The probe animator counts down once per run of its pool, so a difference of 2 across one
        // call means that this display frame made two passes.
        const int before = small_object_runs();
        fight_frame();
        if (small_object_runs() - before == 2) ++second_passes;
    }
    EXPECT_EQ(small_object_runs(), 13) << "a round frame each pass";
    EXPECT_EQ(second_passes, 3);
    EXPECT_EQ(game_flow.frame_count, 13);
    EXPECT_EQ(game_flow.step, 5) << "the round goes on";
}

// The join takes two frames: the first only redirects the flow and drops the prepared screen and
// the skip flag, the second runs step 0 of phase 6 and sets the timer to 180.
TEST_F(FightTaskTest, AJoinDuringTheRoundStartLeavesForTheChallengerAtOnce) {
    flow_at(2, 4, 2);
    game_flow.screen_prepared = 1;
    join_request = 2;
    skip_flag = 1;
    fight_frame();
    EXPECT_EQ(game_flow.phase, 6);
    EXPECT_EQ(game_flow.step, 0);
    EXPECT_EQ(game_flow.screen_prepared, 0);
    EXPECT_EQ(skip_flag, 0);
    fight_frame();
    EXPECT_EQ(game_flow.step, 1) << "the challenger's screen";
    EXPECT_EQ(game_flow.timers[2], 180);
}

// A fade holds back a waiting join request and leaves the phase alone. The second half removes
// both the fade and the request, where the answer is 0 because nobody asks to join.
TEST_F(FightTaskTest, NoChallengerWhileAFadeRuns) {
    flow_at(2, 4, 2);
    join_request = 1;
    palette_fade_running = 1;
    EXPECT_EQ(challenger_check(), 0);
    EXPECT_EQ(game_flow.phase, 2);
    join_request = 0;
    palette_fade_running = 0;
    EXPECT_EQ(challenger_check(), 0);
}

// Unlike a join at the round start, which enters phase 6 at step 0, a join here enters at step 3
// and so passes over the caption screen. Timer 3 is on its last frame, so the music starts in the
// same call and nothing is left pending.
TEST_F(FightTaskTest, AJoinDuringTheFadeOutEntersTheChallengersSelect) {
    flow_at(2, 8, 2);
    game_flow.timers[3] = 1;
    join_request = 1;
    round_step();
    EXPECT_EQ(game_flow.phase, 6);
    EXPECT_EQ(game_flow.step, 3);
    EXPECT_EQ(challenger_music_pending, 0);
    EXPECT_EQ(music_state.playing, 1) << "music 21 starts";

    // With timer 3 still running the challenger music waits.
    flow_at(2, 8, 2);
    game_flow.timers[3] = 4;
    // The check still answers 1 with four frames left on the timer: the join is accepted now and
    // only its music is put off, through challenger_music_pending.
    EXPECT_EQ(challenger_check_after_fade(), 1);
    EXPECT_EQ(challenger_music_pending, 1);
}

TEST_F(FightTaskTest, TheFadeOutWaitsFiveFramesThenTheNextRound) {
    flow_at(2, 8, 1);
    round_step();  // the fade has ended: sound stopped, five frames
    EXPECT_EQ(game_flow.sub_step, 2);
    EXPECT_EQ(game_flow.timers[3], 5);
    // These four calls take the timer from 5 to 1 and must stay in step 8; the fifth call, after
    // the loop, reaches 0 and moves on.
    for (int frame = 1; frame < 5; ++frame) {
        round_step();
        EXPECT_EQ(game_flow.step, 8) << frame;
    }
    round_step();
    EXPECT_EQ(game_flow.step, 3);
    EXPECT_EQ(game_flow.sub_step, 0);
    EXPECT_EQ(game_flow.phase, 2) << "no join request: the next round";
}

TEST_F(FightTaskTest, TheChallengerScreenRunsItsCaptionForThreeSeconds) {
    flow_at(6, 0, 0);
    round_work = {};
    fight_frame();
    EXPECT_EQ(game_flow.step, 1);
    // The first frame set the timer to 180, so 179 more frames stay in step 1 and the next one
    // leaves it. Timer 4 counts the swaps: they fall on frames 8, 16 and so on up to 176, and 179
    // / 8 gives 22.
    for (int frame = 1; frame < 180; ++frame) {
        fight_frame();
        ASSERT_EQ(game_flow.step, 1) << frame;
    }
    fight_frame();
    EXPECT_EQ(game_flow.step, 2);
    EXPECT_EQ(game_flow.timers[4], 22) << "a swap every 8 frames of 179";
}

// The challenger's screen hides the caption, puts its 16 fixed colours into
// the text palette (set 8, row 11) and shows caption A; every 8 frames A and
// B take turns.
TEST_F(FightTaskTest, TheChallengerCaptionsTakeTurnsEveryEightFramesInTheirOwnColours) {
    // Must come before the clear, because keep copies the bytes as they are at the moment of the
    // call.
    keep(text_entries, sizeof text_entries);
    text_layer_clear();
    flow_at(6, 0, 0);
    round_work = {};
    const uint8_t dirty = palette_dirty_count;
    fight_frame();
    for (int i = 0; i < 16; ++i) {
        // A set is 256 colours and a row 16, so row 11 of set 8 starts at 2048 + 176 = 2224.
        // Source and working palettes must both hold the colours.
        EXPECT_EQ(source_palettes[8 * 256 + 176 + i], kChallengerColours[i]) << i;
        EXPECT_EQ(working_palettes[8 * 256 + 176 + i], kChallengerColours[i]) << i;
    }
    EXPECT_GT(palette_dirty_count, dirty) << "the colours are uploaded";
    // A reference and not a copy, so the loop below sees the entry change from frame to frame.
    const TextEntry& first = text_entries[250];
    EXPECT_NE(first.page, 0) << "caption A shows";
    EXPECT_EQ(first.attribute, 0x2B);
    std::vector<uint8_t> attributes;
    for (int frame = 1; frame <= 24; ++frame) {
        fight_frame();
        // A hidden caption is recorded as 0, which matches neither expected attribute, so a gap
        // between the two captions fails the test as well.
        attributes.push_back(first.page != 0 ? first.attribute : 0);
    }
    // Frames 1-7 still A, 8-15 B, 16-23 A, 24 B.
    for (int frame = 1; frame <= 24; ++frame) {
        const bool b = (frame / 8) % 2 == 1;
        EXPECT_EQ(attributes[size_t(frame - 1)], b ? 0x2E : 0x2B) << "frame " << frame;
    }
}

// Bit 0 of the mask is side 0 and bit 1 is side 1. Kind 2 enables a single side: mask 3 gives side
// 0 alone, while mask 2 still gives side 1.
TEST_F(FightTaskTest, ANewGameEnablesTheSidesOfTheMask) {
    struct Case {
        uint8_t mask, kind;
        uint8_t side0, side1;
    } const cases[] = {
        {1, 0, 1, 0}, {2, 0, 0, 1}, {3, 0, 1, 1}, {3, 2, 1, 0}, {2, 2, 0, 1}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        active_sides = c.mask, play_kind = c.kind;
        game_flow.phase = 4, game_flow.timers[2] = 9;
        // Every field gets a value the reset must replace, including a null opponent that has to
        // be linked to the other side again.
        for (FighterRecord& f : fighters) f.character = 5, f.joined = 1, f.last_character = 3, f.opponent = nullptr;
        round_end_display = 0;
        new_game_reset();
        EXPECT_EQ(game_flow.phase, 0);
        EXPECT_EQ(game_flow.timers[2], 0);
        EXPECT_EQ(round_end_display, 1);
        EXPECT_EQ(fighters[0].pad_driven, c.side0) << int(c.mask) << " " << int(c.kind);
        EXPECT_EQ(fighters[1].pad_driven, c.side1) << int(c.mask) << " " << int(c.kind);
        EXPECT_EQ(fighters[0].panel_active, c.side0 ? 2 : 0);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(fighters[s].side, s);
            EXPECT_EQ(fighters[s].opponent.get(), &fighters[1 - s]);
            EXPECT_EQ(fighters[s].character, 0);
            EXPECT_EQ(fighters[s].joined, 0);
            // The mark is 255 because 0 is itself a character number, the one the reset has just
            // given.
            EXPECT_EQ(fighters[s].last_character, 255);
        }
    }
}

// Both pads hold START (0x0800), so panel_active alone decides which side is marked.
TEST_F(FightTaskTest, TheRoundStartMarksASideHoldingStart) {
    flow_at(2, 4, 0);
    fighters[0].panel_active = 2;
    fighters[1].panel_active = 0;
    pad_states[0].held = pad_states[1].held = 0x0800;
    round_step();
    EXPECT_EQ(fighters[0].start_held, 1);
    EXPECT_EQ(fighters[1].start_held, 0) << "not in play";
    EXPECT_EQ(round_start_flags[0], 1);
    EXPECT_EQ(fighters_frozen, 0) << "the player task is released";
    round_start_flags[0] = 0;  // the battle engine lowers it
    flow_at(2, 4, 2);
    round_step();
    EXPECT_EQ(game_flow.step, 5);
    EXPECT_EQ(game_flow.frame_count, 0);
}

// The divider counts down from the period and the round runs only when it is reloaded: 2 to 1 is a
// held frame, 1 back to 2 runs the round. slowmo_frames drops on held frames too, so two calls
// take it from 4 to 2.
TEST_F(FightTaskTest, SlowMotionRunsTheRoundEveryRateFramesAndEndsItsMark) {
    flow_at(2, 5, 0);
    slowmo_frames = 4, slowmo_period = 2, slowmo_divider = 2, slowmo_pending = 1;
    fight_frame();  // counter 2: only the battle screen
    EXPECT_EQ(small_object_runs(), 0) << "no round frame";
    EXPECT_EQ(game_flow.frame_count, 0) << "a held frame does not count";
    fight_frame();  // counter 1: back to the rate, the round runs
    EXPECT_EQ(small_object_runs(), 1);
    EXPECT_EQ(slowmo_divider, 2);
    EXPECT_EQ(game_flow.frame_count, 1);
    EXPECT_EQ(slowmo_frames, 2);
    EXPECT_EQ(slowmo_pending, 1);
    // Jumps to the last counted frame, so that a single call shows the count running out.
    slowmo_frames = 1;
    fight_frame();
    EXPECT_EQ(slowmo_frames, 0);
    EXPECT_EQ(slowmo_pending, 0) << "cleared when the count runs out";
}

// Sub-step 3 waits for intro_done and sub-step 4 for the scroll. round_intro_active stays up
// through the wait and is expected down only once step 4 begins.
TEST_F(FightTaskTest, TheIntroWaitsForItsEndThenForTheScrollToSettle) {
    flow_at(2, 3, 3);
    intro_done = 0;
    round_intro_active = 1;
    round_step();
    EXPECT_EQ(game_flow.sub_step, 3);
    intro_done = 1;
    round_step();
    EXPECT_EQ(game_flow.sub_step, 4);
    EXPECT_EQ(frame_swap_flag, 1) << "frame swapping back on";
    paused_side = 1;
    round_step();  // the battle screen leaves the scroll where it was
    EXPECT_EQ(game_flow.step, 4);
    EXPECT_EQ(game_flow.sub_step, 0);
    EXPECT_EQ(paused_side, 0) << "no side owns the pause";
    EXPECT_EQ(round_intro_active, 0);
}

// Two separate waits come before the caption: step 1 holds until active_sides is 0, and step 2
// until game_over_mark is 2. Each is checked with one frame that must not advance.
TEST_F(FightTaskTest, GameOverWaitsForTheSidesThenShowsItsCaptionForOneHundredFiftyFrames) {
    keep(text_entries, sizeof text_entries);
    text_layer_clear();
    flow_at(5, 0, 0);
    active_sides = 1;
    fight_frame();
    EXPECT_EQ(game_flow.step, 1);
    EXPECT_EQ(game_over_mark, 1);
    fight_frame();
    EXPECT_EQ(game_flow.step, 1) << "a side is still enabled";
    active_sides = 0;
    fight_frame();
    EXPECT_EQ(game_flow.step, 2);
    fight_frame();
    EXPECT_EQ(game_flow.step, 2) << "screen style 0 waits for mark 2";
    EXPECT_EQ(text_entries[250].page, 0) << "no caption before";
    game_over_mark = 2;
    fight_frame();
    EXPECT_EQ(game_flow.step, 3);
    EXPECT_NE(text_entries[250].page, 0) << "the game-over caption shows";
    EXPECT_EQ(game_flow.timers[3], 150);
    EXPECT_EQ(game_over_flag, 1);
    EXPECT_EQ(music_state.playing, 1) << "music 19";
    // 149 frames take the timer from 150 to 1, stopping just short of the frame that would leave
    // step 3.
    for (int frame = 1; frame < 150; ++frame) fight_frame();
    EXPECT_EQ(game_flow.step, 3) << "the 150th frame ends the game";
    EXPECT_EQ(game_flow.timers[3], 1);
}

// The round's loads read the sound banks from the test disc.
TEST_F(FightTaskTest, AResumedCheckpointSkipsTheCharacterSelect) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    // The body runs inside the console because the fight task sleeps and waits on disc loads,
    // which need its threads and its clock.
    const auto r = harness::run_console(config, [&] {
        CSharedRef<CSaveContent> content;
        // The save content is shared beyond this test, so its changed mark and whether it had a
        // block are noted here and restored at the end.
        const uint8_t changed = content->changed;
        const bool had_block = content->block != nullptr;
        content->changed = 1;  // the shell holds a checkpoint of this game
        game_flow.mode = 0;
        // The fight task in its slot: mode 0 sleeps a frame of its own
        // besides the task's.
        game_threads_init();
        game_thread_set(0, [] {
            for (;;) {
                fight_frame();
                task_sleep(1);
            }
        });
        // The checkpoint's loads wait on the disc in the task: frames (with
        // the console's time going on) run until the select is skipped.
        const auto frame = [] {
            // One scheduler round, then 16667 microseconds, about a sixtieth of a second. Without
            // the delay console time would stand still and the disc loads would not finish.
            game_thread_scheduler();
            console::DelayThread(16667);
        };
        // The limit of 600 frames turns a load that never ends into failed expectations instead of
        // a hang.
        int frames = 0;
        while ((game_flow.phase != 1 || save_content_is_dirty()) && ++frames < 600) frame();
        EXPECT_EQ(game_flow.mode, 1);
        EXPECT_EQ(game_flow.phase, 1);
        EXPECT_EQ(fighters[0].select_done, 1);
        EXPECT_EQ(save_content_is_dirty(), 0) << "the checkpoint is taken once";
        EXPECT_EQ(opponent_marks, 1);
        EXPECT_EQ(stage_order_taken, 1);
        const auto count = game_flow.frame_count;
        frame();
        EXPECT_EQ(game_flow.frame_count, count) << "the new game's own frame: no pass";
        EXPECT_EQ(game_flow.phase, 1);
        frame();
        EXPECT_EQ(game_flow.phase, 2);
        EXPECT_EQ(game_flow.step, 0);
        frames = 0;
        while (game_flow.step == 0 && ++frames < 600) frame();
        EXPECT_EQ(game_flow.step, 1) << "on to the next opponent";
        // The task loops forever, so it has to be killed before the body returns.
        game_threads_kill();
        EXPECT_EQ(loaded_select, 0) << "no select was shown";
        if (!had_block) content->Clear();  // the block the restore made goes again
        content->changed = changed;
    });
    // Checked outside the body: a run that ended early would have skipped the expectations inside
    // it without failing them.
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// Takes the other branch of mode 0, so it needs save content without a waiting checkpoint; the
// test above puts the changed mark back for that reason. With no side enabled, no_player is
// raised.
TEST_F(FightTaskTest, ANewGameWithoutACheckpointStartsAtTheSelect) {
    game_flow.mode = 0;
    active_sides = 0;
    fight_frame();
    EXPECT_EQ(game_flow.mode, 1);
    EXPECT_EQ(game_flow.phase, 0);
    EXPECT_EQ(no_player, 1);
    EXPECT_EQ(plane_order, 0x0312);
    EXPECT_EQ(game_flow.screen_prepared, 0) << "the select's screen is loaded on its first frame";
    EXPECT_EQ(stage_order_taken, 0) << "the game's first choice picks the stage order";
}

}  // namespace
}  // namespace galvo
