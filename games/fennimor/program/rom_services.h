// The services the arcade program keeps on its restart vectors, the text
// records that display commands 0 and 1 print and erase, and the port's
// replacement records.
//
//   z80_add_hl_a     RST 0x18  HL = HL + A
//   z80_table_byte   RST 0x20  A = byte A of the table at HL
//   z80_table_word   RST 0x28  DE = word A of the table at HL, HL behind it
//   z80_queue_command RST 0x38 (command_ring.h)
// RST 0x30, the jump through the table that follows it, is a switch on A in
// each calling routine; an index beyond the table runs nothing.
#pragma once
#include <cstdint>

namespace fennimor {

void z80_add_hl_a();
void z80_table_byte();
void z80_table_word();

// A text record: video address (2 bytes, low first), attribute, then the tile
// codes up to the end mark 0x40. The printer (Z80 0x1961) writes the codes into
// consecutive cells with the attribute; the eraser (0x1976) writes spaces over
// as many cells with the same attribute. HL = the record. A record whose end
// mark is missing (a damaged program image) stops after one screen of cells.
void z80_print_record();
void z80_erase_record();
constexpr int kTextRecordMaxCodes = 1024;

// Display command 0: print text record `record`; 1: erase it. Record 3 (the
// credit line) is left alone. The port's records stand in for three: 63 (the
// coin prompt) becomes 0x80 in both commands, 30 and 23 (the notice lines)
// become 0x81 and 0x82 when printed only. Numbers the program has no record
// for (79-127, and the port's 0x83 and on) are ignored: their table words are
// not record addresses, and printing them would write over any memory.
void z80_text_command(uint8_t record);
void z80_erase_text_command(uint8_t record);

// The address of a record (0-78 in ROM, 0x80-0x82 the port's), or -1 when the
// number names none.
int z80_text_record_address(uint8_t record);

// Fills the port's table at 0x9000 (128 address words, word i = 0x9100 + 32 i)
// and its records 0x80-0x82 at 0x9100; done once at start.
void port_text_records_install();

}  // namespace fennimor
