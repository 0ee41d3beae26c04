// The player-attack list: its runner, the spawners the players' state
// routines and the orbs call, and the type handlers. Translated routines on
// `M68kRegs`; a handler takes A0 = the slot and returns with A0 and D7 as
// it found them.
#pragma once

namespace tallowmere {

// The 30 slots from A5+0x9880 in address order: every active slot's handler
// by its type word. A type word the table does not name frees the slot into
// its player's pool and is noted on the debug output.
void player_attacks_run();

// A0 = the player record: a slot of the player's pool (by its byte +2);
// carry set and nothing changed when the pool is empty, else A1 = the slot,
// carry clear. All but type 28 add 1 to the player's count +84.
void spawn_attack_type0();  // forward shot (classes 2-4)
void spawn_attack_type4();  // straight shot (class 0)
void spawn_attack_type8();  // weapon attack (class 1)
void spawn_attack_type28(); // body hit area

// A2 = the player record; A0 = the calling orb, A3 = the target or 0 (types
// 12, 16); D0-D2 the start, D3 the variant (type 20); A3 the target, D0 the
// variant (type 24). Carry and A1 as above; the player's count untouched.
void spawn_attack_type12();  // bolt
void spawn_attack_type16();  // fountain
void spawn_attack_type20();  // falling rock
void spawn_attack_type24();  // burst column

void forward_shot_update();   // types 0 and 32
void straight_shot_update();  // 4
void weapon_attack_update();  // 8
void bolt_update();           // 12
void fountain_update();       // 16
void falling_rock_update();   // 20
void burst_column_update();   // 24
void body_hit_area_update();  // 28

}  // namespace tallowmere
