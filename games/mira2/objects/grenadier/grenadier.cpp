// The grenadier's making, its frame, its upper body, the pose and speed
// calls, and its death.
#include "games/mira2/objects/grenadier/grenadier.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/grenadier/grenadier_scripts.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

GrenadierWork& grenadier_work(GameObject& legs) { return family_work<GrenadierWork>(legs); }
GrenadierTopWork& grenadier_top_work(GameObject& top) { return family_work<GrenadierTopWork>(top); }

// Both slots come from one allocation because the legs and the top find each other by stepping one
// slot. Each work block is reset after its obj_init and before its fields are filled, so a new
// grenadier holds no grenade, makes no smoke and has its top's alive flag at 0.
GameObject* grenadier_init(uint8_t variant, const ObjectDescriptor& d) {
    GameObject* legs = obj_alloc_pair();
    if (!legs) return nullptr;
    GameObject& top = grenadier_top(*legs);
    obj_init(*legs, d, kParamGrenadierLegs);
    troop_place_at_spawn(*legs);
    GrenadierWork& w = grenadier_work(*legs);
    w = GrenadierWork{};
    w.variant = variant;
    w.again = kGrenadierThrows;
    w.target = pick_target_player();
    // The spawn entry is marked finished only once the pair exists; the early null return leaves
    // it untouched.
    if (legs->spawn_tag != 0) game_state.objects.spawn_table[legs->spawn_tag][1] |= kSpawnFinished;
    game_state.objects.spawn_tag = 0;
    obj_init(top, grenadier_top_kind, kParamGrenadierTop);
    top.head.x = legs->head.x;
    top.head.y = legs->head.y;
    GrenadierTopWork& t = grenadier_top_work(top);
    t = GrenadierTopWork{};
    // Variant 4 takes the second picture set. The index is 0 or 1, never the variant number
    // itself.
    t.pose_script = grenadier_scripts.body[variant == 0 ? 0 : 1][0];
    return legs;
}

void grenadier_spawn(const uint8_t*) { grenadier_init(0, grenadier_kinds[0]); }
void grenadier_spawn_b(const uint8_t*) { grenadier_init(4, grenadier_kinds[1]); }

void muzzle_smoke(GameObject& legs) {
    GrenadierWork& w = grenadier_work(legs);
    // With the mask at 3, a puff comes when the counter's low two bits are 0: at 0, 4, 8 and so
    // on. A full pool just skips that puff.
    if (w.smoke_on == 0 || (w.smoke_on & game_state.frame_counter) != 0) return;
    const GrenadierOffset& off = grenadier_smoke_offsets[w.pose % kGrenadierPoses][w.variant != 0];
    game_state.objects.spawn_tag = 0;
    GameObject* s = obj_alloc();
    if (!s) return;
    obj_init(*s, grenadier_smoke_kind, kParamGrenadierSmoke);
    troop_place(*s, whole_pixels(legs.head.x) + off.x, whole_pixels(legs.head.y) + off.y);
}

// Clearing the top's flag is the sign of life that grenadier_top_step looks for, so every handler
// that runs in place of this one while the grenadier lives must clear it too.
void grenadier_step(GameObject& legs) {
    grenadier_top_work(grenadier_top(legs)).alive_flag = 0;
    muzzle_smoke(legs);
    obj_anim_step(legs);
}

// The flag is set here and cleared by the legs, so the legs must run before the top in each frame.
// If it is still 1, the top frees itself before reading the slot before it, which may no longer be
// its legs.
void grenadier_top_step(GameObject& top) {
    GrenadierTopWork& t = grenadier_top_work(top);
    if (t.alive_flag != 0) {  // the legs did not run this frame: they are gone
        obj_free(top);
        return;
    }
    GameObject& legs = (&top)[-1];
    GrenadierWork& w = grenadier_work(legs);
    const GrenadierOffset& off = grenadier_body_offsets[w.variant != 0][w.pose % kGrenadierPoses];
    troop_place(top, whole_pixels(legs.head.x) + off.x, whole_pixels(legs.head.y) + off.y);
    top.flash_timer = legs.flash_timer;
    t.alive_flag = 1;
    // While a grenade is in hand the throwing script set by grenade_take plays on. Otherwise the
    // pose script is started anew each frame, so a changed pose shows at once.
    if (w.holding)
        obj_anim_step(top);
    else
        obj_script_exec(top, t.pose_script);
}

// The call number is a row of grenadier_pose_calls, 0-13, and is not checked. Row 4 gives 10 by 24
// boxes, pose 2 and picture set 0. The pose number moves the top through the offset table, while
// pose_script picks its picture.
void grenadier_pose_call(GameObject& legs, ScriptPos pos, int call) {
    const GrenadierPose& p = grenadier_pose_calls[call];
    legs.touch_w = legs.shot_w = p.w;
    legs.touch_h = legs.shot_h = p.h;
    GrenadierWork& w = grenadier_work(legs);
    w.pose = p.pose;
    grenadier_top_work(grenadier_top(legs)).pose_script = grenadier_scripts.body[p.set][p.pose];
    obj_script_after(legs, pos);
}

void grenadier_speed_call(GameObject& legs, ScriptPos pos, uint8_t speed_class) {
    legs.speed_class = speed_class;
    obj_script_after(legs, pos);
}

void debris_clear_call(GameObject& o, ScriptPos pos) {
    GrenadierTopWork& t = grenadier_top_work(o);
    // The mark is looked up by its param before it is freed, and no live mark means nothing to
    // free.
    if (GameObject* named = troop_live(t.mark.get(), kParamGrenadierMark)) obj_free(*named);
    t.mark = nullptr;
    o.layer = 4;
    obj_script_after(o, pos);
}

void grenadier_hit(GameObject& legs) {
    GameObject& top = grenadier_top(legs);
    if (legs.head.state != kObjDestroyed) {
        legs.head.state = kObjActive;
        // A grenadier that survives the hit runs this handler instead of grenadier_step, so the
        // flag is cleared here as well; otherwise the top would free itself.
        grenadier_top_work(top).alive_flag = 0;
        obj_anim_step(legs);
        return;
    }
    GrenadierWork& w = grenadier_work(legs);
    legs.layer = 2;
    // Bit 1 is set when the legs' y is below hit_y in value, bit 0 when their x is below hit_x.
    // Legs at (200, 150) hit at (190, 160) give side 2.
    const int side = (whole_pixels(legs.head.y) < legs.hit_y ? 2 : 0) + (whole_pixels(legs.head.x) < legs.hit_x ? 1 : 0);
    // The top leaves grenadier_top_step for plain animation, so it no longer checks the flag and
    // can play its death script after the legs are gone.
    top.handler_active = top.handler_other = kHandlerAnimStep;
    top.flags |= kObjFollowsMap;
    top.layer = 2;
    top.anim_timer = 1;
    top.script = grenadier_scripts.death[side];
    // Only a grenade still in hand goes with its thrower; one already released flies on.
    if (w.holding) {
        if (GameObject* g = troop_live(w.grenade.get(), kParamGrenadierGrenade)) obj_free(*g);
        w.holding = 0;
    }
    w.grenade = nullptr;
    game_state.objects.spawn_tag = 0;
    for (int i = 0; i < 4; ++i) {
        GameObject* d = obj_alloc();
        // A full pool leaves fewer pieces of debris and the death goes on.
        if (!d) break;
        obj_init(*d, grenadier_debris_kinds[i], static_cast<int16_t>(kParamGrenadierDebris + i));
        d->head.x = legs.head.x;
        d->head.y = legs.head.y;
    }
    GrenadierTopWork& t = grenadier_top_work(top);
    // The mark stays null when pool C is full, and debris_clear_call then has nothing to free.
    t.mark = nullptr;
    if (GameObject* m = pool_c_alloc()) {
        obj_init(*m, grenadier_mark_kind, kParamGrenadierMark);
        m->head.x = legs.head.x;
        m->head.y = legs.head.y;
        t.mark = m;
    }
    // The legs' own slot becomes the burst, so this comes last, after their position has been
    // copied to the debris and the mark.
    legs.handler_active = legs.handler_other = kHandlerAnimStep;
    obj_script_exec(legs, bullet_scripts.small_burst);
}

}  // namespace mira2
