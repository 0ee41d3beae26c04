// What the attract sequence's phases share: the phase routines, the timer,
// the fades that start and end a screen, the end of a phase, the blink of the
// press-start line, the clear of the play state, the background blocks and
// the title objects of list F.
#pragma once
#include <cstdint>

#include "games/tallowmere/data/attract_data.h"
#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// The phases (one routine each, run once a frame by attract_step).
void attract_opening();
void attract_demo();
void attract_title_a();
void attract_title_b();
void attract_story();
void attract_hiscores();
void attract_notice();

inline uint8_t attract_sub() { return a5_b(attract::kSub); }
inline void attract_sub_next() { a5_wb(attract::kSub, a5_b(attract::kSub) + 2u); }
inline void attract_timer_set(uint16_t frames) { a5_ww(attract::kTimer, frames); }
// One frame of the timer: it counts down while not 0; true once it is 0, so
// a timer of n frames set in one frame has run out n frames later.
bool attract_timer_out();

// A screen's start: a whole fade in of the four banks in this task
// (frames between steps 1, mask 15); the end of a phase fades out the same way.
void attract_fade_in();
void attract_fade_out();
// The shared last sub-state of every phase: the timer counts down; at 0 the
// fade out, the play state cleared, the next phase (30 wraps to 0) at
// sub-state 0, the opening's first-time flag set.
void attract_phase_end();
// The press-start line, drawn or erased every 32 frames.
void attract_blink();
// Object pools and draw lists, the camera and slide-in words, the text layers.
void attract_play_state_clear();
// A screen's background blocks into the maps of layers 2 and 3.
void attract_blocks_put(const AttractBlocks& blocks);
// A block into layer 2's map at block position `at` (0 or 1).
void attract_layer2_block_put(int16_t block, int at);
// A list-F object of type word `type` with part byte +54, at (x, y 0,
// depth); nothing when list F is full.
void attract_object_f(uint16_t type, uint8_t part, uint16_t x, uint16_t depth);
// A sound code into the program's ring.
void attract_sound(uint16_t code);
// A typewriter script started by `starter` (A4 = the script).
void attract_type(void (*starter)(), const uint8_t* script);

}  // namespace tallowmere
