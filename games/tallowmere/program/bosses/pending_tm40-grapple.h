// Routines of other object types that the grappling boss calls and that are
// not built yet, each with a least stand-in (pending_tm40-grapple.cpp).
#pragma once

namespace tallowmere {

// D0, D1, D2 = X, Y, Z: a falling rock of list F (type 28); carry set and
// nothing made when list F is full; A1 = the new slot.
void spawn_f_type28();
// D0 = text number; A0 = an object whose +68 names a player in bits 8-9: the
// player's class text for that number shown in the player's message slot.
void player_class_text();

}  // namespace tallowmere
