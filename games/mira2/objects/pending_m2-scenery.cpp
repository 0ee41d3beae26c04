/*
 * Places a marker and two wave columns relative to the world's spawn point, each from a descriptor
 * built by a constexpr function. The marker takes its own slot from the pool, while the columns
 * are written into a slot the caller already holds. Both kinds use the same hold script and the
 * same handler for their two handler fields.
 */
#include "games/mira2/objects/pending_m2-scenery.h"

#include <cstring>

#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/tasks.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/map_targets/map_target_scripts.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor marker_kind() {
    ObjectDescriptor d{};
    d.state = kObjActive;
    d.anim_timer = 1;
    d.layer = 2;
    d.flags = 0x1f;
    d.handler_active = d.handler_other = kHandlerAnimStep;
    d.script = target_scripts.hold;
    return d;
}

}  // namespace

GameObject* spawn_blink_marker() {
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    // Cleared only once a slot is found, so a full pool leaves the tag as it was.
    game_state.objects.spawn_tag = 0;
    obj_init(*o, marker_kind(), 473);
    o->head.x = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_x) << 16);
    o->head.y = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_y) << 16);
    return o;
}

namespace {

constexpr ObjectDescriptor column_kind() {
    ObjectDescriptor d{};
    d.state = kObjActive;
    d.anim_timer = 1;
    d.attack = 4;
    d.layer = 255;
    d.score_kind = 6;
    d.speed_class = 12;
    d.flags = 0x1f;
    d.class_b = 1;
    d.handler_active = d.handler_other = kHandlerAnimStep;
    d.script = target_scripts.hold;
    return d;
}

// With the spawn point at (100, 300), wave_column_a lands at (144, 44) and wave_column_b at (144,
// 604).
void column_new(GameObject& slot, int16_t param, int dy, int16_t depth) {
    obj_init(slot, column_kind(), param);
    slot.head.x = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_x + 44) << 16);
    slot.head.y = static_cast<int32_t>(static_cast<uint32_t>(game_state.world.spawn_y + dy) << 16);
    // Both work fields are written after obj_init, at the offsets the header shares with the
    // scroll gate.
    slot.area[kWaveActiveByte] = 2;
    std::memcpy(&slot.area[kWaveDepthOffset], &depth, sizeof depth);
}

}  // namespace

// Static storage starts it zeroed: boss_focus is null until something sets it.
PendingBossFocus pending_boss_focus;

// Kills task slot 5, the slot the header gives this task, without making a burst.
void boss_destroyed_task() { task_kill(5); }

void wave_column_a(GameObject& slot) { column_new(slot, 813, -256, 272); }
void wave_column_b(GameObject& slot) { column_new(slot, 814, 304, 240); }

}  // namespace mira2
