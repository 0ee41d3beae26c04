// The word-text records the name entry and the table display show (our own
// texts in the writers' record form: column, row, attribute, tile words,
// 0x4040).
#pragma once
#include <cstdint>

namespace tallowmere {

// The per-player prompt: entries 0-2.
const uint8_t* hiscore_prompt_text(int entry);
// The entry indicator of a player, from the first (0) or second (1) table.
const uint8_t* hiscore_indicator_text(int player, int table);
// The text of a place 0-6 (any other place: the last).
const uint8_t* hiscore_place_text(int place);
// The table screen's two headings (0 the 2x2 one, 1 the 1x1 one).
const uint8_t* hiscore_title_text(int which);

}  // namespace tallowmere
