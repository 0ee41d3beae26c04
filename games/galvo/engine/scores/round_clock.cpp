// The round clock's digits and the special stage's count.
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/round_clock.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {
namespace {

// The tens and units stand 16 apart, the width digit_big_put advances by; its returned x is not
// used here.
constexpr int32_t kClockX[2] = {176, 192};
constexpr int32_t kClockYField = 49;
constexpr int32_t kBonusYField = 48;
constexpr uint16_t kDigitCodeBase = 84;
constexpr uint16_t kSignCodes[2] = {48, 49};

// Places both digits in full: position, attribute, page and code. Only the last two decimal places
// show, so 100 gives 00.
void clock_digits_put(uint8_t value, int32_t y_field) {
    const int32_t digits[2] = {value / 10 % 10, value % 10};
    for (int i = 0; i < 2; ++i) {
        digit_big_put(kClockAttribute, kClockX[i], y_field, kClockEntry + i, digits[i]);
        // This must follow digit_big_put, which stores 0xC0 plus the digit as the code. The
        // clock's own codes start at 84, so 47 ends up as 88 and 91.
        text_entries[kClockEntry + i].code = static_cast<uint16_t>(kDigitCodeBase + digits[i]);
    }
}

// Changes the codes alone. Position, attribute and page stay as the last full draw left them, so a
// draw has to come first.
void clock_codes_set(uint8_t value) {
    text_entries[kClockEntry].code = static_cast<uint16_t>(kDigitCodeBase + value / 10 % 10);
    text_entries[kClockEntry + 1].code = static_cast<uint16_t>(kDigitCodeBase + value % 10);
}

}  // namespace

bool round_clock_runs() {
    // In play kind 3 the dummy action alone decides; the time option and the other two flags are
    // not looked at.
    if (play_kind == 3) return training_dummy_action != 0;
    return run_state.special_stage || attract_flag || engine_records.current_options.bytes[kOptionTimeLimit] != 0;
}

void round_clock_draw() {
    if (round_clock_runs()) {
        clock_digits_put(round_work.round_clock, kClockYField);
        return;
    }
    // The sign's codes belong to the page at (832, 256), not the digits' page at (768, 256), so
    // all fields are written here rather than through digit_big_put.
    const auto page = static_cast<int8_t>(tpage_id(0, 0, 832, 256) & 0xFF);
    for (int i = 0; i < 2; ++i) {
        TextEntry& e = text_entries[kClockEntry + i];
        e.x = static_cast<int16_t>(kClockX[i]);
        e.y = kClockYField;
        e.code = kSignCodes[i];
        e.attribute = kClockAttribute;
        e.page = page;
    }
}

// Only codes are rewritten, which keeps an attribute set by round_clock_attribute_set. When
// round_clock_runs() changes its answer, round_clock_draw is what switches the page between digits
// and sign.
void round_clock_update() {
    if (status_hidden) return;
    if (round_clock_runs()) {
        clock_codes_set(round_work.round_clock);
    } else {
        text_entries[kClockEntry].code = kSignCodes[0];
        text_entries[kClockEntry + 1].code = kSignCodes[1];
    }
}

void bonus_clock_draw() { clock_digits_put(creatures_remaining, kBonusYField); }

void bonus_clock_tick() {
    // The test stops the count at 0. A tick from 1 shows 00 and raises both flags in the same
    // call, and further ticks at 0 raise them again.
    if (creatures_remaining > 0) --creatures_remaining;
    clock_codes_set(creatures_remaining);
    if (creatures_remaining == 0) {
        round_work.time_over = 1;
        round_end_display = 1;
    }
}

// The attribute lasts through updates and ticks, but a full draw of the clock puts kClockAttribute
// back.
void round_clock_attribute_set(uint8_t attribute) {
    text_entries[kClockEntry].attribute = attribute;
    text_entries[kClockEntry + 1].attribute = attribute;
}

}  // namespace galvo
