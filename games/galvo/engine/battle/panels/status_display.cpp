// The status display of a fight: the vitality bars with their smoothing,
// the round marks, the counters, the sides' points and the top score. Every
// piece is written into the text layer; the bars' and marks' glyphs are ours,
// put onto the font page by the round's set-up.
#include <cstring>

#include "games/galvo/engine/battle/panels/panel_messages.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

uint8_t status_hidden;

namespace {

constexpr int16_t kFullVitalityUnits = 144;
constexpr int16_t kBarUnits = 128;
constexpr int kSegments = 8, kSegmentWidth = 16;
constexpr int kBarStart[2] = {160, 208};
constexpr int kFrameX[2] = {32, 336};
constexpr int kMarkX[2][2] = {{16, 32}, {352, 336}};
constexpr int kBarY = 36, kMarkY = 32, kTopScoreY = 16, kPointsY = 37;
constexpr int kHighCaptionX = 108;
constexpr int kPointsX[2] = {92, 260};
constexpr int kPointsDigits = 6;
constexpr uint8_t kHudAttribute = 13;
constexpr uint8_t kMirrored = 0x40;
constexpr int8_t kFontPage = 0x1C;  // column 12 of the second band: the font page
constexpr uint8_t kPracticeMode = 3;

// Our glyphs on the font page's last three rows of cells: the bar segments
// by filled width (0xD0 + width, 0xE0 full), the bar's cap and a round mark.
constexpr uint16_t kBarGlyph = 0xD0;
constexpr uint16_t kCapGlyph = 0xE1;
constexpr uint16_t kMarkGlyph = 0xE2;
constexpr int kGlyphRow = 208;  // pixel row of the page
constexpr int kGlyphLines = 48;

// Script y of a point `y` lines from the picture's top.
int from_top(int y) { return 256 - y; }

// The glyph image (4-bit, 256 pixels a line), made once.
uint8_t glyph_pixel(int x, int y) {
    const int cell = (y / 16) * 16 + x / 16, cx = x % 16, cy = y % 16;
    if (cell <= 16) {
        const int filled = cell;  // cells 0-15 of the first row, then cell 16 (full)
        if (cy == 3 || cy == 12) return 3;
        if (cy < 4 || cy > 11) return 0;
        return cx >= 16 - filled ? 1 : 2;
    }
    if (cell == 17) return (cx < 3 && cy >= 2 && cy <= 13) || ((cy == 2 || cy == 13) && cx < 8) ? 3 : 0;
    if (cell == 18) {
        const int dx = cx < 8 ? 7 - cx : cx - 8, dy = cy < 8 ? 7 - cy : cy - 8;
        return dx + dy < 7 ? 4 : 0;
    }
    return 0;
}

void glyphs_upload() {
    static uint16_t words[kGlyphLines * 64];
    static bool made = false;
    if (!made) {
        for (int y = 0; y < kGlyphLines; ++y)
            for (int x = 0; x < 256; ++x) words[y * 64 + x / 4] = uint16_t(words[y * 64 + x / 4] | glyph_pixel(x, y) << 4 * (x % 4));
        made = true;
    }
    const PsxRect rect{768, int16_t(256 + kGlyphRow), 64, kGlyphLines};
    vram_load_image(&rect, words);
}

bool points_shown(int side) { return (players_byte >> side & 1) != 0; }

void points_draw(int side) {
    const FighterRecord& f = fighters[side];
    if (!points_shown(side)) return;
    uint32_t value = f.stage_points < 0 ? 0 : uint32_t(f.stage_points);
    if (value > 999999) value = 999999;
    uint32_t place = 100000;
    bool leading = true;
    for (int i = 0; i < kPointsDigits; ++i, place /= 10) {
        const int digit = int(value / place);
        value %= place;
        leading = leading && digit == 0 && i < kPointsDigits - 1;
        digit_small_put(kHudAttribute, kPointsX[side] + 12 * i, 256 - from_top(kPointsY),
                        (side == 0 ? kScoreEntriesSide0 : kScoreEntriesSide1) + i, leading ? kDigitBlank : digit);
    }
    fighters[side].stage_points_shown = fighters[side].stage_points;
}

}  // namespace

void vitality_bar_smooth(FighterRecord& f) {
    const int32_t v = round_work.time_over ? f.time_up_vitality : f.vitality;
    int32_t t = v * kBarUnits / kFullVitalityUnits;
    if (v > 0 && t < 1) t = 1;
    if (t < 0) t = 0;
    if (play_kind == kPracticeMode) {
        const int32_t d = t - f.vitality_bar;
        f.vitality_bar = int16_t(d >= -1 && d <= 1 ? t : f.vitality_bar + (d > 0 ? 2 : -2));
    } else if (f.vitality_bar != t) {
        --f.vitality_bar;
    }
}

void vitality_bars_draw() {
    if (status_hidden) return;
    top_score_draw();
    if (run_state.special_stage) {
        scores_refresh();
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const int m = fighters[side].vitality_bar < kBarUnits ? fighters[side].vitality_bar : kBarUnits;
        const uint8_t attribute = uint8_t(kHudAttribute | (side == 1 ? kMirrored : 0));
        for (int k = 0; k < kSegments; ++k) {
            int w = m - kSegmentWidth * k;
            w = w < 0 ? 0 : w > kSegmentWidth ? kSegmentWidth : w;
            const int x = side == 0 ? kBarStart[0] - kSegmentWidth * (k + 1) : kBarStart[1] + kSegmentWidth * k;
            const uint16_t code = uint16_t(w == kSegmentWidth ? 0xE0 : kBarGlyph + w);
            text_entry_set(x, from_top(kBarY), kBarEntries[side] + k, kFontPage, attribute, code, 0, 0);
        }
        text_entry_set(kFrameX[side], from_top(kBarY), kBarFrameEntries[side], kFontPage, attribute, kCapGlyph, 0, 0);
    }
}

// A mark shows for each round won; the others are hidden (page byte 0 of the
// entry itself: a page byte of 0 given to the writer names a page).
void round_marks_draw() {
    for (int side = 0; side < 2; ++side)
        for (int m = 0; m < 2; ++m) {
            const int entry = kMarkEntries[side] + m;
            text_entry_set(kMarkX[side][m], from_top(kMarkY), entry, kFontPage, kHudAttribute, kMarkGlyph, 0, 0);
            if (fighters[side].rounds_won <= m) text_entries[entry].page = 0;
        }
}

void round_win_marks_draw() { round_marks_draw(); }

// The top score's initials (or "YOU") and its caption are the status
// display's letters, one row a row high: the scores' line lies 10 pixels
// below theirs.
void top_score_draw() {
    if (play_kind != 0) return;
    const bool leader = fighters[0].score < ranking[0].score && fighters[1].score < ranking[0].score;
    static const uint8_t kYou[3] = {'Y', 'O', 'U'};
    for (int i = 0; i < 3; ++i)
        text_entry_set((leader ? 130 : 127) + 8 * i, from_top(kTopScoreY), kTopScoreEntries + i, kFontPage, kHudAttribute,
                       status_letter_code(leader ? ranking[0].name[i] : kYou[i]), 0, 0);
}

void number2_draw(int32_t entry, int32_t value, int32_t style) {
    if (entry < 0 || entry + 1 >= kTextEntries) return;
    const int v = value < 0 ? 0 : value > 99 ? 99 : value;
    const int tens = v / 10;
    text_entries[entry].code = uint16_t(tens == 0 ? kDigitBlank : '0' + tens);
    text_entries[entry + 1].code = uint16_t('0' + v % 10);
    text_entries[entry].attribute = text_entries[entry + 1].attribute = uint8_t(style);
}

void counters_draw() {
    if (play_kind > 1) return;
    panel_message(play_kind == 0 ? kMessageCounters0 : kMessageCounters1, 1);
    for (int side = 0; side < 2; ++side) {
        if (!fighters[side].panel_active) continue;
        const int x = side == 0 ? 120 : 232;
        for (int n = 0; n < 2; ++n) {
            const int entry = kCounterEntries[side] + 2 * n;
            for (int d = 0; d < 2; ++d)
                text_entry_set(x + 24 * n + 8 * d, from_top(220), entry + d, kFontPage, kHudAttribute, kDigitBlank, 0, 0);
            number2_draw(entry, n == 0 ? match_state.matches_won[side] : match_state.win_streak[side], kHudAttribute);
        }
    }
}

void scores_reset_draw() {
    for (int side = 0; side < 2; ++side) {
        fighters[side].stage_points = fighters[side].stage_points_shown = 0;
        points_draw(side);
    }
}

void scores_refresh() {
    for (int side = 0; side < 2; ++side)
        if (fighters[side].stage_points != fighters[side].stage_points_shown) points_draw(side);
}

// "HI" before the top score's initials (from x 127 or 130), so that it
// meets neither them nor the high score's digits (from x 171).
void status_high_score_caption() {
    static const uint8_t kCaption[2] = {'H', 'I'};
    for (int i = 0; i < 2; ++i)
        text_entry_set(kHighCaptionX + 8 * i, from_top(kTopScoreY), 398 + i, kFontPage, kHudAttribute,
                       status_letter_code(kCaption[i]), 0, 0);
}

void status_display_setup() {
    glyphs_upload();
    if (run_state.special_stage) {
        scores_reset_draw();
        return;
    }
    score_bar_setup();
    round_marks_draw();
    vitality_bars_draw();
}

void status_display_update() {
    if (status_hidden) return;
    vitality_bar_smooth(fighters[0]);
    vitality_bar_smooth(fighters[1]);
    vitality_bars_draw();
}

}  // namespace galvo
