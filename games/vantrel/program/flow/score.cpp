// The score arithmetic: scores of one decimal digit a byte, the 24-bit kill
// counters, their conversions to digit cells, and the percentage by long
// division.
#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"

namespace vantrel {

uint8_t kills_game[3] = {};
uint8_t kills_stage[3] = {};
uint8_t counted_game[3] = {};
uint8_t counted_stage[3] = {};
uint8_t hud_in_stage = 0;

namespace {

// The score's place on the HUD, or in the status area: players on lines 5
// and 8, the top score on line 11.
void redraw_score(const uint8_t* score, uint16_t hud_cell, int status_line) {
    if (settings_display_mode() == 1)
        status_digits(0, status_line, score, 7);
    else
        draw_digits(hud_cell, score, 0x88);
}

}  // namespace

void add_score(const uint8_t* number) {
    if ((play_flags & kInPlay) == 0) return;
    const int p = (player_flags & 1) != 0 ? 1 : 0;
    uint8_t* score = player_score[p];
    digits_add(score + kScoreDigits - 1, number + kScoreDigits - 1, kScoreDigits);
    redraw_score(score, data::kPlayerScoreCells[p], p == 0 ? 5 : 8);
    int i = 0;
    while (i < kScoreDigits && score[i] == top_score[i]) ++i;
    if (i == kScoreDigits || score[i] > top_score[i]) {
        for (int d = 0; d < kScoreDigits; ++d) top_score[d] = score[d];
        redraw_score(top_score, data::kTopScoreCell, 11);
    }
    if (score[2] >= 2)
        game_event_hook(3, 1);
    else if (score[2] == 1)
        game_event_hook(2, 1);
}

void draw_digits(uint16_t address, const uint8_t* number, int count) {
    if ((count & 0x80) == 0) {
        for (int i = 0; i < count; ++i) text_fill_line(static_cast<uint16_t>(address + kLineStep * i), 1, number[i]);
        return;
    }
    const uint16_t next = text_put_digits(address, number, 7);
    text_fill_line(next, 1, 0);
}

void decimal_cells(int value, uint8_t* cells) {
    if (value >= 100) {
        cells[0] = 1;
        cells[1] = 0;
        cells[2] = 0;
        return;
    }
    cells[0] = kBlankCode;
    cells[1] = value >= 10 ? static_cast<uint8_t>(value / 10) : kBlankCode;
    cells[2] = static_cast<uint8_t>(value % 10);
}

uint32_t counter_value(const uint8_t* counter) {
    return static_cast<uint32_t>(counter[0] | counter[1] << 8 | counter[2] << 16);
}

void counter_add(uint8_t* counter, uint32_t n) {
    const uint32_t v = (counter_value(counter) + n) & 0xFFFFFF;
    counter[0] = static_cast<uint8_t>(v);
    counter[1] = static_cast<uint8_t>(v >> 8);
    counter[2] = static_cast<uint8_t>(v >> 16);
}

void to_decimal(const uint8_t* counter, uint8_t* cells) {
    static constexpr uint32_t kPowers[7] = {10000000, 1000000, 100000, 10000, 1000, 100, 10};
    uint32_t v = counter_value(counter);
    bool leading = true;
    for (int i = 0; i < 7; ++i) {
        uint8_t d = 0;
        while (v >= kPowers[i]) {
            v -= kPowers[i];
            ++d;
        }
        if (d != 0) leading = false;
        cells[i] = leading ? kBlankCode : d;
    }
    cells[7] = static_cast<uint8_t>(v);
}

// The long division of the earlier edition: the dividend num x 100 and the
// divisor are aligned by their highest set bits and the quotient is built a
// bit at a time, stopping once the remainder is exactly 0. With no entered
// enemy (divisor 0) there is no ratio: 0.
uint32_t percent(const uint8_t* num, const uint8_t* den) {
    const uint64_t dividend = static_cast<uint64_t>(counter_value(num)) * 100;
    const uint64_t divisor = counter_value(den);
    if (divisor == 0 || dividend < divisor) return 0;
    int shift = 0;
    while ((divisor << (shift + 1)) <= dividend) ++shift;
    uint64_t remainder = dividend;
    uint64_t quotient = 0;
    for (int bit = shift; bit >= 0; --bit) {
        quotient <<= 1;
        if (remainder >= (divisor << bit)) {
            remainder -= divisor << bit;
            quotient |= 1;
        }
        if (remainder == 0) {
            quotient <<= bit;
            break;
        }
    }
    return static_cast<uint32_t>(quotient);
}

}  // namespace vantrel
