// The stand-in for the text draw until its file lands: it notes its name and
// its entry, Y, in the seam log.
#include <string>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/stage/stage_services.h"

namespace morevant {

void xr_text_draw() {
    if (seam_log_kept()) seam_note(("xr_text_draw " + std::to_string(*reg_y.w)).c_str());
}

}  // namespace morevant
