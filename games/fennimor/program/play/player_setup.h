// The hero's start, the clearing of the pirate records, the move step along
// the move table and the test of the deck cells around an actor.
//
//   z80_player_setup     0x25F7  the hero at (X 0x88, Y 0x78), in play, facing -Y
//   z80_clear_pirates    0x26C1  the nine pirate records free, their sprites hidden
//   z80_move_step        0x2873  IX record, IY sprite: one step of move +1 (0-7),
//                                or one frame of the pause +8
//   z80_deck_neighbours  0x2934  IX record, IY sprite: +10/+11 the sprite's
//                                offsets, +6 the cell, +4 the blocked neighbours
//
// The neighbour bits: 0 cell + 1, 1 cell - 16, 2 cell - 1, 3 cell + 16 (the
// four directions), 4 cell - 15, 5 cell - 17, 6 cell + 15, 7 cell + 17.
#pragma once

namespace fennimor {

void z80_player_setup();
void z80_clear_pirates();
void z80_move_step();
void z80_deck_neighbours();

// A hero who finds himself on a taken cell is moved off it, cell by cell; this
// many moves at most, then the cell's four direction bits are what he keeps
// (a deck taken all round would otherwise move him for ever).
constexpr int kStandOffMoves = 16;

}  // namespace fennimor
