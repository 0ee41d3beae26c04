// The score with its doubled awards and extra lives, a new game's record, the
// start of a turn, and the play frame's stage end and lost lives.
#include <gtest/gtest.h>

#include <functional>

#include "games/fennimor/interfaces/game_interface.h"
#include "games/fennimor/interfaces/result_evaluator.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/play_turns.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorScore = ProgramTest;

// The program with the shell's side of a play (in_play), and what the tests
// read of it.
class FennimorTurns : public ProgramTest {
protected:
    // gtest builds a new fixture object for each test, so these two references belong to one test
    // only. A loop over cases inside a test keeps using the same recorder, and its counts carry
    // over unless the case resets them.
    SystemDataRef sd;
    PlayRecorderRef recorder;
};

// A game in play with a new game's record (the reset's bonus settings 1, 5).
void new_game() {
    // Mode 3 lets awards count: in mode 1 z80_add_score changes nothing.
    Z80Memory[kGameMode] = 3;
    z80_new_game_records();
    // The new record queues two drawing commands. They are run here so that a later
    // pending_commands() lists only what the tested call queued.
    z80_command_drain();
}

// A reference into the live record, so tests can read and write through it. The saved copy at
// kSavedPlayerRecord is separate. The extra-life thresholds take two bytes and are read with
// read16 instead.
uint8_t& record(int field) { return Z80Memory[static_cast<uint16_t>(kPlayerRecord + field)]; }

// Scores are six BCD digits, and the screen adds a last 0, so 0x000005 shows as 50. Indexes from
// 21 up give the entry 21 lower twice: index 3 adds 0x30, index 24 adds 0x60. The carry is
// decimal: 0x95 + 0x05 gives 0x100, not 0x9A.
TEST_F(FennimorScore, AddsTheTablePointsInBcd) {
    struct Case {
        uint32_t before;
        uint8_t index;
        uint32_t after;
    };
    const Case cases[] = {
        {0x000000, 0, 0x000005},  {0x000000, 3, 0x000030},  {0x000095, 0, 0x000100},
        {0x009990, 1, 0x010000},  {0x000000, 21 + 3, 0x000060},  // doubled: index 3 twice
        {0x000000, 20, 0x005000}, {0x000000, 21 + 20, 0x010000}, {0x000150, 21, 0x000160},
        {0x999990, 1, 0x000000},  // the score wraps past 9999990 shown
    };
    for (const Case& c : cases) {
        program_start();
        new_game();
        // A zero threshold turns extra lives off. Both bytes must go, or 0x009990 + 0x10 would
        // pass the new game's first threshold and award a life in the middle of a scoring case.
        record(kRecordThreshold) = 0;  // no extra lives here
        record(kRecordThreshold + 1) = 0;
        set_score(kScoreP1, c.before);
        z80_add_score(c.index);
        EXPECT_EQ(score_at(kScoreP1), c.after) << std::hex << c.before << " + index " << std::dec << int(c.index);
    }
}

TEST_F(FennimorScore, AttractDemoScoresNothing) {
    new_game();
    Z80Memory[kGameMode] = 1;
    // The whole captured machine is compared, not just the score, so a demo award that drew a line
    // or queued a command would fail too. Index 5 is a plain award, 30 a doubled one.
    const Machine before = Machine::capture();
    z80_add_score(5);
    z80_add_score(30);
    EXPECT_EQ(machine_diff(before), "");
}

TEST_F(FennimorScore, RedrawsTheScoreAndRaisesTheTopScore) {
    new_game();
    set_score(kTopScore, 0x000100);
    set_score(kScoreP1, 0x000095);
    z80_add_score(0);  // 0x100: not above the top score
    EXPECT_EQ(score_at(kTopScore), 0x000100u);
    // The score line is written by the award itself, with no drain before this check. Leading
    // zeros are blank: 0x000100 reads as three spaces and 1000.
    EXPECT_EQ(cells(0xD043, 7), "   1000");
    EXPECT_EQ(cells(0xD04E, 7), "       ");  // the top line was not drawn
    z80_add_score(0);
    EXPECT_EQ(score_at(kTopScore), 0x000105u);
    EXPECT_EQ(cells(0xD04E, 7), "   1050");
    EXPECT_EQ(cells(0xD043, 7), "   1050");
}

// A threshold is compared with the upper four digits of the six-digit score: 0x0010 is reached at
// 0x001000, shown as 10000. The first award moves the second threshold in; later ones add 0x50 in
// BCD, so 0x0050 becomes 0x0100 and then 0x0150.
TEST_F(FennimorTurns, ExtraLivesAtTheThresholds) {
    in_play([&] {
        // First at a shown 10000, then 50000, then every 50000.
        new_game();
        EXPECT_EQ(Z80Memory.read16(kPlayerRecord + kRecordThreshold), 0x0010);
        EXPECT_EQ(Z80Memory.read16(kPlayerRecord + kRecordThreshold2), 0x0050);
        struct Step {
            uint32_t score_before;  // set before the award of 10 points
            int lives, awarded;
            uint16_t threshold;
        };
        // The steps build on each other: lives, awards and threshold carry over from one to the
        // next, so their order matters and a new step must continue from the one before it.
        const Step steps[] = {
            {0x000980, 3, 0, 0x0010},  // 0x000990: below
            {0x000990, 4, 1, 0x0050},  // reaches 0x001000
            {0x004000, 4, 1, 0x0050},  // 0x004010: below 0x0050
            {0x004990, 5, 2, 0x0100},  // 0x005000
            {0x009990, 6, 3, 0x0150},  // 0x010000
        };
        for (const Step& s : steps) {
            // Without this the jingle of an earlier award would still be the current track in a
            // step that awards nothing, such as the third.
            music_reset();
            const int lives_before = record(kRecordLives);
            set_score(kScoreP1, s.score_before);
            z80_add_score(1);
            EXPECT_EQ(record(kRecordLives), s.lives) << std::hex << s.score_before;
            EXPECT_EQ(record(kRecordExtraLives), s.awarded) << std::hex << s.score_before;
            EXPECT_EQ(Z80Memory.read16(kPlayerRecord + kRecordThreshold), s.threshold) << std::hex << s.score_before;
            const bool award = s.lives > lives_before;
            // The extra-life jingle, and the stage music pending after it.
            EXPECT_EQ(music.current_track, award ? 5 : 0);
            EXPECT_EQ(music.seq_countdown, award ? kJingleDelay : 0);
            using Queue = std::vector<std::pair<int, int>>;
            // The redraw of the score queues nothing, so a step without an award must leave the
            // queue empty, and an award leaves exactly one command.
            const Queue want = award ? Queue{{9, 0}} : Queue{};
            EXPECT_EQ(pending_commands(), want);
            z80_command_drain();
        }
    });
}

TEST_F(FennimorTurns, ExtraLivesEndAtTheLastThreshold) {
    in_play([&] {
        new_game();
        // Set up as if five awards had been given: 0x095990 + 0x10 is 0x096000, whose upper digits
        // 0x0960 just reach the threshold.
        record(kRecordExtraLives) = 5;
        Z80Memory.write16(kPlayerRecord + kRecordThreshold, 0x0960);
        set_score(kScoreP1, 0x095990);
        z80_add_score(1);
        EXPECT_EQ(record(kRecordLives), 4);
        EXPECT_EQ(Z80Memory.read16(kPlayerRecord + kRecordThreshold), 0x0);  // 0x0960 + 0x50 = 0x1010
        // 0x205000 lies far above any earlier threshold. No life comes, so zero means no more
        // awards; compared as an ordinary threshold it would be reached by any score.
        set_score(kScoreP1, 0x200000);
        z80_add_score(20);
        EXPECT_EQ(record(kRecordLives), 4);
    });
}

// Only the middle two of the six digits count, not the size of the score: 0x006990 + 0x10 gives
// 0x007000 and sets the flag, while 0x100005 has 00 in the middle and does not.
TEST_F(FennimorTurns, ScoreFlagOnceTheTopScoresMiddleByteReaches0x70) {
    in_play([&] {
        struct Case {
            uint32_t top_before;
            uint8_t index;
            uint8_t flag;
        };
        const Case cases[] = {{0x006990, 1, 1}, {0x006980, 1, 0}, {0x000000, 0, 0}, {0x017500, 0, 1}, {0x100000, 0, 0}};
        for (const Case& c : cases) {
            program_start();
            new_game();
            set_score(kTopScore, c.top_before);
            // The player's score starts level with the top score, so any award raises the top
            // score and brings the flag's check into play.
            set_score(kScoreP1, c.top_before);
            z80_add_score(c.index);
            EXPECT_EQ(score_flag, c.flag) << std::hex << c.top_before;
        }
    });
}

TEST_F(FennimorTurns, NewGameRecordTakesItsLivesFromTheSetting) {
    struct Case {
        unsigned setting;
        uint8_t lives;
    };
    // Settings beyond the table come from a damaged save: the last entry.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 4}, Case{0xFFFF, 4}}) {
        program_start();
        lives_setting = static_cast<uint16_t>(c.setting);
        // Filled with a non-zero pattern so that the fields expected to be 0 prove they were
        // written, not just left over from the start.
        std::memset(&Z80Memory.bytes[kPlayerRecord], 0x77, 48);
        set_score(kScoreP1, 0x123456);
        Z80Memory[kGameMode] = 3;
        // Called directly rather than through new_game(), which would drain the two commands
        // checked below.
        z80_new_game_records();
        EXPECT_EQ(record(kRecordLives), c.lives) << c.setting;
        EXPECT_EQ(record(kRecordStageIndex), 0);
        EXPECT_EQ(record(kRecordStageNumber), 1);
        EXPECT_EQ(record(kRecordFirstStart), 1);
        EXPECT_EQ(record(kRecordExtraLives), 0);
        EXPECT_EQ(record(20), 0);
        EXPECT_EQ(score_at(kScoreP1), 0u);
        // The saved copy must match from the beginning, because the start of a turn takes the
        // record from there.
        for (int i = 0; i < 48; ++i) {
            EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kSavedPlayerRecord + i)], Z80Memory[static_cast<uint16_t>(kPlayerRecord + i)]);
        }
        EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
        z80_command_drain();
        EXPECT_EQ(cells(0xD043, 7), "      0");
        EXPECT_EQ(cells(0xD056, 10), std::string(10, ' '));  // the second score line stays empty
    }
}

// The settings count steps of 100000 shown points divided by ten, held as BCD: 4 becomes 0x0040,
// and 10 becomes 0x0100, not 0x00A0.
TEST_F(FennimorTurns, ThresholdsComeFromTheBonusSettings) {
    Z80Memory[kBonusFirst] = 4;
    Z80Memory[kBonusRepeat] = 10;
    z80_new_game_records();
    EXPECT_EQ(Z80Memory.read16(kPlayerRecord + kRecordThreshold), 0x0040);
    EXPECT_EQ(Z80Memory.read16(kPlayerRecord + kRecordThreshold2), 0x0100);
}

TEST_F(FennimorTurns, PlayerStartPaths) {
    in_play([&] {
        struct Case {
            const char* name;
            uint8_t first_start;
            uint8_t remix_on;
            int32_t dirty;
            uint8_t substate;
        };
        const Case cases[] = {
            {"later turn", 0, 0, 0, 2},
            {"later turn, remix", 0, 1, 0, 20},
            {"first turn", 1, 0, 0, 16},
            {"first turn, checkpoint", 1, 0, 1, 7},
        };
        for (const Case& c : cases) {
            program_start();
            Z80Memory[kGameMode] = 3;
            z80_new_game_records();
            z80_command_drain();
            // Written to the saved copy, not the live record: the start of the turn brings it
            // over, which the check of the live stage number below confirms.
            Z80Memory[kSavedPlayerRecord + kRecordFirstStart] = c.first_start;
            Z80Memory[kSavedPlayerRecord + kRecordStageNumber] = 0x07;
            remix = c.remix_on;
            if (c.dirty) {
                // A checkpoint of a play with 500 points: the block is kept in the
                // save content and marked changed, the score moves on.
                set_score(kScoreP1, 0x000500);
                record(kRecordStageNumber) = 0x07;
                record(kRecordFirstStart) = c.first_start;
                save_content_block_query();
                *CSharedRef<CSaveContent>()->DirtyFlag() = 1;
            }
            // 22 bytes, 16 apart, from 0xE110 to 0xE260. The start clears just these; 0xE111
            // stands for the neighbouring bytes, which must keep their value.
            for (int i = 0; i < 22; ++i) Z80Memory[static_cast<uint16_t>(0xE110 + 16 * i)] = 0x5A;
            Z80Memory[0xE111] = 0x5A;
            Z80Memory[kSceneStep] = 9;
            Z80Memory[kSceneTimer] = 9;
            Z80Memory[kGameSubstate] = 1;
            // In the checkpoint case the live score differs from the kept one, so 0x000500
            // afterwards can only have come from the checkpoint.
            set_score(kScoreP1, c.dirty ? 0x000070 : 0x000500);
            z80_player_start();
            EXPECT_EQ(Z80Memory[kGameSubstate], c.substate) << c.name;
            EXPECT_EQ(record(kRecordStageNumber), 0x07) << c.name;
            for (int i = 0; i < 22; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xE110 + 16 * i)], 0) << c.name;
            EXPECT_EQ(Z80Memory[0xE111], 0x5A) << c.name;
            EXPECT_EQ(Z80Memory[kSceneStep], 0);
            EXPECT_EQ(Z80Memory[kSceneTimer], 0);
            // The remix opening's track: file 0, channel 0, started at once.
            EXPECT_EQ(music.last_track, c.remix_on && !c.first_start ? remix_track(0, 0) : kNoTrack) << c.name;
            EXPECT_EQ(remix_wait, c.remix_on && !c.first_start ? 32 : 0) << c.name;
            // A first turn shows the stage number ("7" after the stage label).
            EXPECT_EQ(cells(0xD07E, 1), c.first_start && !c.dirty ? "7" : " ") << c.name;
            // The command {10, 0} is queued on all four paths. A first turn without a checkpoint
            // adds two more, in this order.
            std::vector<std::pair<int, int>> queued = {{10, 0}};
            if (c.first_start && !c.dirty) queued.insert(queued.end(), {{0, 0x23}, {9, 0}});
            EXPECT_EQ(pending_commands(), queued) << c.name;
            if (c.dirty) {
                // The restored score is shown at once and raises the top score.
                EXPECT_EQ(score_at(kTopScore), 0x000500u);
                EXPECT_EQ(cells(0xD043, 7), "   5000");
                EXPECT_EQ(cells(0xD04E, 7), "   5000");
                EXPECT_EQ(cells(0xD061, 6), "\x9D\x9D    ");  // three lives: two in reserve
            }
        }
    });
}

// A stage ends only with no pirate left and no hold. The furthest stage then rises to the index
// plus 2, so index 2 gives 4, but never drops: 9 stays 9. With index 21 it stops at 16.
TEST_F(FennimorTurns, PlayFrameStageEnd) {
    in_play([&] {
        struct Case {
            uint8_t stage_left, hold, stage_number, stage_index, furthest_before;
            bool ends;
            uint8_t furthest_after;
            int game_end_notes;
        };
        const Case cases[] = {
            {1, 0, 0x03, 2, 0, false, 0, 0},  {0, 1, 0x03, 2, 0, false, 0, 0},
            {0, 0, 0x03, 2, 0, true, 4, 0},   {0, 0, 0x03, 2, 3, true, 4, 0},
            {0, 0, 0x03, 2, 4, true, 4, 0},   {0, 0, 0x03, 2, 9, true, 9, 0},
            {0, 0, 0x16, 21, 5, true, 16, 1}, {0, 0, 0x21, 8, 16, true, 16, 1},
        };
        for (const Case& c : cases) {
            program_start();
            // The recorder outlives the cases, so its count starts again here.
            recorder->cleared = 0;
            new_game();
            Z80Memory[kGameSubstate] = 5;
            clear_deck();
            // The hero must be in play, or the frame could count a lost life instead; the check
            // for three lives at the end guards this.
            put_hero(0x67, 0);
            if (c.stage_left != 0) {
                // A pirate still waits in its barrel; the pirate loop counts it.
                field(pirate_record(0), kPirateUse) = kActive;
                field(pirate_record(0), kPirateState) = 0x10;
                field(pirate_record(0), kPirateTimer) = 0x80;
            }
            record(kRecordStageHold) = c.hold;
            record(kRecordStageNumber) = c.stage_number;
            record(kRecordStageIndex) = c.stage_index;
            furthest_stage = c.furthest_before;
            // A marker that is no track number: still -1 after the frame means that no tune was
            // started.
            music.current_track = -1;
            z80_play_frame();
            // The stage number is BCD but printed as a plain number, so stage 0x16 appears as 22
            // in a failure message.
            const std::string label = "stage " + std::to_string(c.stage_number) + " furthest " + std::to_string(c.furthest_before);
            EXPECT_EQ(Z80Memory[kGameSubstate], c.ends ? 6 : 5) << label;
            EXPECT_EQ(Z80Memory[kStepTimer], c.ends ? 0x80 : 0) << label;
            EXPECT_EQ(music.current_track, c.ends ? 6 : -1) << label;  // the stage-clear tune
            EXPECT_EQ(furthest_stage, c.furthest_after) << label;
            EXPECT_EQ(recorder->cleared, c.game_end_notes) << label;  // the recorded play has ended
            EXPECT_EQ(record(kRecordLives), 3) << label;
        }
    });
}

TEST_F(FennimorTurns, PlayFrameLostLife) {
    in_play([&] {
        new_game();
        Z80Memory[kGameSubstate] = 5;
        // No hero in play: this is what sends the frame down the lost-life path, here and again
        // for the last life below.
        Z80Memory[kPlayerObject] = 0;
        // Each byte holds its own offset, so a copy that is shifted or cut short shows up. All 192
        // values fit in a byte.
        for (int i = 0; i < 192; ++i) Z80Memory[static_cast<uint16_t>(kStageState + i)] = static_cast<uint8_t>(i);
        record(kRecordStageNumber) = 0x04;
        music.seq_countdown = 300;  // a delayed track
        music.xa_countdown = 4;
        set_score(kScoreP1, 0x001234);
        z80_play_frame();
        // Lives left: the stage state and the record are kept, the next turn starts.
        EXPECT_EQ(Z80Memory[kGameSubstate], 1);
        EXPECT_EQ(record(kRecordLives), 2);
        EXPECT_EQ(Z80Memory[kSavedPlayerRecord + kRecordLives], 2);
        EXPECT_EQ(Z80Memory[kSavedPlayerRecord + kRecordStageNumber], 0x04);
        for (int i = 0; i < 192; ++i) ASSERT_EQ(Z80Memory[static_cast<uint16_t>(kSavedStageState + i)], i);
        EXPECT_EQ(music.seq_countdown, 0) << "the pending music step is forgotten";
        EXPECT_EQ(music.xa_countdown, 0);
        EXPECT_EQ(recorder->evaluator->best[0], 0u) << "no score noted while lives are left";

        // The last life: game over.
        record(kRecordLives) = 1;
        // The first lost life moved the substate on to 1, so the play frame's substate has to be
        // set again.
        Z80Memory[kGameSubstate] = 5;
        // Byte 2 of all 24 four-byte sprite entries is made non-zero, so the zeros found later
        // show that the game over cleared them. Entry 2 is skipped there, as it holds the sprite
        // checked just before.
        for (int i = 0; i < 24; ++i) Z80Memory[static_cast<uint16_t>(kSpriteTable + 4 * i + 2)] = 0x90;
        Z80Memory[0xD0A1] = '#';
        z80_play_frame();
        EXPECT_EQ(Z80Memory[kGameSubstate], 8);
        EXPECT_EQ(Z80Memory[kStepTimer], 0xF0);
        EXPECT_EQ(record(kRecordLives), 0);
        // The BCD score 0x001234 is noted as the number of points shown, 12340.
        EXPECT_EQ(recorder->evaluator->best[0], 12340u) << "the play's score noted at game over";
        EXPECT_EQ(music.current_track, 8) << "the game-over tune";
        EXPECT_EQ(game_over_wait, 80);
        EXPECT_EQ(Z80Memory[0xD0A1], ' ');
        const uint8_t sprite2[4] = {0xE7, 0x00, 0x90, 0x7B};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xEEB8 + i)], sprite2[i]);
        for (int i = 0; i < 24; ++i) {
            if (i != 2) {
                EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kSpriteTable + 4 * i + 2)], 0) << i;
            }
        }
        // The text is drawn by a queued command, so it is on the screen only after the drain.
        z80_command_drain();
        EXPECT_EQ(cells(0xD1EB, 10), "GAME  OVER");
    });
}

TEST_F(FennimorTurns, PlayFrameVibrationHoldAndDoubleHeroStep) {
    in_play([&] {
        struct Case {
            uint8_t hold;
            int32_t cheat;
            int timer_after;
            int hero_pixels;  // the hero's step along +Y in one frame
        };
        // The frame zeroes both vibration timers unless the hold is set, and uses the hold up: it
        // lasts one frame. Cheat switch 9 moves the hero 2 pixels in a frame instead of 1.
        for (const Case& c : {Case{0, 0, 0, 1}, Case{1, 0, 17, 1}, Case{0, 1, 0, 2}}) {
            play_start();
            clear_deck();
            put_hero(0x67, 0);
            record(kRecordStageHold) = 1;  // no pirates: the stage must not end here
            Z80Memory[kInputP1] = 0x01;    // held: direction 0, +Y
            cheat_switch(9, static_cast<uint8_t>(c.cheat));
            vib_timer_b[0] = vib_timer_b[1] = 17;
            vib_hold = c.hold;
            // Read after the hero is placed and before the frame, so the difference is this one
            // frame's movement.
            const int y = Z80Memory[static_cast<uint16_t>(kHeroSprite + kSpriteY)];
            z80_play_frame();
            EXPECT_EQ(vib_timer_b[0], c.timer_after);
            EXPECT_EQ(vib_timer_b[1], c.timer_after);
            EXPECT_EQ(vib_hold, 0);
            EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kHeroSprite + kSpriteY)] - y, c.hero_pixels) << "cheat " << c.cheat;
        }
    });
}

}  // namespace
