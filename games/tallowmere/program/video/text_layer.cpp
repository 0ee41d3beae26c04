/*
 * Turns texts, numbers and tile numbers into text-layer cells, taking parameters from `M68kRegs`
 * and leaving moved pointers there. Typed text takes two stages: a starter stores the form and
 * script address and creates the task, which later reads both, works out the first cell and hands
 * the typing to `text_form_write`. The other writers put their cells during the call, through
 * `text_cell_put`. Map memory runs down the columns, so a step right adds 128 to the address and a
 * step down adds 4.
 */
#include "games/tallowmere/program/video/text_layer.h"

#include <algorithm>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/video/text_cells.h"

namespace tallowmere {

// Each entry is the top left tile of a 2x2 character; `tile2x2_put` derives the other three. Code
// 0 gives 3400 and so the tiles 3400 and 3401 above 3416 and 3417.
const uint16_t kChar2x2Tiles[kChar2x2Count] = {
    3400, 3402, 3404, 3406, 3432, 3434, 3436, 3438, 3456, 3458, 3460, 3462, 3464, 3466, 3468, 3470, 3488,
    3492, 3494, 3496, 3498, 3500, 3502, 3520, 3522, 3524, 4238, 4462, 3528, 3490, 3566, 3526, 4302, 4270,
};

namespace {

constexpr uint16_t kTileBase = 0xC000;
constexpr uint16_t kSmallFont = 0xC080;
// This is 16 above the tile base, one past the highest value a nibble can add, so no digit of
// `bcd8_put` shares its code.
constexpr uint16_t kBlankDigit = 0xC010;

// After each typed character: the script's delay in frames. A delay of 0
// would sleep until another task wakes the typewriter, which none does: it
// types one character a frame instead.
void typewriter_sleep() {
    // D6 holds the delay that `typewriter_task` read from the script. It is read again at each
    // character, so whatever changes D6 during the typing changes the speed.
    m68k_set_low_w(M68kRegs.D0, m68k_low_w(M68kRegs.D6) == 0 ? 1 : m68k_low_w(M68kRegs.D6));
    task_sleep();
}

// The form the last starter asked for: the task starts later, on its own
// thread, and finds it here.
TextForm g_typewriter_form{kTextPlane1, false, 1, 1, 0, false};

// The form, the script address and the cleared done flag must be in place before `task_create`,
// because the task takes its input from there and not from the starter's registers. There is one
// form and one script cell, so a second start before the first task has read them replaces both.
void typewriter_start(const TextForm& form) {
    g_typewriter_form = form;
    const uint32_t a0 = M68kRegs.A0;
    a5_wl(kTypewriterScript, M68kRegs.A4);
    a5_ww(kTypewriterDone, 0);
    m68k_set_low_w(M68kRegs.D0, kTypewriterSlot);
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(&typewriter_task));
    task_create();
    M68kRegs.A0 = a0;
    // Set again after `task_create`, so the starters leave the slot number in D0 whatever that
    // call does to it.
    m68k_set_low_w(M68kRegs.D0, kTypewriterSlot);
}

void cell_put_advance(uint32_t* at, uint16_t code, uint16_t attribute) {
    text_cell_put(*at, code, attribute);
    *at += kColumnBytes;
}

// Expects a value below 100. A tens digit of 0 becomes character 32, so 7 is written as 0xC0A0,
// 0xC087 and 40 as 0xC084, 0xC080. A1 ends two columns further right.
void two_digits(uint32_t value, uint16_t attribute) {
    const uint32_t tens = value / 10, ones = value % 10;
    cell_put_advance(&M68kRegs.A1, static_cast<uint16_t>(kSmallFont + (tens == 0 ? 32 : tens)), attribute);
    cell_put_advance(&M68kRegs.A1, static_cast<uint16_t>(kSmallFont + ones), attribute);
}

// Columns x 3 cells from tile `tile` at A1: down a column +16, the next
// column one tile on; the last cell written takes `last`.
void block_put(int32_t columns, uint16_t tile, uint16_t attribute, uint16_t last) {
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < 3; ++r) {
            // The last cell is the bottom right one. With four columns and tile 0x100 it is c = 3,
            // r = 2: code 0xC123 at A1 + 392. A1 itself does not move.
            const bool is_last = c == columns - 1 && r == 2;
            text_cell_put(M68kRegs.A1 + kColumnBytes * c + 4 * r, static_cast<uint16_t>(kTileBase + tile + c + 16 * r),
                          is_last ? last : attribute);
        }
}

}  // namespace

void typewriter_task() {
    // A local copy, so a starter called while this task sleeps cannot change the form in the
    // middle of a text.
    const TextForm form = g_typewriter_form;
    m68k_load_a5();
    M68kRegs.A4 = a5_rl(kTypewriterScript);
    // The script begins with six bytes: column, row, attribute word and delay word. The text
    // follows at +6, where A4 must point before the writing starts.
    const uint8_t column = m68k_read_b(M68kRegs.A4), row = m68k_read_b(M68kRegs.A4 + 1);
    m68k_set_low_w(M68kRegs.D2, m68k_read_w(M68kRegs.A4 + 2));
    m68k_set_low_w(M68kRegs.D6, m68k_read_w(M68kRegs.A4 + 4));
    M68kRegs.A4 += 6;
    // Column 5, row 3 lies 5 * 128 + 3 * 4 = 652 bytes into the plane.
    M68kRegs.A1 = image_address(kA5Bias + form.plane) + kColumnBytes * column + 4u * row;
    m68k_set_low_w(M68kRegs.D4, form.d4);
    text_form_write(form, m68k_low_w(M68kRegs.D2), typewriter_sleep);
    a5_ww(kTypewriterDone, 1);
    task_exit();
}

void type_text_1x1() { typewriter_start({kTextPlane1, false, 1, 1, 0, false}); }
void type_text_1x1_hi() { typewriter_start({kTextPlane1, false, 1, 1, 128, false}); }
void type_text_1x1_b() { typewriter_start({kTextPlane0, false, 1, 1, 0, false}); }
void type_words_1x1() { typewriter_start({kTextPlane1, true, 1, 1, 0, false}); }
void type_words_1x1_b() { typewriter_start({kTextPlane0, true, 1, 1, 0, false}); }
void type_words_2x2() { typewriter_start({kTextPlane1, true, 2, 2, 0, false}); }
void type_words_2x2_hi() { typewriter_start({kTextPlane1, true, 2, 2, 128, false}); }
void type_words_2x2_erase() { typewriter_start({kTextPlane1, true, 2, 2, 0, true}); }

// Knows just the end mark 64: 47 is written as an ordinary character here, not taken as a new
// line. A4 ends one byte behind the mark and A1 behind the last cell, so a text without the mark
// reads on through memory.
void text_put() {
    for (;;) {
        const uint8_t c = m68k_read_b(M68kRegs.A4);
        M68kRegs.A4 += 1;
        if (c == 64) return;
        cell_put_advance(&M68kRegs.A1, static_cast<uint16_t>(kSmallFont + c), 0);
    }
}

// Keeps the last two digits of larger values: 123 shows as 23.
void number2_put() { two_digits(m68k_low_w(M68kRegs.D0) % 100, 4); }

void number2_put_capped() {
    // The comparison is unsigned, so a word such as 0xFFFF also becomes 99. The capped value goes
    // back to D0, where the caller finds it.
    m68k_set_low_w(M68kRegs.D0, std::min<uint32_t>(m68k_low_w(M68kRegs.D0), 99));
    two_digits(m68k_low_w(M68kRegs.D0), 0);
}

void number2_put_5() {
    const uint32_t value = m68k_low_w(M68kRegs.D0) % 100;
    const uint32_t tens = value / 10, ones = value % 10;
    // These digits sit at their ASCII codes over the tile base, unlike those of `two_digits`: 7
    // gives 0xC020, 0xC037. A4 is the pointer that advances.
    cell_put_advance(&M68kRegs.A4, static_cast<uint16_t>(kTileBase + (value >= 10 ? '0' + tens : ' ')), 5);
    cell_put_advance(&M68kRegs.A4, static_cast<uint16_t>(kTileBase + '0' + ones), 5);
}

// Goes from the highest nibble down and blanks leading zeros. The flag byte in the object latches
// at the first nonzero digit, so later zeros show: 0x00000120 gives five blanks, then 1, 2, 0. The
// lowest digit is shown in any case, so 0 gives seven blanks and a 0 and leaves the flag at 0.
void bcd8_put() {
    const uint32_t value = static_cast<uint32_t>(M68kRegs.D0);
    const uint16_t attribute = m68k_low_w(M68kRegs.D1);
    const uint32_t flag = M68kRegs.A0 + 76;
    m68k_write_b(flag, 0);
    for (int32_t i = 7; i >= 0; --i) {
        const uint32_t digit = (value >> (4 * i)) & 15;
        if (digit != 0) m68k_write_b(flag, 1);
        const bool shown = i == 0 || m68k_read_b(flag) != 0;
        cell_put_advance(&M68kRegs.A1, static_cast<uint16_t>(shown ? kTileBase + digit : kBlankDigit), attribute);
    }
}

void char2x2_code() {
    const uint32_t code = m68k_low_w(M68kRegs.D0);
    // A code past the table (a damaged name) shows the blank's tile.
    m68k_set_low_w(M68kRegs.D0, code < static_cast<uint32_t>(kChar2x2Count) ? kChar2x2Tiles[code] : 612);
}

// The tile below is 16 further on and the one to the right 1 further on, matching the layout
// `block_put` uses. A4 is left unchanged.
void tile2x2_put() {
    const uint16_t t = static_cast<uint16_t>(kTileBase + m68k_low_w(M68kRegs.D0)), a = m68k_low_w(M68kRegs.D2);
    const uint32_t at = M68kRegs.A4;
    text_cell_put(at, t, a);
    text_cell_put(at + 4, static_cast<uint16_t>(t + 16), a);
    text_cell_put(at + kColumnBytes, static_cast<uint16_t>(t + 1), a);
    text_cell_put(at + kColumnBytes + 4, static_cast<uint16_t>(t + 17), a);
}

void char2x2_put() {
    // A position is two columns wide, 256 bytes, so position 3 starts at A4 + 768. The sum stays
    // in A4, so a caller that counts positions from the row start must reload A4 before the next
    // character.
    M68kRegs.A4 += 256u * m68k_low_w(M68kRegs.D1);
    char2x2_code();
    tile2x2_put();
}

void block3x4_put() { block_put(4, m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D4)); }

void block3x2_put() { block_put(2, m68k_low_w(M68kRegs.D0), 19, 27); }

}  // namespace tallowmere
