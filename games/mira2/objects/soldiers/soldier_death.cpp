// A soldier's hit and death, and its grenades: the throw, the flight with
// its ground mark, and the blast that hurts only for a moment.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"
#include "games/mira2/objects/soldiers/soldier_tables.h"
#include "games/mira2/objects/soldiers/soldiers.h"

namespace mira2 {

namespace {

// Plays out a soldier's death and takes a grenade from hand to blast, mostly by choosing a script
// and letting it run. A destroyed soldier comes through soldier_hit or soldier_kill to
// soldier_die, which picks the script by killer, water, heading and hit side. For a throw,
// grenade_spawn makes the grenade and links it to the soldier, soldier_throw_release sets it
// flying, grenade_fly starts its arc, and the blast calls turn contact on and off. The link does
// not keep the grenade alive: its slot can end before the soldier lets go.
constexpr uint8_t kKillerBlast = 1, kKillerFlame = 2;  // 0: a bullet
constexpr uint8_t kLayerThrown = 2, kLayerGround = 4;

int abs_pixels(int v) { return v < 0 ? -v : v; }

// The 8-way side the last shot came from.
uint8_t hit_side(const GameObject& o) {
    const int x = whole_pixels(o.head.x), y = whole_pixels(o.head.y);
    // Bit 1 is set for a hit at a smaller x, bit 2 for one at a smaller y, bit 0 when the y
    // distance is the larger. A soldier at (100, 100) hit at (90, 130) gives 2 + 0 + 1, entry 3.
    const int i = (o.hit_x < x ? 2 : 0) + (o.hit_y < y ? 4 : 0) +
                  (abs_pixels(static_cast<int16_t>(x - o.hit_x)) < abs_pixels(static_cast<int16_t>(y - o.hit_y)) ? 1 : 0);
    return soldier_hit_sides[i];
}

}  // namespace

void soldier_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        soldier_die(o);
        return;
    }
    o.head.state = kObjActive;
    obj_anim_step(o);
}

void soldier_kill(GameObject& o) {
    o.head.state = kObjDestroyed;
    o.killer = kKillerBlast;
    soldier_die(o);
}

void soldier_die(GameObject& o) {
    SoldierWork& w = soldier_work(o);
    const SoldierScriptSet& set = *w.script_set;
    const bool in_water = w.mode & kSoldierWading;
    // Both handlers change, so soldier_hit does not start the death a second time.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    w.mode |= kSoldierDying;
    ScriptPos script;
    if (o.killer == kKillerFlame) {
        script = in_water ? set.flame_death_wading : set.flame_death;
    } else if (o.killer == kKillerBlast) {
        o.layer = kLayerThrown;
        // Bit 0 is dropped, so two neighbouring sides share a thrown death. Water makes no
        // difference in this branch.
        const uint8_t s = hit_side(o) & 0xe;
        o.direction = static_cast<uint8_t>(s * 2);
        script = set.thrown_deaths[s / 2];
    } else {
        // The table gives a set number, not an index into deaths, hence the subtraction below.
        // Heading 20 in water reads entry 8 + 5 = 13.
        const int death_set = soldier_death_sets[(in_water ? 8 : 0) + ((w.heading >> 2) & 7)];
        script = set.deaths[death_set - kSetDeathFirst][hit_side(o)];
    }
    obj_script_exec(o, script);
}

void soldier_landed_call(GameObject& o, ScriptPos pos) {
    o.layer = kLayerGround;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void soldier_throw_release(GameObject& o, ScriptPos) {
    SoldierWork& w = soldier_work(o);
    // The grenade still in the hand: its slot may have ended and been taken
    // by something else since the throw began.
    GameObject* g = w.grenade.get();
    if (g && g->head.state == kObjActive && g->head.param == kParamGrenade && g->handler_active == kHandlerAnimStep)
        g->handler_active = enemy_handler(kHandlerGrenadeFly);
    obj_script_exec(o, w.script_set->poses[w.mode & kSoldierWading ? kSetAfterThrowWading : kSetAfterThrow]
                                          [(w.heading >> 1) & 15]);
}

void soldier_throw_done(GameObject& o, ScriptPos pos) {
    SoldierWork& w = soldier_work(o);
    o.direction = w.heading;
    w.pose_request = kPoseAfterThrow;
    w.think_timer = 30;
    // soldier_run holds pose requests back while the throwing bit is set; clearing it lets the one
    // above through.
    w.mode &= static_cast<uint8_t>(~kSoldierThrowing);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

int grenade_spawn(GameObject& soldier, int range) {
    GameObject* g = bullet_alloc_b();
    if (!g) return 0;
    obj_init(*g, grenade_kind, kParamGrenade);
    g->head.x = soldier.head.x;
    g->head.y = soldier.head.y;
    soldier_work(soldier).grenade = g;
    family_work<GrenadeWork>(*g).range = static_cast<uint8_t>(range);
    g->direction = soldier_work(soldier).heading;
    return 1;
}

void grenade_fly(GameObject& g) {
    // The launch runs once; from the next frame the grenade only follows its script.
    g.handler_active = kHandlerAnimStep;
    const SoldierOffset hand = grenade_hand[(g.direction & 0x1c) >> 2];
    // Whole pixels sit in the upper 16 bits. The unsigned arithmetic keeps the shift and the sum
    // well defined for a negative offset.
    g.head.x = static_cast<int32_t>(static_cast<uint32_t>(g.head.x) + (static_cast<uint32_t>(hand.x) << 16));
    g.head.y = static_cast<int32_t>(static_cast<uint32_t>(g.head.y) + (static_cast<uint32_t>(hand.y) << 16));
    const int range = family_work<GrenadeWork>(g).range;
    g.script = grenade_scripts.arcs[((g.direction >> 1) & 15) * kGrenadeRanges + (range < kGrenadeRanges ? range : 5)];
    g.anim_timer = 1;
    game_state.world.spawn_x = whole_pixels(g.head.x);
    game_state.world.spawn_y = whole_pixels(g.head.y);
    obj_attach_guard(g);
    obj_anim_step(g);
}

void grenade_blast(GameObject& g, ScriptPos) {
    sound_request(kSoundGrenadeBlast);
    g.head.state = kObjDestroyed;
    g.layer = kLayerGround;
    obj_script_exec(g, grenade_scripts.blast);
}

void grenade_blast_on(GameObject& g, ScriptPos pos) {
    g.flags &= static_cast<uint8_t>(~kObjNoContact);
    obj_script_exec(g, pos + kScriptCommandBytes);
}

void grenade_blast_off(GameObject& g, ScriptPos pos) {
    g.flags |= kObjNoContact;
    obj_script_exec(g, pos + kScriptCommandBytes);
}

}  // namespace mira2
