// The test card's text items. The test programs are linked with the text
// tables' lookups wrapped (games/mira2/CMakeLists.txt): the heading is listed
// in the position table as the gauges are, and the caption's second break
// of its double line break is a hidden cell, as if both tables named them.
#pragma once
#include <cstdint>

namespace mira2 {

// A heading listed in the position table, a line of two lines, a 16-bit
// caption with a double line break that planes 0 and 1 print one line
// tighter, and a typed item.
extern const uint8_t* const item_card_heading;
extern const uint8_t* const item_card_lines;
extern const uint16_t* const item_card_caption;
extern const uint8_t* const item_card_typed;

}  // namespace mira2
