#include "games/tallowmere/program/start/pending_tm-start.h"

#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {
namespace {
// Column 0, row 0, attribute 0, the end mark.
constexpr uint16_t kEmptyWordText[] = {0, 0, 0x4040};
}  // namespace

void attract_leave() { seam_note("attract_leave"); }
void attract_leave_cleanup() { seam_note("attract_leave_cleanup"); }
int32_t attract_first_time = 0;

void obj_place_free() { seam_note("obj_place_free"); }

void stage_timer_reset() {
    image_ptr(kImageStageTimer)[0] = 0;
    image_ptr(kImageStageTimer)[1] = 0;
}
const uint16_t* panel_two_player_frame() { return kEmptyWordText; }

}  // namespace tallowmere
