// The final carrier's deck: cannons that the spawn list places while the
// carrier climbs, each turning toward a player and lobbing bursts of four
// mortar shells that land in a row around the player's x; invisible shield
// blocks that swallow shots. They ride with the carrier.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamDeckCannon = 230, kParamCannonWreck = 231, kParamShieldBlock = 232;
constexpr int16_t kParamMortarShell = 300;
constexpr int kDeckDirections = 32;
constexpr int kMortarBurst = 4;
constexpr uint8_t kCannonAimed = 83;
constexpr uint8_t kSalvoGap = 10;
constexpr int16_t kCannonTargetMaxX = 160;

struct [[gnu::may_alias]] DeckCannonWork {
    uint8_t salvo_timer;  // passes before the next burst may start
    uint8_t aimed;        // 83 while the barrel points at the target
    uint8_t shots_left;   // 0-4
    uint8_t unused;
    console::Ref32<const ObjectHead> target;
    int16_t target_x;     // the target's x, at most 160
};
struct [[gnu::may_alias]] MortarWork {
    int16_t land_x;  // the shell explodes once its x is below this
};

DeckCannonWork& deck_cannon_work(GameObject& o);
MortarWork& mortar_work(GameObject& o);

extern const ObjectDescriptor deck_cannon_kind, cannon_wreck_kind, shield_block_kind, mortar_shell_kind;
extern const OffsetPair cannon_muzzles[kDeckDirections];
extern const int16_t mortar_landing_offsets[kMortarBurst];

// The shells alive at most, by carrier_count: 3 -> 6, 4 -> 8, else 4.
int mortar_limit();

void cannon_spawn_first(const uint8_t* record);
void cannon_spawn(const uint8_t* record);
GameObject* shield_spawn(const uint8_t* record);

void deck_ride(GameObject& o);
void cannon_hit(GameObject& cannon);
void cannon_aim(GameObject& cannon, ScriptPos pos);
void shield_absorb(GameObject& shield);
GameObject* mortar_fire(int16_t land_x, const GameObject& cannon);
void mortar_step(GameObject& shell);
void mortar_drift(GameObject& shell);
void mortar_land(GameObject& shell);
void mortar_flight_select(GameObject& shell, ScriptPos pos);

}  // namespace mira2
