// The troop truck: drives in from the right, halts after 14 cycles and drops
// a paratrooper every 30 frames while few enemies are about; it leaves by the
// left edge or when scrolled off, and its wreck burns for 30 frames.
#include "console/kernel/memory.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/props/props.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

// Each stage adds 25 and each further player 50: two players at stage index 3 read row 1, column
// 3, which is 175.
const uint16_t troop_truck_hp[3][6] = {
    {50, 75, 100, 125, 150, 175},
    {100, 125, 150, 175, 200, 225},
    {150, 175, 200, 225, 250, 275},
};

namespace {
TruckWork& truck_work(GameObject& o) { return family_work<TruckWork>(o); }
TrooperWork& trooper_work(GameObject& o) { return family_work<TrooperWork>(o); }
// Null once the slot has been freed or taken by another kind of object, so callers test the result
// before use.
GameObject* trooper_shadow(GameObject& o) {
    return troop_live(trooper_work(o).shadow.get(), kParamTrooperShadowDown, kParamTrooperShadowUp);
}
}  // namespace

void spawn_troop_truck(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, troop_truck_kind, kParamTroopTruck);
    troop_place_at_spawn(*o);
    // One cycle is two pictures of 3 frames, so 14 cycles last 84 frames, in which the truck's own
    // speed of 1.5 pixels a frame covers 126 pixels.
    truck_work(*o).cycles = kTruckCycles;
    o->hp = troop_truck_hp[troop_players_index()][troop_stage_index()];
    // Tag 0 means the truck has no spawn record, so there is no entry to mark.
    if (o->spawn_tag != 0) game_state.objects.spawn_table[o->spawn_tag][1] |= kSpawnFinished;
    sound_request(kSoundTruckEngine);
}

void troop_truck_leave(GameObject& o) {
    sound_cmd_245();
    obj_script_exec(o, troop_prop_scripts.truck_leave);
}

void troop_truck_run(GameObject& o) {
    // At x = -56 the truck still runs and at -57 it leaves. The animation step is skipped then, as
    // the end script has just been set.
    if (whole_pixels(o.head.x) + 56 < 0) {
        troop_truck_leave(o);
        return;
    }
    obj_anim_step(o);
}

void scr_troop_truck_tick(GameObject& o, ScriptPos pos) {
    // The unsigned cast folds both edges into one test: x from -64 to 463 stays, while -65 wraps
    // to 65535 and 464 gives 528, and both leave.
    if (static_cast<uint16_t>(whole_pixels(o.head.x) + 64) >= 528) {
        troop_truck_leave(o);
        return;
    }
    uint8_t& cycles = truck_work(o).cycles;
    // The halt's loop calls this tick as well, with the count already at 0. The first test keeps
    // the byte from wrapping to 255 and counting down to a second halt.
    if (cycles != 0 && --cycles == 0) {
        obj_script_exec(o, troop_prop_scripts.truck_halt);
        return;
    }
    obj_script_after(o, pos);
}

GameObject* troop_truck_drop_trooper(GameObject& truck) {
    rand_next();
    const int side = game_state.random >> 8 & 1;  // 0 down, 1 up
    game_state.objects.spawn_tag = 0;
    GameObject* t = obj_alloc();
    if (!t) return nullptr;
    obj_init(*t, trooper_kinds[side], side == 0 ? kParamTrooperDown : kParamTrooperUp);
    const int x = whole_pixels(truck.head.x) + kTrooperOffsetX, y = whole_pixels(truck.head.y);
    troop_place(*t, x, y);
    t->probe_dx = 0;
    t->probe_dy = static_cast<int16_t>(side == 0 ? kTrooperProbeY : -kTrooperProbeY);
    uint8_t out;
    // The map is probed 32 pixels to the trooper's side before a shadow slot is asked for, so on a
    // blocked point there is just the trooper to give back.
    GameObject* shadow = map_block_at(*t, out) != 0 ? nullptr : pool_c_alloc();
    if (!shadow) {  // a blocked landing point, or no slot for the shadow: nothing shows
        obj_free(*t);
        return nullptr;
    }
    obj_init(*shadow, trooper_shadow_kinds[side], side == 0 ? kParamTrooperShadowDown : kParamTrooperShadowUp);
    // The shadow starts at the truck's own x, 46 pixels left of the trooper, and its script gives
    // it the same vertical speed.
    troop_place(*shadow, x - kTrooperOffsetX, y);
    trooper_work(*t).shadow = shadow;
    return t;
}

void scr_troop_truck_drop(GameObject& o, ScriptPos pos) {
    // A skipped or failed drop is not made up for: the script goes on either way and tries again
    // after five frames of length 6.
    if (whole_pixels(o.head.x) >= 0 && game_state.objects.enemy_count < kTruckTroopLimit) troop_truck_drop_trooper(o);
    obj_script_after(o, pos);
}

void troop_truck_hit(GameObject& o) {
    // The wreck takes the plain animation step for both handlers, so neither the run nor this
    // routine sees it again, and its empty touch box stops it from blocking or hurting.
    if (o.head.state == kObjDestroyed) {
        sound_cmd_245();
        truck_work(o).cycles = 0;
        o.handler_active = o.handler_other = kHandlerAnimStep;
        o.touch_w = o.touch_h = 0;
        blast_pair_large4(o);
        obj_script_exec(o, troop_prop_scripts.truck_wreck);
        return;
    }
    sound_request(kSoundTruckHit);
    // A truck that survives goes back to the active state, so that its active handler, with the
    // left edge test, takes over again.
    o.head.state = kObjActive;
    obj_anim_step(o);
}

void scr_trooper_land_shadow(GameObject& o, ScriptPos pos) {
    if (GameObject* shadow = trooper_shadow(o)) obj_script_exec(*shadow, troop_prop_scripts.trooper_shadow_stand);
    obj_script_after(o, pos);
}

void scr_trooper_become_soldier(GameObject& o, ScriptPos) {
    // The shadow is released and the link cleared while the object is still a trooper, since the
    // soldier takes over this same object.
    if (GameObject* shadow = trooper_shadow(o)) obj_free(*shadow);
    trooper_work(o).shadow = nullptr;
    // Undoes the 8 pixels that the landing jump moved it back, and drops any fraction of a pixel.
    o.head.x = fixed_pixels(whole_pixels(o.head.x) + 8);
    soldier_spawn_a(o);  // its first picture is running; a soldier that finds no target is gone
}

}  // namespace mira2
