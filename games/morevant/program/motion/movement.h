// Velocities, acceleration and movement: an object's velocity from a
// constant, a table or zero, changed by its acceleration, and added to its
// position once a call. Positions (x +0x1E..+0x20, y +0x21..+0x23) and
// velocities (x +0x16..+0x18, y +0x19..+0x1B) are 24-bit fixed point with 8
// fraction bits, wrapping modulo 2^24; +0x1C is the acceleration in 1/256
// pixel a frame a frame; the direction byte +0x11 (0 or not) mirrors one
// axis, as each routine names. The single moves return A = the moved
// coordinate's high byte (+0x20 or +0x23).
#pragma once

namespace morevant {

// A (8-bit) = the acceleration: both velocities zero, +0x1C = A.
void xr_obj_stop_set_accel();
// A = an entry of the motion presets (ROM 00:$B23A-$B3F6): both velocities
// and the acceleration.
void xr_obj_set_motion_from_table();
// A = a byte offset: velocity x from ROM 00:$A561 + A, velocity y from
// $A5FD + A (three bytes each).
void xr_obj_set_vel_x_from_table();
void xr_obj_set_vel_y_from_table();

void xr_obj_move_x();         // x += velocity x
void xr_obj_move_x_back();    // x -= velocity x
void xr_obj_move_x_dir();     // forward when +0x11 is 0, else back
void xr_obj_move_x_signed();  // = xr_obj_move_x_dir
void xr_obj_move_y();         // y += velocity y
void xr_obj_move_y_signed();  // y += velocity y when +0x11 is 0, else y -=

void xr_obj_move();              // x by direction, then y
void xr_obj_move_flip_y();       // x, then y by direction
void xr_obj_accel_x_and_move();  // velocity x += +0x1C; x, y by direction
void xr_obj_decel_x_and_move();  // velocity x -= +0x1C; x, y by direction
// Velocity x -= +0x1C as a borrow chain (C = no borrow), then xr_obj_move.
void xr_obj_decel_x_then_move();
void xr_obj_accel_y_and_move();  // velocity y += +0x1C; x by direction, y
void xr_obj_decel_y_and_move();  // velocity y -= +0x1C; x by direction, y
// The fall word (+0x1A, velocity y's bytes 1-2) held at 0x0600 (unsigned):
// above it, it becomes 0x0600 and +0x1C = 0. A = 0.
void xr_obj_cap_fall_word();

}  // namespace morevant
