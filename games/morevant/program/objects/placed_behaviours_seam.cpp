// Stand-ins for the placed objects' behaviours until their files land: each
// notes its name in the seam log and ends its object (the general list's
// slot given back).
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

namespace {

[[noreturn]] void stand_in(const char* name) {
    seam_note(name);
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_placed_behaviour_7() { stand_in("xr_placed_behaviour_7"); }

}  // namespace morevant
