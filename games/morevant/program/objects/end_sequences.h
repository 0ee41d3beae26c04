// Object end sequences, border tests and linked objects: the routines of this
// subject that the type tables and the release side name. Their file lands
// with their own issue; end_sequences_seam.cpp holds checked stand-ins until
// then.
#pragma once

namespace morevant {

// The current object removed once it has fallen behind the scroll's left
// edge ($1A7D): xr_obj_delete_and_exit; else it returns.
void xr_obj_delete_if_behind_scroll();
// The end sequences (each never returns): the explosion, then the delete; the
// pop, then the delete; the type's score, then the explosion and the end.
[[noreturn]] void xr_obj_explode_and_delete();
[[noreturn]] void xr_obj_pop_and_delete();
[[noreturn]] void xr_obj_award_score();

}  // namespace morevant
