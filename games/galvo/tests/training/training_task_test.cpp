// The training task: the menu between rounds (record, play back, the select,
// the dummy's stance; without a recording the cursor never stops on play
// back), a recording of 200 frames played back as the same pad words, the
// round table one index further on than the fight task's (so a round's end
// opens the menu again), play kind 2 without the menu, the continue question
// and the task's double pass.
#include "games/galvo/engine/training/training_task.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/versus/versus_round_steps.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/tests/screen_text/screen_task_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kUp = 0x1000, kDown = 0x4000, kRight = 0x2000, kLeft = 0x8000, kStart = 0x0800;
constexpr uint16_t kRecordedBits = 0xF0FC;

class TrainingTaskTest : public ScreenTaskTest {
protected:
    void SetUp() override {
        ScreenTaskTest::SetUp();
        kept_.keep(training_buffer), kept_.keep(training_count), kept_.keep(training_dummy_action);
        kept_.keep(training_dummy_stance), kept_.keep(training_player_side), kept_.keep(training_saved_stance);
        kept_.keep(training_menu), kept_.keep(training_choice), kept_.keep(speed_pattern_pos), kept_.keep(extra_pass);
        kept_.keep(play_kind), kept_.keep(no_player), kept_.keep(active_sides), kept_.keep(select_finished);
        kept_.keep(round_intro_active), kept_.keep(match_result_byte), kept_.keep(ending_flag);
        kept_.keep(ending_started), kept_.keep(ending_character), kept_.keep(match_state), kept_.keep(round_work);
        kept_.keep(skip_flag), kept_.keep(continue_over), kept_.keep(ending_mode);
        // The rounds the tests play freeze the fighters (the round steps
        // through the intro) and may start throws; what the ending changes
        // besides.
        kept_.keep(fighters_frozen), kept_.keep(round_entrance), kept_.keep(throw_side_bits);
        kept_.keep(ending_flow_state), kept_.keep(ending_text), kept_.keep(ending_text_running), kept_.keep(run_state);
        kept_.keep(side_mode), kept_.keep(fight_running), kept_.keep(ending_join_flag), kept_.keep(demo_next_flag);
        kept_.keep(camera_hold_once), kept_.keep(message_state), kept_.keep(palette_set_number);
        kept_.keep(screen_object_data), kept_.keep(sprite_banks), kept_.keep(credits_state), kept_.keep(roll_call);
        kept_.keep(run_complete), kept_.keep(flow_signal), kept_.keep(no_damage);
        play_kind = 3;
        training_player_side = 1;  // the player is side 0, the dummy side 1
        training_dummy_action = training_dummy_stance = training_saved_stance = 0;
        training_buffer[0] = kTrainingEnd;
        round_intro_active = 0;
        for (int s = 0; s < 2; ++s) {
            fighters[s] = FighterRecord{};
            fighters[s].side = uint8_t(s);
            fighters[s].opponent = &fighters[1 - s];
            fighters[s].set_x_px(s == 0 ? 100 : 300);
        }
        game_flow.mode = 1, game_flow.phase = 1, game_flow.step = 3;
    }
    void TearDown() override {
        ScreenTaskTest::TearDown();
    }
    // Runs the menu in a task until it leaves for the round intro; `frame(n)`
    // gives the pads of frame n.
    int menu(const std::function<void(int)>& frame, int passes = 400) {
        return play(
            [] {
                while (game_flow.step == 3) {
                    training_menu_step();
                    task_sleep(1);
                }
                task_end();
            },
            passes, frame);
    }
    // The menu takes input once its frame runs and no fade does.
    static bool menu_ready() { return game_flow.step == 3 && game_flow.sub_step == 1 && !palette_fade_running; }
    // Presses each of `keys` in turn on the player's pad (pad 0), a frame
    // apart, once the menu takes input.
    static std::function<void(int)> presses(std::vector<uint16_t> keys) {
        auto next = std::make_shared<size_t>(0);
        auto released = std::make_shared<bool>(true);
        return [keys, next, released](int) {
            if (!menu_ready() || *next >= keys.size() || !*released) {
                pads(0);
                *released = true;
                return;
            }
            pads(keys[(*next)++]);
            *released = false;
        };
    }
    struct PadWords {
        uint16_t held, previous, fresh, released, directions;
        bool operator==(const PadWords& o) const {
            return held == o.held && previous == o.previous && fresh == o.fresh && released == o.released &&
                   directions == o.directions;
        }
    };
    static PadWords words_of(const FighterRecord& f) {
        return {f.buttons, f.buttons_prev, f.buttons_new, f.buttons_released, f.buttons_dir};
    }
};

TEST_F(TrainingTaskTest, ARecordingOf200FramesPlaysBackAsTheSamePadWords) {
    training_dummy_stance = 1;
    random_state = 0x1234;
    speed_pattern_pos = 6;
    menu(presses({kDown, kStart}));
    ASSERT_EQ(game_flow.step, 4) << "the menu left for the round";
    EXPECT_EQ(training_dummy_action, 1);
    EXPECT_EQ(training_count, kTrainingHeadWords);
    EXPECT_EQ(training_buffer[0], 1) << "the stance";
    EXPECT_EQ(training_buffer[1], 0x1234) << "the random state";
    EXPECT_EQ(training_buffer[2], 0);
    EXPECT_EQ(training_buffer[3], 6) << "the speed pattern's position";

    // 200 frames of the player's input (side 0, left of the dummy).
    const auto input = [](int i) { return uint16_t(((i * 37) ^ (i << 9)) & kRecordedBits); };
    std::vector<PadWords> recorded;
    for (int i = 0; i < 200; ++i) {
        fighters[0].buttons = input(i);
        training_record_step();
        recorded.push_back(words_of(fighters[0]));
    }
    EXPECT_EQ(training_count, kTrainingHeadWords + 200);

    // The menu again: play back is now there.
    training_dummy_stance = 2;
    random_state = 0x9999;
    speed_pattern_pos = 0;
    game_flow.step = 3, game_flow.sub_step = 0;
    menu(presses({kDown, kDown, kStart}));
    ASSERT_EQ(game_flow.step, 4);
    EXPECT_EQ(training_dummy_action, 2);
    EXPECT_EQ(training_dummy_stance, 1) << "the recording's stance";
    EXPECT_EQ(training_saved_stance, 3) << "the replaced stance, plus 1";
    EXPECT_EQ(random_state, 0x1234);
    EXPECT_EQ(speed_pattern_pos, 6);
    EXPECT_EQ(training_count, kTrainingHeadWords);
    for (int i = 0; i < 200; ++i) {
        fighters[0].buttons = 0;  // whatever the pad holds now
        training_record_step();
        ASSERT_EQ(words_of(fighters[0]), recorded[i]) << "frame " << i;
    }

    // The next menu shows the stance the playback replaced.
    game_flow.step = 3, game_flow.sub_step = 0;
    menu(presses({kStart}));
    EXPECT_EQ(training_dummy_stance, 2);
    EXPECT_EQ(training_saved_stance, 0);
    EXPECT_EQ(training_dummy_action, 0) << "item 0 fights with the stance";
}

TEST_F(TrainingTaskTest, WithoutARecordingTheCursorNeverStopsOnPlayBack) {
    struct Case {
        bool recording;
        uint8_t from;
        uint16_t press;
        uint8_t to;
    } const cases[] = {
        {false, 1, kDown, 3}, {false, 3, kUp, 1}, {true, 1, kDown, 2}, {true, 3, kUp, 2},
        {false, 4, kDown, 0}, {false, 0, kUp, 4},
    };
    for (const Case& c : cases) {
        training_menu.recording = c.recording;
        training_menu.cursor = c.from;
        training_menu_cursor(c.press);
        EXPECT_EQ(training_menu.cursor, c.to) << "from " << int(c.from) << (c.recording ? " with" : " without");
    }
    training_menu.recording = 0;
    training_menu.cursor = 0;
    for (int i = 0; i < 10; ++i) {
        training_menu_cursor(kDown);
        EXPECT_NE(training_menu.cursor, kTrainingPlayBack);
    }
}

TEST_F(TrainingTaskTest, TheStanceStepsOnItsItemWithExactLeftAndRightAndShows) {
    training_menu.cursor = kTrainingStance;
    training_dummy_stance = 2;
    training_menu_cursor(kRight);
    EXPECT_EQ(training_dummy_stance, 0);
    training_menu_cursor(kLeft);
    EXPECT_EQ(training_dummy_stance, 2);
    training_menu_cursor(kLeft | kUp);
    EXPECT_EQ(training_dummy_stance, 2) << "not an exact left";
    EXPECT_EQ(training_menu.cursor, 3) << "the up moved the cursor";
    training_menu.cursor = 1;
    training_menu_cursor(kRight);
    EXPECT_EQ(training_dummy_stance, 2) << "only on the stance's item";
}

TEST_F(TrainingTaskTest, TheMenuDrawsPlayBackDimWithoutARecordingAndTheCursorsItem) {
    training_menu.recording = 0;
    training_menu.cursor = 1;
    training_dummy_stance = 1;
    training_menu_draw();
    const int items = kTrainingTextEntry + 10, length = 16, stance = items + 5 * length;
    EXPECT_EQ(shown(items + length, 6), "RECORD");
    EXPECT_EQ(text_entries[items + length].attribute, 14) << "the cursor's item";
    EXPECT_EQ(text_entries[items + 2 * length].attribute, 47) << "play back without a recording";
    EXPECT_EQ(text_entries[items + 3 * length].attribute, 46);
    EXPECT_EQ(text_entries[stance + 6].attribute, 46) << "the current stance";
    EXPECT_EQ(text_entries[stance].attribute, 47);
}

TEST_F(TrainingTaskTest, TheRoundTableRunsTheFightStepsOneIndexOnSoARoundsEndOpensTheMenu) {
    // The fade-out after a round (the fight task's step 8, training 9) ends
    // on the fight task's step 3: the menu.
    game_flow.step = 9, game_flow.sub_step = 2, game_flow.timers[3] = 1;
    training_round_steps();
    EXPECT_EQ(game_flow.step, 3);
    // A fade-out still running stays where it is.
    game_flow.step = 9, game_flow.sub_step = 2, game_flow.timers[3] = 3;
    training_round_steps();
    EXPECT_EQ(game_flow.step, 9);
    EXPECT_EQ(game_flow.timers[3], 2);
}

TEST_F(TrainingTaskTest, TheMatchEndLeadsToTheContinueQuestionOrTheEnding) {
    // A broken-off match: step 0, then the continue question.
    match_result_byte = kWirelessAbortBit;
    game_flow.step = 10;
    training_round_steps();
    EXPECT_EQ(game_flow.phase, 3);
    EXPECT_EQ(game_flow.step, 0);
    // The side-mode byte other than the player side: the ending, of side 1's
    // character when the byte is set.
    match_result_byte = 0;
    side_mode = 1;
    training_player_side = 0;
    no_player = 0;
    fighters[1].character = 7;
    game_flow.phase = 1, game_flow.step = 10;
    training_round_steps();
    EXPECT_EQ(game_flow.phase, 2);
    EXPECT_EQ(game_flow.step, 0);
    EXPECT_EQ(ending_flag, 1);
    EXPECT_EQ(ending_started, 0);
    EXPECT_EQ(ending_character, 7);
}

TEST_F(TrainingTaskTest, EveryRoundsEndOpensTheMenuAgainAndALeftMenuStartsTheIntro) {
    // Round after round: the intro, the fade-out's end, the menu, the intro.
    int menus = 0;
    play(
        [] {
            for (int round = 0; round < 3; ++round) {
                game_flow.step = 9, game_flow.sub_step = 2, game_flow.timers[3] = 1;
                training_round_steps();  // the round's fade-out ends
                while (game_flow.step == 3) {
                    training_round_steps();
                    task_sleep(1);
                }
                training_round_steps();  // the intro's first sub-step
            }
            task_end();
        },
        2000, [&, was_open = false](int) mutable {
            // The menu's title shows from its set-up until the intro clears
            // the text.
            const bool open = shown(kTrainingTextEntry, 8) == "TRAINING";
            menus += open && !was_open;
            was_open = open;
            pads(menu_ready() && pad_states[0].held == 0 ? kStart : 0);
        });
    EXPECT_EQ(menus, 3);
    EXPECT_EQ(game_flow.step, 4) << "the intro, the fight's step 3";
    EXPECT_EQ(game_flow.sub_step, 1);
}

// Leaving the menu loads the chosen stage and sets its background up: the
// stage's graphics block converted and accepted, its pages uploaded, every
// plane on.
TEST_F(TrainingTaskTest, ALeftMenuSetsUpTheChosenStagesBackground) {
    run_state.stage = 2;
    stage_block_accepted = 0;
    plane_enable_mask = 0;
    play(
        [] {
            game_flow.step = 9, game_flow.sub_step = 2, game_flow.timers[3] = 1;
            training_round_steps();  // the round's fade-out ends: the menu
            while (game_flow.step == 3) {
                training_round_steps();
                task_sleep(1);
            }
            task_end();
        },
        2000, [](int) { pads(menu_ready() && pad_states[0].held == 0 ? kStart : 0); });
    EXPECT_EQ(game_flow.step, 4) << "the menu was left";
    EXPECT_EQ(stage_block_accepted, 1) << "the stage's graphics block set up";
    EXPECT_EQ(plane_enable_mask, 15);
}

TEST_F(TrainingTaskTest, InPlayKind2TheMenuStepGoesOnAtOnce) {
    play_kind = 2;
    game_flow.step = 3, game_flow.sub_step = 0;
    training_round_steps();
    EXPECT_EQ(game_flow.step, 4);
    EXPECT_EQ(game_flow.sub_step, 0);
}

TEST_F(TrainingTaskTest, TheDummysPadsAreClearedEveryRoundFrame) {
    pad_states[1] = PadState{0x4000, 0x4000, 0x4000, 0};
    pad_states[0] = PadState{0x2000, 0, 0x2000, 0};
    fighters[1].buttons = fighters[1].buttons_new = fighters[1].buttons_dir = 0x4000;
    fighters[0].buttons = 0x2000;
    training_pad_clear();
    EXPECT_EQ(pad_states[1].held, 0);
    EXPECT_EQ(fighters[1].buttons, 0);
    EXPECT_EQ(fighters[1].buttons_new, 0);
    EXPECT_EQ(fighters[1].buttons_dir, 0);
    EXPECT_EQ(pad_states[0].held, 0x2000) << "the player's pads stay";
    EXPECT_EQ(fighters[0].buttons, 0x2000);
}

TEST_F(TrainingTaskTest, TheContinueQuestionStartsOverOrCloses) {
    struct Case {
        uint16_t move;
        int16_t mode_after, phase_after;
    } const cases[] = {{0, 0, 0}, {kRight, 1, 4}};
    for (const Case& c : cases) {
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 3;
        play(
            [] {
                while (game_flow.phase == 3) {
                    training_run();
                    task_sleep(1);
                }
                task_end();
            },
            300, [&](int n) { pads(n == 4 ? c.move : n == 8 ? kStart : 0); });
        EXPECT_EQ(game_flow.mode, c.mode_after) << "move " << c.move;
        EXPECT_EQ(game_flow.phase, c.phase_after) << "move " << c.move;
    }
    EXPECT_EQ(fighters[0].pad_driven, 1) << "train again: the player's side alone";
    EXPECT_EQ(fighters[1].pad_driven, 0);
}

TEST_F(TrainingTaskTest, WithTheExtraPassFlagAFrameRunsTwice) {
    game_flow.mode = 1, game_flow.phase = 3, game_flow.step = 1;
    game_flow.frame_count = 10;
    extra_pass = 1;
    training_frame();
    EXPECT_EQ(game_flow.frame_count, 12);
    EXPECT_EQ(extra_pass, 0);
    training_frame();
    EXPECT_EQ(game_flow.frame_count, 13);
}

}  // namespace
}  // namespace galvo
