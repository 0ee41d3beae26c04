// The fortified building: a destructible building drawn by the scroll plane.
// The object is invisible and supplies the boxes, the hit points and the
// tile changes: a hit flashes the building's tiles, its destruction stamps a
// ruin. The large form carries a lower part and a gunner window that throws
// grenades at players who come near on its left.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kBuildingParam = 980;
constexpr int16_t kBuildingPartsParam = 981;
constexpr int16_t kBuildingLowerParam = 982;
constexpr int16_t kGunnerWindowParam = 983;
constexpr int16_t kBuildingGrenadeParam = 984;
constexpr int kBuildingHasPartsByte = 0;  // work byte: 0 plain, 1 with parts

extern const ObjectDescriptor building_kinds[2];  // plain, with parts
extern const ObjectDescriptor building_lower_kind;
extern const ObjectDescriptor gunner_window_kind;
extern const ObjectDescriptor building_grenade_kind;

// The stamps (our own cells) and how they are applied.
extern const MapStampBlock building_ruin_stamp, building_flash_stamp, building_restore_stamp;
constexpr uint32_t kBuildingRuinMask = 0xFFFF0000u;
constexpr uint32_t kBuildingFlashMask = 0x0000001Fu;

// Spawn-list routines: the record's first two words are the map position.
void building_spawn(const uint8_t* record);
void building_spawn_parts(const uint8_t* record);
GameObject* building_free3();

int building_wait_step(GameObject& b);
int building_on_screen_step(GameObject& b);
void building_remove(GameObject& b);
int building_hit(GameObject& b);
int building_flash_off(GameObject& b);
int building_flash_restore(GameObject& b);
int building_ruin_offscreen(GameObject& b);
int building_part1_step(GameObject& part);
int building_part2_step(GameObject& part);
int building_part1_ruin(GameObject& part);
void gunner_check_near(GameObject& window, ScriptPos pos);
void gunner_throw(GameObject& window, ScriptPos pos);
GameObject* building_grenade_spawn(GameObject& window);
int grenade_gone(GameObject& grenade);

}  // namespace mira2
