// The port's own texts over the picture (the attract's start prompt and the
// notice lines under the title): text-table entries turned into one 8 x 8
// sprite of the port's font per character, collected during a frame and drawn
// and dropped by build_display. Also the port's text records in Z80 memory,
// which the translated program's text routine prints.
#pragma once
#include <cstdint>

#include "games/fennimor/port/display_records.h"

namespace fennimor {

constexpr int kTextRecords = 512;
extern FenGsSprite text_records[kTextRecords];
extern int text_record_count;  // 0..512

// A text-table entry: x and y as three decimal digits each (low 4 bits of
// every byte), then glyph numbers up to the end mark '@'. A space takes its
// place and draws nothing; '%' and the byte after it set the colour (low 4
// bits) for the rest of the entry. Adds a record for every drawn character
// while fewer than 512 are in use.
void draw_text_entry(int colour, const uint8_t* entry);
inline void draw_text_entry(int colour, const char* entry) {
    draw_text_entry(colour, reinterpret_cast<const uint8_t*>(entry));
}

// The port's text records in Z80 memory: the table at 0x9000 with its eight
// records at 0x9100 (0x80-0x82 the start prompt and the two notice lines,
// record 3 three 0x78 bytes and two blanks), and the same eight again at
// 0x9900 with their table at 0x9800, colours 0, 6, 6, 0, 0, 0, 0, 0.
void text_records_install();

}  // namespace fennimor
