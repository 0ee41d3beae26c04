// The stages' prop set-up routines: each hands its stage's spawn list to
// effect_spawn_list_pools. Stages 12 to 14 are the special stages (the
// target, the creatures with their labels and kill digits, the crate stage).
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/props/spawn_lists.h"

namespace galvo {

namespace {

constexpr uint8_t E = kSpawnPoolEffect, P16 = kSpawnPool16;

constexpr SpawnEntry kStage12[] = {{P16, 0, 6, 0, 0, 0, 0, 448, 48}};
constexpr SpawnEntry kStage13[] = {
    {E, 0, 182, 0, 0, 0, 0, 0, 0},     {E, 1, 22, 0, 0, 0, 0, 552, 192}, {E, 0, 22, 0, 0, 0, 0, 344, 192},
    {E, 4, 22, 0, 0, 0, 0, 584, 160},  {E, 3, 22, 0, 0, 3, 0, 0, 0},     {E, 3, 22, 0, 0, 2, 0, 0, 0},
    {E, 3, 22, 0, 0, 1, 0, 0, 0},      {E, 3, 22, 0, 0, 0, 0, 0, 0},
};
constexpr SpawnEntry kStage14[] = {{E, 1, 167, 0, 0, 0, 0, 264, 232}, {E, 0, 166, 0, 0, 0, 0, 8, 232}};

constexpr SpawnList kList12{kStage12};
constexpr SpawnList kList13{kStage13};
constexpr SpawnList kList14{kStage14};

void stage12_props() { effect_spawn_list_pools_sized(kList12.bytes, sizeof kList12.bytes); }
void stage13_props() { effect_spawn_list_pools_sized(kList13.bytes, sizeof kList13.bytes); }
void stage14_props() { effect_spawn_list_pools_sized(kList14.bytes, sizeof kList14.bytes); }

}  // namespace

const StagePropRoutine stage_prop_routines[kStagePropRoutines] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, stage12_props, stage13_props, stage14_props, nullptr,
};

}  // namespace galvo
