/*
 * Runs a trap made of a post that can be shot and a pillar that rises when a player comes near.
 * The two occupy neighbouring slots, and each finds the other by that position alone. The pillar's
 * script drives the cycle: its watch loop calls trap_watch, which starts a sweep, and the sweep
 * calls the arm and disarm steps before returning to the watch. The side letter kept in the post
 * selects the scripts for both.
 */
#include "games/mira2/objects/traps/traps.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/objects/traps/trap_scripts.h"

namespace mira2 {

namespace {

// The limit itself is outside: a distance of 31 pixels triggers the pillar, 32 does not.
constexpr int kNearPixels = 32;

constexpr ObjectDescriptor make_post_kind() {
    return ObjectKind(2, 0x05, kHandlerAnimStep, scenery_handler(kSceneryTrapPostHit)).score(10).hp(170).boxes(16, 16)
        .class_b(1);
}

constexpr ObjectDescriptor make_pillar_kind() {
    return ObjectKind(4, 0x1b, scenery_handler(kSceneryTrapPillarRun), kHandlerAnimStep, trap_scripts.watch).attack(12)
        .class_b(2);
}

int side_index(uint8_t side) { return side == 'R' ? 0 : 1; }

// The post sits one slot before its pillar.
GameObject& post_of(GameObject& pillar) { return *(&pillar - 1); }
// Valid only for a post from trap_post_new, whose pair allocation puts the pillar in the next
// slot.
GameObject& pillar_of(GameObject& post) { return *(&post + 1); }

// The post's picture changes on its next frame.
void post_show(GameObject& post, ScriptPos script) {
    post.anim_timer = 1;
    post.script = script;
}

}  // namespace

const ObjectDescriptor trap_post_kind = make_post_kind();
const ObjectDescriptor trap_pillar_kind = make_pillar_kind();

void trap_post_r(const uint8_t*) { trap_post_new('R'); }
void trap_post_l(const uint8_t*) { trap_post_new('L'); }

void trap_post_new(uint8_t side) {
    GameObject* slots = obj_alloc_pair();
    if (!slots) return;
    GameObject& post = slots[0];
    obj_init(post, trap_post_kind, kTrapPostParam);
    scenery_place(post);
    post.work[kTrapSideByte] = side;
    // The post's descriptor names no script, so the idle picture for its side is set here.
    post.script = trap_scripts.idle[side_index(side)];
    game_state.objects.spawn_tag = 0;
    GameObject& pillar = slots[1];
    obj_init(pillar, trap_pillar_kind, kTrapPillarParam);
    scenery_place(pillar, 4, side == 'R' ? -24 : 24);
}

// Here pos is the call command itself, so stepping past it reaches the jump back to the watch
// frame. Only the horizontal distance counts, and the first player near enough starts the sweep.
void trap_watch(GameObject& pillar, ScriptPos pos) {
    GameObject& post = post_of(pillar);
    const int side = side_index(post.work[kTrapSideByte]);
    for (const PlayerState& p : game_state.players) {
        if (p.head.state < 64) continue;
        const int16_t dx = static_cast<int16_t>(whole_pixels(p.head.x) - whole_pixels(pillar.head.x));
        if (dx > -kNearPixels && dx < kNearPixels) {
            post_show(post, trap_scripts.active[side]);
            obj_script_exec(pillar, trap_scripts.sweep[side]);
            return;
        }
    }
    obj_script_exec(pillar, pos + kScriptCommandBytes);
}

// Called after the four rising steps, 32 pixels up in 12 frames; the boxes then stay for the
// 40-frame hold.
void trap_pillar_arm(GameObject& pillar, ScriptPos pos) {
    pillar.touch_w = pillar.shot_w = 8;
    pillar.touch_h = pillar.shot_h = 64;
    obj_script_exec(pillar, pos + kScriptCommandBytes);
}

// The boxes go before the descent starts, so the pillar sinks without them.
void trap_pillar_disarm(GameObject& pillar, ScriptPos pos) {
    pillar.touch_w = pillar.touch_h = pillar.shot_w = pillar.shot_h = 0;
    GameObject& post = post_of(pillar);
    post_show(post, trap_scripts.idle[side_index(post.work[kTrapSideByte])]);
    obj_script_exec(pillar, pos + kScriptCommandBytes);
}

// Covers a post whose slot was freed without trap_post_hit; the pillar must not go on reading its
// side from there.
int trap_pillar_run(GameObject& pillar) {
    if (post_of(pillar).head.state == kObjFree)
        obj_free(pillar);
    else
        obj_anim_step(pillar);
    return 1;
}

int trap_post_hit(GameObject& post) {
    if (post.head.state == kObjDestroyed) {
        // The pillar is freed at once, since the post's slot stays occupied while the explosion
        // plays and trap_pillar_run would not yet see it free.
        pillar_of(post).head.state = kObjFree;
        post.handler_active = post.handler_other = kHandlerAnimStep;
        obj_script_exec(post, bullet_scripts.explosion);
        return 1;
    }
    sound_request(47);
    post.head.state = kObjActive;
    return scenery_run_active(post);
}

}  // namespace mira2
