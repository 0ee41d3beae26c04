// The giant bomber's tables (ours): the sixteen sprites' looks, the two speed
// lists, the explosion chain, the score pictures and the final message.
#pragma once
#include <cstdint>

namespace vantrel {

// Code and attribute high bits (5-7) of each of the sixteen entries.
struct GiantLook {
    uint8_t code;
    uint8_t high;
};
extern const GiantLook kGiantLooks[16];

// (frames, speed) pairs ending at a 0 frame count; the speed byte moves
// (byte & 252) x 4 / 256 lines a frame, down when bit 0 is set. List 0
// comes down from above the top edge (reference y 256), list 1 up from below
// the bottom edge (y 384); each then bobs about y 96 for a minute and leaves
// over the top, ending where the other list begins.
extern const uint8_t* const kGiantSpeedLists[2];

// Bursts of explosions: a count n and a delay, then n (dy, dx) offsets from
// the reference point; 0 ends the table.
extern const uint8_t kGiantExplosion[];

// The score picture's six sprites, by stage_index bits 3-4 (20000 to 50000):
// code, attribute and x offset from the reference point, at its y.
struct GiantScoreSprite {
    uint8_t code;
    uint8_t attr;
    int8_t dx;
};
extern const GiantScoreSprite kGiantScoreLooks[4][6];

// The final message, by display layout (the cropped layout's is 3 cells
// lower): the colour rectangles (text_block_list records), two columns of 18
// border cells, two runs of 4, the title and its two lines (text blocks), and
// the block cleared at the end (28 cells across, `block_height` down).
struct FinalMessage {
    const uint8_t* colours;
    uint16_t column_a;
    uint16_t column_b;
    uint16_t run_a;
    uint16_t run_b;
    const uint8_t* title;
    const uint8_t* line1;
    const uint8_t* line2;
    uint16_t block;
    uint8_t block_height;
};
extern const FinalMessage kFinalMessages[2];

}  // namespace vantrel
