// The prize (type 66): made where another object leaves it, with the kind
// asked for in +7 (a kind byte, 0xFE random without the bonus test, 0xFF
// random); it may turn into the bonus prize (type 125), picks a random kind
// from its stage's table when asked (one attempt a frame, repeats of the held
// and of the last offered kind refused), pops up 16 pixels and back, and
// waits for the player in slot 0: taken, the held-prize byte takes its kind.
// D is the prize throughout.
#pragma once
#include <cstdint>

namespace morevant {

// ROM bank 00: the eight sets of 128 random kind bytes (row = held kind,
// column = frame counter AND 0x0F), and the set of each stage (10 and up:
// none).
constexpr uint32_t kPrizeKindSets = 0xC3D9, kPrizeKindSetBytes = 0x80;
constexpr uint8_t kPrizeSetOfStage[10] = {0, 1, 2, 3, 3, 3, 4, 5, 6, 7};
constexpr uint8_t kPrizeRandom = 0xFF, kPrizeRandomNoBonus = 0xFE;
constexpr uint8_t kPrizePopFrames = 16;

// Entry routine of type 66. A refused given kind and a stage without a set
// delete the prize (its slot goes back to the list).
[[noreturn]] void xr_prize_entry();
// Per-frame handler of types 65, 66, 67, 125 and 126: the frame timer, then
// the animation when on screen.
void xr_obj_frame_animate();
// One pick a frame until one is accepted; the prize starts (no return).
[[noreturn]] void xr_prize_pick_random();
// X = ((held kind x 16) AND 0xFF) OR (frame counter AND 0x0F); scratch $20.
void xr_prize_pick_index();
// A = kind byte: +0x37 = A AND 0x0F; A = 1 when it is the held kind; else
// xr_prize_start_kind.
void xr_prize_check_held();
// A = kind byte: A = 1 when it equals $02B3; else $02B3 = +0x37 = A AND
// 0x0E and the kind's prize starts (no return).
void xr_prize_start_kind();
// X, Y = the animation script: the prize body (no return).
[[noreturn]] void xr_prize_run();
// The body's first step.
void xr_prize_setup();
// Pop-up: +0x33 below 16: y - 2 in steps 0-7, + 2 in steps 8-15; +0x33 += 1.
// counter: the field counting the steps.
void prize_pop_step(uint32_t counter);
// Slot 0 taken it: the two sounds, $1FAB - 1, $02B3 from the held kind when
// none is left, then the delete (no return). held: the kind's held-prize byte
// below form 2; wait_first: a frame's wait after the sounds.
[[noreturn]] void prize_taken(uint8_t held, bool wait_first);

}  // namespace morevant
