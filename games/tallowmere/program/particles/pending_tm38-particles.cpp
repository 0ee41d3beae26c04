// The stand-in of the tile-group load (pending_tm38-particles.h).
#include "games/tallowmere/program/particles/pending_tm38-particles.h"

#include "games/tallowmere/program/flow/later_seam.h"

namespace tallowmere {

void layer_groups_load() { seam_note("layer_groups_load"); }

}  // namespace tallowmere
