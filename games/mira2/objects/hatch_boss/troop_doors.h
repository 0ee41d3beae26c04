// The troop doors beside the hatch boss: two map-bound doors (723), the
// lower releasing a pop-out soldier upward and the upper one downward every
// 60 frames. They can be shot once they are left of x 352; a destroyed door
// leaves its wreck stamped into plane A's map.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kParamTroopDoor = 723;
constexpr int16_t kTroopDoorShootableX = 352;
constexpr int kTroopDoorHitSound = 79;
constexpr int16_t kTroopDoorWreckX = 3360, kTroopDoorLowerWreckY = 448, kTroopDoorUpperWreckY = 288;
// The wreck's mask: the low ten bits of each cell's first halfword, its
// second halfword whole.
constexpr uint32_t kTroopDoorWreckMask = 0x03FFFFFFu;

extern const ObjectDescriptor troop_door_lower_kind, troop_door_upper_kind;
extern const MapStampBlock troop_door_wreck;

GameObject* troop_door_init(GameObject& o, const ObjectDescriptor& kind);
void troop_door_spawn_a(const uint8_t* record);  // the lower door
void troop_door_spawn_b(const uint8_t* record);  // the upper door

int troop_door_step(GameObject& door);
int troop_door_hit_a(GameObject& door);
int troop_door_hit_b(GameObject& door);
void troop_door_release_up(GameObject& door, ScriptPos pos);
void troop_door_release_down(GameObject& door, ScriptPos pos);

}  // namespace mira2
