// Blanking, fixed caption groups, flashing rows, digits and score lines.
#include "games/fennimor/program/text_helpers.h"

#include <initializer_list>

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

namespace {

// Draws captions, numbers and scores, blanks rows and flashes colours on the emulated screen.
// Captions are queued as text records on the command ring and appear when it is drained, while
// digits, blanks and colours go into the cells at once. The drawing routines take their input in
// the emulated registers A, HL, DE and C and move HL along as they write, so that calls can follow
// one another across a row. Callers must therefore expect those registers to change.
void queue_prints(std::initializer_list<uint8_t> records) {
    for (uint8_t r : records) z80_queue_command(0, r);
}

// Row 15, column 18: 0x1F2 is 498, or 15 * 32 + 18.
constexpr uint16_t kStageNumberCell = 0xD1F2;

// The stage number of `player_record` at the caption's cell.
void stage_number_at_caption(uint8_t colour) {
    Z80Regs.A = Z80Memory[kPlayerRecord + kRecordStageNumber];
    Z80Regs.HL = kStageNumberCell;
    Z80Regs.C = colour;
    bcd_draw_short();
}

}  // namespace

void z80_hide_sprites() {
    // Sprites take four bytes each, and only byte 2 is cleared; the other three keep their values.
    for (int i = 0; i < kSpriteCount; ++i) Z80Memory[static_cast<uint16_t>(kSpriteTable + 4 * i + 2)] = 0;
}

void z80_clear_rows() {
    Z80Regs.HL = 0xD0A1;
    // A count of 0 returns at once. Each row moves HL by 30 blanked cells and 2 skipped ones,
    // which is the 32 of a full row, so the border columns and the colours stay as they are.
    while (Z80Regs.C != 0) {
        for (int i = 0; i < 30; ++i) {
            Z80Memory[Z80Regs.HL] = 0x20;
            Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 1);
        }
        Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 2);
        --Z80Regs.C;
    }
}

void z80_clear_text_area() {
    Z80Regs.C = 24;
    z80_clear_rows();
}

void z80_clear_top_rows() {
    Z80Regs.C = 11;
    z80_clear_rows();
}

void z80_bonus_texts() {
    const int i = (static_cast<uint8_t>(~Z80Memory[kDipPortB]) >> 1) & 7;
    // The table has seven entries per row, so index 7 would read the first entry of the next row;
    // this setting prints no bonus lines.
    if (i == 7) return;
    for (int row = 0; row < 3; ++row) {
        // The three lines of one setting lie seven bytes apart: index 2 reads offsets 2, 9 and 16.
        z80_queue_command(0, Z80Memory[static_cast<uint16_t>(kRomBonusTextTable + i + 7 * row)]);
    }
}

void z80_deck_picture() { queue_prints({48, 49, 51, 52, 53}); }

void z80_deck_caption() {
    z80_deck_picture();
    const uint8_t bonus = Z80Memory[kBonusStage] & 1;
    z80_queue_command(0, static_cast<uint8_t>(57 + bonus));
    // The digits are written now but the queued records later, so a record that covered this cell
    // would overwrite the number.
    stage_number_at_caption(bonus != 0 ? 0 : 1);
}

void z80_game_over_caption() {
    z80_deck_picture();
    z80_queue_command(0, 27);
}

void z80_lesson_caption() {
    z80_deck_picture();
    z80_queue_command(0, 59);
}

void z80_ready_caption() {
    queue_prints({37, 38});
    // Record 39 or 40, by the low bit of the current player.
    z80_queue_command(0, static_cast<uint8_t>(39 + (Z80Memory[kCurrentPlayer] & 1)));
    queue_prints({41, 42, 43, 45, 46, 47, 56, 57});
    stage_number_at_caption(1);
}

void z80_flash_logo_rows() {
    // Dropping bit 0 of the frame count holds each colour for two frames, so the four colours
    // repeat every eight.
    const uint8_t colour =
        Z80Memory[static_cast<uint16_t>(kRomLogoColours + ((Z80Memory[kFrameCount] >> 1) & 3))];
    for (int i = 0; i < 8; ++i) {
        Z80Memory[static_cast<uint16_t>(0xD70C + i)] = colour;
        Z80Memory[static_cast<uint16_t>(0xD72C + i)] = colour;
    }
}

void z80_flash_points_row() {
    const uint8_t colour =
        Z80Memory[static_cast<uint16_t>(kRomPointsColours + ((Z80Memory[kFrameCount] >> 1) & 3))];
    for (int i = 0; i < 14; ++i) Z80Memory[static_cast<uint16_t>(0xD569 + i)] = colour;
}

void z80_draw_digit() {
    Z80Memory[Z80Regs.HL] = Z80Memory[static_cast<uint16_t>(kRomDigitCodes + (Z80Regs.A & 0x0F))];
    Z80Memory[static_cast<uint16_t>(Z80Regs.HL + kCellAttributeOffset)] = Z80Regs.C;
    Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 1);
}

void z80_draw_bcd() {
    // B keeps the whole byte while A carries one digit at a time, so the caller's B is lost. 0x25
    // draws 2 and then 5; 0x05 draws its leading 0 as well.
    Z80Regs.B = Z80Regs.A;
    Z80Regs.A = static_cast<uint8_t>(Z80Regs.B >> 4);
    z80_draw_digit();
    Z80Regs.A = static_cast<uint8_t>(Z80Regs.B & 0x0F);
    z80_draw_digit();
}

void bcd_draw_short() {
    // 0x07 fills one cell and 0x12 two, so HL moves on by one or two.
    if (Z80Regs.A >= 0x10) {
        z80_draw_bcd();
        return;
    }
    cell_put(Z80Regs.HL, static_cast<uint8_t>(0x30 + (Z80Regs.A & 0x0F)), Z80Regs.C);
    Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 1);
}

void z80_draw_score_digits() {
    Z80Memory[kDigitSeen] = 0;
    Z80Memory[kDigitsLeft] = 6;
    while (Z80Memory[kDigitsLeft] != 0) {
        const uint8_t left = Z80Memory[kDigitsLeft];
        const uint8_t byte = Z80Memory[Z80Regs.DE];
        // Even counts take the high digit of the byte, odd ones the low digit
        // and then step to the next byte.
        const uint8_t digit = (left & 1) == 0 ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 0x0F);
        // Only the first non-zero digit is kept, and from then on zeros are drawn: bytes 00 12 50
        // show two spaces and 1250. Three zero bytes show six spaces.
        if (digit != 0 && Z80Memory[kDigitSeen] == 0) Z80Memory[kDigitSeen] = digit;
        const uint8_t code = Z80Memory[kDigitSeen] != 0 ? static_cast<uint8_t>(0x30 + digit) : 0x20;
        cell_put(Z80Regs.HL, code, Z80Regs.C);
        Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 1);
        // Both digits of the byte are done at an odd count, so DE ends three bytes on.
        if ((left & 1) != 0) Z80Regs.DE = static_cast<uint16_t>(Z80Regs.DE + 1);
        Z80Memory[kDigitsLeft] = static_cast<uint8_t>(left - 1);
    }
}

namespace {

constexpr uint8_t kScoreColour = 7;

void score_line(uint16_t score, uint16_t first_cell, uint16_t last_cell) {
    // A fixed 0 stands behind the six stored digits, so the line shows ten times the stored
    // number: 001250 reads as 12500. With a score of zero it is the only digit visible.
    cell_put(last_cell, 0x30, kScoreColour);
    Z80Regs.DE = score;
    Z80Regs.HL = first_cell;
    Z80Regs.C = kScoreColour;
    z80_draw_score_digits();
}

}  // namespace

void z80_draw_score_p1() { score_line(kScoreP1, 0xD043, 0xD049); }
void z80_draw_score_p2() { score_line(kScoreP2, 0xD059, 0xD05F); }
void z80_draw_top_score() { score_line(kTopScore, 0xD04E, 0xD054); }

}  // namespace fennimor
