// The two pattern banks of the ground objects, our own looks in the game's
// layout. A pattern is 8 bytes: the codes of the lower-left, upper-left,
// lower-right and upper-right cells, then their colours in the same order.
// Bank 1 (the looks in place) holds patterns -12..-1 (pattern -1 first) in its
// first 96 bytes and patterns 0..43 after them; bank 2 (the looks once taken
// or broken) holds -12..-1 and then 0..7 in the same way.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kGroundPatternBytes = 8;
constexpr int kGroundNegativePatterns = 12;
constexpr int kGroundBank1Patterns = 44;  // patterns 0..43
constexpr int kGroundBank2Patterns = 8;   // patterns 0..7

// The banks' first bytes.
extern const uint8_t* const ground_bank1;
extern const uint8_t* const ground_bank2;

}  // namespace pellam
