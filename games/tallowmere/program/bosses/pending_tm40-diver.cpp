// Least stand-ins for the routines pending_tm40-diver.h declares.
#include "games/tallowmere/program/bosses/pending_tm40-diver.h"

namespace tallowmere::pending_diver {

void player_class_text() {}

}  // namespace tallowmere::pending_diver
