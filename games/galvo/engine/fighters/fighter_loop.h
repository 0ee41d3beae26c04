// The fighter loop: one frame of both fighters of a round, and the loop's
// globals. Every fighter routine works on `current_fighter` (the hot state),
// which `fighter_update` sets.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

extern uint8_t throw_side_bits;  // 1 << the holder's side; 0 when no throw runs
extern console::Ref32<FighterRecord> throw_first, throw_second;  // holder, held
extern console::Ref32<FighterRecord> order_first, order_second;  // this frame's draw
extern uint8_t first_side_marker;   // 1 side 0 ran first, 2 side 1 did
extern uint8_t post_throw_holdoff;  // frames the post-step still skips
extern int16_t bodies_touching;     // the push boxes overlap this frame
extern uint8_t front_fighter;       // 0 or 1: the fighter drawn over the other
extern uint8_t front_fighter_prev;  // kept on ties, across frames and rounds
// Stage 13: its eight creature records and the flag that makes their gaps
// count (set by the creatures' releaser, battle/bonus/).
extern console::Ref32<EffectObject> creature_table[8];
extern uint8_t creature_gaps_on;

// Both fighters' frame, once per game frame while fighters are on screen.
void players_frame();
// Runs one fighter's frame as the current fighter; afterwards its
// reactable-move mark (`fighter_reactable_mark`).
void fighter_update(FighterRecord* fighter);
// The edition's reactable-move mark of a fighter after its frame (each
// edition's program gives it; GALVO's in games/galvo/program/fighters/).
void fighter_reactable_mark(FighterRecord& fighter);
// The mark's shared body: `reactable_move` is 1 while the fighter is active
// and attacking and byte `class_byte` of its current frame (the move's
// reaction class) is neither 0 nor 255, else 0.
void fighter_reactable_mark_with(FighterRecord& fighter, int class_byte);
// The watcher's `opp_vmotion`: +1 when the mover rose this frame, -1 fell, 0.
void opponent_vmotion_update(FighterRecord* mover, FighterRecord* watcher);
// The idle pulse on the ground that the computer opponent reads.
void idle_pulse_update(FighterRecord* fighter);

}  // namespace galvo
