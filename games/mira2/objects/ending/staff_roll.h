// The staff roll after the ending: task 8 types the roll's text line by line
// into the three text planes while the text layer moves up a quarter pixel a
// frame (4 pixels while a player holds fire or mega crash), a line each time
// the layer crosses a 16-pixel boundary; and the ending's two planes, streamed
// by rows as they scroll.
//
// Roll text: lines of 13 characters, ended by byte 255. A line beginning with
// '@' is drawn with attribute 16 instead of 4 (the '@' a blank); ' ' is a
// blank two cells wide, '.' a one-cell full stop, 'A'-'Z' big letters.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int32_t kRollLineChars = 13;
constexpr uint8_t kRollEnd = 255;

// Non-zero while the roll runs (the pads leave autofire alone meanwhile).
extern uint8_t roll_running;

// The roll text in force (null puts ours back) and its size in bytes.
void staff_roll_use(const uint8_t* text, uint32_t bytes);

[[noreturn]] void staff_roll_task();
// Types the next line when the text layer has crossed a 16-pixel boundary
// since the previous frame; 1 at the roll's end mark (or its end).
int32_t staff_roll_type_line();

// The ending's planes: one row of 16 cells of plane A (16 x 16 cells) or of 8
// cells of plane B (32 x 32 cells) from the ending map at plane y, and the
// per-frame steps that refill the row coming into view after a plane has
// crossed a cell boundary.
void ending_plane_a_refill(int32_t y);
void ending_plane_b_refill(int32_t y);
void ending_plane_a_step();
void ending_plane_b_step();

}  // namespace mira2
