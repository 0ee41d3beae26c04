// The players' hit reactions short of a knock-down: the stagger, the
// knock-back, being held and being trapped, and the mash rule that frees
// them. A0 = the player record.
#pragma once
#include <cstdint>

namespace tallowmere {

void player_stagger();    // mode 4, sub-mode 0
void player_held();       // mode 4, sub-mode 4
void player_knockback();  // mode 4, sub-mode 8
void player_trapped();    // mode 2, sub-mode 12
// A new press of any of bits 0-5: +86 = 8, +87 + 1 (up to 127), true.
// Otherwise +86 counts down and +87 is cleared when it is 0.
bool player_mash(uint32_t p);
// The release of a held player whose holder has gone or let go: back in
// play (mode 2), +88 cleared, 100 frames of protection, the mash count and
// its timer cleared.
void player_hold_release(uint32_t p);

// True when a map attribute is a wall's (23 or less, 0 being no contact).
inline bool map_wall(uint8_t attribute) { return attribute != 0 && attribute <= 23; }

}  // namespace tallowmere
