#include "games/galvo/engine/screens/screen_data.h"

#include "games/galvo/engine/screens/between_fights.h"

namespace galvo {

// Row c: the quote ids of character c (our own numbering, 8 c up); the
// mirror match of character 5 gives ids 0x5d and 0x5e as in every row.
const uint8_t kWinQuotes[12][8] = {
    {0, 1, 2, 3, 4, 5, 6, 7},         {8, 9, 10, 11, 12, 13, 14, 15},   {16, 17, 18, 19, 20, 21, 22, 23},
    {24, 25, 26, 27, 28, 29, 30, 31}, {32, 33, 34, 35, 36, 37, 38, 39}, {40, 41, 0x5d, 0x5e, 44, 45, 46, 47},
    {48, 49, 50, 51, 52, 53, 54, 55}, {56, 57, 58, 59, 60, 61, 62, 63}, {64, 65, 66, 67, 68, 69, 70, 71},
    {72, 73, 74, 75, 76, 77, 78, 79}, {80, 81, 82, 83, 84, 85, 86, 87}, {88, 89, 90, 91, 92, 93, 94, 95},
};

// Texts 8 c up; the last four of every row are never chosen (bit 7), and
// character 11's row has none that can be.
const uint8_t kContinueTexts[12][16] = {
#define ROW(c)                                                                                                     \
    {8 * c, 8 * c + 1, 8 * c + 2, 8 * c + 3, 8 * c + 4, 8 * c + 5, 8 * c + 6, 8 * c + 7, 8 * c + 8, 8 * c + 9,     \
     8 * c + 10, 8 * c + 11, 0x80 | 12, 0x80 | 13, 0x80 | 14, 0x80 | 15}
    ROW(0), ROW(1), ROW(2), ROW(3), ROW(4), ROW(5), ROW(6), ROW(7), ROW(8), ROW(9), ROW(10),
#undef ROW
    {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F},
};

}  // namespace galvo
