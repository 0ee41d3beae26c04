// Direction step tables: an object moving along a direction takes its step
// from six byte tables of ROM bank 02 (the three bytes of the 24-bit x step of
// entry e at $E000, $E375, $E6EA + e; of the y step at $EA5F, $EDD4, $F149 +
// e), the entry being a group's base (a word of ROM 00:$A648, chosen by a
// byte offset) plus the direction byte +0x11. A plain step, a step scaled by
// a factor, a scaled offset from a centre point kept in the velocity fields,
// and a step loaded into the velocity fields.
#pragma once
#include <cstdint>

namespace morevant {

// The port layer's correction flag: set to 1 right after an object's +0x12
// is turned; the next xr_obj_step_by_table reads and clears it.
extern uint8_t port_step_correction;

// A = the group's base offset: x += x step, y += y step (entry corrected
// while the flag is 1); A's low byte = the new +0x23.
void xr_obj_step_by_table();
// A = the factor, X = the base offset: x and y += the scaled steps.
void xr_obj_move_by_table();
// A = the factor, X = the base offset: x = velocity x + the scaled x step,
// y = velocity y + the scaled y step (the velocity fields hold a centre).
void xr_obj_step_by_table_scaled();
// A = the entry offset (a byte), X = the base offset: velocity x and y = the
// steps of entry A + base.
void xr_obj_set_steps_from_table();
// The current object's y (+0x21..+0x23) and the player's (slot 0's) as signed
// 24-bit numbers.
int32_t xr_obj_get_y24();
int32_t xr_get_player_y24();

}  // namespace morevant
