// The long armoured boss and the breakable scenery of its stage. The boss is
// an invisible long, low hit box that cannot be hurt before it is on the
// screen, flashes on every hit, shows damage captions as its hit points fall
// and stamps a damaged look into the plane at half strength; its death sets
// the stage switch (the scenery on screen and the stage's hazards collapse),
// starts the camera moving and after 300 frames hands over to the
// boss-destroyed task. The scenery pieces are invisible objects in the plane
// that can be shot apart one by one.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kLongBossParam = 370;
constexpr int16_t kLongBossRearParam = 371;
constexpr int16_t kLongBossSparkParam = 372;
constexpr int16_t kSceneryPiece2Param = 380;
constexpr uint16_t kLongBossHp = 800;
constexpr int kLongBossHalfDamagedByte = 0;  // work byte: 136 once the damage stamp is done
constexpr int kSceneryPlacementByte = 0;     // work byte of a scenery piece: 0-6
constexpr int kLongBossDeathFrames = 300;
constexpr int kLongBossCaptions = 4;
constexpr int kSceneryPlacements = 7;
constexpr int kFlashPaletteBank = 0;
constexpr int kFlashPaletteSlot[2] = {30, 31};

// A caption record: the hit points at or below which its caption shows.
extern const uint16_t long_boss_caption_thresholds[kLongBossCaptions];

struct SceneryPlacement {
    int16_t home_x, home_y;
    const MapStampBlock* stamp;
};
extern const SceneryPlacement scenery_placements[kSceneryPlacements];
extern const MapStampBlock long_boss_damage_stamp;
extern const ObjectDescriptor long_boss_kind, long_boss_rear_kind, long_boss_spark_kind, scenery_piece2_kind;

void long_boss_spawn(const uint8_t* record = nullptr);
int long_boss_step(GameObject& boss);
int long_boss_hit(GameObject& boss);
void long_boss_sparks(GameObject& rear, ScriptPos pos);

void scenery_spawn(int placement);
void scenery_spawn_0(const uint8_t* record);
void scenery_spawn_1(const uint8_t* record);
void scenery_spawn_2(const uint8_t* record);
void scenery_spawn_3(const uint8_t* record);
void scenery_spawn_4(const uint8_t* record);
void scenery_spawn_5(const uint8_t* record);
void scenery_spawn_6(const uint8_t* record);
int scenery_step(GameObject& piece);
int scenery_hit(GameObject& piece);

}  // namespace mira2
