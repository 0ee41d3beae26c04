// The craft shots: two slots per player (shots_p1, shots_p2). tr_craft_fire
// fills a slot; the shots fly straight along X, end after 96 pixels of travel
// or when they leave the view, and return their slot to the craft's count of
// free shots (+40). A shot that hits something is sent to action 2 with
// state 2 by the shot hits and ends like a shot at the end of its range.
#pragma once
#include <cstdint>

namespace pellam {

// The shot motion table: a signed 24-bit X step (1/256 pixel) per heading
// 0..3 (heading 1 six pixels a frame towards larger X, heading 3 towards
// smaller X, 0 and 2 still).
constexpr int kShotHeadings = 4;
extern const uint8_t shot_motion[kShotHeadings * 3];
// The flight script (two frames, two calls each, looping) and, 7 bytes on,
// the end script of the same shape.
extern const uint8_t shot_scripts[14];
// Travel range: a shot ends when its X lies outside launch X - 96 .. + 95.
constexpr int kShotRangeBack = -96, kShotRangeAhead = 95;

// Player 1's two slots with y = craft_p1, then player 2's with y = craft_p2.
void tr_shots_frame();
// One slot (x), its craft in y: the action of +1 while +0 is non-zero.
void tr_shot_update();
// Action 1: the flight.
void tr_shot_fly();
// Ends a shot whose view-relative X (low byte) is 240 or more.
void tr_shot_view_check();

}  // namespace pellam
