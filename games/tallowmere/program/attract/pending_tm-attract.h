// Routines of other parts of the program being written beside this one, with
// the names and registers their parts give; pending_tm-attract.cpp holds
// stand-ins until they are merged.
#pragma once

namespace tallowmere {

// The class select's palettes of the five classes (its own part).
void class_palettes_load();

}  // namespace tallowmere
