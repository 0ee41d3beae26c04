#include "games/tallowmere/program/start/pending_tm-start.h"

#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {
namespace {
alignas(2) constexpr uint8_t kEmptyWordText[] = {0, 0, 0, 0, 0x40, 0x40};
}  // namespace

void attract_leave() { seam_note("attract_leave"); }
void attract_leave_clean_up() { seam_note("attract_leave_clean_up"); }
int32_t attract_opening_first_time() { return 0; }

void obj_place_free() { seam_note("obj_place_free"); }

void stage_timer_reset() {
    image_ptr(kImageStageTimer)[0] = 0;
    image_ptr(kImageStageTimer)[1] = 0;
}
const uint8_t* panels_two_player_frame_text() { return kEmptyWordText; }

}  // namespace tallowmere
