// The players' attack starters: the button step that picks an attack or a
// special attack, the starters of the five classes, and the follow-up step
// of a running attack. A0 = the player record.
#pragma once

namespace tallowmere {

void player_buttons_step();
void attack_start_0();
void attack_start_1();
void attack_start_2();
void attack_start_3();
void attack_start_4();
void special_start_0();
void special_start_1();
void special_start_2();
void special_start_3();
void special_start_4();
void player_attack_follow();

}  // namespace tallowmere
