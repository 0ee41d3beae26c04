// The knock-down with its bounces, the lying and getting up, and the loss of
// a life. A0 = the player record.
#pragma once

namespace tallowmere {

void player_knockdown();  // mode 4, sub-mode 12
void player_life_lost();  // mode 4, sub-mode 16

}  // namespace tallowmere
