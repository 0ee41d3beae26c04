// The versus select of screen style 0: the grid cursor's wrap, the colour
// rule of two sides on one character, the colour-1 button under the select
// lock, the options page's rows and back button, the stage decision, the
// side's stats, and a whole select from its set-up to the select-finished
// flag.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/versus/versus_art.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/screen_text/drawn_text.h"
#include "games/galvo/tests/versus/versus_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000, kStart = 0x0800;
constexpr uint16_t kLightPunch = 0x80, kColourButton = 0x20;

using VersusGridTest = VersusTest;

TEST_F(VersusGridTest, TheCursorWrapsOnTheGridByRowAndColumn) {
    struct Case {
        uint8_t from;
        uint16_t press;
        uint8_t to;
    } const cases[] = {
        {10, kDown, 0},  // cell 8, bottom row: the top row of the same column
        {8, kDown, 3},   // cell 11, bottom row and last column: its column's top
        {3, kRight, 0},  // last column: the first
        {0, kLeft, 3},
        {0, kUp, 10},    // top row: the bottom row
        {5, kRight, 6},
        {9, kLeft, 11},  // cell 10 left: cell 9
    };
    for (const Case& c : cases) {
        versus_shown_character(0) = c.from;
        versus_screen.shown_at_start[0] = c.from;
        presses(0, c.press);
        versus_grid_cursor_move(fighters[0]);
        EXPECT_EQ(versus_shown_character(0), c.to) << "from " << int(c.from);
        EXPECT_EQ(fighters[0].character, c.to);
    }
}

TEST_F(VersusGridTest, TwoSidesOnOneCharacterAndColourEndWithDifferentColours) {
    for (int s = 0; s < 2; ++s) {
        versus_shown_character(s) = 5;
        versus_screen.shown_at_start[s] = 5;
        fighters[s].character = 5;
    }
    presses(0, kLightPunch);
    versus_grid_side_select(fighters[0]);
    EXPECT_EQ(fighters[0].colour, 0);
    EXPECT_EQ(versus_sides[0].chosen, 1);
    EXPECT_EQ(versus_sides[0].confirm_delay, 90);
    presses(1, kLightPunch);
    versus_grid_side_select(fighters[1]);
    EXPECT_EQ(fighters[1].colour, 1) << "the later confirmation flips";
    // The colour-1 button gives colour 1, unless the select lock holds it.
    for (VersusSideSelect& s : versus_sides) s = VersusSideSelect{};
    fighters[1].character = 0, versus_shown_character(1) = 0;
    presses(0, kColourButton);
    versus_grid_side_select(fighters[0]);
    EXPECT_EQ(fighters[0].colour, 1);
    versus_sides[0] = VersusSideSelect{};
    attract_flag = 1;  // the select lock is set
    presses(0, kColourButton);
    versus_grid_side_select(fighters[0]);
    EXPECT_EQ(versus_sides[0].chosen, 1);
    EXPECT_EQ(fighters[0].colour, 0) << "under the select lock it confirms with colour 0";
    EXPECT_EQ(versus_sides[0].pose, 68);
}

TEST_F(VersusGridTest, AConfirmationTakesNinetyFramesAndFortyEightMoreBeforeTheOptions) {
    presses(0, kLightPunch);
    versus_grid_side_select(fighters[0]);
    presses(0, 0);
    for (int i = 0; i < 89; ++i) versus_grid_side_select(fighters[0]);
    EXPECT_EQ(versus_sides[0].confirmed, 0);
    versus_grid_side_select(fighters[0]);
    EXPECT_EQ(versus_sides[0].confirmed, 1);
    EXPECT_EQ(versus_sides[0].post_confirm, 48);
    // The held colour-1 button resets a confirmed side.
    pad_states[0].held = kColourButton;
    versus_grid_side_select(fighters[0]);
    EXPECT_EQ(versus_sides[0].confirmed, 0);
    EXPECT_EQ(versus_sides[0].chosen, 0);
}

TEST_F(VersusGridTest, TheOptionsRowsHandicapRoundsAndStage) {
    uint8_t* half = versus_half(0);
    versus_screen.row[0] = versus_screen.row[1] = 0;
    half[6] = 0;
    presses(0, kLeft);
    grid_handicap_row(fighters[0], half);
    EXPECT_EQ(half[6], 0) << "0 at left stays 0";
    half[6] = 7;
    presses(0, kRight);
    grid_handicap_row(fighters[0], half);
    EXPECT_EQ(half[6], 7) << "7 at right stays 7";
    half[6] = 2;
    grid_handicap_row(fighters[0], half);
    EXPECT_EQ(half[6], 3);
    EXPECT_EQ(text_entries[187 + 3].attribute, 44) << "cells 0 to the level lit";
    EXPECT_EQ(text_entries[187 + 4].attribute, 45);
    // The rounds: 3 wraps to 1, 1 to 3, mirrored into byte 39.
    versus_screen.row[0] = versus_screen.row[1] = 1;
    rounds_to_win = 3;
    presses(0, kRight);
    grid_match_option_row(fighters[0], half);
    EXPECT_EQ(rounds_to_win, 1);
    EXPECT_EQ(engine_records.current_options.bytes[39], 1);
    presses(0, kLeft);
    grid_match_option_row(fighters[0], half);
    EXPECT_EQ(rounds_to_win, 3);
    // Both on the row, side 0 left and side 1 right in one frame: side 1's refused.
    presses(0, kLeft);
    grid_match_option_row(fighters[0], half);
    presses(1, kRight);
    grid_match_option_row(fighters[1], versus_half(1));
    EXPECT_EQ(rounds_to_win, 2);
    // The stage row by list position, 12 random, with the same conflict rule.
    versus_screen.row[0] = versus_screen.row[1] = 2;
    versus_stage_choice = 7;
    presses(0, kRight);
    grid_stage_row(fighters[0], half);
    EXPECT_EQ(versus_stage_choice, 10) << "position 8 holds stage 10";
    presses(1, kLeft);
    grid_stage_row(fighters[1], versus_half(1));
    EXPECT_EQ(versus_stage_choice, 10) << "side 1's other direction refused";
    versus_stage_choice = 8;  // position 11
    presses(0, kRight);
    grid_stage_row(fighters[0], half);
    EXPECT_EQ(versus_stage_choice, kRandomStage);
    presses(0, kRight);
    grid_stage_row(fighters[0], half);
    EXPECT_EQ(versus_stage_choice, 0) << "the last position wraps to the first";
}

TEST_F(VersusGridTest, TheBackButtonOnTheOptionsPageReturnsToTheChoiceUnconfirmed) {
    for (int side = 0; side < 2; ++side) {
        select_phase() = 2, select_step_byte() = 2;
        for (VersusSideSelect& s : versus_sides) s.confirmed = 1, s.chosen = 1;
        palette_fade_running = 0;
        std::memset(pad_states, 0, sizeof pad_states);
        pad_states[side].held = kColourButton;
        versus_grid_options();
        EXPECT_EQ(select_phase(), 0) << side;
        EXPECT_EQ(select_step_byte(), 1) << side;
        // Side 1's back resets both at once; side 0's leaves it to step 2 of
        // the set-up.
        EXPECT_EQ(versus_sides[0].confirmed, side == 1 ? 0 : 1) << side;
        EXPECT_EQ(versus_sides[1].confirmed, side == 1 ? 0 : 1) << side;
    }
}

TEST_F(VersusGridTest, ARandomStageIsOneOfTheTwelveEachOnceInTheTable) {
    std::multiset<uint8_t> entries(std::begin(kRandomStageTable), std::end(kRandomStageTable));
    for (uint8_t stage = 0; stage < 12; ++stage) EXPECT_EQ(entries.count(stage), 1u) << int(stage);
    EXPECT_EQ(entries.count(255), 4u);
    std::set<uint16_t> stages;
    random_state = 451;
    for (int i = 0; i < 600; ++i) {
        versus_stage_choice = kRandomStage;
        versus_stage_decide();
        ASSERT_LT(run_state.stage, 12);
        stages.insert(run_state.stage);
    }
    EXPECT_EQ(stages.size(), 12u);
    versus_stage_choice = 4;
    versus_stage_decide();
    EXPECT_EQ(run_state.stage, 4);
    EXPECT_EQ(versus_screen.event, 1);
}

// The random stage's decision ends for every one of the 65536 random states.
// The reference is the table's rule run on the generator as it is defined
// (t := 3 s; b := the high byte of t; the draw := the low byte of s plus b;
// s := b x 256 + the draw), drawing until the entry names a stage or a state
// comes round again: where it ends, the decision takes the same stage and
// leaves the same state after the same draws; where it never ends (28
// states, the generator's fixed points among them), the decision takes the
// last of its eight draws modulo 12.
TEST_F(VersusGridTest, TheRandomStagesDecisionEndsForEveryRandomState) {
    struct Reference {
        bool ends;
        uint8_t stage;
        uint16_t state_after;
    };
    const auto reference = [](uint16_t s) {
        std::vector<bool> seen(65536, false);
        while (!seen[s]) {
            seen[s] = true;
            const uint8_t b = uint8_t((3u * s & 0xFFFF) >> 8);
            const uint8_t draw = uint8_t((s & 0xFF) + b);
            s = uint16_t(b << 8 | draw);
            if (kRandomStageTable[draw & 15] != 255) return Reference{true, kRandomStageTable[draw & 15], s};
        }
        return Reference{false, 0, 0};
    };
    int never = 0;
    for (uint32_t state = 0; state < 65536; ++state) {
        const Reference want = reference(uint16_t(state));
        random_state = uint16_t(state);
        versus_stage_choice = kRandomStage;
        versus_stage_decide();
        ASSERT_LT(run_state.stage, 12) << "state " << state;
        if (want.ends) {
            ASSERT_EQ(run_state.stage, want.stage) << "state " << state;
            ASSERT_EQ(random_state, want.state_after) << "state " << state << ": the same draws";
            continue;
        }
        ++never;
        uint16_t s = uint16_t(state);
        uint8_t draw = 0;
        for (int i = 0; i < kRandomStageDraws; ++i) {
            const uint8_t b = uint8_t((3u * s & 0xFFFF) >> 8);
            draw = uint8_t((s & 0xFF) + b);
            s = uint16_t(b << 8 | draw);
        }
        EXPECT_EQ(run_state.stage, draw % 12) << "state " << state;
        EXPECT_EQ(random_state, s) << "state " << state << ": eight draws";
    }
    EXPECT_EQ(never, 28) << "the states whose draws never name a stage";
}

TEST_F(VersusGridTest, TheStatsShowCountsCappedAt99AndTheKnockOutPercentage) {
    uint8_t* half = versus_half(1);
    const auto put16 = [&](int at, uint16_t v) { std::memcpy(half + at, &v, 2); };
    put16(0, 150), put16(2, 12), put16(4, 0), put16(46, 30), put16(48, 7);
    versus_grid_stats_draw();
    const int at = kGridStatsEntry[1];
    EXPECT_EQ(text_entries[at].code, 9);
    EXPECT_EQ(text_entries[at + 1].code, 9) << "150 matches won show as 99";
    EXPECT_EQ(shown(at + 6, 3), " 23") << "7 x 100 / 30";
    put16(46, 0);
    versus_grid_stats_draw();
    EXPECT_EQ(shown(at + 6, 3), "  0") << "no rounds: 0";
}

// The records as a person reads them off the drawn text layer: each label on
// the line of its count (matches won, lost and drawn at the numbers' y 64, 52
// and 40 from x 94, the knock-out percentage at y 28 from x 86; a number's
// line lies at 224 - y), lines 12 pixels apart whose letters do not run into
// each other (each line read in its own 12 rows).
TEST_F(VersusGridTest, TheRecordsLabelsStandOnTheirCountsLinesAndEachLineReads) {
    uint8_t* half = versus_half(0);
    const auto put16 = [&](int at, uint16_t v) { std::memcpy(half + at, &v, 2); };
    put16(0, 12), put16(2, 3), put16(4, 0), put16(46, 30), put16(48, 7);
    text_layer_clear();
    versus_grid_stats_draw();
    const console::Rgba f = drawn_text::text_layer_picture();
    const std::vector<harness::Shape> letters = drawn_text::text_letters(8, 12);
    struct Line {
        int y;
        const char* label;
        int count_x, digits;
        const char* count;
    } const lines[] = {{64, "WIN", 94, 2, "12"}, {52, "LOSE", 94, 2, " 3"}, {40, "DRAW", 94, 2, " 0"},
                       {28, "KO", 86, 3, " 23"}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.label);
        const int top = 224 - l.y;
        EXPECT_EQ(drawn_text::read(f, 16, top, 4, 8, 8, 12, letters), l.label);
        EXPECT_EQ(drawn_text::read(f, l.count_x, top, l.digits, 8, 8, 12, letters), l.count);
    }
}

TEST_F(VersusGridTest, AWholeSelectFromItsSetUpToTheFinishedFlag) {
    versus_shown_character(0) = 0;
    versus_shown_character(1) = 4;
    int finished_at = -1;
    const int frames = play(
        [] {
            while (!select_finished) {
                versus_grid_select_step();
                task_sleep(1);
            }
            task_end();
        },
        1000, [&](int n) {
            uint16_t p0 = 0, p1 = 0;
            if (select_phase() == 1 && !palette_fade_running) {
                if (n % 20 == 5) p0 = kRight, p1 = kDown;
                if (n % 20 == 15 && !versus_sides[0].chosen) p0 = kLightPunch;
                if (n % 20 == 15 && !versus_sides[1].chosen) p1 = kLightPunch;
            }
            if (select_phase() == 2 && select_step_byte() == 2 && n % 10 == 0) p1 = kStart;
            pads(p0, p1);
            if (select_finished && finished_at < 0) finished_at = n;
        });
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(fighters[0].character, 1) << "side 0 moved right once";
    EXPECT_EQ(fighters[1].character, 10) << "side 1 moved down once: from row 1 to row 2";
    EXPECT_EQ(run_state.stage, 0) << "the stage choice kept (stage 1)";
    EXPECT_EQ(versus_screen.event, 1);
    EXPECT_GE(heard(34), 3) << "both choices and START";
    for (const SideGraphics& g : side_graphics_state)
        EXPECT_EQ(g.loaded, kNoCharacter) << "the screen's files took the work area: the fighters are read again";
}

// The 8-bit colour of a 15-bit one, as the picture of drawn_text holds it.
std::array<uint8_t, 3> rgb8(uint16_t c) {
    return {uint8_t((c & 31) * 255 / 31), uint8_t((c >> 5 & 31) * 255 / 31), uint8_t((c >> 10 & 31) * 255 / 31)};
}
bool pixel_is(const console::Rgba& f, int x, int y, uint16_t colour) {
    const uint8_t* p = &f.pixels[(size_t(y) * 512 + size_t(x)) * 4];
    const std::array<uint8_t, 3> c = rgb8(colour);
    return p[3] != 0 && p[0] == c[0] && p[1] == c[1] && p[2] == c[2];
}

// The grid as a person sees it while both sides choose: each cell's four
// frame entries (x = 128 + 32 column + 16 l, y = 40 + 32 row + 16 k) framing
// its portrait, which covers the same four cells (its picture from the
// screen's pattern page in video memory, in its palette: the face's skin,
// the frame's edge round it), no letter where the frames are; each side's
// cursor, the outline of 2 x 3 cells of 16 at its character's place (side 0
// on character 0 from (128, 24), side 1 on character 4 from (128, 56), 16
// higher); and the options page, drawn in every frame it stands.
TEST_F(VersusGridTest, TheGridShowsEachPortraitInItsFrameTheCursorsAndTheOptionsPage) {
    versus_shown_character(0) = 0;
    versus_shown_character(1) = 4;
    console::Rgba colours, letters;
    int options_frames = 0, options_drawn = 0, differing = -1;
    static uint16_t text_page[kFontPageLines * 64], tile_page[kFontPageLines * 64];
    font_pages_make(text_page, tile_page);
    play(
        [] {
            font_pages_upload();  // as the edition's set-up puts them
            while (!select_finished) {
                versus_grid_select_step();
                task_sleep(1);
            }
            task_end();
        },
        600, [&](int n) {
            if (select_finished && differing < 0) {
                const uint16_t* page = vram_page(tpage_id(0, 0, kTextPageX, kFontPagesY) & 0x1F);
                differing = 0;
                for (int r = 0; r < kFontPageLines; ++r)
                    for (int c = 0; c < 64; ++c)
                        differing += page[vram_swizzle_index(uint32_t(c), uint32_t(r))] != text_page[r * 64 + c];
            }
            DrawState& ds = draw_state();
            if (select_phase() == 2 && select_step_byte() == 2) {
                ++options_frames;
                options_drawn += ds.chain_first.get() != nullptr;
            }
            ds.chain_first = nullptr;
            uint16_t p0 = 0, p1 = 0;
            if (select_phase() == 1 && !palette_fade_running && n % 40 == 30) {
                if (colours.pixels.empty()) {
                    colours = drawn_text::text_layer_colour_picture();
                    letters = drawn_text::text_layer_picture();
                }
                p0 = versus_sides[0].chosen ? 0 : kLightPunch;
                p1 = versus_sides[1].chosen ? 0 : kLightPunch;
            }
            if (select_phase() == 2 && select_step_byte() == 2 && options_frames == 20) p0 = kStart;
            pads(p0, p1);
        });
    ASSERT_FALSE(colours.pixels.empty());
    const std::vector<harness::Shape> shapes = drawn_text::text_letters(16, 16);
    const uint16_t skin = portrait_colour(0, kPortraitSkin);
    for (int cell = 0; cell < 12; ++cell) {
        SCOPED_TRACE(cell);
        const int row = cell / 4, column = cell % 4;
        const int x = 128 + 32 * column, top = 256 - (40 + 32 * row + 16);  // the upper frame cells' top
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(drawn_text::read(letters, x, top + 16 * k, 2, 16, 16, 16, shapes).find_first_not_of(" ?"),
                      std::string::npos)
                << "no letter in the frame";
        int skin_pixels = 0;
        for (int y = top; y < top + 32; ++y)
            for (int px = x; px < x + 32; ++px) skin_pixels += pixel_is(colours, px, y, skin);
        EXPECT_GT(skin_pixels, 32 * 32 / 16) << "the portrait's face";
        if (cell == 0 || cell == 4) continue;  // the cursors lie over these frames' edges
        EXPECT_TRUE(pixel_is(colours, x, top + 8, kFrameEdge)) << "the frame's edge left of the portrait";
        EXPECT_TRUE(pixel_is(colours, x + 16, top, kFrameEdge)) << "and above it";
    }
    // The cursors: their left edges, two pixels wide, down their 48 rows.
    const int cursor_top[2] = {256 - (24 + 32), 256 - (56 + 32 + 16)};
    for (int side = 0; side < 2; ++side)
        for (int y = cursor_top[side]; y < cursor_top[side] + 48; ++y)
            EXPECT_TRUE(pixel_is(colours, 128, y, kCursorSteady) || pixel_is(colours, 128, y, kCursorBlink))
                << "side " << side << "'s cursor at y " << y;
    EXPECT_GE(options_frames, 20);
    EXPECT_EQ(options_drawn, options_frames) << "the options page is drawn in every frame";
    // The screen's pattern page lay on the text page at (832, 256): the select's
    // end puts our font back there, for the screens that follow.
    ASSERT_GE(differing, 0) << "the select did not end";
    EXPECT_EQ(differing, 0) << "the font's text page back at (832, 256)";
}

}  // namespace
}  // namespace galvo
