// Routines of the object pools that the progression calls, built on another
// branch; the stand-ins here let this tree build until they are merged.
#pragma once

namespace tallowmere {

// Takes a free list-F object: A0 = the slot with C clear, or C set (-1) and
// A0 unchanged when the list is full.
void obj_alloc_f();

}  // namespace tallowmere
