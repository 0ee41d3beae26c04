// The large enemies' animation scripts, our own: the entry, the looks by
// facing and hit points, the explosion, the score displays and the display
// of one that leaves the view. Every frame is a 2 x 2 sprite: four sprite
// codes (lower left, upper left, lower right, upper right) and a delay; a
// delay with bit 7 set is followed by a back distance to the frame the
// script loops to. The colours are the program's (program/large_enemies.cpp).
#pragma once
#include <cstdint>

namespace pellam::looks {

// The entry: two frames in turn.
extern const uint8_t* const kLargeEntry;
// The looks by facing (0: towards smaller X, 1: towards larger X, drawn
// mirrored) and hit points 0..7: below 7 a short flash, then the look of the
// damage held.
constexpr int kLargeLooks = 8;
extern const uint8_t* const kLargeLook[2][kLargeLooks];
// The explosion: three bursts, the last held.
extern const uint8_t* const kLargeExplosion;
// The score displays, 3 x kind + column (the score of that kind and column).
constexpr int kLargeScoreDisplays = 12;
extern const uint8_t* const kLargeScore[kLargeScoreDisplays];
// Leaving the view.
extern const uint8_t* const kLargeLeaveView;

}  // namespace pellam::looks
