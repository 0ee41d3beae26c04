// The token that hops out of the sixteenth plain barrel picked up in a stage,
// and the sweep, the two-sprite run across the deck that picking the token up
// starts (while it runs the pirates stand still and a touch knocks them out).
//
//   sweep_step                       0x46D2  per frame: the token, then the sweep
//   token_step                       0x470E  IX = 0xE2D0, IY = sprite 0xEF04
//   sweep_phase_1 ... sweep_phase_7  0x4757 ... 0x47A6  IX = 0xE260, IY = 0xEF08
//   sweep_end                        0x4704  phase 8
//   sweep_next_phase                 0x47B4  phase + 1, wait counter 0x40
//   token_release                            what barrel_open does at the 16th
//
// The sweep moves on two frames of every three: the sprites part to the edges
// of the deck (phase 1), cross it (2), close to 16 pixels apart (3), wait 64
// steps (4), part again (5), cross back (6) and close where they started (7).
#pragma once
#include <cstdint>

namespace fennimor {

void sweep_step();
void token_step();
void sweep_phase_1();
void sweep_phase_2();
void sweep_phase_3();
void sweep_phase_4();
void sweep_phase_5();
void sweep_phase_6();
void sweep_phase_7();
void sweep_end();
void sweep_next_phase();

// The token comes out of the barrel at `cell`: it hops for 64 frames and then
// waits to be picked up; it comes once a stage (0xE26C).
void token_release(uint8_t cell);

// The token's picture (the arcade program's is not known; ours).
constexpr uint8_t kTokenCode = 0xCF;

}  // namespace fennimor
