/*
 * Keeps shadow objects in step with the things that cast them. An attach function takes a slot
 * from pool C and stores a pointer to the owner; from then on the shadow's step handler reads the
 * owner's state each frame and decides whether to follow, hide, change phase or end. Phases are
 * changed by overwriting handler_active, so a soldier's or a thrown object's shadow that enters
 * its thrown phase does not return to the step before it. An owner counts as gone when its slot
 * reads kObjFree. Pictures come from the prebuilt shadow_scripts, and endings run a closing script
 * from there instead of freeing the slot directly.
 */
#include "games/mira2/objects/ground_shadows/ground_shadows.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/ground_shadows/shadow_scripts.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/soldiers/soldier_work.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor shadow_kind(uint8_t layer, uint8_t flags, uint32_t active, ScriptPos script) {
    return ObjectKind(layer, flags, active, kHandlerAnimStep, script);
}

ShadowWork& work(GameObject& o) { return family_work<ShadowWork>(o); }
SoldierWork& soldier(GameObject& o) { return family_work<SoldierWork>(o); }

// Adds whole pixels to a 16.16 coordinate and keeps its fraction. The sum is done unsigned because
// shifting a negative int or overflowing a signed one is not portable: -4 becomes 0xFFFC0000, and
// adding that wraps round to a subtraction of four pixels.
int32_t moved(int32_t v, int pixels) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) + (static_cast<uint32_t>(pixels) << 16));
}

// Where the shadow lies for a thrown body: on the spot, moving with the map.
void stay_on_spot(GameObject& shadow, const GameObject& owner, int dx, uint32_t handler, ScriptPos script) {
    shadow.layer = kShadowLayer;
    shadow.flags |= kObjFollowsMap;
    shadow.handler_active = handler;
    shadow.head.x = moved(owner.head.x, dx);
    shadow.head.y = owner.head.y;
    obj_script_exec(shadow, script);
}

}  // namespace

const ObjectDescriptor soldier_shadow_kind =
    shadow_kind(kShadowLayer, 0x1E, enemy_handler(kHandlerSoldierShadowStep), shadow_scripts.small);
const ObjectDescriptor thrown_shadow_kind =
    shadow_kind(kShadowLayer, 0x1E, enemy_handler(kHandlerThrownShadowStep), shadow_scripts.thrown[0]);
// The script is 0 here because it depends on the direction; obj_attach_guard fills it in straight
// after obj_init.
const ObjectDescriptor grenade_mark_kind = shadow_kind(2, 0x1D, enemy_handler(kHandlerGrenadeMarkStep), 0);

const ShadowOffset small_shadow_offsets[16] = {{-19, 2}, {-18, 4}, {-16, 5}, {-14, 6}, {-13, 6}, {-13, 6},
                                               {-14, 5}, {-15, 4}, {-16, 4}, {-17, 3}, {-17, 3}, {-16, 4},
                                               {-15, 5}, {-15, 6}, {-16, 6}, {-17, 6}};

// The stance and pose set here must match the small script named in soldier_shadow_kind, since
// soldier_shadow_place changes the script only when the stance differs from the stored one.
// Placing the shadow at once gives it a position before its first step.
int obj_attach_marker(GameObject& s) {
    GameObject* o = pool_c_alloc();
    if (!o) return 0;
    obj_init(*o, soldier_shadow_kind, kParamSoldierShadow);
    work(*o).owner = &s;
    work(*o).owner_stance = 0;
    work(*o).pose = kPoseSmall;
    soldier_shadow_place(*o, s);
    return 1;
}

// Sets no position: thrown_shadow_step keeps the shadow on the hidden layer, and stay_on_spot
// copies the owner's place when the throw begins.
GameObject* obj_attach_shadow(GameObject& object) {
    GameObject* o = pool_c_alloc();
    if (!o) return nullptr;
    obj_init(*o, thrown_shadow_kind, kParamThrownShadow);
    work(*o).owner = &object;
    return o;
}

// The caller must have set the world spawn point, as the mark starts there and not at the
// grenade's own position. The casts keep the sign: a spawn_x of -1 becomes 0xFFFF0000, which is
// -1.0 in 16.16.
GameObject* obj_attach_guard(GameObject& grenade) {
    GameObject* o = pool_c_alloc();
    if (!o) return nullptr;
    obj_init(*o, grenade_mark_kind, kParamGrenadeMark);
    o->head.x = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(game_state.world.spawn_x)) << 16);
    o->head.y = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(game_state.world.spawn_y)) << 16);
    o->direction = grenade.direction;
    o->speed_class = grenade.speed_class;
    o->script = shadow_scripts.marks[grenade.direction & 31];
    work(*o).owner = &grenade;
    return o;
}

// While the soldier wades this returns before looking at the stance, so a change made in the water
// is picked up on the first call after it.
void soldier_shadow_place(GameObject& shadow, GameObject& s) {
    const SoldierWork& sw = soldier(s);
    shadow.layer = kShadowLayer;
    if (sw.mode & kSoldierWading) {
        shadow.layer = kShadowHidden;
        return;
    }
    ShadowWork& w = work(shadow);
    const uint8_t stance = sw.mode & (kSoldierThrowing | kSoldierBurst);
    // The script is switched only on a change, so that the flicker is not restarted each frame. A
    // large shadow therefore keeps the picture for the direction the soldier had when the stance
    // began.
    if (stance != (w.owner_stance & (kSoldierThrowing | kSoldierBurst))) {
        w.owner_stance = stance;
        w.pose = stance != 0 ? kPoseLarge : kPoseSmall;
        shadow.script = stance != 0 ? shadow_scripts.large[s.direction & 3] : shadow_scripts.small;
        shadow.anim_timer = 1;
    }
    if (w.pose == kPoseLarge) {
        shadow.head.x = moved(s.head.x, -16);
        shadow.head.y = s.head.y;
    } else {
        // Two neighbouring headings share an entry: 18 and 19 both give index 9, which puts the
        // shadow at (-17, 3) from the soldier.
        const ShadowOffset off = small_shadow_offsets[(sw.heading >> 1) & 15];
        shadow.head.x = moved(s.head.x, off.x);
        shadow.head.y = moved(s.head.y, off.y);
    }
}

// Dying is tested before the free slot, so a soldier killed by a throw gets the thrown phase while
// his position can still be read.
void soldier_shadow_step(GameObject& shadow) {
    GameObject& s = *work(shadow).owner;
    if (soldier(s).mode & kSoldierDying) {
        soldier_shadow_thrown(shadow, s);
    } else if (s.head.state == kObjFree) {
        shadow_end(shadow);
    } else {
        soldier_shadow_place(shadow, s);
        obj_anim_step(shadow);
    }
}

// Only killer 1 leaves a shadow on the ground; after any other death it ends at once. Here
// direction / 4 picks the picture, so 13 gives thrown[3], while thrown_shadow_start uses the low
// two bits as they are.
void soldier_shadow_thrown(GameObject& shadow, GameObject& s) {
    if (s.killer != 1) {
        shadow_end(shadow);
        return;
    }
    stay_on_spot(shadow, s, -4, enemy_handler(kHandlerSoldierShadowThrownStep),
                 shadow_scripts.thrown[(s.direction >> 2) & 3]);
}

void soldier_shadow_thrown_step(GameObject& shadow) {
    const GameObject& s = *work(shadow).owner;
    if (s.layer == 4 || s.head.state == kObjFree)
        shadow_end(shadow);
    else
        obj_anim_step(shadow);
}

// Waits unseen for the owner to be destroyed on layer 2. An owner destroyed on another layer
// leaves the shadow hidden until the slot is freed.
void thrown_shadow_step(GameObject& shadow) {
    GameObject& owner = *work(shadow).owner;
    if (owner.head.state == kObjDestroyed && owner.layer == 2) {
        thrown_shadow_start(shadow, owner);
    } else if (owner.head.state == kObjFree) {
        shadow_end(shadow);
    } else {
        shadow.layer = kShadowHidden;
        obj_anim_step(shadow);
    }
}

void thrown_shadow_start(GameObject& shadow, GameObject& owner) {
    if (owner.killer != 1) {
        shadow_end(shadow);
        return;
    }
    stay_on_spot(shadow, owner, -8, enemy_handler(kHandlerThrownShadowFallStep), shadow_scripts.thrown[owner.direction & 3]);
}

// Ends too when the owner's slot is freed before it lands: the shadow is
// kept off screen and would otherwise stay for ever.
void thrown_shadow_fall_step(GameObject& shadow) { soldier_shadow_thrown_step(shadow); }

void grenade_mark_step(GameObject& mark) {
    GameObject& g = *work(mark).owner;
    if (g.head.state == kObjFree || g.head.state == kObjDestroyed) {
        // The mark hands the grenade back to its active state, then gives up its own step for the
        // plain animation handler, so this happens once and the owner is not read again.
        if (g.head.state == kObjDestroyed) g.head.state = kObjActive;  // the rest of the blast
        mark.handler_active = kHandlerAnimStep;
        obj_script_exec(mark, shadow_scripts.mark_end);
        return;
    }
    obj_anim_step(mark);
}

void shadow_end(GameObject& shadow) { obj_script_exec(shadow, shadow_scripts.end); }

}  // namespace mira2
