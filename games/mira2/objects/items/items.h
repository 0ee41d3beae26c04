// Item pick-ups: what an object with is_item 1-23 does to the player who
// touches it (through a 23-entry effect table: energy, shield, weapons, score
// items, mega-crash stock, and the vehicles and carriers to board), and the
// weapon-switch cheat, which steps a player through the four weapons.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kItemKinds = 23;
constexpr int kItemSound = 65;           // the pick-up's sound request
constexpr uint8_t kMaxHealthCap = 48;
constexpr int kBoardFrames = 20;         // unbroken contact that boards a vehicle
constexpr int kCrashCheatCount = 3;
constexpr int32_t kCheatIdWeaponCycle = 5;  // cheat_is_on's ids
constexpr int32_t kCheatIdCrashStock = 7;
constexpr int32_t kCheatIdDoubleScore = 0;
constexpr int32_t kSwitchKeyWord = 0x8000;
constexpr int kWeaponSwitchEffect = 32;  // sound_api_se_play's effect

// Player `number` (1-3) touches `object`: its spawn-table record is finished,
// then the kind's effect runs. 1 when the object is used up (the caller frees
// it), 0 when it stays in play. A kind outside 1-23 does nothing.
int item_pickup(int number, GameObject& object, PlayerState& player);

// The effect routines (player number, object, player) → 1 used up / 0 not.
int item_max_health(int number, GameObject& object, PlayerState& player);
int item_health(int number, GameObject& object, PlayerState& player);
int item_shield(int number, GameObject& object, PlayerState& player);
int item_score(int award_kind, int number, GameObject& object, PlayerState& player);
int item_score_14(int number, GameObject& object, PlayerState& player);
int item_score_10(int number, GameObject& object, PlayerState& player);
int item_score_7(int number, GameObject& object, PlayerState& player);
int item_score_8(int number, GameObject& object, PlayerState& player);
int item_score_12(int number, GameObject& object, PlayerState& player);
int item_weapon_0(int number, GameObject& object, PlayerState& player);
int item_weapon_1(int number, GameObject& object, PlayerState& player);
int item_weapon_2(int number, GameObject& object, PlayerState& player);
int item_weapon_3(int number, GameObject& object, PlayerState& player);
int item_crash_0(int number, GameObject& object, PlayerState& player);
int item_crash_1(int number, GameObject& object, PlayerState& player);
int item_weapon_level(int number, GameObject& object, PlayerState& player);
int board_vehicle_a(int number, GameObject& object, PlayerState& player);
int board_vehicle_b(int number, GameObject& object, PlayerState& player);
int board_carrier(int number, GameObject& object, PlayerState& player);
int board_carrier_b(int number, GameObject& object, PlayerState& player);
int board_vehicle_c(int number, GameObject& object, PlayerState& player);
int board_vehicle_d(int number, GameObject& object, PlayerState& player);

// The crash icon of a kind (0, 1) for a player (0-2), and the three cells
// (planes 0-2) where the player's mega-crash count is shown.
const uint8_t* crash_icon_item(int kind, int player_index);
TextCursor crash_count_cell(int player_index, int plane);

// Called every time the pads are read: with cheat 5 on during a stage, each
// player in play steps to the next weapon on a new press of a switch button
// or while a switch stick flag is set.
void weapon_cycle_cheat();

}  // namespace mira2
