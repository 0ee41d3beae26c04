// The score table, the adders that do not draw, the score bar's digits and
// the high score.
#include "games/galvo/engine/scores/scores.h"

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/platform/game_interface.h"

namespace galvo {

// Callers pass an index, not points, and the values are not in rising order: index 13 is worth
// 1000000 and index 14 is worth 300. Inserting a value in the middle would change what existing
// indices award.
const int32_t score_table[kScorePointCount] = {1,     100,    200,    500,     1000,    2000, 5000, 6000, 8000,
                                               10000, 20000,  30000,  100000,  1000000, 300,  400,  1500, 3000};

int32_t high_score = 0;
// Called without a null test, so a replacement must be a real function.
void (*score_event_hook)(int32_t event, int32_t value) = game_event_hook;

namespace {

constexpr int32_t kScoreX[2] = {81, 248};
constexpr int32_t kScoreEntries[2] = {kScoreEntriesSide0, kScoreEntriesSide1};
constexpr int32_t kScoreY = 230;
constexpr int32_t kHighX = 171;
// Seven digits of 12 from x 171 reach 255, past the start of side 1's score at 248, so the high
// score has a row of its own.
constexpr int32_t kHighY = 240;

// The side labels of the score bar: the font page's byte (28), attribute 13,
// "1P" and "2P" in the score bar's own cells (the small digit and the status
// display's "P", one row a row high like the scores beside them), the entries
// before each side's score.
constexpr int kLabelEntry[2] = {335, 337};
// Laid out for text_put_string: page byte, attribute, codes, closing 0. Attribute 13 has bit 7
// clear, so no extra bytes follow the codes and each one advances x by 16.
const uint8_t kLabel[2][5] = {{28, 13, uint8_t(kSmallDigitCells + 1), uint8_t(status_letter_code('P')), 0},
                              {28, 13, uint8_t(kSmallDigitCells + 2), uint8_t(status_letter_code('P')), 0}};
// Two label characters of 16 end exactly where the score begins: 49 + 32 = 81 and 216 + 32 = 248.
constexpr int32_t kLabelX[2] = {49, 216};

bool valid_side(int32_t side) { return side == 0 || side == 1; }
bool valid_index(int32_t index) { return index >= 0 && index < kScorePointCount; }

void score_digits_show(int32_t side) {
    digits_put(kScoreAttribute, kScoreX[side], kScoreY, kScoreEntries[side], score_to_digits(fighters[side].score));
}

void high_score_show() {
    digits_put(kScoreAttribute, kHighX, kHighY, kScoreEntriesHigh, score_to_digits(static_cast<uint32_t>(high_score)));
}

}  // namespace

// The sum is taken in 64 bits so that neither a negative add nor a large value can wrap before the
// limits are applied. A sum below 0 becomes 0, and 9999000 + 2000 becomes 9999999.
uint32_t score_capped(uint32_t value, int32_t add) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    if (sum < 0) return 0;
    return sum > kScoreCap ? kScoreCap : static_cast<uint32_t>(sum);
}

// The argument order is side, index, the reverse of score_add_stage and score_add_with. All are
// int32_t, so a swapped call still compiles.
void score_add_bonus(int32_t side, int32_t index) {
    if (!valid_side(side) || !valid_index(index)) return;
    // The mask is tested with the record's own side field, not with the array index.
    if ((active_sides & (1 << fighters[side].side)) == 0) return;
    fighters[side].score = score_capped(fighters[side].score, score_table[index]);
}

void score_add_stage(int32_t index, int32_t side) {
    if (!valid_side(side) || !valid_index(index)) return;
    FighterRecord& f = fighters[side];
    // Unlike score_add_with, having joined is not enough here; the side must be pad-driven.
    if (!f.pad_driven) return;
    const int64_t sum = static_cast<int64_t>(f.stage_points) + score_table[index];
    f.stage_points = static_cast<int32_t>(sum > kScoreCap ? kScoreCap : sum);
}

int32_t score_draw(int32_t side) {
    if (play_kind != 0 || !valid_side(side)) return 0;
    score_digits_show(side);
    // The high score follows the score only at this point, so points from score_add_bonus reach it
    // at the next score_draw. An equal score also passes, which just redraws the same number.
    if (fighters[side].score >= static_cast<uint32_t>(high_score)) {
        high_score = static_cast<int32_t>(fighters[side].score);
        high_score_show();
    }
    return 1;
}

// In the attract cycle an active side gets its label but no digits. The score is drawn without the
// high-score comparison that score_draw makes.
void score_bar_setup() {
    if (play_kind != 0) return;
    status_high_score_caption();
    high_score_show();
    for (int side = 0; side < 2; ++side) {
        if (!fighters[side].panel_active) continue;
        text_put_string(kLabelX[side], kScoreY, kLabelEntry[side], kLabel[side]);
        if (!attract_flag) score_digits_show(side);
    }
}

ScoreDigits score_to_digits(uint32_t value) {
    // The cap keeps the first quotient to a single digit, since 10000000 / 1000000 would give 10.
    if (value > kScoreCap) value = kScoreCap;
    ScoreDigits d{};
    uint32_t place = 1000000;
    bool leading = true;
    for (int i = 0; i < kScoreDigitCount; ++i, place /= 10) {
        const auto digit = static_cast<uint8_t>(value / place);
        value %= place;
        // Blanking stops at the first nonzero digit and never reaches the last place. 4500 becomes
        // 96, 96, 96, 4, 5, 0, 0, and 0 becomes six blanks and a 0.
        leading = leading && digit == 0 && i < kScoreDigitCount - 1;
        d.digit[i] = leading ? kDigitBlank : digit;
    }
    d.digit[kScoreDigitCount] = 255;
    return d;
}

void digits_put(int32_t attribute, int32_t x, int32_t y, int32_t entry, const ScoreDigits& digits) {
    // Each call returns the x for the next digit, even when its entry is outside the layer, so the
    // spacing holds. The score rows at 230 and 240 are stored as 25 and 15.
    for (int i = 0; i < kScoreDigitCount; ++i) x = digit_small_put(attribute, x, 255 - y, entry + i, digits.digit[i]);
}

namespace {

int32_t digit_put(int32_t attribute, int32_t x, int32_t y_field, int32_t entry, int32_t digit, uint16_t base) {
    if (entry < 0 || entry >= kTextEntries) return x;
    TextEntry& e = text_entries[entry];
    e.x = static_cast<int16_t>(x);
    e.y = static_cast<int16_t>(y_field);
    // The blank must bypass the base, because 96 & 15 is 0 and would show as a zero. Both bases
    // have their low four bits clear, so the OR acts as an addition: 7 becomes 0x77 small or 0xC7
    // big.
    e.code = digit == kDigitBlank ? kDigitBlank : static_cast<uint16_t>((digit & 15) | base);
    e.attribute = static_cast<uint8_t>(attribute);
    e.page = static_cast<int8_t>(text_font_page_id() & 0xFF);
    return x;
}

}  // namespace

int32_t digit_small_put(int32_t attribute, int32_t x, int32_t y_field, int32_t entry, int32_t digit) {
    return digit_put(attribute, x, y_field, entry, digit, 0x70) + 12;
}

int32_t digit_big_put(int32_t attribute, int32_t x, int32_t y_field, int32_t entry, int32_t digit) {
    return digit_put(attribute, x, y_field, entry, digit, 0xC0) + 16;
}

// Checks who may score, adds with the cap, reports a milestone, then draws. A result of 0 does not
// prove that nothing was added: outside play kind 0 the score still rises, and score_draw then
// returns 0.
int32_t score_add_with(int32_t index, int32_t side, const ScoreMilestones& m) {
    if (attract_flag || !valid_side(side)) return 0;
    FighterRecord& f = fighters[side];
    if (!f.pad_driven && !f.joined) return 0;
    if (!valid_index(index)) return 0;
    f.score = score_capped(f.score, score_table[index]);
    // The higher limit is tested first because a score above it is also above the lower one. The
    // test looks at the new total, not at the crossing, so the event is reported again on every
    // later addition above the limit.
    if (f.score > m.high) {
        score_event_hook(m.high_event, 1);
    } else if (f.score > m.low) {
        score_event_hook(m.low_event, 1);
    }
    return score_draw(side);
}

}  // namespace galvo
