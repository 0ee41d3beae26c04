// What carries the game from one play to the next: the brightness and the
// fades on it (frames drawn, steps, the texts kept by a redraw), the high
// scores that outlive the program's reset, the tile layer kept aside and
// brought back with the score lines, and the accelerating stage music's tempo
// requests of both music sets.
#include <gtest/gtest.h>

#include <cstring>

#include "console/graphics/ge_testhooks.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/game_flow.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorPortWords = ProgramTest;

// Display lists the graphics engine ran while `draw` did its work.
uint32_t lists_of(void (*draw)()) {
    console::test::ge_counters_reset();
    draw();
    return console::test::ge_counters().lists;
}

TEST(FennimorPortFlow, AFadeOutDrawsOneFrameAStepOfFour) {
    in_console([] {
        program_start();
        display_mode_256();
        redraw_frame();  // the first frame of the display mode sets it up
        const uint32_t one = lists_of(redraw_frame);
        ASSERT_GT(one, 0u);
        struct Case {
            int from;
            uint32_t frames;
        };
        for (const Case& c : {Case{0, 1}, Case{128, 33}, Case{6, 3}}) {
            fade_level = c.from;
            EXPECT_EQ(lists_of(fade_out), c.frames * one) << c.from;
            EXPECT_EQ(fade_level, 0);
            EXPECT_EQ(tile_map.gs.r, 0);
            EXPECT_EQ(sprite_records[23].gs.g, 0);
        }
    });
}

TEST_F(FennimorPortWords, AFadeInStepsBySixteenUpToFull) {
    struct Case {
        int from, restart, to;
    };
    for (const Case& c : {Case{0, 0, 16}, Case{120, 0, 128}, Case{128, 0, 128}, Case{64, 255, 64}}) {
        fade_level = c.from;
        restart_request = c.restart;
        tile_map.gs.r = 7;
        fade_in_step();
        EXPECT_EQ(fade_level, c.to) << c.from;
        EXPECT_EQ(tile_map.gs.r, c.to != c.from ? c.to : 7) << c.from << ": brightness applied with a step only";
    }
}

TEST_F(FennimorPortWords, BrightnessReachesEveryRecord) {
    text_record_count = 3;
    fade_level = 40;
    apply_brightness();
    EXPECT_EQ(tile_map.gs.b, 40);
    EXPECT_EQ(sprite_records[0].gs.r, 40);
    EXPECT_EQ(text_records[511].gs.g, 40);  // used or not
    full_brightness();
    EXPECT_EQ(tile_map.gs.g, 128);
    EXPECT_EQ(sprite_records[23].gs.b, 128);
    EXPECT_EQ(text_records[0].gs.r, 40);  // the texts keep theirs
}

TEST(FennimorPortFlow, ARedrawKeepsTheFramesTexts) {
    in_console([] {
        program_start();
        display_mode_256();
        text_record_count = 0;
        draw_text_entry(14, "056128PRESS@");
        ASSERT_EQ(text_record_count, 5);
        redraw_frame();
        EXPECT_EQ(text_record_count, 5);
        build_display();
        EXPECT_EQ(text_record_count, 0);
    });
}

TEST(FennimorPortFlow, AHighScoreSurvivesTheRestart) {
    in_console([] {
        program_start();
        display_mode_256();
        const uint16_t entry = kHighScoreTable + 13 * 2;  // third place
        Z80Memory[kHighScoreTable] = 0x12, Z80Memory[kHighScoreTable + 1] = 0x34, Z80Memory[kHighScoreTable + 2] = 0x50;
        std::memcpy(&Z80Memory.bytes[entry + 3], "NEWPLAYER.", 10);
        high_scores_keep();
        fade_level = 128;
        game_restart();
        EXPECT_EQ(cells(static_cast<uint16_t>(entry + 3), 10), "NEWPLAYER.");
        EXPECT_EQ(Z80Memory[kTopScore], 0x12);  // the top score from the first entry
        EXPECT_EQ(Z80Memory[kTopScore + 1], 0x34);
        EXPECT_EQ(Z80Memory[kTopScore + 2], 0x50);
        EXPECT_EQ(restart_mark, 255);
    });
}

TEST(FennimorPortFlow, TheTileLayerComesBackWithTheScoreLines) {
    in_console([] {
        program_start();
        display_mode_256();
        frame_counter = 1;
        Z80Memory[0xD0C5] = 0x8E, Z80Memory[0xD4C5] = 0x21;  // row 6, column 5
        save_tile_layer();
        std::memset(&Z80Memory.bytes[0xD000], ' ', 0x400);
        Z80Memory[0xD4C5] = 0;
        set_score(kTopScore, 0x123450);
        restore_tile_layer();
        EXPECT_EQ(Z80Memory[0xD0C5], 0x8E);
        EXPECT_EQ(Z80Memory[0xD4C5], 0x21);
        // Its cell converted at once (rows 2-15 on an odd frame count), the
        // other half on the next frame.
        EXPECT_EQ(frame_counter, 0);
        const PsxGsCell& cell = tile_cell(5, 6);
        EXPECT_EQ(cell.u, (0x8E & 15) * 8 + 128);
        EXPECT_EQ(cell.clut, kTilePalettes + 1 * 64);
        // The score lines drawn again over the copy.
        EXPECT_EQ(cells(0xD04E, 6), "123450");
    });
}

TEST_F(FennimorPortWords, TempoStepsOfTheArcadeMusic) {
    struct Case {
        int kind, counter;
        int after;
        int pitch;  // 0: no request
    };
    const Case cases[] = {
        {0, 7, 6, 0x83}, {0, 1, 0, 0x8F}, {0, 0, 0, 0x8F}, {0, 4, 3, 0x89}, {0, 9, 8, 0},
        {255, 4, 3, 0x83}, {255, 2, 1, 0x89}, {255, 0, 0, 0x8F}, {255, 6, 5, 0},
    };
    for (const Case& c : cases) {
        music_reset();
        remix = 0;
        music.tempo_kind = c.kind;
        (c.kind != 0 ? music.four_step : music.seven_step) = c.counter;
        music.jingle.volume = 9;
        music_tempo_step();
        EXPECT_EQ(c.kind != 0 ? music.four_step : music.seven_step, c.after) << c.kind << " " << c.counter;
        EXPECT_EQ(music.jingle.delay, c.pitch != 0 ? 208 : 0) << c.kind << " " << c.counter;
        EXPECT_EQ(music.jingle.pitch_a, c.pitch) << c.kind << " " << c.counter;
        EXPECT_EQ(music.jingle.pitch_b, c.pitch);
        EXPECT_EQ(music.jingle.volume, 0);
        if (c.pitch != 0) {
            EXPECT_EQ(music.jingle.sound, c.kind != 0 ? 4 : 3);
        }
    }
}

// The track a request starts plays on the console.
TEST(FennimorPortFlow, TempoStepsOfTheRemixedMusic) {
    struct Case {
        int kind, counter;
        int bank, index;  // -1: no request
    };
    const Case cases[] = {
        {0, 7, 0, 4}, {0, 4, 0, 7}, {0, 3, 1, 0}, {0, 1, 1, 2}, {0, 8, -1, -1}, {255, 4, 1, 4}, {255, 1, 1, 7},
    };
    in_console([&] {
        for (const Case& c : cases) {
            music_reset();
            remix = 1;
            music.tempo_kind = c.kind;
            (c.kind != 0 ? music.four_step : music.seven_step) = c.counter;
            music_tempo_step();
            if (c.bank < 0) {
                EXPECT_EQ(music.track.delay, 0) << c.counter;
                continue;
            }
            EXPECT_EQ(music.track.delay, 240) << c.kind << " " << c.counter;
            EXPECT_EQ(music.track.bank, c.bank) << c.kind << " " << c.counter;
            EXPECT_EQ(music.track.index, c.index) << c.kind << " " << c.counter;
            EXPECT_EQ(music.track.track, c.bank * 8 + c.index + 15);
            // Carried out by the music step when the delay runs out.
            for (int f = 0; f < 240; ++f) music_frame_step();
            EXPECT_EQ(music.last_track, c.bank * 8 + c.index + 15);
        }
    });
}

}  // namespace
