/*
 * Keeps the score as separate decimal digits, hands out lives as it grows and draws the status
 * tiles. Adding an entry carries digit by digit, caps the result, then tests it against a
 * threshold that rises with each award. Scoring itself draws nothing: it raises redraw bytes,
 * which xr_update_status_display clears as it writes the tiles and requests the map transfer.
 */
#include "games/morevant/program/rules/score.h"

#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/runtime/cells.h"
#include "shell/save/system_data.h"

namespace morevant {

namespace {

constexpr uint32_t kScoreTable = 0xA783;      // ROM bank 00: 8 digits an entry
constexpr uint32_t kThresholdSteps = 0xA7E3;  // ROM bank 00: three steps
constexpr uint32_t kScoreDigitsShown = 0x0295;
constexpr uint16_t kDigitTile = 0x2580, kBlankTile = 0x21C5;
constexpr int32_t kLifeSound = 0x61;

void map_word(uint32_t offset, uint32_t value) { wr16(wram7f(0x9000 + offset), value); }
void raise_map_request() { ++cells::b(kMapBufferRequest); }
uint16_t counter_tile(uint8_t value) { return static_cast<uint16_t>(kDigitTile | value); }

// The next threshold: the step added to its lowest digit, carried decimally.
void move_threshold(uint8_t step) {
    // One subtraction of 10 per digit is enough while the step is at most 10. Threshold 0009 and
    // step 5 give 14, so digit 3 becomes 4 and the carry makes it 0014.
    uint32_t carry = step;
    for (int i = 3; i >= 0 && carry != 0; --i) {
        uint8_t& digit = cells::b(kLifeThreshold + i);
        uint32_t t = digit + carry;
        carry = 0;
        if (t >= 10) {
            t -= 10;
            carry = 1;
        }
        digit = static_cast<uint8_t>(t);
    }
}

}  // namespace

void xr_add_score() {
    uint32_t carry = 0;
    for (int i = 7; i >= 0; --i) {
        uint8_t& digit = cells::b(kScoreDigits + i);
        uint32_t t = cells::rom_b(0, kScoreTable + *reg_a.b) + digit + carry;
        carry = 0;
        if (t >= 10) {
            t -= 10;
            carry = 1;
        }
        digit = static_cast<uint8_t>(t);
        --*reg_a.b;
    }
    // The two top digits only catch an overflow past six places: 999990 + 20 gives 01000010, which
    // becomes 00999999.
    if (cells::b(kScoreDigits) != 0 || cells::b(kScoreDigits + 1) != 0) {
        cells::b(kScoreDigits) = 0;
        cells::b(kScoreDigits + 1) = 0;
        for (int i = 2; i < 8; ++i) cells::b(kScoreDigits + i) = 9;
    }
    ++cells::b(kScoreRedraw);
    if (cells::b(kScoreDoubleBlock) != 0) return;
    // The top four digits less the threshold, digit 3 first, with borrow.
    bool borrow = false;
    // Only the final borrow counts: a score of 00123456 awards a life against threshold 0012 but
    // not against 0013. One call awards at most one life.
    for (int i = 3; i >= 0; --i) {
        const int t = cells::b(kScoreDigits + i) - cells::b(kLifeThreshold + i) - (borrow ? 1 : 0);
        borrow = t < 0;
    }
    if (borrow) return;
    xr_award_extra_life();
    const uint8_t awarded = cells::b(kLivesAwarded);
    if (awarded != 2) cells::b(kLivesAwarded) = static_cast<uint8_t>(awarded + 1);
    // The step is chosen by the count before its increment, and the count stops at 2, so the third
    // step serves every later award.
    move_threshold(cells::rom_b(0, kThresholdSteps + awarded));
}

void add_death_score(uint8_t entry) {
    const int times = cheat_is_on(0) != 0 && cells::b(kScoreDoubleBlock) == 0 ? 2 : 1;
    // A is loaded again on each pass because xr_add_score leaves its low byte 8 lower.
    for (int k = 0; k < times; ++k) {
        *reg_a.w = entry;
        xr_add_score();
    }
}

void xr_award_extra_life() {
    const auto lives = static_cast<uint8_t>(cells::b(kLifeCount) + 1);
    // Stopping at 9 keeps the count a single digit, as counter_tile puts it into one tile number.
    if (lives < 10) {
        cells::b(kLifeCount) = lives;
        sound_command(kLifeSound);
    }
    ++cells::b(kLivesRedraw);
}

void xr_update_status_display() {
    if (cells::b(kScoreRedraw) != 0) {
        cells::b(kScoreRedraw) = 0;
        *reg_a.w = 0xC4;  // row 3, column 2
        *reg_x.w = 0;
        xr_draw_score_digits();
    }
    if (cells::b(kCountersRedraw) != 0) {
        cells::b(kCountersRedraw) = 0;
        const uint8_t first = cells::b(kStatusCounters);
        map_word(0xF4, counter_tile(first == 0xFF ? 0 : first));
        map_word(0xF8, counter_tile(cells::b(kStatusCounters + 1)));
        map_word(0xFA, counter_tile(cells::b(kStatusCounters + 2)));
        raise_map_request();
    }
    if (cells::b(kLivesRedraw) != 0) {
        cells::b(kLivesRedraw) = 0;
        map_word(0x106, counter_tile(cells::b(kLifeCount)));
        raise_map_request();
    }
}

void xr_draw_score_digits() {
    uint32_t a = *reg_a.w, x = *reg_x.w;
    int counter = 5;
    // At most five zeros are blanked, so the last digit always shows: 001230 gives two blanks and
    // four digits, and 000000 gives five blanks and a 0.
    while (counter > 0 && cells::b(kScoreDigitsShown + x) == 0) {
        map_word(a, kBlankTile);
        a += 2;
        ++x;
        --counter;
    }
    for (; counter >= 0; --counter) {
        map_word(a, kDigitTile | cells::b(kScoreDigitsShown + x));
        a += 2;
        ++x;
    }
    *reg_a.w = static_cast<uint16_t>(a);
    *reg_x.w = static_cast<uint16_t>(x);
    raise_map_request();
}

}  // namespace morevant
