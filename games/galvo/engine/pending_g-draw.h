// What the draw lists, the sprite cache and the drawers call of engine parts
// that are not in the tree yet, with the names and arguments those parts give
// them; minimal stand-ins in pending_g-draw.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

// Battle engine: the stage's per-buffer extra node of slot 10 and the scene's
// second ordering table (slots 0 to kSceneTable2Slots - 1).
extern PsxPrim* stage_extra_node[2];
constexpr int kSceneTable2Slots = 32;
extern uint32_t scene_table2[kSceneTable2Slots];

// Stage objects: the fix byte of an object of type 37, sub-type 13.
uint8_t& object_fix_byte(const ObjectHead& o);

namespace pending {
}  // namespace pending

}  // namespace galvo
