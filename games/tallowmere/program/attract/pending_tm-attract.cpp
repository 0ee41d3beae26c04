// Stand-ins for pending_tm-attract.h: they do nothing.
#include "games/tallowmere/program/attract/pending_tm-attract.h"

namespace tallowmere {

void class_palettes_load() {}

}  // namespace tallowmere
