// The text draw: text entry Y of our table in ROM bank 00 written into work
// RAM bank $7F, where the caller's next upload (a VRAM block, the map
// buffer's transfer) takes it to the screen.
//
// The table at kTextEntryTable holds a word per entry (kTextEntries of them):
// the ROM bank 00 address of the entry's record, 0 for an entry that draws
// nothing. A record is a flags byte (kTextBytes: each character is one byte
// instead of a word), a tile base word, then strings: a 16-bit address in
// bank $7F, the character bytes ended by 0; the address 0xFFFF ends the
// record. Character c becomes base + c (its low byte in byte form).
//
// Entry 0 also copies the 8 KB font (ROM bank kTextFontBank from
// kTextFontAt) to $7F:0000 before its strings. X is not read: the callers
// leave in it what the block upload before them left. An entry past the
// table draws nothing; a character that would fall past bank $7F's end is not
// written (nor any after it in that string); a record without its end stops
// at the bank's end (no byte past $00:FFFF is read).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kTextEntryTable = 0x8C00;  // ROM bank 00
constexpr uint32_t kTextEntries = 320;
constexpr uint8_t kTextBytes = 0x02;
constexpr uint8_t kTextFontBank = 0x05;
constexpr uint32_t kTextFontAt = 0x8000, kTextFontBytes = 0x2000;
constexpr uint16_t kTextRecordEnd = 0xFFFF;

// X = not read, Y = text entry; D and P kept.
void xr_text_draw();

}  // namespace morevant
