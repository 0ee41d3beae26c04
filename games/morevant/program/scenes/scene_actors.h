// Object type 179, the actor of the non-playing scenes: one type with
// thirteen roles picked by its parameter (+7 / 2): figures that walk, run,
// pose, appear and vanish, the falling figure of the closing scene, and two
// group leaders that place further actors of the type from the scene
// position table and scroll the background. A leader reports that it is done
// by counting up WRAM $1FB3, which the scene routine waits on and clears.
//
// The position table has fourteen entries; an index past them leaves the
// position as it was (the index still counts on). A parameter without a
// role (2, 3, 6, 7, 26 and up) starts, marks itself and returns: the object
// runner ends the pass there.
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/type_dispatch.h"

namespace morevant {

constexpr uint8_t kSceneActorType = 0xB3;
constexpr uint32_t kSceneProgress = 0x1FB3, kSceneFallCount = 0x1EB7, kSlot6State = 0x00DE;
// ROM bank 00: the position table (14 entries of x, y words) and the four
// delays of the appearing figure behind it; the runners' graphics table word.
constexpr uint32_t kScenePositions = 0xD4A0, kSceneDelays = kScenePositions + 14 * 4;
constexpr int kScenePositionEntries = 14;
constexpr uint32_t kSceneRunnerGraphics = 0xED02;

// This type's routines by role (null for other types).
TranslatedRoutine scene_actor_routine(int type, TypeRole role);

void xr_obj_scene_actor_start();
// X = facing, Y = parameter: a child actor at the creator's spawn point.
void xr_spawn_scene_actor();
void xr_obj_scene_next_position();
void xr_obj_scene_flash_on();
void xr_obj_scene_flash_off();
void xr_obj_scene_final_screen();

}  // namespace morevant
