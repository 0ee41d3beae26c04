// The credit display while no game is played: the legal notice, the prompts
// (one common prompt, or one per slot) blinking on a 64-frame count, the
// label and the credit digits.
#include "games/tallowmere/data/start_texts.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {
namespace {

constexpr uint16_t kSecondNotice = 0x0101;
constexpr uint32_t kDigitRow = 25;
constexpr uint16_t kDigitCode = 0xC000;
constexpr uint16_t kDigitAttribute = 1;
constexpr uint8_t kBlinkOn = 31;

// Rectangle records: column, row, columns, rows.
alignas(2) constexpr uint8_t kCommonRect[4] = {5, 21, 38, 4};
alignas(2) constexpr uint8_t kSlotRects[3][4] = {{4, 21, 12, 4}, {18, 21, 12, 4}, {32, 21, 12, 4}};

// The first slot's record also holds the settings that apply to the whole display, which is why
// they are read from here whichever slot is being drawn.
uint8_t slot1(uint16_t f) { return a5_b(static_cast<uint16_t>(kCreditSlot1 + f)); }
uint8_t field(uint32_t record, uint16_t f) { return m68k_read_b(record + f); }

void draw(void (*writer)(), const void* record) {
    M68kRegs.A4 = m68k_address(record);
    writer();
}

void digit_at(int column, uint8_t value) {
    // The text plane is laid out by columns with 4 bytes to a cell, so row 25 lies 100 bytes into
    // its column.
    M68kRegs.A4 = m68k_a5_value() + kTextPlane1 + kColumnBytes * static_cast<uint32_t>(column) + 4 * kDigitRow;
    M68kRegs.D0 = value;
    M68kRegs.D1 = kDigitAttribute;
    credit_digit_put();
}

// Counts 0 to 63 and wraps. Callers clear the prompt for the 31 values 0 to 30 and draw it for the
// 33 values 31 to 63.
uint8_t blink_step(uint32_t record) {
    const uint8_t b = static_cast<uint8_t>((field(record, cr::kBlink) + 1) & 63);
    m68k_write_b(record + cr::kBlink, b);
    return b;
}

}  // namespace

void credit_display() {
    const uint32_t a1 = M68kRegs.A1;
    draw(text_draw, credit_notice_text(a5_rw(kVersionWord) == kSecondNotice ? 1 : 0));
    // The common prompt takes its record from A1, so the caller's value is restored after the
    // notice is drawn, and once more before returning.
    M68kRegs.A1 = a1;
    slot1(cr::kCommonSlot) != 0 ? credit_prompt_common() : credit_prompts_slots();
    M68kRegs.A1 = a1;
}

void credit_counts_draw() {
    // The three flags are merged into one index that picks the label text.
    const int value = slot1(cr::kTwoPlayer) | slot1(cr::kCoinMode) | slot1(cr::kCommonSlot);
    draw(text_draw, credit_label_text(value & 7));
    const int shift = slot1(cr::kCoinMode) != 0 ? 1 : 0;  // coin mode: one column on
    const auto credits = [](int n) { return a5_b(static_cast<uint16_t>(credit_slot(n) + cr::kCredits)); };
    if (slot1(cr::kCommonSlot) != 0) {
        digit_at(26 + shift, credits(0));
    } else if (slot1(cr::kTwoPlayer) != 0) {
        digit_at(12 + shift, credits(0));
        digit_at(40 + shift, credits(1));
    } else {
        digit_at(12 + shift, credits(0));
        digit_at(26 + shift, credits(1));
        digit_at(40 + shift, credits(2));
    }
}

void credit_digit_put() {
    m68k_write_w(M68kRegs.A4, kDigitCode + (M68kRegs.D0 & 15));
    m68k_write_w(M68kRegs.A4 + 2, m68k_low_w(M68kRegs.D1));
}

void credit_prompt_common() {
    if (blink_step(M68kRegs.A1) >= kBlinkOn)
        credit_prompt_choose();
    else
        draw(rect_clear, kCommonRect);
}

// In coin mode 2 credits give prompt 1, 3 give 2 and 5 give 4, while a two-player cabinet stays at
// prompt 3 from 4 credits up.
void credit_prompt_choose() {
    const uint32_t record = M68kRegs.A1;
    const uint8_t c = field(record, cr::kCredits);
    const bool two = field(record, cr::kTwoPlayer) != 0;
    int p;
    if (field(record, cr::kCoinMode) == 0) {
        p = c < 2 ? 1 : (c == 2 || two) ? 3 : 5;
    } else {
        p = c < 2 ? 0 : c == 2 ? 1 : c == 3 ? 2 : (c == 4 || (c > 4 && two)) ? 3 : c == 5 ? 4 : 5;
    }
    // The rectangle is wiped when the choice changes, so that a shorter text leaves nothing of the
    // previous one behind; the cell stores the prompt number times 4.
    if (field(record, cr::kPromptShown) != 4 * p) {
        m68k_write_b(record + cr::kPromptShown, 4 * p);
        draw(rect_clear, kCommonRect);
    }
    draw(words1x2_draw, credit_common_prompt_text(p));
}

void credit_prompts_slots() {
    const bool two = slot1(cr::kTwoPlayer) != 0;
    for (int n = 0; n < 3; ++n) {
        if (n == 2 && two) break;
        // On a two-player cabinet the second slot is drawn in the right-hand rectangle and the
        // middle one is left untouched.
        const int place = (n == 1 && two) ? 2 : n;       // the slot's rectangle
        // Three slots use text tables 0, 1 and 3; two slots use 0 and 2.
        const int table = (n == 1 && two) ? 2 : n == 2 ? 3 : n;
        M68kRegs.A1 = a5_address(credit_slot(n));
        if (blink_step(M68kRegs.A1) >= kBlinkOn) {
            M68kRegs.D0 = table;
            credit_prompt_slot();
        } else {
            draw(rect_clear, kSlotRects[place]);
        }
    }
}

// Expects the slot record in A1 and the table number in D0. One credit gets the middle text only
// in coin mode; otherwise one is already enough for the last text.
void credit_prompt_slot() {
    const uint32_t record = M68kRegs.A1;
    const uint8_t c = field(record, cr::kCredits);
    const int text = c == 0 ? 0 : (c == 1 && field(record, cr::kCoinMode) != 0) ? 1 : 2;
    draw(words2x2_draw, credit_slot_prompt_text(m68k_low_b(M68kRegs.D0), text));
}

}  // namespace tallowmere
