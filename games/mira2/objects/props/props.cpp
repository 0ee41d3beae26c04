// The kinds of the props, the truck, its paratroopers and the barrage, and
// the props' spawners and the shared script calls.
#include "games/mira2/objects/props/props.h"

#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/props/troop_common.h"

namespace mira2 {

namespace {

constexpr uint8_t kScriptOnly = kObjFollowsMap | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;

// Both handlers begin as the plain animation step; a kind with code of its own replaces them by
// chaining active() and other() on the result.
constexpr ObjectKind base_kind(uint8_t layer, uint8_t flags, ScriptPos script) {
    return ObjectKind(layer, flags, kHandlerAnimStep, kHandlerAnimStep, script).class_b(1);
}

constexpr ObjectDescriptor make_truck() {
    // No test is switched off here, unlike in the other kinds of this table, so the truck can be
    // shot, and hits go to its other handler.
    return base_kind(4, kObjFollowsMap, troop_prop_scripts.truck_drive).attack(10).score(8).boxes(56, 24)
        .active(troop_id(kTroopTruckRun)).other(troop_id(kTroopTruckHit));
}

constexpr ObjectDescriptor make_barrage() {
    return base_kind(255, kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest,
                     troop_prop_scripts.barrage).active(troop_id(kTroopBarrageRun));
}

constexpr ObjectDescriptor make_barrage_shell() {
    // Contact stays on because the shell hurts by touch. Its flight is counted by the active
    // handler alone.
    return base_kind(2, kObjNoShotTest | kObjNoCrashTest, troop_prop_scripts.barrage_shell).attack(10).touch(6, 6)
        .active(troop_id(kTroopBarrageShellRun));
}

}  // namespace

const ObjectDescriptor prop_kinds[4] = {
    base_kind(4, kScriptOnly, troop_prop_scripts.prop[0]), base_kind(4, kScriptOnly, troop_prop_scripts.prop[1]),
    base_kind(5, kScriptOnly, troop_prop_scripts.prop[2]), base_kind(5, kScriptOnly, troop_prop_scripts.prop[3]),
};
const ObjectDescriptor troop_truck_kind = make_truck();
// Index 0 moves down and 1 up, matching the side drawn in troop_truck_drop_trooper and the order
// of the shadow kinds.
const ObjectDescriptor trooper_kinds[2] = {base_kind(4, kScriptOnly, troop_prop_scripts.trooper[0]),
                                           base_kind(4, kScriptOnly, troop_prop_scripts.trooper[1])};
const ObjectDescriptor trooper_shadow_kinds[2] = {base_kind(5, kScriptOnly, troop_prop_scripts.trooper_shadow[0]),
                                                  base_kind(5, kScriptOnly, troop_prop_scripts.trooper_shadow[1])};
const ObjectDescriptor barrage_kind = make_barrage();
const ObjectDescriptor barrage_shell_kind = make_barrage_shell();

void scenery_prop_init(GameObject& o, const ObjectDescriptor& d) {
    obj_init(o, d, kParamProp);
    troop_place_at_spawn(o);
}

namespace {
void prop_spawn(int which) {
    // With no free slot the prop is simply left out.
    if (GameObject* o = obj_alloc()) scenery_prop_init(*o, prop_kinds[which]);
}
}  // namespace

// The record is not read: the place comes from the world's spawn point, which must be set before
// the call.
void spawn_prop_a(const uint8_t*) { prop_spawn(0); }
void spawn_prop_b(const uint8_t*) { prop_spawn(1); }
void spawn_prop_c(const uint8_t*) { prop_spawn(2); }
void spawn_prop_d(const uint8_t*) { prop_spawn(3); }

// The shell blast calls this ahead of its fourth picture, so 3 * 4 = 12 frames can hurt and the
// other 36 cannot. Like other call routines, it must send the script on itself.
void scr_set_intangible(GameObject& o, ScriptPos pos) {
    o.flags |= kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
    obj_script_after(o, pos);
}

// Adds to the current touch box, 56 by 24 becoming 60 by 28, so repeated calls add up. The truck's
// halt calls it once, ahead of the loop that drops troopers.
void scr_grow_box4(GameObject& o, ScriptPos pos) {
    o.touch_w = static_cast<int16_t>(o.touch_w + 4);
    o.touch_h = static_cast<int16_t>(o.touch_h + 4);
    obj_script_after(o, pos);
}

}  // namespace mira2
