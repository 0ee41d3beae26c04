// Whole games through the program's flow, frame by frame as the port runs
// them: START in the attract, the play-mode scene's request turned into
// credits, the new game, the lesson, the stage intros, lost lives, stage ends
// with the bonus stages and the index wrap, the transitions' checkpoint saves,
// game over, the name entry and the way back to the attract. What play would
// come to (the sweep ending, the deck cleared, the player caught) is put into
// the cells by the test.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play_turns.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/platform/settings_store.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

uint8_t& record(int field) { return Z80Memory[static_cast<uint16_t>(kPlayerRecord + field)]; }
uint8_t step() { return Z80Memory[kGameSubstate]; }

// Frames until `done` holds (at most `limit`); the number run.
template <typename Done>
int frames_until(Done done, int limit = 5000) {
    int n = 0;
    while (!done() && n < limit) {
        frame();
        ++n;
    }
    EXPECT_LT(n, limit) << "the flow did not get there";
    return n;
}

// The deck cleared: no pirate on it and none left in the barrels.
void clear_the_deck() {
    std::memset(&Z80Memory.bytes[kPirateRecords], 0, 9 * 16);
    Z80Memory[kHiddenLeft] = 0;
}

// Frames spent in play step `s` from now on.
int frames_in_step(uint8_t s) {
    int n = 0;
    while (step() == s && n < 5000) {
        frame();
        ++n;
    }
    return n;
}

TEST(FennimorGameFlow, StartAGameAndPlayItsFirstTurns) {
    in_console([] {
        program_start();
        lives_setting = 1;
        restart_mark = 255;
        frames_until([] { return Z80Memory[kGameMode] == 1 && step() == 2; });

        // START in the attract asks for the play-mode scene.
        pad1_pressed = 0x0800;
        frame();
        pad1_pressed = 0;
        EXPECT_EQ(queued_scenes(), std::vector<int32_t>{5});
        EXPECT_EQ(Z80Memory[kGameMode], 1);

        // The scene's choice: the coin step turns it into credits, the
        // attract sees them and the port's start takes one.
        Z80Memory[kCredits] = 0x08;
        play_mode_request = 0;
        frames_until([] { return Z80Memory[kGameMode] == 3; }, 3);
        EXPECT_EQ(Z80Memory[kCredits], 0x11);  // 8 + 2 + 2 in BCD, one taken
        EXPECT_EQ(play_mode_request, kPlayRequestNone);
        EXPECT_EQ(step(), 0);

        frame();  // the new game
        EXPECT_EQ(record(kRecordLives), kLivesTable[1]);
        frame();  // the first turn: the lesson
        EXPECT_EQ(step(), 16);
        frames_until([] { return Z80Memory[kSceneStep] == 2; });
        EXPECT_EQ(Z80Memory[kSweepPhase], 1);
        Z80Memory[kSweepPhase] = 0;  // the lesson's sweep is over
        frames_until([] { return step() == 18; });
        EXPECT_EQ(record(kRecordFirstStart), 0);
        EXPECT_EQ(frames_in_step(18), 1 + 65 + 1 + 192 + 51);
        EXPECT_EQ(step(), 19);
        frame();
        EXPECT_EQ(step(), 5);

        // The player is caught: a life goes and the next turn begins.
        Z80Memory[kPiratesInUse] = 1;
        frame();
        EXPECT_EQ(step(), 5);
        Z80Memory[kDeckMap + 0x21] = 0x44;
        Z80Memory[kPlayerObject] = 0;
        frame();
        EXPECT_EQ(step(), 1);
        EXPECT_EQ(Z80Memory[kSavedPlayerRecord + kRecordLives], kLivesTable[1] - 1);
        frame();
        EXPECT_EQ(step(), 2);  // a later turn has no lesson
        Z80Memory[kDeckMap + 0x21] = 0;
        EXPECT_EQ(frames_in_step(2), 1 + 65 + 1 + 192 + 51);
        EXPECT_EQ(step(), 3);
        frame();
        EXPECT_EQ(Z80Memory[kDeckMap + 0x21], 0x44);  // the stage as it was left
        EXPECT_EQ(step(), 4);
        frame();
        EXPECT_EQ(step(), 5);
    });
}

TEST(FennimorGameFlow, StagesEndAndTheGameEnds) {
    in_play([] {
        program_start();
        settings_set_auto_save(1);  // the checkpoint setting
        lives_setting = 0;          // one life
        Z80Memory[kGameMode] = 3;
        frame();  // the new game
        // A later turn at the fifteenth stage, to see the bonus and the wrap.
        Z80Memory[kSavedPlayerRecord + kRecordFirstStart] = 0;
        Z80Memory[kSavedPlayerRecord + kRecordStageIndex] = 14;
        Z80Memory[kSavedPlayerRecord + kRecordStageNumber] = 0x15;
        frames_until([] { return step() == 5; });

        struct Stage {
            uint8_t index, bonus, number;
            std::vector<int> tracks;  // the transition's music, then the stage's
        };
        const Stage stages[] = {{15, 3, 0x16, {1, 4}}, {8, 0, 0x17, {14, 3}}};
        for (const Stage& s : stages) {
            SCOPED_TRACE(s.number);
            texts_clear();
            clear_the_deck();
            frame();
            EXPECT_EQ(step(), 6);
            EXPECT_EQ(frames_in_step(6), 0x80);
            EXPECT_EQ(record(kRecordStageIndex), s.index);
            EXPECT_EQ(Z80Memory[kBonusStage], s.bonus);
            EXPECT_EQ(record(kRecordStageNumber), s.number);
            EXPECT_EQ(step(), 7);
            const size_t scenes_before = queued_scenes().size();
            std::vector<int> tracks;
            music.current_track = -1;
            frames_until([&] {
                if (music.current_track != -1) tracks.push_back(std::exchange(music.current_track, -1));
                return step() == 5;
            });
            EXPECT_EQ(tracks, s.tracks);
            EXPECT_EQ(queued_scenes().size(), scenes_before + 1);
            EXPECT_EQ(queued_scenes().back(), 11);  // the checkpoint save
        }

        // Game over with a score for third place.
        for (int k = 0; k < 10; ++k) set_score(static_cast<uint16_t>(kHighScoreTable + 13 * k), 0x9000 - 0x1000 * k);
        set_score(kScoreP1, 0x007500);
        Z80Memory[kPlayerObject] = 0;
        frame();
        EXPECT_EQ(step(), 8);
        game_over_wait = 80;  // as the game-over music sets it
        EXPECT_EQ(frames_in_step(8), 80 + 0xF0);
        EXPECT_EQ(Z80Memory[kScorePlace], 3);
        EXPECT_EQ(step(), 9);
        frame();
        EXPECT_EQ(step(), 10);
        // The box starts on the end mark: CROSS finishes the name at once.
        frames_until([] { return Z80Memory[kNameLine] == 0x5F; });
        pad1_pressed = 0x0040;
        frame();
        pad1_pressed = 0;
        EXPECT_EQ(step(), 11);
        EXPECT_EQ(score_at(kHighScoreTable + 26), 0x007500u);
        EXPECT_EQ(cells(kHighScoreTable + 29, 10), "..........");
        EXPECT_EQ(score_at(kHighScoreTable + 39), 0x007000u);  // the old third moved down
        EXPECT_EQ(std::memcmp(high_score_copy, &Z80Memory.bytes[kHighScoreTable], kHighScoreAreaBytes), 0);
        PlayRecorderRef recorder;
        EXPECT_EQ(recorder->evaluator->bestTable[0], 75000u);
        // A play not recorded from here: the end of play opens the save scene
        // (the results scenes wait for a button).
        recorder->DropEvaluator();  // the place in the table noted for the play
        Z80Memory[kFrameCount] = 0;  // counted on even frames
        EXPECT_EQ(frames_in_step(11), 448);

        // Back to the attract, whose bridge opens the end-of-play scenes.
        EXPECT_EQ(Z80Memory[kGameMode], 1);
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(Z80Memory[kCredits], 0);
        EXPECT_EQ(shell_save_requested(), 1);
        scene_manager()->Clear();
        frame();
        EXPECT_EQ(shell_save_requested(), 0);
        EXPECT_TRUE(saved_on_memstick());  // its save scene ran on the frame shown
        EXPECT_EQ(step(), 1);
    });
}

}  // namespace
