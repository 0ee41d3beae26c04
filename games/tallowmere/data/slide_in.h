// Our line-scroll table of the screens that slide in on layer 2 (the class
// select and the attract's stories): 1024 16-bit line offsets, which their
// set-up copies to layer 2's line-scroll table. The renderer reads 256 of
// them from word 16 + the slide-in offset (0 to 176 in steps of 4): word k
// below 192 moves its line (192 - k) x 4 pixels to the right, the words from
// 192 on leave their lines in place. So at offset 0 each line lies the
// further right the higher it is on the screen (the top line 704 pixels, off
// the picture), every frame brings every line 16 pixels nearer its place and
// at 176 the picture stands whole: it sweeps in from the right, its bottom
// first, in 44 frames.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int32_t kSlideInTableWords = 1024;
constexpr int32_t kSlideInSettledWord = 192;  // the first word of offset 0
constexpr int32_t kSlideInStep = 4;           // pixels a word

const uint16_t* slide_in_line_table();

}  // namespace tallowmere
