// Object placement from the stage lists: the routines of the placement
// subject that other subjects call. Their file lands with the placement
// subject; object_placement_seam.cpp holds checked stand-ins until then.
#pragma once

namespace morevant {

// The stage's object list indexed, its cursors set from the camera and the
// first columns created; X = the next column.
void xr_obj_list_start();

}  // namespace morevant
