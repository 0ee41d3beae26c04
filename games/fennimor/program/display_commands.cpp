// The display commands and the dispatch of the ring's entries.
#include "games/fennimor/program/display_commands.h"

#include <initializer_list>

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/panel.h"
#include "games/fennimor/program/play_turns.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/rom_services.h"
#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/program/z80_arith.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

// Draws what the display commands ask for, putting tile codes and attributes into screen cells.
// z80_run_command is the way in: it picks a routine by code and hands on the argument where the
// routine takes one. Routines that print through the Z80 text and digit code pass values in
// Z80Regs, so the order of register loads and calls matters. The high-score commands also queue
// text commands, which run only after the score rows are drawn.
void z80_draw_block(uint8_t position, uint8_t tile, uint8_t attribute) {
    const uint16_t row = Z80Memory.read16(static_cast<uint16_t>(kRomBlockRows + 2 * (position >> 4)));
    // Only the low byte takes the column offset, with no carry into the high byte: a row cell of
    // 0xD0F8 with column 5 gives 0xD002, not 0xD102.
    const uint16_t cell =
        static_cast<uint16_t>((row & 0xFF00) | ((row + 2 * (position & 0x0F)) & 0xFF));
    cell_put(cell, tile, attribute);
    cell_put(static_cast<uint16_t>(cell + 1), static_cast<uint8_t>(tile + 1), attribute);
    // The lower tiles lie 16 codes on: tile 0xEE draws 0xEE and 0xEF over 0xFE and 0xFF.
    cell_put(static_cast<uint16_t>(cell + 0x20), static_cast<uint8_t>(tile + 16), attribute);
    cell_put(static_cast<uint16_t>(cell + 0x21), static_cast<uint8_t>(tile + 17), attribute);
}

// Both counters live in Z80Memory and the loop runs on them. The row number restarts at 0 on each
// call, so command 22 begins with the first row colour again. Zero rows draw nothing.
void z80_draw_score_rows(int first_entry, int rows, uint16_t first_cell) {
    Z80Memory[kScoreRowCounter] = static_cast<uint8_t>(rows);
    Z80Memory[kScoreRowNumber] = 0;
    uint16_t entry = static_cast<uint16_t>(kHighScoreTable + kHighScoreEntryBytes * first_entry);
    uint16_t row_cell = first_cell;
    while (Z80Memory[kScoreRowCounter] != 0) {
        const uint8_t colour =
            Z80Memory[static_cast<uint16_t>(kRomScoreRowColours + Z80Memory[kScoreRowNumber])];
        Z80Regs.DE = entry;
        Z80Regs.HL = row_cell;
        Z80Regs.C = colour;
        z80_draw_score_digits();
        cell_put(Z80Regs.HL, 0x30, colour);
        // z80_draw_score_digits has left HL at the cell of the closing 0x30; the name starts two
        // cells past it.
        uint16_t name_cell = static_cast<uint16_t>(Z80Regs.HL + 2);
        for (int i = 0; i < 10; ++i) {
            const uint8_t code = Z80Memory[static_cast<uint16_t>(entry + 3 + i)];
            cell_put(name_cell, code, code >= 0x5B ? 1 : colour);
            name_cell = static_cast<uint16_t>(name_cell + 1);
        }
        entry = static_cast<uint16_t>(entry + kHighScoreEntryBytes);
        row_cell = static_cast<uint16_t>(row_cell + 0x40);
        ++Z80Memory[kScoreRowNumber];
        --Z80Memory[kScoreRowCounter];
    }
}

void z80_blank_columns() {
    for (int row = 0; row < 32; ++row) {
        for (int col = 0; col < 28; ++col) {
            cell_put(static_cast<uint16_t>(0xD002 + kCellsPerRow * row + col), 0x20, 0);
        }
    }
}

void z80_attract_picture() {
    for (int row = 0; row < kRomPictureRows; ++row) {
        for (int col = 0; col < kRomPictureColumns; ++col) {
            // Codes and colours are two tables in the same order, row after row: with 28 columns,
            // row 2, column 5 is byte 61 of each.
            const int i = kRomPictureColumns * row + col;
            cell_put(static_cast<uint16_t>(0xD0C2 + kCellsPerRow * row + col),
                     Z80Memory[static_cast<uint16_t>(kRomPictureCodes + i)],
                     Z80Memory[static_cast<uint16_t>(kRomPictureColours + i)]);
        }
    }
}

namespace {

// One bonus line and its value over the first digit of the line's number
// (ten characters in); the setting is a plain count, shown in decimal.
void bonus_line(uint16_t record, uint8_t value) {
    Z80Regs.HL = record;
    const uint16_t cell = Z80Memory.read16(record);
    z80_print_record();
    Z80Regs.A = value;
    Z80Regs.flag_h = 0;
    Z80Regs.flag_c = 0;
    // z80_daa works from the flags of an addition, so 0 is added first; a value of 12 (0x0C)
    // becomes 0x12.
    z80_add_a_n(0);
    z80_daa();
    // HL held the record for the print and is set to the number's cell only now; byte 2 of the
    // record gives the number the text's colour.
    Z80Regs.HL = static_cast<uint16_t>(cell + 10);
    Z80Regs.C = Z80Memory[static_cast<uint16_t>(record + 2)];
    bcd_draw_short();
}

}  // namespace

void z80_bonus_settings() {
    // With no first bonus the repeat line is left out too.
    if (Z80Memory[kBonusFirst] == 0) return;
    bonus_line(kRomBonusFirstText, Z80Memory[kBonusFirst]);
    bonus_line(kRomBonusRepeatText, Z80Memory[kBonusRepeat]);
}

void z80_high_scores_top() {
    // These only enter the ring here; a text that finds it full is dropped, while the rows below
    // are drawn regardless.
    for (uint8_t r : {6, 16, 19, 67}) z80_queue_command(0, r);
    z80_draw_score_rows(0, 3, 0xD249);
}

void z80_high_scores_rest() {
    for (uint8_t r : {0x1F, 0x20, 0x21, 0x22, 0x3C, 0x3D, 0x3E, 0x04}) z80_queue_command(0, r);
    z80_draw_score_rows(3, 7, 0xD149);
}

void z80_run_command(uint8_t code, uint8_t argument) {
    switch (code) {
        case 0: z80_text_command(argument); break;
        case 1: z80_erase_text_command(argument); break;
        case 2:
            if ((Z80Memory[kCurrentPlayer] & 1) != 0) {
                z80_draw_score_p2();
            } else {
                z80_draw_score_p1();
            }
            break;
        case 3: z80_draw_top_score(); break;
        case 4: z80_high_scores_top(); break;
        case 5:
        case 6: break;
        case 7: z80_blank_columns(); break;
        case 8: z80_add_score(argument); break;
        case 9: lives_draw(); break;
        case 10:
        case 11: z80_clear_text_area(); break;
        case 12: z80_attract_picture(); break;
        case 13: z80_bonus_settings(); break;
        case 14: z80_hide_sprites(); break;
        // The low two bits of the column choose one of four tiles, so position 0x25 takes entry 1
        // and the pattern repeats every four columns.
        case 15: z80_draw_block(argument, Z80Memory[static_cast<uint16_t>(kRomBlockTiles + (argument & 3))], 0x14); break;
        case 16: z80_draw_block(argument, 0xB0, Z80Memory[kBlockAttribute]); break;
        case 17: z80_draw_block(argument, 0xD0, Z80Memory[kBlockAttribute]); break;
        case 18: z80_draw_block(argument, 0xA8, 0x16); break;
        case 19: z80_draw_block(argument, 0xD2, 0x12); break;
        case 20: z80_draw_block(argument, 0xEE, 0x1E); break;
        case 21: z80_draw_block(argument, 0xD9, 0x0F); break;
        case 22: z80_high_scores_rest(); break;
        default: break;  // no command of that code
    }
}

}  // namespace fennimor
