// Placeholders for the game routines not written yet: each does nothing, or
// only moves the flow on where that keeps the attract cycle reaching its
// demonstration and a started game reaching its stage. Each goes when its
// routine is written.
#include "games/pellam/program/commands.h"
#include "games/pellam/program/flow.h"
#include "games/pellam/program/game_routines.h"

namespace pellam {

// Generators and the ground objects' redraw.
void tr_gen_a() {}
void tr_gen_i() {}
void tr_gen_large() {}
void tr_gen_items() {}
void tr_ground_redraw() {}

// Object lists of blocks not written yet.
void tr_ground_frame() {}
void tr_wave_d_frame() {}
void tr_wave_h_frame() {}
void tr_wave_i_frame() {}
void tr_large_frame() {}

}  // namespace pellam
