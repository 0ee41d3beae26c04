// Least stand-ins of the framework routines the bosses call (pending_tm40-drop.h).
#include "games/tallowmere/program/bosses/pending_tm40-drop.h"

#include "games/tallowmere/program/flow/later_seam.h"

namespace tallowmere {

void player_class_text() { seam_note("player_class_text"); }

}  // namespace tallowmere
