// Routines that the enemy groups, the large enemies, the items and the other
// object families share, on the record in x: the one-byte and four-byte
// animation steppers, the fixed one-byte script, the choice of the craft an
// enemy aims at, the steps of the shared destroyed action (number 255) and the
// rise-and-fall motion pair.
#pragma once

namespace pellam {

// Frames of one byte (into +24) or four bytes (into +24..+27), each followed
// by a delay byte; the delay rules are those of tr_anim_step.
void tr_anim_step_byte();
void tr_anim_step_quad();
// When +10 is non-zero: starts the fixed one-byte script and steps it once.
void tr_anim_start_fixed();

// y = the craft record an enemy should aim at, carry clear; carry set (y on
// player 1's craft) when no craft is available. a and b are kept.
void tr_pick_target();

// Shared destroyed action: step 0 turns the record into a bonus carrier and
// starts its display; step 2 (after a craft has collected it) shows it.
void tr_destroyed_begin();
void tr_destroyed_show();
// Starts the destroyed-display script chosen by +3 (a signed variant).
void tr_destroyed_script();
// One animation step; the attribute becomes 195 when +4 is non-zero.
void tr_destroyed_anim();

// The rise and the fall of the motion pair (speeds at +28..+34, frames at +39).
void tr_accel_forward();
void tr_accel_reverse();

}  // namespace pellam
