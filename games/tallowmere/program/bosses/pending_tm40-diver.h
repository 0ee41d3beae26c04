// Routines the diving boss calls that are not built yet, by their names and
// registers, each with a least stand-in.
#pragma once

namespace tallowmere::pending_diver {

// D0 = text number; A0 = an object whose +68 bits 8-9 name the player: the
// class text of that player into its message slot. Stand-in: shows nothing.
void player_class_text();

}  // namespace tallowmere::pending_diver
