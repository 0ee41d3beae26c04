// Stand-in for the raider vehicle until its own code lands: only the body
// (700) at the spawn point, standing for 255 frames, in the first of five
// consecutive free pool-A slots.
#include "games/mira2/objects/pending_m2-shelters.h"

#include "games/mira2/framework/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor make_body() {
    ObjectDescriptor d{};
    d.state = kObjActive;
    d.anim_timer = 255;
    d.attack = 20;
    d.layer = 4;
    d.score_kind = 7;
    d.hp = 90;
    d.touch_w = 40;
    d.touch_h = 28;
    d.shot_w = 40;
    d.shot_h = 26;
    d.flags = 0x03;
    d.class_b = 2;
    d.handler_active = d.handler_other = kHandlerAnimStep;
    return d;
}

constexpr ObjectDescriptor body_kind = make_body();

}  // namespace

void raider_spawn(const uint8_t*) {
    GameObject* slots = pool_free_run_find(game_state.objects.pool_a, kPoolASlots, 5, kPoolASlots);
    if (!slots) return;
    obj_init(slots[0], body_kind, 700);
    scenery_place(slots[0]);
}

}  // namespace mira2
