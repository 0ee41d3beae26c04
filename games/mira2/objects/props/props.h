// Three small families the stage's spawn list places: the still scenery
// props, the troop truck that drives in, stops and drops paratroopers who
// become foot soldiers, and the shell barrage controller that sends a timed
// list of shells across the screen, each ending in a blast that hurts the
// players for its first frames.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamProp = 260;
constexpr int16_t kParamTroopTruck = 250;
constexpr int16_t kParamTrooperDown = 251, kParamTrooperShadowDown = 252;
constexpr int16_t kParamTrooperUp = 253, kParamTrooperShadowUp = 254;
constexpr int16_t kParamBarrage = 240;
constexpr int16_t kParamBarrageShell = 241;

constexpr int kSoundTruckEngine = 44;
constexpr int kSoundTruckHit = 47;
constexpr uint8_t kTruckCycles = 14;
constexpr int kTruckTroopLimit = 10;   // no drop while this many enemies are counted
constexpr int kTrooperOffsetX = 46;
constexpr int kTrooperProbeY = 32;
constexpr int kBarrageShellX = 400;

// The truck's hit points by players in game (1-3) and stage index 0-5.
extern const uint16_t troop_truck_hp[3][6];

// The work areas.
struct [[gnu::may_alias]] TruckWork {
    uint8_t cycles;
};
struct [[gnu::may_alias]] TrooperWork {
    console::Ref32<GameObject> shadow;
};
struct [[gnu::may_alias]] BarrageWork {
    int16_t countdown;
    uint16_t cursor;  // records read from the list
    uint8_t list;     // 0-3
};
struct [[gnu::may_alias]] BarrageShellWork {
    uint8_t flight;
};

// One record of a barrage list: flight frames, screen x and y, delay to the
// next record; a list ends with a record whose flight is -1.
struct BarrageRecord {
    int16_t flight, x, y, delay;
};
constexpr int kBarrageLists = 4;
constexpr int kBarrageShells = 8;
extern const BarrageRecord barrage_lists[kBarrageLists][kBarrageShells + 1];

extern const ObjectDescriptor prop_kinds[4], troop_truck_kind, trooper_kinds[2], trooper_shadow_kinds[2],
    barrage_kind, barrage_shell_kind;

// Spawn-list routines.
void spawn_prop_a(const uint8_t* record);
void spawn_prop_b(const uint8_t* record);
void spawn_prop_c(const uint8_t* record);
void spawn_prop_d(const uint8_t* record);
void scenery_prop_init(GameObject& o, const ObjectDescriptor& d);
void spawn_troop_truck(const uint8_t* record);
void spawn_shell_barrage(const uint8_t* record);

// The truck.
void troop_truck_run(GameObject& o);
void troop_truck_hit(GameObject& o);
void troop_truck_leave(GameObject& o);
// A paratrooper off the truck, or null (pool full, landing point blocked,
// no shadow slot).
GameObject* troop_truck_drop_trooper(GameObject& truck);

// The barrage.
void shell_barrage_run(GameObject& o);
void barrage_shell_run(GameObject& o);
// A shell at the spawn point flying `flight` frames; null when pool A is full.
GameObject* barrage_shell_spawn(int flight);

// Script calls.
void scr_set_intangible(GameObject& o, ScriptPos pos);
void scr_troop_truck_tick(GameObject& o, ScriptPos pos);
void scr_troop_truck_drop(GameObject& o, ScriptPos pos);
void scr_grow_box4(GameObject& o, ScriptPos pos);
void scr_trooper_land_shadow(GameObject& o, ScriptPos pos);
void scr_trooper_become_soldier(GameObject& o, ScriptPos pos);

}  // namespace mira2
