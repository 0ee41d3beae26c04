// Our own texts of the coin, start, join and class-select screens, in the
// text writers' record form (column byte, row byte, attribute word, then the
// text): byte texts end with 64 (0xFF and a count write blanks), word texts
// are 16-bit tile words ending with 0x4040. Each accessor holds its index to
// the table's range.
#pragma once
#include <cstdint>

namespace tallowmere {

// The credit display's legal-notice line: 0 the first text, 1 the second.
const uint8_t* credit_notice_text(int which);
// The credit label by (two-player | coin mode | common slot) of slot 1, 0-7.
const uint8_t* credit_label_text(int value);
// The common prompts 0-5 (1x2 word texts).
const uint8_t* credit_common_prompt_text(int prompt);
// A slot's three prompts (2x2 word texts): table 0-3 = slot 1, slot 2, slot 2
// at the third position (two-player cabinet), slot 3; text 0-2.
const uint8_t* credit_slot_prompt_text(int table, int text);
// A waiting player's lines (word texts): 0 insert coin, 1 press start, 2 the
// joined text, 3 continue, 4 the drop-out line, 5 its blank; player 0-2.
const uint8_t* join_text(int player, int which);
// The class-select screen's texts: 0 the heading, 1-5 the five class names.
const uint8_t* class_select_text(int which);

}  // namespace tallowmere
