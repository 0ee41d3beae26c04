// The spawner of the stage props' lists (12-byte descriptors naming their
// pool) and the per-stage prop set-up that hands each stage its list.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int kStageSpawnBytes = 12;
// Pool bytes.
constexpr uint8_t kSpawnPool128 = 10;    // the 20-slot pool
constexpr uint8_t kSpawnPoolEffect = 8;  // the effect pool
constexpr uint8_t kSpawnPool16 = 6;      // the 16-slot pool

// Descriptor: pool, sub-type (bit 7 on the last), type, param, scroll layer,
// variant (signed), then signed 16-bit scroll row, x and y pixels. Each
// spawned record is in use with those fields; the list ends at the
// descriptor with bit 7, or at the first one whose pool is full (null then;
// what was spawned stays). A descriptor naming another pool spawns nothing
// and the list goes on. Returns the last object spawned.
ObjectHead* effect_spawn_list_pools(const uint8_t* list);
// The same, never reading past `bytes` bytes of the list (a list that ends
// there without its last mark ends there, as at its end).
ObjectHead* effect_spawn_list_pools_sized(const uint8_t* list, size_t bytes);

// Every entry of the tile-patch list (and of the engine core's list of the
// objects that patch the layers, core/cell_layers.h) without an object.
void tile_patch_list_clear();

// The current stage's prop set-up from the 16-entry table (stage 15's empty;
// a stage past it has none).
void stage_props_setup();
// The engine core's name for it.
void stage_start_routine();

// The per-stage routines: the stage props' own (battle/props/stage_props.cpp).
using StagePropRoutine = void (*)();
constexpr int kStagePropRoutines = 16;
extern const StagePropRoutine stage_prop_routines[kStagePropRoutines];

}  // namespace galvo
