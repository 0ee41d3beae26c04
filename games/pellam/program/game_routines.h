// Game routines that the flow tables, the command table and the collision
// pass call and that are not written yet (game_routines_seam.cpp).
#pragma once

// The play sequence, the screen and the score commands are written; their
// headers are here for the callers that took them from this list.
#include "games/pellam/program/play_sequence.h"
#include "games/pellam/program/score_commands.h"
#include "games/pellam/program/screen_commands.h"

#include "games/pellam/program/objects_update.h"
#include "games/pellam/program/shared_object_routines.h"

namespace pellam {

// Generators of group A, of the wall turrets, of the large enemies and of
// the timed items; the ground objects' redraw.
void tr_gen_a();
void tr_gen_i();
void tr_gen_large();
void tr_gen_items();
void tr_ground_redraw();

// Object lists of blocks not written yet, run by tr_objects_update.
void tr_ground_frame();
void tr_wave_d_frame();
void tr_wave_h_frame();
void tr_wave_i_frame();
void tr_large_frame();

}  // namespace pellam
