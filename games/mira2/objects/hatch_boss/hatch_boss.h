// The hatch boss of stage index 5: an invisible core between a lower and an
// upper section, three consecutive pool-A slots. Once the core has come into
// the picture it starts its script; once plane A reaches x 3072 the scroll
// stops. The core opens (no shot hits it), launches seven raider vehicles,
// shuts with 200 hit points and can then be destroyed; its end leaves the
// core invisible, blows up the sections and releases the scroll.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamHatchCore = 720, kParamHatchSectionA = 721, kParamHatchSectionB = 722;
constexpr int kHatchSlots = 3;
constexpr int16_t kHatchEntryX = 400;         // the core starts below this screen x
constexpr int16_t kHatchScrollStop = 3072;    // plane A's x at which the scroll stops
constexpr int16_t kHatchSectionOffset = 32;   // section A below, section B above
constexpr uint16_t kHatchShutHp = 200;
constexpr int16_t kHatchLaunchX = 440;
constexpr int16_t kHatchLaunchDy = 24;
constexpr int kHatchHitSound = 47;
constexpr uint8_t kHatchShotFlags = kObjNoShotTest | kObjNoCrashTest;
constexpr uint8_t kHatchOpenFlag = 'O', kHatchShutFlag = 'S';

extern const ObjectDescriptor hatch_core_kind, hatch_section_a_kind, hatch_section_b_kind;

// The core's two flag bytes its script sets and section A clears.
inline uint8_t& hatch_open_flag(GameObject& core) { return core.work[8]; }
inline uint8_t& hatch_shut_flag(GameObject& core) { return core.work[9]; }

// The first of 3 (7) consecutive free pool-A slots, or null.
GameObject* pool_a_free_run3();
GameObject* pool_a_free_run7();

// Spawn-list routine: the core at the spawn point and its sections; the
// core, or null (nothing made, the record untouched) without 3 free slots.
GameObject* hatch_boss_spawn(const uint8_t* record);

int hatch_core_wait(GameObject& core);
int hatch_core_scroll_check(GameObject& core);
int hatch_core_hit(GameObject& core);
int hatch_section_a_step(GameObject& a);
int hatch_section_b_step(GameObject& b);

// Script commands.
void hatch_cmd_open(GameObject& core, ScriptPos pos);
void hatch_cmd_shut(GameObject& core, ScriptPos pos);
void hatch_cmd_launch(GameObject& core, ScriptPos pos);
void hatch_cmd_blast(GameObject& o, ScriptPos pos);
void hatch_cmd_unlock(GameObject& o, ScriptPos pos);

}  // namespace mira2
