// The roamer (record 0xE1C0, sprite 0xEEE8): it comes out from time to time
// near a corner of the deck, flashes for 120 frames, then roams with two
// preferred directions, one on each axis, turned inward at the deck's edges.
//
//   roamer_spawn             0x3F58  a new roamer near a corner (every 128 frames)
//   roamer_step              0x3FF1  the roamer's step of a play frame
//   roamer_choose_direction  0x408B  its direction at a new cell
//   roamer_edge_rows         0x4185  (first the columns) at row 0 or 11 the
//   roamer_edge_columns      0x41A4  preferred direction on that axis points in
//   roamer_set_first         0x41C0  +2 = C
//   roamer_direction_blocked 0x4166  A = direction -> B = A AND 3, A = its bit
//                                    AND +4 (Z when open)
//   roamer_swap_preferred    0x4131
//   roamer_take_second       0x414A
//   roamer_move              0x41C4  by the roamer speed (0.8125 pixels a frame), then its pose
//   roamer_carried_pose      0x41FF  being carried off: the knock-out flight, then
//   roamer_pose_pairs        0x4202  the pose pairs of ROM 0x4215
//   roamer_pose              0x421D
//
// Fields: +0 state (0 none, 0xFE appearing, 0xFF roaming, else carried off),
// +1 direction, +2 and +3 the preferred directions, +4 blocked bits, +5 the
// last test of +2 (0 open), +6 cell (the appearance timer while appearing),
// +9 open count, +13/+14 fractions, +15 0x80 (the roamer, for the hit tests).
#pragma once

namespace fennimor {

void roamer_spawn();
void roamer_step();
void roamer_choose_direction();
void roamer_edge_rows();
void roamer_edge_columns();
void roamer_set_first();
void roamer_direction_blocked();
void roamer_swap_preferred();
void roamer_take_second();
void roamer_move();
void roamer_carried_pose();
void roamer_pose_pairs();
void roamer_pose();

// The spawn's search: 16 cells from a corner at most, then the next corner;
// after this many corners without a free cell no roamer comes this time.
constexpr int kRoamerSpawnStarts = 5;
constexpr int kRoamerSpawnCells = 16;

}  // namespace fennimor
