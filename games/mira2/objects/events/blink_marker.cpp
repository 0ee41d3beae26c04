/*
 * Takes an object from the pool, sets it up from a fixed kind and places it at the world's current
 * spawn point, which the caller must have set beforehand.
 */
#include "games/mira2/objects/events/blink_marker.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/map_targets/map_target_scripts.h"

namespace mira2 {

namespace {

constexpr int16_t kMarkerParam = 473;

constexpr ObjectDescriptor marker_kind() {
    return ObjectKind(2, 0x1f, kHandlerAnimStep, kHandlerAnimStep, target_scripts.hold);
}

}  // namespace

GameObject* spawn_blink_marker() {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    game_state.objects.spawn_tag = 0;
    obj_init(*o, marker_kind(), kMarkerParam);
    // Whole pixels go into the upper 16 bits; shifting as unsigned keeps negative positions well
    // defined, -16 becoming 0xFFF00000.
    o->head.x = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_x) << 16);
    o->head.y = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_y) << 16);
    return o;
}

}  // namespace mira2
