// Stand-ins for the helpers of later subjects until their files land: each
// notes its name in the seam log (the text draw with its entry, Y).
#include <string>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/stage/stage_services.h"

namespace morevant {

void xr_text_draw() {
    if (seam_log_kept()) seam_note(("xr_text_draw " + std::to_string(*reg_y.w)).c_str());
}
void xr_draw_stage_texts() { seam_note("xr_draw_stage_texts"); }

}  // namespace morevant
