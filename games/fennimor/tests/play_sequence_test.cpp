// The play sequence's steps one by one: the intro's sub-steps, the saved stage,
// the set-up's order, the stage end's index wrap, bonus stages and BCD stage
// number, both transitions with the checkpoint trigger, the high-score
// placing and insert, and the first turn's and the remix opening's waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/platform/settings_store.h"
#include "shell/save/save_content.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorPlaySequence = ProgramTest;

uint8_t& record(int field) { return Z80Memory[static_cast<uint16_t>(kPlayerRecord + field)]; }

void in_step(uint8_t step, uint8_t sub = 0) {
    Z80Memory[kGameMode] = 3;
    Z80Memory[kGameSubstate] = step;
    Z80Memory[kSceneStep] = sub;
}

void run_step() { z80_play_sequence_step(Z80Memory[kGameSubstate]); }

// Marks the cells a stage set-up's routines write, so that their work shows.
void mark_stage_cells() {
    Z80Memory[kSpeedKind0] = 0x55;  // a stage parameter
    Z80Memory[kItemCell] = 0x55;
    Z80Memory[kHiddenLeft] = 0x55;
    Z80Memory[kDeckMap] = 1;
    Z80Memory[kPlayerObject] = 0;
    Z80Memory[kPirateRecords] = 0;
}

// What the set-up of stage 0 leaves: its parameters and no hidden item; when
// `built`, the deck of its layout with the special barrels placed in it and
// the pirates hidden in its plain barrels, else the deck as it was; the
// player in play at his start, a pirate placed.
void expect_stage_0_set_up(bool built) {
    EXPECT_EQ(Z80Memory[kSpeedKind0], 1);
    EXPECT_EQ(Z80Memory[kItemCell], 0xFF);
    if (built) {
        EXPECT_EQ(Z80Memory[kDeckMap], 0);  // the layout's first cell
        EXPECT_EQ(Z80Memory[kHiddenLeft], 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kDeckMap + Z80Memory[kHiddenCells + i])], kHiddenPirate) << i;
        }
        for (int i = 0; i < kSpecialCount; ++i) {
            const uint8_t cell = Z80Memory[kSpecialCells + i];
            EXPECT_GE(Z80Memory[static_cast<uint16_t>(kDeckMap + cell)], 0x10) << i;  // a special barrel
        }
    } else {
        EXPECT_EQ(Z80Memory[kDeckMap], 1);
        EXPECT_EQ(Z80Memory[kHiddenLeft], 0x55);
    }
    EXPECT_EQ(Z80Memory[kPlayerObject], 0xFF);
    EXPECT_EQ(sprite_byte(2, 2), 0x88);
    EXPECT_EQ(sprite_byte(2, 3), 0x78);
    EXPECT_EQ(Z80Memory[kPirateRecords], 0xFF);
}

// The intro's first sub-step has run: the player figure at the foot of the
// screen, the walk up next.
bool intro_begun() {
    return sprite_byte(2, 2) == 0x88 && sprite_byte(2, 3) == 0xF8 && Z80Memory[kSceneStep] == 1;
}

TEST_F(FennimorPlaySequence, TheIntroWalksThePlayerFigureUp) {
    in_console([&] {
        in_step(2);
        Z80Memory[kCurrentPlayer] = 0;
        record(kRecordStageNumber) = 0x12;
        music.current_track = -1;
        run_step();
        EXPECT_EQ(sprite_byte(2, 2), 0x88);
        EXPECT_EQ(sprite_byte(2, 3), 0xF8);
        EXPECT_EQ(music.current_track, 0);  // the intro's music
        // Sub-step 1: two units up a frame, two poses, for 65 frames.
        int frames = 0;
        while (Z80Memory[kSceneStep] == 1) {
            run_step();
            ++frames;
            if (Z80Memory[kSceneStep] == 1) {
                ASSERT_EQ(sprite_byte(2, 0), 0x80 + ((Z80Memory[kSceneTimer] >> 2) & 1));
                ASSERT_EQ(sprite_byte(2, 1), 0);
            }
        }
        EXPECT_EQ(frames, 65);
        EXPECT_EQ(sprite_byte(2, 3), static_cast<uint8_t>(0xF8 - 2 * 64));  // the last tick ends the frame
        EXPECT_EQ(Z80Memory[kSceneTimer], 0xC0);
        run_step();  // the ready caption with the stage number
        z80_command_drain();
        EXPECT_EQ(cells(0xD1F2, 2), "12");
        // Sub-step 3: the poses by the timer.
        const struct {
            uint8_t t;
            uint8_t code;
        } poses[] = {{0xBF, 0x83}, {0x50, 0x84}, {0x37, 0x84}, {0x36, 0x93}, {0x1E, 0x93}, {0x1D, 0x98}, {0x02, 0x98}};
        for (const auto& p : poses) {
            Z80Memory[kSceneTimer] = static_cast<uint8_t>(p.t + 1);
            run_step();
            EXPECT_EQ(sprite_byte(2, 0), p.code) << std::hex << int(p.t);
            EXPECT_EQ(intro_pause, 50);
        }
    });
}

TEST_F(FennimorPlaySequence, PlayerTwosFigureAndSavedStage) {
    in_step(2, 1);
    Z80Memory[kCurrentPlayer] = 1;
    Z80Memory[kSceneTimer] = 9;
    run_step();
    EXPECT_EQ(sprite_byte(2, 1), 1);
    // Step 3: player 2's saved stage comes back.
    for (int i = 0; i < kDeckCells; ++i) {
        Z80Memory[static_cast<uint16_t>(kSavedStageState + i)] = 1;
        Z80Memory[static_cast<uint16_t>(kSavedDeckP2 + i)] = static_cast<uint8_t>(i);
    }
    in_step(3);
    run_step();
    for (int i = 0; i < kDeckCells; ++i) ASSERT_EQ(Z80Memory[static_cast<uint16_t>(kDeckMap + i)], i);
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{9, 0}}));
    EXPECT_EQ(Z80Memory[kGameSubstate], 4);
}

TEST_F(FennimorPlaySequence, StageSetUpsRunTheirRoutinesInOrder) {
    in_console([&] {
        struct Case {
            uint8_t step, bonus;
            bool built;
            int track;  // the stage music started: 3 a stage's, 4 a bonus stage's
            uint8_t next;
        };
        const Case cases[] = {
            {4, 0, false, 3, 5},
            {4, 3, false, 4, 5},
            {19, 0, true, 3, 5},
            {19, 3, true, 3, 5},  // a first turn's music in any case
        };
        for (const Case& c : cases) {
            program_start();
            in_step(c.step);
            Z80Memory[kBonusStage] = c.bonus;
            mark_stage_cells();
            Z80Memory[kStageFlag3F4] = 7;
            run_step();
            SCOPED_TRACE(int(c.step));
            expect_stage_0_set_up(c.built);
            // The deck drawn after it was built: the special barrels' blocks
            // come before the deck's own drawing.
            const auto pending = pending_commands();
            const auto drawn = std::find(pending.begin(), pending.end(), std::make_pair(0, 0x36));
            ASSERT_NE(drawn, pending.end());
            EXPECT_EQ(std::count_if(pending.begin(), drawn, [](const auto& e) { return e.first == 17; }),
                      c.built ? kSpecialCount : 0);
            EXPECT_EQ(music.current_track, c.track);
            EXPECT_EQ(music.stage_variant_flag, c.track == 4 ? 255 : 0);
            EXPECT_EQ(Z80Memory[kGameSubstate], c.next);
            EXPECT_EQ(Z80Memory[kStageFlag3F4], c.step == 4 ? 2 : 7);
        }
        // Step 4 also puts a block on every deck cell holding 0x10-0xBF.
        program_start();
        in_step(4);
        Z80Memory[kDeckMap + 0x00] = 0x10;
        Z80Memory[kDeckMap + 0x05] = 0x0F;
        Z80Memory[kDeckMap + 0x33] = 0xBF;
        Z80Memory[kDeckMap + 0xBF] = 0xC0;
        run_step();
        std::vector<std::pair<int, int>> blocks;
        for (const auto& e : pending_commands()) {
            if (e.first == 17 || e.first == 9) blocks.push_back(e);
        }
        EXPECT_EQ(blocks, (std::vector<std::pair<int, int>>{{17, 0x00}, {17, 0x33}, {9, 0}}));
    });
}

TEST_F(FennimorPlaySequence, TheStageEndPicksTheNextStage) {
    struct Case {
        uint8_t index, number;
        uint8_t next_index, bonus, next_number;
    };
    const Case cases[] = {
        {0, 0x01, 1, 0, 0x02},  {2, 0x03, 3, 3, 0x04},  {6, 0x07, 7, 3, 0x08},   {8, 0x09, 9, 0, 0x10},
        {10, 0x11, 11, 3, 0x12}, {14, 0x15, 15, 3, 0x16}, {15, 0x16, 8, 0, 0x17},  // after sixteen stages 8 to 15
        {14, 0x99, 15, 3, 0x00},                                                    // the BCD number wraps
    };
    for (const Case& c : cases) {
        program_start();
        in_step(6);
        record(kRecordStageIndex) = c.index;
        record(kRecordStageNumber) = c.number;
        Z80Memory[kBonusStage] = 3;
        Z80Memory[kRoamerRecord] = 0x40;
        Z80Memory[kStepTimer] = 2;
        texts_clear();
        run_step();
        EXPECT_EQ(Z80Memory[kGameSubstate], 6);
        run_step();
        EXPECT_EQ(Z80Memory[kGameSubstate], 7);
        EXPECT_EQ(record(kRecordStageIndex), c.next_index) << int(c.index);
        EXPECT_EQ(Z80Memory[kBonusStage], c.bonus) << int(c.index);
        EXPECT_EQ(record(kRecordStageNumber), c.next_number) << int(c.index);
        EXPECT_EQ(Z80Memory[kRoamerRecord], 0);
        EXPECT_EQ(Z80Memory[kSceneStep], 0);
    }
    // While it counts down, the thrown barrels still fly and the roamer
    // being carried off still moves.
    program_start();
    in_step(6);
    Z80Memory[kStepTimer] = 10;
    Z80Memory[kBarrelsFlying] = 1;
    Z80Memory[kThrownBarrel1] = 0x30;  // a burst running down
    Z80Memory[kThrownBarrel1 + 15] = 1;
    for (uint8_t roamer : {0x00, 0xFF, 0xFE, 0x40}) {
        Z80Memory[kRoamerRecord] = roamer;
        sprite_byte(14, 0) = 0x11;
        run_step();
        // Only the roamer being carried off moves on (its pose pairs' code).
        const bool moved = Z80Memory[kRoamerRecord] != roamer || sprite_byte(14, 0) != 0x11;
        EXPECT_EQ(moved, roamer == 0x40) << std::hex << int(roamer);
    }
    EXPECT_EQ(Z80Memory[kThrownBarrel1], 0x30 - 4);
}

// The transition from sub-step 0 until play goes on, frame by frame; the
// arcade tracks it started go to `tracks`.
std::vector<int> transition_frames(std::vector<int>* tracks = nullptr) {
    std::vector<int> frames;
    int n = 0, sub = Z80Memory[kSceneStep];
    music.current_track = -1;
    while (Z80Memory[kGameSubstate] != 5 && n < 1000) {
        run_step();
        if (tracks != nullptr && music.current_track != -1) {
            tracks->push_back(music.current_track);
            music.current_track = -1;
        }
        ++n;
        if (Z80Memory[kSceneStep] != sub || Z80Memory[kGameSubstate] == 5) {
            frames.push_back(n);
            n = 0;
            sub = Z80Memory[kSceneStep];
        }
    }
    return frames;
}

TEST(FennimorTransition, NormalAndBonusTransitionsEndInPlay) {
    struct Case {
        const char* name;
        uint8_t bonus;
        int32_t dirty;  // checkpoint content a restore has not consumed
        std::vector<int> frames;
        std::vector<int32_t> scenes;
        std::vector<int> tracks;  // the transition's music, then the next stage's
    };
    const Case cases[] = {
        {"normal", 0, 0, {1, 1, 0x78, 1}, {11}, {14, 3}},
        {"normal, restored", 0, 1, {1, 1, 0x78, 1}, {}, {14, 3}},
        {"bonus", 3, 0, {1, 1, 0x38, 0x80, 1}, {11}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_console([&] {
            program_start();
            settings_set_auto_save(1);
            in_step(7);
            Z80Memory[kBonusStage] = c.bonus;
            record(kRecordStageNumber) = 0x05;
            checkpoint_pending(c.dirty);
            Z80Memory[0xE110] = 0x22;
            mark_stage_cells();
            std::vector<int> tracks;
            EXPECT_EQ(transition_frames(&tracks), c.frames);
            EXPECT_EQ(queued_scenes(), c.scenes);
            EXPECT_EQ(save_content_is_dirty(), 0);  // a checkpoint not restored is dropped
            EXPECT_EQ(tracks, c.tracks);
            EXPECT_EQ(Z80Memory[0xE110], 0);  // the objects cleared at its start
            expect_stage_0_set_up(true);
        });
    }
}

TEST_F(FennimorPlaySequence, TheTransitionsPictures) {
    // Normal: the deck caption and the player figure's cycle.
    in_step(7, 1);
    record(kRecordStageNumber) = 0x05;
    run_step();
    z80_command_drain();
    EXPECT_EQ(cells(0xD1ED, 4), "DECK");
    EXPECT_EQ(cells(0xD1F2, 1), "5");
    for (uint8_t t : {0x77, 0x50, 0x3F, 0x21, 0x20, 0x08}) {
        Z80Memory[kStepTimer] = static_cast<uint8_t>(t + 1);
        run_step();
        const uint8_t cycle[4] = {0x83, 0x89, 0x88, 0x89};
        EXPECT_EQ(sprite_byte(2, 0), cycle[(t >> 3) & 3]) << int(t);
        EXPECT_EQ(sprite_byte(2, 1), (t & 0x20) >> 1) << int(t);
    }
    // Bonus: the curtain opens and the title box cycles its colours.
    program_start();
    in_step(7, 1);
    Z80Memory[kBonusStage] = 3;
    run_step();
    EXPECT_EQ(sprite_byte(0, 3), 0x40);
    EXPECT_EQ(sprite_byte(8, 3), 0x80);
    EXPECT_EQ(Z80Memory[0xD148], 0x0A);  // the title box
    run_step();
    EXPECT_EQ(sprite_byte(0, 3), 0x3F);
    EXPECT_EQ(sprite_byte(8, 3), 0x81);
    Z80Memory[kStepTimer] = 1;
    sprite_byte(0, 3) = 0x77;
    run_step();
    EXPECT_EQ(sprite_byte(0, 3), 0);  // the curtain's sprites cleared
    EXPECT_EQ(Z80Memory[kStepTimer], 0x80);
    EXPECT_EQ(Z80Memory[kSceneStep], 3);
    sprite_byte(20, 3) = 2;
    Z80Memory[kFrameCount] = 0x10;  // the third of the roamer's pose pairs
    run_step();
    run_step();
    EXPECT_EQ(sprite_byte(20, 3), 1);  // sprite 20 rises only down to 1
    EXPECT_EQ(sprite_byte(20, 0), 0xBB);
    EXPECT_EQ(sprite_byte(20, 1), 0x20);
}

TEST_F(FennimorPlaySequence, TheScoreFindsItsPlace) {
    // Entries 1-10: 100000, 90000, ... 10000 shown.
    auto table = [] {
        const uint32_t scores[10] = {0x010000, 0x009000, 0x008000, 0x007000, 0x006000,
                                     0x005000, 0x004000, 0x003000, 0x002000, 0x001000};
        for (int k = 0; k < 10; ++k) set_score(static_cast<uint16_t>(kHighScoreTable + 13 * k), scores[k]);
    };
    struct Case {
        uint32_t score;
        uint8_t place;
    };
    const Case cases[] = {
        {0x000999, 11}, {0x001000, 10}, {0x001001, 10}, {0x002000, 9},  // equal is placed above
        {0x005500, 6},  {0x009000, 2},  {0x009999, 2},  {0x010000, 1}, {0x990000, 1},
    };
    for (const Case& c : cases) {
        program_start();
        table();
        set_score(kScoreP1, c.score);
        z80_find_score_place();
        EXPECT_EQ(Z80Memory[kScorePlace], c.place) << std::hex << c.score;
    }
    // Player 2's score when player 2 is at play.
    program_start();
    table();
    set_score(kScoreP2, 0x010000);
    Z80Memory[kCurrentPlayer] = 1;
    z80_find_score_place();
    EXPECT_EQ(Z80Memory[kScorePlace], 1);
}

TEST_F(FennimorPlaySequence, TheNewEntryGoesInAtItsPlace) {
    for (int place : {1, 4, 10}) {
        program_start();
        for (int k = 0; k < 10; ++k) {
            const uint16_t e = static_cast<uint16_t>(kHighScoreTable + 13 * k);
            set_score(e, static_cast<uint32_t>(k + 1));
            std::memset(&Z80Memory.bytes[e + 3], 'A' + k, 10);
        }
        set_score(kScoreP1, 0x123456);
        std::memcpy(&Z80Memory.bytes[kEnteredName], "NEWPLAYER.", 10);
        Z80Memory[kScorePlace] = static_cast<uint8_t>(place);
        z80_insert_high_score();
        for (int k = 1; k <= 10; ++k) {
            const uint16_t e = static_cast<uint16_t>(kHighScoreTable + 13 * (k - 1));
            if (k == place) {
                EXPECT_EQ(score_at(e), 0x123456u) << place;
                EXPECT_EQ(cells(static_cast<uint16_t>(e + 3), 10), "NEWPLAYER.") << place;
            } else {
                const int old = k < place ? k : k - 1;  // below the place: moved down one
                EXPECT_EQ(score_at(e), static_cast<uint32_t>(old)) << place << " " << k;
                EXPECT_EQ(cells(static_cast<uint16_t>(e + 3), 1), std::string(1, static_cast<char>('A' + old - 1)));
            }
        }
        EXPECT_EQ(Z80Memory[0xEE82], 0);  // nothing past the table
    }
}

TEST_F(FennimorPlaySequence, RankingStepsShowTheTable) {
    in_console([&] {
        struct Case {
            uint8_t place;
            int track;  // 10 a first place's, 12 any other's
            int command;
        };
        for (const Case& c : {Case{1, 10, 4}, Case{3, 12, 4}, Case{4, 12, 22}}) {
            program_start();
            in_step(9);
            Z80Memory[kScorePlace] = c.place;
            run_step();  // the grid and the name entry's start
            // The name entry's music follows 16 frames later.
            EXPECT_EQ(music.pending_track, 9);
            EXPECT_EQ(music.seq_countdown, 16);
            EXPECT_EQ(Z80Memory[kGameSubstate], 10);
            run_step();
            EXPECT_EQ(Z80Memory[kGameSubstate], 10);  // the name is not done
            Z80Memory[kEntryDone] = 1;
            z80_command_drain();
            run_step();
            EXPECT_EQ(Z80Memory[kGameSubstate], 11);
            EXPECT_EQ(music.current_track, c.track);
            EXPECT_EQ(Z80Memory[kStepTimer], 0xE0);
            EXPECT_EQ(pending_commands().back(), (std::pair<int, int>{c.command, 0}));
        }
    });
}

TEST_F(FennimorPlaySequence, RemixWaitsOfTheFirstTurnAndOfLaterTurns) {
    in_console([&] {
        // Step 17 starts the remix opening; step 18 waits it out before the intro.
        in_step(17);
        remix = 1;
        record(kRecordFirstStart) = 1;
        Z80Memory[kSceneStep] = 0x55;
        run_step();
        EXPECT_EQ(record(kRecordFirstStart), 0);
        EXPECT_EQ(Z80Memory[kSceneStep], 0);
        EXPECT_EQ(music.last_track, remix_track(0, 0));  // the remix opening plays
        EXPECT_EQ(remix_wait, 32);
        EXPECT_EQ(Z80Memory[kGameSubstate], 18);
        vib_timer_a[0] = 5;
        for (int f = 0; f < 32; ++f) run_step();
        EXPECT_FALSE(intro_begun());
        EXPECT_EQ(remix_wait, 0);
        run_step();
        EXPECT_TRUE(intro_begun());
        EXPECT_EQ(vib_timer_a[0], 0);  // the intro's music clears the short vibrations
        // Without remix step 17 starts nothing and step 18 does not wait.
        program_start();
        in_step(17);
        run_step();
        EXPECT_EQ(music.last_track, kNoTrack);  // the music state cleared, no opening
        EXPECT_EQ(remix_wait, 0);
        remix_wait = 5;
        music.current_track = -1;
        run_step();
        EXPECT_TRUE(intro_begun());
        EXPECT_EQ(music.current_track, 0);
        // Step 20 (a later turn with remix): the counter runs out, then the intro.
        program_start();
        in_step(20);
        remix_wait = 3;
        std::string steps;
        for (int f = 0; f < 5; ++f) {
            run_step();
            steps += std::to_string(Z80Memory[kGameSubstate]) + " ";
        }
        EXPECT_EQ(steps, "20 20 20 2 2 ");
    });
}

TEST_F(FennimorPlaySequence, SceneTickEndsItsCallersStep) {
    Z80Memory[kSceneTimer] = 2;
    Z80Memory[kSceneStep] = 4;
    Z80Regs.C = 0x33;
    z80_scene_tick();
    EXPECT_EQ(scene_tick_ended, 0);
    EXPECT_EQ(Z80Memory[kSceneStep], 4);
    z80_scene_tick();
    EXPECT_EQ(scene_tick_ended, 255);
    EXPECT_EQ(Z80Memory[kSceneStep], 5);
    EXPECT_EQ(Z80Memory[kSceneTimer], 0x33);
}

}  // namespace
