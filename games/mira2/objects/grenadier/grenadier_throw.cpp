// The grenadier's advance and throws: the wait for its reach, taking a
// grenade whose arc fits the range class of the target, the release from
// the upper body's throwing picture, and throwing again while the players
// stay well to its left.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/grenadier/grenadier_scripts.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"

namespace mira2 {

namespace {
int variant_index(const GrenadierWork& w) { return w.variant != 0 ? 1 : 0; }
}  // namespace

// Called after each wait picture. At x = 400 a target at 230 is 170 away and starts the advance;
// one at 200 is 200 away, so the script goes on and loops back to waiting. Without a target only
// the edge test can start it.
void grenadier_advance_call(GameObject& legs, ScriptPos pos) {
    GrenadierWork& w = grenadier_work(legs);
    const int16_t x = whole_pixels(legs.head.x);
    const ObjectHead* target = w.target.get();
    const int16_t tx = target ? whole_pixels(target->x) : 0;
    if (x < kGrenadierAdvanceEdge || static_cast<int16_t>(x - tx) < kGrenadierAdvanceReach) {
        legs.speed_class = 16;
        obj_script_exec(legs, grenadier_scripts.advance[variant_index(w)]);
        return;
    }
    obj_script_after(legs, pos);
}

// The slot is taken before the range is known, so an out-of-reach or missing target has to give it
// back.
int grenade_take(GameObject& legs) {
    GrenadierWork& w = grenadier_work(legs);
    GameObject* g = bullet_alloc_b();
    if (!g) return 0;
    obj_init(*g, grenadier_grenade_kind, kParamGrenadierGrenade);
    // The height offset is -8 for variant 0 and 4 * 4 - 8 = 8 for variant 4.
    troop_place(*g, whole_pixels(legs.head.x) + 10, whole_pixels(legs.head.y) + w.variant * 4 - 8);
    w.holding = 0;
    const ObjectHead* target = w.target.get();
    const uint8_t range = target ? range_class_lookup(legs.head, *target, grenadier_range_table) : 255;
    if (range == 255) {
        obj_free(*g);
        return 0;
    }
    w.throw_range = range;
    w.grenade = g;
    w.holding = 1;
    w.smoke_on = 0;
    // Only the body's offset changes with this pose. Its pose_script is left alone and takes over
    // again once holding drops to 0.
    w.pose = 3;
    GameObject& top = grenadier_top(legs);
    top.anim_timer = 1;
    top.script = grenadier_scripts.body_throw[variant_index(w)];
    return 1;
}

// The result is not used: without a grenade the legs still stand through the throw script and
// reach grenadier_again_call.
void grenadier_throw_call(GameObject& legs, ScriptPos) {
    grenade_take(legs);
    obj_script_exec(legs, grenadier_scripts.throw_[variant_index(grenadier_work(legs))]);
}

// Reached from the top's throwing script after its 6 and 4 frame pictures, within the legs' 16
// frame stand.
void grenade_release_call(GameObject& top, ScriptPos pos) {
    GameObject& legs = (&top)[-1];
    GrenadierWork& w = grenadier_work(legs);
    w.pose = 4;
    w.holding = 0;
    // Puffs go on until the next grenade is taken, also while the grenadier leaves.
    w.smoke_on = kGrenadierSmokeMask;
    GameObject* g = troop_live(w.grenade.get(), kParamGrenadierGrenade);
    // Forgotten here, so the thrower's death cannot free a grenade in flight.
    w.grenade = nullptr;
    if (g) {
        troop_spawn_point_set(whole_pixels(legs.head.x), whole_pixels(legs.head.y));
        int d = direction_to(&legs.head, w.target.get());
        // The arcs cover even directions only, so an odd one goes up or down by bit 6 of the frame
        // counter: 7 becomes 8 or 6. The mask below turns 32 into 0.
        if (d & 1) d += (game_state.frame_counter & 0x40) ? 1 : -1;
        g->direction = static_cast<uint8_t>(d & 0x1e);
        g->anim_timer = 1;
        const int range = w.throw_range < kGrenadierRanges ? w.throw_range : kGrenadierRanges - 1;
        // Sixteen directions by range class: direction 24 with class 2 reads entry 12 *
        // kGrenadeRanges + 2.
        g->script = grenade_scripts.arcs[(g->direction / 2) * kGrenadeRanges + range];
        obj_attach_guard(*g);
    }
    obj_script_after(top, pos);
}

void grenadier_again_call(GameObject& legs, ScriptPos) {
    GrenadierWork& w = grenadier_work(legs);
    // From 4 the counter reads 3, 2 and 1 after successive throws, and only values above 1 allow
    // another, so there are at most three. An attempt that got no grenade counts too.
    if (w.again != 0) --w.again;
    // With the legs at 300, a player at 200 is far enough and one at 210 is not. With no player in
    // play it stays true.
    bool passed = true;  // every player in play well to its left
    for (const PlayerState& p : game_state.players)
        if (p.head.state != kPlayerOut &&
            static_cast<int16_t>(whole_pixels(legs.head.x) - whole_pixels(p.head.x)) < kGrenadierPassedBy)
            passed = false;
    if (w.again > 1 && passed) {
        // Chosen anew for each throw, before the range is looked up.
        w.target = pick_target_player();
        grenadier_throw_call(legs, 0);
        return;
    }
    legs.speed_class = 8;
    obj_script_exec(legs, grenadier_scripts.leave[variant_index(w)]);
}

}  // namespace mira2
