// Sprite animation: the start and the step of an object's animation sequence.
//
// An animation record is 8 bytes of the game's tables: +0 long the frame
// descriptor's address, +4 byte the ticks the frame is shown (0 = 256), +5
// byte the control code applied when they run out, +6 word an extra word
// copied to the object's +48. Control codes: 0 go on with the next record;
// 0xFD the 4 bytes after the record hold a routine's id (anim_calls.h): call
// that routine (A0 = the object; an id the table does not hold calls nothing
// and is noted on the debug output), then go on with the record after those 4
// bytes (or wherever the routine left A4); 0xFE end of the sequence; any other
// value: the 4 bytes after the record hold the address of the record to go on
// with.
//
// A frame descriptor's byte +0 is its visibility class (to +42) and its word
// +4 its hit-box offset (to +40). A descriptor address of 0 (nothing to draw)
// gives class 0 and no hit box. D0, A1 and A4 are scratch.
#pragma once

namespace tallowmere {

// D0.b = sequence number (signed), A4 = the sequence table: starts that
// sequence; the first frame shows for 1 + its ticks steps. A4 ends as the
// first frame descriptor.
void obj_anim_set();
// One tick; C set when the sequence reached its end code, and on the step on
// which a 0-tick count wraps to 255.
void obj_anim_step();

}  // namespace tallowmere
