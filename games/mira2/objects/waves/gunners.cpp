// The rocket gunners: making them and their variants, the frame, aiming,
// firing and leaving, the hits and deaths, the shadow, the rocket.
#include "games/mira2/objects/waves/gunners.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/waves/gunner_scripts.h"

namespace mira2 {

namespace {

// Runs the rocket gunner from creation to death. gunner_spawn makes gunner and shadow as a pair,
// and spawn_gunner_variant gives the gunner its route and settings. After that the frame handlers
// mostly advance the script, whose calls make the decisions: gunner_choose_target picks a facing,
// and turn_or_fire either shoots or plays a turn that ends in gunner_face, which comes back to
// turn_or_fire until the facings agree. Gunner and shadow refer to each other, and the gunner
// keeps raising gunner_alive so that the shadow outlives it only briefly.
constexpr int kFireSound = 36, kSplashSound = 39;
constexpr uint8_t kLayerNone = 255;



constexpr ObjectDescriptor make_gunner_kind() {
    return ObjectKind(3, 0x1d, waves_bosses_id(kWbGunnerRun), waves_bosses_id(kWbGunnerHit)).attack(4).score(3)
        .speed(12).hp(1).touch(10, 6).shot(16, 6).touch_at(-8, 0).class_b(1);
}

constexpr ObjectDescriptor make_shadow_kind() {
    return ObjectKind(kLayerNone, 0x1f, waves_bosses_id(kWbGunnerShadowRun), waves_bosses_id(kWbGunnerShadowRun),
                      gunner_scripts.shadow);
}

constexpr ObjectDescriptor make_rocket_kind() {
    return ObjectKind(1, 0x51, kHandlerAnimStep, waves_bosses_id(kWbRocketExplode)).attack(15).speed(32).hp(1)
        .touch(5, 5).shot(8, 8).class_b(1);
}

constexpr ObjectDescriptor make_flash_kind() {
    return ObjectKind(2, 0x1f, kHandlerAnimStep, kHandlerAnimStep);
}

// Muzzle and flash offsets by facing 14-18.
constexpr OffsetPair kMuzzles[kGunnerFacings] = {{-14, 10}, {-16, 6}, {-18, 0}, {-16, -6}, {-14, -10}};
constexpr OffsetPair kFlashes[kGunnerFacings] = {{-20, 14}, {-22, 8}, {-24, 0}, {-22, -8}, {-20, -14}};

// Directions 12 to 20 can be aimed at. The outer ones are pulled in to the nearest facing, so 12
// and 13 give 14, and 19 and 20 give 18.
const uint8_t kFacingOfDirection[32] = {
    kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing,
    kNoFacing, kNoFacing, kNoFacing, kNoFacing, 14,        14,        14,        15,
    16,        17,        18,        18,        18,        kNoFacing, kNoFacing, kNoFacing,
    kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing, kNoFacing,
};

// Relies on the order of the state values: kObjHit and all states above it count as live.
bool live(const PlayerState& p) { return p.head.state >= kObjHit; }

// Null when no player is live. On equal x the later player wins, because the comparison is >=.
const ObjectHead* rightmost_player() {
    const ObjectHead* best = nullptr;
    for (const PlayerState& p : game_state.players)
        if (live(p) && (!best || p.head.x >= best->x)) best = &p.head;
    return best;
}

// Compares whole pixels of height only, ignoring x. On equal gaps the earlier player stays, and
// the result is null when no player is live.
const ObjectHead* nearest_in_y(const GameObject& o) {
    const ObjectHead* best = nullptr;
    int best_gap = 0;
    for (const PlayerState& p : game_state.players) {
        if (!live(p)) continue;
        int gap = whole_pixels(p.head.y) - whole_pixels(o.head.y);
        if (gap < 0) gap = -gap;
        if (!best || gap < best_gap) best = &p.head, best_gap = gap;
    }
    return best;
}

// Keeps the table lookups in range: a facing outside 14 to 18 is treated as index 2, facing 16.
int facing_index(uint8_t facing) {
    const int i = facing - kGunnerFirstFacing;
    return i < 0 || i >= kGunnerFacings ? 2 : i;
}

// The turn from the current facing toward the wanted one, or the shot when
// they are the same.
void turn_or_fire(GameObject& o) {
    GunnerWork& w = gunner_work(o);
    // Turns go one facing at a time. With facing 14 and wanted 17 the indices are 0 and 3, so
    // turn_cw plays for 0, 1 and 2, and the shot follows when both are 3.
    const int now = facing_index(w.facing), want = facing_index(w.wanted_facing);
    if (now == want) {
        gunner_fire(o);
        obj_script_exec(o, gunner_scripts.fire[now]);
    } else {
        obj_script_exec(o, want > now ? gunner_scripts.turn_cw[now] : gunner_scripts.turn_ccw[now]);
    }
}

void mark_slot(GameObject& o) {
    GunnerWork& w = gunner_work(o);
    // Gunners from the stage's spawn list have no slot and report to nobody.
    if (w.slot) *w.slot = console::Ref32<GameObject>(&o).raw();
}

// The shadow this gunner made, while it is still that shadow.
GameObject* own_shadow(GameObject& o) {
    // The reference can outlast the shadow, whose place may since hold another object. State and
    // param rule out a free place or another kind.
    GameObject* s = gunner_work(o).shadow.get();
    if (!s || s->head.state == kObjFree || s->head.param != kParamGunnerShadow) return nullptr;
    // The param alone is not enough, as the place may now hold another gunner's shadow; the
    // reference back to this gunner settles it.
    return gunner_shadow_work(*s).gunner.get() == &o ? s : nullptr;
}

struct Variant {
    int16_t distance;
    uint8_t speed_class;
    int16_t flags;  // -1: the descriptor's
    uint8_t layer;
};
// Runs parallel to gunner_routes. The layer of 12-14 stays kLayerNone until their route has passed
// the ground check.
constexpr Variant kVariants[kGunnerVariants] = {
    {60, 16, 0x1b, 3}, {60, 16, 0x1b, 3}, {60, 16, 0x1b, 3}, {60, 16, 0x1b, 3},             // 1-4
    {96, 16, -1, 3},   {96, 16, -1, 3},   {96, 16, -1, 3},   {96, 16, -1, 3}, {96, 16, -1, 3},  // 6-10
    {0, 8, -1, 3},                                                                          // 11
    {0, 8, -1, kLayerNone}, {0, 8, -1, kLayerNone}, {0, 8, -1, kLayerNone},                 // 12-14
    {64, 12, 0x1f, 3}, {64, 12, 0x1f, 3}, {64, 12, 0x1f, 3}, {64, 12, 0x1f, 3}, {64, 12, 0x1f, 3},  // 15-19
};

}  // namespace

const ObjectDescriptor gunner_kind = make_gunner_kind();
const ObjectDescriptor gunner_shadow_kind = make_shadow_kind();
const ObjectDescriptor rocket_kind = make_rocket_kind();
const ObjectDescriptor launch_flash_kind = make_flash_kind();
// Indexed by a random number from 0 to 7, so the odds are 1 in 8 for rule 1, 4 in 8 for rule 2 and
// 3 in 8 for rule 3.
const uint8_t gunner_target_rules[8] = {1, 2, 2, 2, 2, 3, 3, 3};

GunnerWork& gunner_work(GameObject& o) { return family_work<GunnerWork>(o); }
GunnerShadowWork& gunner_shadow_work(GameObject& o) { return family_work<GunnerShadowWork>(o); }

// The mask wraps the direction into the table, so 32 reads entry 0 and -1 reads entry 31.
uint8_t gunner_facing_of(int direction) { return kFacingOfDirection[direction & 31]; }

GameObject* gunner_spawn(uint32_t* slot) {
    // The tag is saved before the allocations because pool_c_alloc clears it. It is put back just
    // for the gunner's obj_init and cleared again before the shadow's. A gunner made for a
    // controller gets tag 0 and so claims no spawn record.
    const uint8_t tag = slot ? 0 : game_state.objects.spawn_tag;
    GameObject* g = obj_alloc();
    if (!g) return nullptr;
    // Both places are obtained before either is initialised, so a full pool leaves no gunner
    // without a shadow.
    GameObject* s = pool_c_alloc();  // clears the spawn tag
    if (!s) return nullptr;  // the gunner's slot was never initialised: it stays free
    game_state.objects.spawn_tag = tag;
    obj_init(*g, gunner_kind, kParamGunner);
    game_state.objects.spawn_tag = 0;
    // Tag 0 means no spawn record, so entry 0 of the table is left alone.
    if (!slot && g->spawn_tag != 0) game_state.objects.spawn_table[g->spawn_tag][1] = 1;
    g->head.x = fixed_pixels(game_state.world.spawn_x);
    g->head.y = fixed_pixels(game_state.world.spawn_y);
    GunnerWork& w = gunner_work(*g);
    // All zero is the work's start, null references among them.
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    w.slot = slot;
    // Facing 16 is straight left and matches the picture the routes walk in with (kSpriteGunner +
    // 2).
    w.facing = w.wanted_facing = 16;
    obj_init(*s, gunner_shadow_kind, kParamGunnerShadow);  // spawn tag 0: no record of its own
    // Positions are 16.16 fixed point, so the shadow stands 22 whole pixels to the left of the
    // gunner.
    s->head.x = g->head.x - kShadowBehind * 65536;
    s->head.y = g->head.y;
    GunnerShadowWork& sw = gunner_shadow_work(*s);
    // All zero is the work's start, a null gunner reference among it.
    std::memset(static_cast<void*>(&sw), 0, sizeof sw);
    sw.gunner = g;
    sw.expiry = kShadowExpiry;
    w.shadow = s;
    return g;
}

// An index out of range or a full pool makes nothing, and the caller is not told.
void spawn_gunner_variant(int v, uint32_t* slot) {
    if (v < 0 || v >= kGunnerVariants) return;
    GameObject* g = gunner_spawn(slot);
    if (!g) return;
    const Variant& k = kVariants[v];
    GunnerWork& w = gunner_work(*g);
    // The gunner's descriptor names no script, so the route has to be set here. These settings
    // come after gunner_spawn because its obj_init sets the object up from the descriptor.
    g->script = gunner_scripts.routes[v];
    // Becomes the shot counter when the attack begins. The first shot comes before the first
    // count, so 255 allows at most 255 shots.
    w.preset = 255;
    w.distance = k.distance;
    if (k.flags >= 0) g->flags = static_cast<uint8_t>(k.flags);
    g->speed_class = k.speed_class;
    g->layer = k.layer;
}

void spawn_gunner_1(uint32_t* slot) { spawn_gunner_variant(0, slot); }
void spawn_gunner_2(uint32_t* slot) { spawn_gunner_variant(1, slot); }
void spawn_gunner_3(uint32_t* slot) { spawn_gunner_variant(2, slot); }
void spawn_gunner_4(uint32_t* slot) { spawn_gunner_variant(3, slot); }
// With number 5 absent, the index is the number less 2 from here on, up to 17 for number 19.
void spawn_gunner_6(uint32_t* slot) { spawn_gunner_variant(4, slot); }
void spawn_gunner_7(uint32_t* slot) { spawn_gunner_variant(5, slot); }
void spawn_gunner_8(uint32_t* slot) { spawn_gunner_variant(6, slot); }
void spawn_gunner_9(uint32_t* slot) { spawn_gunner_variant(7, slot); }
void spawn_gunner_10(uint32_t* slot) { spawn_gunner_variant(8, slot); }
void spawn_gunner_11(uint32_t* slot) { spawn_gunner_variant(9, slot); }
void spawn_gunner_12(uint32_t* slot) { spawn_gunner_variant(10, slot); }
void spawn_gunner_13(uint32_t* slot) { spawn_gunner_variant(11, slot); }
void spawn_gunner_14(uint32_t* slot) { spawn_gunner_variant(12, slot); }
void spawn_gunner_15(uint32_t* slot) { spawn_gunner_variant(13, slot); }
void spawn_gunner_16(uint32_t* slot) { spawn_gunner_variant(14, slot); }
void spawn_gunner_17(uint32_t* slot) { spawn_gunner_variant(15, slot); }
void spawn_gunner_18(uint32_t* slot) { spawn_gunner_variant(16, slot); }
void spawn_gunner_19(uint32_t* slot) { spawn_gunner_variant(17, slot); }

// Signs of life go out before the script step, since the step may run a call that switches the
// gunner to another script.
void gunner_run(GameObject& o) {
    if (GameObject* s = own_shadow(o)) gunner_shadow_work(*s).gunner_alive = 1;
    mark_slot(o);
    obj_anim_step(o);
}

void gunner_hit(GameObject& o) {
    GameObject* s = own_shadow(o);
    // A hit that did not destroy it: the state goes back to active, and the shadow is refreshed
    // here because gunner_run does not do it in this frame.
    if (o.head.state == kObjHit) {
        o.head.state = kObjActive;
        if (s) gunner_shadow_work(*s).gunner_alive = 1;
        obj_anim_step(o);
        return;
    }
    if (o.head.state != kObjDestroyed) {
        obj_anim_step(o);
        return;
    }
    // y grows downward, so a larger hit_y lies below the gunner.
    const bool right = o.hit_x > whole_pixels(o.head.x), below = o.hit_y > whole_pixels(o.head.y);
    ScriptPos death;
    if (o.killer == 2) {
        death = gunner_scripts.flame_death;
    } else if (o.killer == 1) {
        o.layer = 2;
        // Builds an index from 0 to 3 out of the two sides: a hit from the right and below gives 1
        // + 2 = 3, from the left and above 0.
        const int i = (right ? 1 : 0) + (below ? 2 : 0);
        death = gunner_scripts.blast_deaths[i];
        if (s) {
            // The shadow moves onto the gunner itself. Without stop_following its next run would
            // put it 22 pixels to the left again.
            s->head.x = o.head.x;
            s->head.y = o.head.y;
            gunner_shadow_work(*s).stop_following = 1;
            gunner_shadow_work(*s).gunner_alive = 1;
            obj_script_exec(*s, gunner_scripts.shadow_deaths[i]);
        }
    } else {
        death = gunner_scripts.shot_deaths[right ? 1 : 0];
    }
    // Both handlers become the plain animation step, so the death plays through. If gunner_hit
    // stayed on, it would start the death again each time it ran in the destroyed state.
    o.handler_active = kHandlerAnimStep;
    o.handler_other = kHandlerAnimStep;
    // The last refresh of the slot: gunner_run no longer runs, and the address stays there until
    // gunner_dead clears it.
    mark_slot(o);
    obj_script_exec(o, death);
}

void gunner_shadow_run(GameObject& o) {
    GunnerShadowWork& w = gunner_shadow_work(o);
    GameObject* g = w.gunner.get();
    // The flag is used up on each run and must be raised again by the gunner. After the last raise
    // the expiry is 10, and the tenth run without a new one frees the shadow.
    if (w.gunner_alive) {
        w.gunner_alive = 0;
        // Testing for 0 before the decrement keeps the byte from wrapping to 255.
        w.expiry = kShadowExpiry;
    } else if (w.expiry == 0 || --w.expiry == 0) {
        obj_free(o);
        return;
    }
    if (!w.stop_following && g) {
        o.head.x = g->head.x - kShadowBehind * 65536;
        o.head.y = g->head.y;
    }
    obj_anim_step(o);
}

// Reached from the rocket's hit handler and from its fuse. Replacing both handlers keeps a further
// hit from starting the blast over, and the boxes grow to 16 for the blast.
void rocket_explode(GameObject& o) {
    o.handler_active = o.handler_other = kHandlerAnimStep;
    o.touch_w = o.touch_h = 16;
    o.shot_w = o.shot_h = 16;
    // A rocket that comes here through its hit handler is no longer in the active state, so the
    // blast sets it again.
    o.head.state = kObjActive;
    obj_script_exec(o, gunner_scripts.rocket_blast);
}

void gunner_begin_attack(GameObject& o, ScriptPos pos) {
    GunnerWork& w = gunner_work(o);
    // pos is the position of the calling command, so the exit script is the command right behind
    // it, the walk-off in the route.
    w.exit_script = pos + kScriptCommandBytes;
    w.facing = 16;
    w.shots = w.preset;
    gunner_choose_target(o, pos);
}

void gunner_choose_target(GameObject& o, ScriptPos) {
    rand_next();
    const ObjectHead* target = nullptr;
    // Bits 8 to 10 of the random word choose the rule: 0x0500 gives index 5, which is rule 3.
    switch (gunner_target_rules[game_state.random >> 8 & 7]) {
    case 1: target = rightmost_player(); break;
    case 2: target = nearest_in_y(o); break;
    default: target = pick_target_player(); break;
    }
    // Rules 1 and 2 find nobody when no player is live.
    if (!target) target = pick_target_player();
    GunnerWork& w = gunner_work(o);
    const uint8_t facing = gunner_facing_of(direction_to(&o.head, target));
    // The target lies outside the arc, so the gunner waits in its present facing. That wait also
    // ends in gunner_count_or_leave and uses up one of its shots.
    if (facing == kNoFacing) {
        obj_script_exec(o, gunner_scripts.idle[facing_index(w.facing)]);
        return;
    }
    w.wanted_facing = facing;
    turn_or_fire(o);
}

// Called at the end of a turn picture. The facing changes only now, then the next turn or the shot
// is chosen against the same wanted facing.
void gunner_face(int facing, GameObject& o, ScriptPos) {
    gunner_work(o).facing = static_cast<uint8_t>(facing);
    turn_or_fire(o);
}

void gunner_count_or_leave(GameObject& o, ScriptPos pos) {
    GunnerWork& w = gunner_work(o);
    bool near = false;
    // The gap is signed. With the gunner at x 200 and distance 60, a player at 141 is near and one
    // at 140 is not, but a player at 300 gives -100 and counts as near too.
    if (w.distance != 0)
        for (const PlayerState& p : game_state.players)
            if (live(p) && whole_pixels(o.head.x) - whole_pixels(p.head.x) < w.distance) near = true;
    // The exit script replaces the idle script when a player is near or the count runs out. The
    // test for 0 comes first so that the counter cannot wrap.
    if (near || w.shots == 0 || --w.shots == 0) {
        obj_script_exec(o, w.exit_script);
        return;
    }
    obj_script_after(o, pos);
}

void gunner_branch_on_slot(GameObject& o, ScriptPos pos) {
    // With a slot the script goes on at the next command, without one it skips that command. The
    // command behind the call must therefore be a single one meant for gunners with a slot.
    obj_script_exec(o, pos + (gunner_work(o).slot ? kScriptCommandBytes : 2 * kScriptCommandBytes));
}

void gunner_speed_8(GameObject& o, ScriptPos pos) {
    o.speed_class = 8;
    obj_script_after(o, pos);
}
void gunner_speed_12(GameObject& o, ScriptPos pos) {
    o.speed_class = 12;
    obj_script_after(o, pos);
}
void gunner_show(GameObject& o, ScriptPos pos) {
    o.layer = 3;
    obj_script_after(o, pos);
}
void gunner_show_shootable(GameObject& o, ScriptPos pos) {
    o.layer = 3;
    // Replaces the whole flags byte, including a value set from kVariants.
    o.flags = 3;
    obj_script_after(o, pos);
}
void gunner_shootable(GameObject& o, ScriptPos pos) {
    o.flags = 1;
    obj_script_after(o, pos);
}
void gunner_layer_4(GameObject& o, ScriptPos pos) {
    o.layer = 4;
    obj_script_after(o, pos);
}

void gunner_ground_check(GameObject& o, ScriptPos pos) {
    // With no probe offset the map is tested at the gunner's own position. Any block there but 0
    // ends the route in the submerge script.
    o.probe_dx = o.probe_dy = 0;
    uint8_t out;
    if (map_block_at(o, out) != 0) {
        obj_script_exec(o, gunner_scripts.submerge);
        return;
    }
    obj_script_after(o, pos);
}

void gunner_splash_sound(GameObject& o, ScriptPos pos) {
    sound_request(kSplashSound);
    obj_script_after(o, pos);
}

void rocket_fuse(GameObject& o, ScriptPos pos) {
    uint8_t& fuse = family_work<RocketWork>(o).fuse;
    // Starting from 13, the thirteenth call explodes the rocket. It must not go on to
    // obj_script_after then, as rocket_explode has already switched the script.
    if (fuse == 0 || --fuse == 0) {
        rocket_explode(o);
        return;
    }
    obj_script_after(o, pos);
}

void gunner_dead(GameObject& o, ScriptPos pos) {
    // The shadow goes now, ahead of its expiry, while the body stays for its last picture.
    if (GameObject* s = own_shadow(o)) obj_free(*s);
    o.layer = 4;
    GunnerWork& w = gunner_work(o);
    // Clearing the slot tells the controller its child is gone before the object itself ends. The
    // plain handler keeps gunner_run from writing the address back.
    if (w.slot) {
        *w.slot = 0;
        o.handler_active = kHandlerAnimStep;
    }
    obj_script_after(o, pos);
}

void gunner_fire(GameObject& o) {
    const int f = facing_index(gunner_work(o).facing);
    // Rocket and flash are allocated separately, so a full pool costs only its own object; the
    // sound and the fire script still follow.
    if (GameObject* r = pool_b_alloc()) {
        obj_init(*r, rocket_kind, kParamRocket);
        // For facing 14 the rocket starts 14 pixels left of the gunner and 10 below it.
        // Multiplying handles the negative offsets as well.
        r->head.x = o.head.x + kMuzzles[f].x * 65536;
        r->head.y = o.head.y + kMuzzles[f].y * 65536;
        family_work<RocketWork>(*r).fuse = kRocketFuseSteps;
        obj_script_exec(*r, gunner_scripts.rocket[f]);
    }
    sound_request(kFireSound);
    if (GameObject* fl = obj_alloc()) {
        // The flash must not take over a spawn record, so the tag is cleared before obj_init.
        game_state.objects.spawn_tag = 0;
        obj_init(*fl, launch_flash_kind, kParamLaunchFlash);
        fl->head.x = o.head.x + kFlashes[f].x * 65536;
        fl->head.y = o.head.y + kFlashes[f].y * 65536;
        obj_script_exec(*fl, gunner_scripts.flash[f]);
    }
    sound_request(kFireSound);
}

}  // namespace mira2
