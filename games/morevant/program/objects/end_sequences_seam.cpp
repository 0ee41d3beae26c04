// Stand-ins for the end sequences and the border test until their own file
// lands: the border test as it reads ($1A7D, the object's x word), the
// sequences ending the object at once (noted in the seam log).
#include "games/morevant/program/objects/end_sequences.h"

#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_obj_delete_if_behind_scroll() {
    if (obj::w(obj::kX) < cells::w(0x1A7D)) xr_obj_delete_and_exit();
}

void xr_obj_explode_and_delete() {
    seam_note("xr_obj_explode_and_delete");
    xr_obj_delete_and_exit();
}

void xr_obj_pop_and_delete() {
    seam_note("xr_obj_pop_and_delete");
    xr_obj_delete_and_exit();
}

void xr_obj_award_score() {
    seam_note("xr_obj_award_score");
    xr_obj_delete_and_exit();
}

}  // namespace morevant
