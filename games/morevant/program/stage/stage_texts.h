// The stage's list of text strings, drawn into the text map (the map buffer
// at $7F:9000) as the stage's title is drawn.
//
// The list of stage s is at ROM 00 address word(kStageTextLists + 2 s) (0:
// the stage has none). A list is a run of strings, each a 16-bit byte offset
// into the map buffer (64 bytes a row) and its character bytes ended by 0;
// the offset 0xFFFF ends the list. Character c becomes the map word
// kStageTextTileBase + c, the text printer's font (../tasks/text_printer.h).
// After a list with at least one string, $0323 += 1 (the buffer's transfer).
//
// A word that would fall past the buffer is not written (nor any after it in
// that string); a list without its end stops once it has read a bank's 64 KB.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kStageTextLists = 0xD900;  // ROM bank 00: a word per stage
constexpr uint32_t kStageTextListEnd = 0xFFFF;

void xr_draw_stage_texts();

}  // namespace morevant
