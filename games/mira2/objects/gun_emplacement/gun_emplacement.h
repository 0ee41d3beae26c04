// The gun emplacement: a fortified base drawn by the map, with a cannon that
// lobs shells at a random player every 120 frames and a machine gun that
// fires bursts of four bullets; the two weapons turn on their own toward
// their targets, two directions at a time. Only the base takes damage; the
// weapons end when it does. Three consecutive pool-A slots among the first
// 38. (This family is not the armoured emplacement of emplacements/; its
// routines are the gun emplacement's.)
#pragma once
#include <cstdint>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/emplacements/turret_aim.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kParamGunEmplacementBase = 140, kParamGunEmplacementCannon = 141,
                  kParamGunEmplacementMg = 142;
constexpr int kGunEmplacementSlotLimit = 38;
constexpr uint8_t kCannonPeriod = 120;
constexpr uint8_t kShotPending = 'S';

// The cannon's work area.
struct [[gnu::may_alias]] EmplacementCannonWork {
    uint8_t countdown;
    uint8_t wanted;
    uint8_t pending;  // 'S' or 0
    uint8_t unused;
    console::Ref32<const ObjectHead> target;
};
EmplacementCannonWork& cannon_work(GameObject& cannon);
// The base's variant byte (0 or 1: which ruin block it stamps).
inline uint8_t& gun_emplacement_variant(GameObject& base) { return base.work[8]; }

extern const ObjectDescriptor gun_emplacement_base_kind, gun_emplacement_cannon_kind, gun_emplacement_mg_kind;
extern const TurretAimRule gun_emplacement_mg_rule;
extern const OffsetPair cannon_offset[16], cannon_muzzle[16], mg_offset[16], mg_muzzle[16];
extern const MapStampBlock gun_emplacement_ruins[2];

// The base's hit points by the players in the game (1-3) and the stage
// index (0-5; a later stage takes the last).
uint16_t gun_emplacement_hp(int players, int stage);

// Three consecutive free slots among the first 38 of pool A, or null.
GameObject* emplacement_find_slots();
// Spawn-list routines: variants 0 and 1, through emplacement_init; the
// record gives the base's map position.
void emplacement_spawn_a(const uint8_t* record);
void emplacement_spawn_b(const uint8_t* record);
GameObject* emplacement_init(const uint8_t* record, uint8_t variant);

int emplacement_base_run(GameObject& base);
int emplacement_base_hit(GameObject& base);
int emplacement_cannon_run(GameObject& cannon);
int emplacement_mg_follow(GameObject& mg);
void emplacement_cannon_aim(GameObject& cannon, ScriptPos pos);
void emplacement_mg_aim(GameObject& mg, ScriptPos pos);
void emplacement_ruin_stamp(GameObject& base, ScriptPos pos);

}  // namespace mira2
