// Routines of the game framework the bosses call that are not built yet; a
// least stand-in each (pending_tm40-drop.cpp), noted in the seam log.
#pragma once

namespace tallowmere {

// D0 = text number; A0 = an object whose +68 names the player who struck it:
// that player's class text in his message slot.
void player_class_text();

}  // namespace tallowmere
