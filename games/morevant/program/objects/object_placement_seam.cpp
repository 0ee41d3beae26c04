// Stand-in for the placement from the stage lists until its file lands:
// notes its name and the stage byte it found in the seam log.
#include <string>

#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_obj_list_start() {
    if (!seam_log_kept()) return;
    const std::string entry = "xr_obj_list_start " + std::to_string(cells::b(0x028D));
    seam_note(entry.c_str());
}

}  // namespace morevant
