// The translated program's entry points. On the board a reset routine fell
// into a main loop that drained the command ring, and the vertical-blank
// interrupt did each frame's work; the port calls both from its frame loop:
// `z80_vblank_work` once a frame, then `z80_command_drain` (command_ring.h).
// `z80_reset` runs at every restart of the game.
//
// game_mode (0xE005) and game_substate (0xE006) are the game's state machine:
// 0 power-on, 1 attract, 2 the port's game start, 3 play (steps 0-20).
#pragma once
#include <cstdint>

namespace fennimor {

// Z80 0x004D as adapted: stack, work RAM, video memory, the command ring,
// sprites, the DIP switches decoded into coinage, lives and bonus cells, and
// the random numbers seeded (random_seed, play/stage_params.h).
void z80_reset();

// Z80 0x0252 as adapted: music step, frame count, picture flip, coins, inputs
// and their histories, autofire, then the handler of game_mode (a mode above 3
// runs nothing).
void z80_vblank_work();

// Z80 0x11FD: the play steps by game_substate (a step above 20 runs nothing).
void z80_play_mode();

}  // namespace fennimor
