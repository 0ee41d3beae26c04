// The title screen and the high-score screen: their lengths in frames, what
// shows when, the logo's light-up, the prompt's blinking, the table's rows in
// big characters, the emblem's place on plane B by display mode.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/screens/palette_steps.h"
#include "games/mira2/framework/screens/screen_texts.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/framework/screens/title_screen.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/tests/screens/screens_fixture.h"

namespace {

using namespace mira2;
using mira2_test::run_body;

class TitleScreens : public mira2_test::ScreensTest {};

uint16_t glyph_at(int column, int row, int plane = 0) {
    return text_cell_glyph(text_cell_address(column, row, plane));
}
uint16_t attribute_at(int column, int row, int plane = 0) {
    return text_cell_attribute(text_cell_address(column, row, plane));
}

TEST_F(TitleScreens, TheTitleLasts662FramesAndShowsEachPartInItsTurn) {
    current_display_mode = 0;
    // Frame of each first sighting, relative to the title's start.
    int backdrop = -1, logo = -1, notice = -1, prompt_on = -1, row15 = -1, lit_back = -1;
    std::vector<int> prompt_changes;
    bool prompt_shown = false;
    int32_t title_flag = -1;
    uint16_t end_brightness = 0xFFFF;
    uint8_t slot13_after = 0xFF;
    const int frames = run_body(title_screen, 800, [&](int f) {
        if (f == 0) title_flag = title_active;
        const uint16_t logo_row = bank_palette(0, 11)[15];
        if (backdrop < 0 && glyph_at(kBackdropColumn, kBackdropRow) == title_cells.backdrop[0][0].glyph) backdrop = f;
        if (row15 < 0 && logo_row == title_palette_rows[15][15]) row15 = f;
        if (row15 >= 0 && lit_back < 0 && logo_row == title_palette_rows[0][15]) lit_back = f;
        if (notice < 0 && glyph_at(legal_notice[0], legal_notice[1]) == legal_notice[4]) notice = f;
        if (logo < 0 && glyph_at(title_logo[0] & 0xFF, title_logo[0] >> 8) == title_logo[2]) logo = f;
        const bool shown = glyph_at(press_start_prompt[0] & 0xFF, press_start_prompt[0] >> 8) == 'P';
        if (shown && prompt_on < 0) prompt_on = f;
        if (shown != prompt_shown) prompt_changes.push_back(f);
        prompt_shown = shown;
        if (f == 662) end_brightness = palette_memory[1][0] >> 12;
        if (f == 640) slot13_after = task_slot(13)->state;
    });
    // 1 + 30 + 30 + 15 + 45 + 60 + 2 + 30 + 420 + 28 + 1.
    EXPECT_EQ(frames, 662);
    EXPECT_EQ(title_flag, 1);
    EXPECT_EQ(backdrop, 1);
    EXPECT_EQ(row15, 1 + 30 + 30 + 14);         // row k at the k-th frame of the light-up
    EXPECT_EQ(lit_back, 1 + 30 + 30 + 15 + 42);  // row 0 in the last of 15 steps of 3
    EXPECT_EQ(notice, 1 + 30 + 30 + 15 + 45 + 60);
    EXPECT_EQ(logo, notice + 2);
    EXPECT_EQ(prompt_on, logo + 30);
    // Shown and erased every 30 frames for the 420 frames (seven times each);
    // the blinker is gone after them, so the prompt does not come back.
    ASSERT_EQ(prompt_changes.size(), 14u);
    for (size_t i = 1; i < prompt_changes.size(); ++i) EXPECT_EQ(prompt_changes[i] - prompt_changes[i - 1], 30) << i;
    EXPECT_FALSE(prompt_shown);
    EXPECT_EQ(slot13_after, kTaskFree);
    // Faded out: banks 1, 3 and 0 from 15 down 14 levels.
    EXPECT_EQ(end_brightness, 1);
}

TEST_F(TitleScreens, TheTintFallsWithTheLightUpAndEndsAtZero) {
    std::vector<uint16_t> tints;
    run_body(title_screen, 200, [&](int f) {
        if (f >= 76 && f < 121 && (f - 76) % 3 == 0) tints.push_back(game_state.display.tint);
        if (f == 121) tints.push_back(game_state.display.tint);
    });
    ASSERT_EQ(tints.size(), 16u);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(tints[k], static_cast<uint16_t>(-256 - 0x1000 * (k + 1))) << k;
    EXPECT_EQ(tints[15], 0);
}

struct EmblemCase {
    uint8_t mode;
    int32_t title_x;  // on the title, whole pixels
    int32_t high_score_x;
};

TEST_F(TitleScreens, TheEmblemSitsByDisplayModeOnEachScreen) {
    const EmblemCase cases[] = {{0, 40, -32}, {1, 64, 0}, {2, 48, 0}};
    for (const EmblemCase& c : cases) {
        current_display_mode = c.mode;
        game_state.world.plane_b = {1, 2, 3, 4};
        backdrop_offsets_reset(1);
        EXPECT_EQ(game_state.world.plane_b.x, c.title_x * 65536) << int(c.mode);
        EXPECT_EQ(game_state.world.plane_b.prev_x, c.title_x * 65536);
        EXPECT_EQ(game_state.world.plane_b.y, 0);
        EXPECT_EQ(game_state.world.plane_b.prev_y, 0);
        int32_t high_x = 1, high_prev = 1;
        run_body(high_score_screen, 12, [&](int f) {
            if (f == 0) high_x = game_state.world.plane_b.x, high_prev = game_state.world.plane_b.prev_x;
        });
        EXPECT_EQ(high_x, c.high_score_x * 65536) << int(c.mode);
        EXPECT_EQ(high_prev, c.high_score_x * 65536);
    }
    // Off the title in mode 0 the offset is 24.
    current_display_mode = 0;
    backdrop_offsets_reset(0);
    EXPECT_EQ(game_state.world.plane_b.x, 24 * 65536);
    // The emblem's cells are in map B, line after line.
    for (int line = 0; line < kEmblemLines; ++line)
        for (int cell = 0; cell < kEmblemCells; ++cell) {
            uint16_t glyph;
            std::memcpy(&glyph, &plane_b_window[plane_b_cell_offset(cell, line)], 2);
            EXPECT_EQ(glyph, title_cells.emblem[line][cell].glyph);
        }
}

// A table of our own: row 0 "A.B" 01234567, row 1 "C D" 00000090, the rest
// "ZZZ" 00000001.
SaveImage table_image() {
    SaveImage image{};
    for (int r = 0; r < kHighScoreRows; ++r) {
        std::memset(image.high_scores[r].name, ' ', kNameChars);
        std::memcpy(image.high_scores[r].name, "ZZZ", 3);
        image.high_scores[r].score[7] = 1;
    }
    std::memcpy(image.high_scores[0].name, "A.B", 3);
    const uint8_t first[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    std::memcpy(image.high_scores[0].score, first, 8);
    std::memcpy(image.high_scores[1].name, "C D", 3);
    const uint8_t second[8] = {0, 0, 0, 0, 0, 0, 9, 0};
    std::memcpy(image.high_scores[1].score, second, 8);
    return image;
}

// The table's first cell in plane 0 and the columns between rows: the
// screen's layout.
constexpr int kColumn0 = 39, kRow0 = 2;

TEST_F(TitleScreens, TheHighScoreScreenLasts539FramesAfterItsHeadingWithARowEvery18) {
    SaveImage image = table_image();
    save_image = &image;
    title_active = 1;
    int heading = -1;
    std::vector<int> row_seen(kHighScoreRows, -1);
    const int frames = run_body(high_score_screen, 700, [&](int f) {
        if (heading < 0 && glyph_at(high_score_heading[0] & 0xFF, high_score_heading[0] >> 8) == 'B') heading = f;
        for (int r = 0; r < kHighScoreRows; ++r)
            if (row_seen[r] < 0 && glyph_at(kColumn0 - 3 * r, kRow0) == glyph_table[4 * r]) row_seen[r] = f;
    });
    EXPECT_EQ(title_active, 0);
    EXPECT_EQ(heading, 0);
    EXPECT_EQ(frames - heading, 30 + 180 + 300 + 28 + 1);
    for (int r = 0; r < kHighScoreRows; ++r) EXPECT_EQ(row_seen[r], 30 + 18 * r) << r;
    // Ended with the text planes cleared.
    EXPECT_EQ(glyph_at(kColumn0, kRow0), kBlankGlyph);
}

TEST_F(TitleScreens, TableRowsShowLabelNameAndScoreInBigCharacters) {
    SaveImage image = table_image();
    save_image = &image;
    text_planes_clear();
    run_body(high_score_table_draw, 200);
    for (int plane = 0; plane < 1; ++plane) {
        // Row 0: label "01ST" in four big glyphs, attribute 2.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(glyph_at(kColumn0, kRow0 + 2 * k), glyph_table[k]);
            EXPECT_EQ(glyph_at(kColumn0, kRow0 + 2 * k + 1), glyph_table[k] + 1);
            EXPECT_EQ(glyph_at(kColumn0 - 1, kRow0 + 2 * k), glyph_table[k] + 16);
            EXPECT_EQ(attribute_at(kColumn0, kRow0 + 2 * k), 2);
        }
        const int name = kRow0 + 8;
        EXPECT_EQ(glyph_at(kColumn0, name), glyph_table[kGlyphBigLetters + 0]);  // 'A'
        EXPECT_EQ(attribute_at(kColumn0, name), 3);
        // '.': only the dot, in the first cell of the character's second line.
        EXPECT_EQ(glyph_at(kColumn0 - 1, name + 2), '.');
        EXPECT_EQ(attribute_at(kColumn0 - 1, name + 2), 3);
        EXPECT_EQ(glyph_at(kColumn0, name + 2), kBlankGlyph);
        EXPECT_EQ(glyph_at(kColumn0, name + 3), kBlankGlyph);
        EXPECT_EQ(glyph_at(kColumn0 - 1, name + 3), kBlankGlyph);
        EXPECT_EQ(glyph_at(kColumn0, name + 4), glyph_table[kGlyphBigLetters + 1]);  // 'B'
        // Digits 1-7 of 01234567: 1234567, attribute 1; digit 0 never drawn.
        const int score = name + 6;
        for (int d = 1; d < 8; ++d) {
            EXPECT_EQ(glyph_at(kColumn0, score + 2 * (d - 1)), glyph_table[kGlyphBigDigits + d]) << d;
            EXPECT_EQ(attribute_at(kColumn0, score + 2 * (d - 1)), 1);
        }
        // Row 1, three columns on: "C D" and 0000090, leading zeros untouched.
        const int c1 = kColumn0 - 3;
        EXPECT_EQ(glyph_at(c1, name), glyph_table[kGlyphBigLetters + 2]);
        EXPECT_EQ(glyph_at(c1, name + 2), kBlankGlyph);
        EXPECT_EQ(glyph_at(c1, name + 4), glyph_table[kGlyphBigLetters + 3]);
        for (int d = 1; d < 6; ++d) EXPECT_EQ(glyph_at(c1, score + 2 * (d - 1)), kBlankGlyph) << d;
        EXPECT_EQ(glyph_at(c1, score + 10), glyph_table[kGlyphBigDigits + 9]);
        EXPECT_EQ(glyph_at(c1, score + 12), glyph_table[kGlyphBigDigits + 0]);
        // Row 9's label is "10TH".
        EXPECT_EQ(glyph_at(kColumn0 - 27, kRow0), glyph_table[36]);
    }
}

TEST_F(TitleScreens, ABlankNameCharacterClearsWhatItsCellsHeld) {
    // The space, and characters the entry row cannot give, blank their cells.
    for (const uint8_t ch : {uint8_t{' '}, uint8_t{'#'}, uint8_t{0}, uint8_t{'a'}}) {
        SaveImage image = table_image();
        image.high_scores[1].name[1] = ch;
        save_image = &image;
        // Cells of row 1's second character hold something before the draw.
        const int c1 = kColumn0 - 3, blank = kRow0 + 8 + 2;
        const std::pair<int, int> cells[] = {{c1, blank}, {c1, blank + 1}, {c1 - 1, blank}, {c1 - 1, blank + 1}};
        for (const auto& [c, r] : cells) text_cell_put(text_cell_address(c, r, 0), 600, 5);
        run_body(high_score_table_draw, 200);
        for (const auto& [c, r] : cells) EXPECT_EQ(glyph_at(c, r), kBlankGlyph) << int(ch);
        // The character before it is drawn.
        EXPECT_EQ(glyph_at(c1, blank - 2), glyph_table[kGlyphBigLetters + 2]) << int(ch);
    }
}

}  // namespace

namespace {

TEST_F(TitleScreens, AScoreDigitPastNineLeavesItsCellsAsTheyWere) {
    SaveImage image = table_image();
    image.high_scores[1].score[5] = 12;  // row 1: 00000 12 9 0
    save_image = &image;
    const int c1 = kColumn0 - 3, digit5 = kRow0 + 8 + 6 + 2 * 4;
    text_cell_put(text_cell_address(c1, digit5, 0), 600, 5);
    run_body(high_score_table_draw, 200);
    EXPECT_EQ(glyph_at(c1, digit5), 600);
    EXPECT_EQ(attribute_at(c1, digit5), 5);
    // The digits after it are drawn: the 12 ended the leading zeros.
    EXPECT_EQ(glyph_at(c1, digit5 + 2), glyph_table[kGlyphBigDigits + 9]);
    EXPECT_EQ(glyph_at(c1, digit5 + 4), glyph_table[kGlyphBigDigits + 0]);
}

}  // namespace
