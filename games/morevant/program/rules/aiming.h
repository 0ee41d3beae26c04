// Target side, aiming and range tests: on which side the player (slot 0) is,
// in which of 32 or 64 directions from the current object (a direction code
// from a ROM table of bank 00, chosen by the sector), and whether the player
// lies within a distance or a box; and a placement at a table height with a
// fall speed. Positions are the pixel words +0x1F and +0x22, compared as
// unsigned 16-bit numbers; a range test with half-width h finds the player
// inside when -h <= object - player < h (C clear).
#pragma once
#include <cstdint>

namespace morevant {

// X's low byte = 1 when the player's x is below the object's, else 0 (X's
// high byte kept); A = that value; Z set when it is 0.
void xr_obj_side_of_target();
// 1 when (player x + 256) < (object x + 256) modulo 65536, else 0, in A and
// returned; scratch $20 = object x + 256.
uint16_t xr_obj_target_side_wide();
// The direction word of the 32-sector table (ROM 00:$A7F2) towards the
// player, returned (A untouched). Every caller passes 0.
uint16_t xr_obj_direction_to_player(uint16_t unused);
// The direction word of the 64-sector table ($A812) towards the object at
// `target` (a slot address), returned.
uint16_t xr_obj_aim_at(uint16_t target);
uint16_t xr_obj_aim_at_slot0();
// A = a table offset (cut to its low byte): C clear when the player is within
// the half-width of ROM 00:$A88E + A on x, $A8C6 + A on y, or of the pair at
// $A852/$A854 + A on both (the y test only when x is inside).
void xr_obj_near_target_x();
void xr_obj_near_target_y();
void xr_obj_in_target_box();
// A, X = a table offset: $1F32 = A's low byte, +0x22 = the offset of ROM
// 00:$A8CA + X below the camera's y, the word +0x2D = the fall speed at
// $A8CC + X.
void xr_obj_set_y_and_fall();

}  // namespace morevant
