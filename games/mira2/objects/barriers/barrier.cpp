/*
 * Spawns a four-slot barrier, keeps its three parts attached to the body, and takes it apart when
 * it leaves the map or is destroyed. The body's script does the creeping and the body alone takes
 * hits; each part holds a reference to the body and copies its position and flash on every step.
 * Both endings switch off the body's boxes and start a script whose first command calls back into
 * barrier_parts_off, which finds the parts by slot distance. The four slots must therefore stay
 * consecutive, body first.
 */
#include "games/mira2/objects/barriers/barrier.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/barriers/barrier_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor make_body_kind() {
    return ObjectKind(3, 0x01, scenery_handler(kSceneryBarrierStep), scenery_handler(kSceneryBarrierHit),
                      barrier_scripts.body).attack(100).score(12).hp(200).boxes(20, 56).class_b(2);
}

constexpr ObjectDescriptor make_part_kind(int p) {
    return ObjectKind(4, 0x1d, scenery_handler(kSceneryBarrierPartStep), kHandlerAnimStep, barrier_scripts.part[p])
        .class_b(1);
}

// Clears the touch and the shot box together, so a leaving or wrecked body neither hurts players
// nor stops shots.
void boxes_off(GameObject& o) { o.touch_w = o.touch_h = o.shot_w = o.shot_h = 0; }

}  // namespace

const ObjectDescriptor barrier_body_kind = make_body_kind();
const ObjectDescriptor barrier_part_kinds[3] = {make_part_kind(0), make_part_kind(1), make_part_kind(2)};

BarrierPartWork& barrier_part_work(GameObject& part) { return family_work<BarrierPartWork>(part); }

void barrier_spawn(const uint8_t*) {
    GameObject* slots = scenery_free_run(4);
    // The run is claimed whole or not at all; with no room, the spawn position and tag are left
    // untouched.
    if (!slots) return;
    game_state.world.spawn_x = static_cast<int16_t>(game_state.world.spawn_x + 16);
    GameObject& body = slots[0];
    obj_init(body, barrier_body_kind, kBarrierParam);
    scenery_place(body);
    // Cleared only after the body is made, so the tag is zero while the parts are initialised.
    game_state.objects.spawn_tag = 0;
    for (int p = 0; p < 3; ++p) {
        GameObject& part = slots[1 + p];
        obj_init(part, barrier_part_kinds[p], kBarrierPartParam[p]);
        scenery_place(part, kBarrierPartDx, kBarrierPartDy[p]);
        BarrierPartWork& w = barrier_part_work(part);
        w.owner = &body;
        w.part_dx = kBarrierPartDx;
        w.part_dy = kBarrierPartDy[p];
    }
}

int barrier_part_step(GameObject& part) {
    const BarrierPartWork& w = barrier_part_work(part);
    // A part without a body has nothing to follow and gives back its own slot.
    if (!w.owner) {
        obj_free(part);
        return 1;
    }
    const GameObject& body = *w.owner;
    part.head.x = body.head.x + fixed_pixels(w.part_dx);
    // The runner has part_dy 0: its script moves it up and down, and copying the body's y would
    // cancel that motion.
    if (w.part_dy != 0) part.head.y = body.head.y + fixed_pixels(w.part_dy);
    part.flash_timer = body.flash_timer;
    obj_anim_step(part);
    return 1;
}

int barrier_step(GameObject& body) {
    if (body.head.x < 0) {
        boxes_off(body);
        // Replacing the handler makes this branch run once; otherwise the leaving script would
        // restart on every step.
        body.handler_active = kHandlerAnimStep;
        obj_script_exec(body, barrier_scripts.leaving);
    } else {
        obj_anim_step(body);
    }
    return 1;
}

int barrier_hit(GameObject& body) {
    if (body.head.state == kObjDestroyed) {
        boxes_off(body);
        body.handler_active = body.handler_other = kHandlerAnimStep;
        blast_pair_tall5(body);
        obj_script_exec(body, barrier_scripts.destruction);
    } else {
        sound_request(47);
        // A hit that does not destroy puts the state back to active, so the body goes on creeping
        // from where its script stands.
        body.head.state = kObjActive;
        obj_anim_step(body);
    }
    return 1;
}

void barrier_parts_off(GameObject& body, ScriptPos pos) {
    // Parts are freed by state alone, and a neighbour that is not found is skipped.
    for (int p = 1; p <= 3; ++p)
        if (GameObject* part = scenery_neighbour(body, p)) part->head.state = kObjFree;
    // pos is the call command itself, so the script resumes just past it; resuming at pos would
    // repeat the call.
    obj_script_exec(body, pos + kScriptCommandBytes);
}

}  // namespace mira2
