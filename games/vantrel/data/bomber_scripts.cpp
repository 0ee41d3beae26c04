#include "games/vantrel/data/bomber_scripts.h"

namespace vantrel {

// A swing to the right and back: down and across, level, up a little and
// back across, so that it ends about where it began its swing.
const uint8_t kBomberScript[] = {12, 8,  97, 24, 6,  9,  49, 48, 6,  10, 33, 72, 8, 11, 1, 96,
                                 8,  11, 32, 96, 8,  10, 64, 97, 6,  9,  64, 73, 6, 8,  32, 49,
                                 12, 8,  1,  25, 0};

// Low across the playfield, with a small rise in the middle.
const uint8_t kBonusCrossing[] = {60, 12, 0, 2, 20, 12, 1, 2, 20, 12, 0xFF, 2, 60, 12, 0, 2, 0};

// Up, over and down.
const uint8_t kBonusBounce[] = {6, 3, 1, 6, 1, 1, 6, 0xFF, 1, 8, 0xFD, 0, 0};

}  // namespace vantrel
