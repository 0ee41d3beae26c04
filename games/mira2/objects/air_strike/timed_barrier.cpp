// The timed barrier of stage index 5: an unseen post between two pylons
// that, when the nearest player left of it comes within 32 pixels, shows a
// warning, hurts on contact for 96 frames, rests and watches again.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/air_strike/ride_scripts.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"

namespace mira2 {

namespace {

// Makes a barrier and two pylons in neighbouring slots and cycles the barrier between watching and
// firing. barrier_watch swaps itself out for the plain script player when a player is near; the
// firing script then calls barrier_arm, barrier_disarm and barrier_rewatch in that order, and the
// last one puts the watch back. The pylons hold no link to the barrier, which finds them by slot
// position.
constexpr int kBarrierSlotLimit = 38;
constexpr int kLeftEdgeMargin = 16;
constexpr int kFireWithin = 32;
constexpr uint8_t kBarrierDamage = 100;

GameObject* pylon(GameObject& barrier, int k) {
    GameObject* p = scenery_neighbour(barrier, k + 1);
    const int16_t param = k == 0 ? kPylonLowerParam : kPylonUpperParam;
    // A neighbouring slot may have been freed or reused, so its param must match before it counts
    // as this barrier's pylon.
    return p && p->head.state != kObjFree && p->head.param == param ? p : nullptr;
}

// The distance to the nearest player in play strictly left of the barrier;
// 0 when there is none.
int nearest_from_left(const GameObject& barrier) {
    const int bx = whole_pixels(barrier.head.x);
    int nearest = 0;
    for (const PlayerState& p : game_state.players) {
        if (p.head.state == 0) continue;
        const int px = whole_pixels(p.head.x);
        const int d = px <= bx ? bx - px : 0;
        // Zero marks "none yet" as well as "not to the left". With the barrier at 200, players at
        // 180 and 190 give 20, then 10.
        if (d != 0 && (nearest == 0 || d < nearest)) nearest = d;
    }
    return nearest;
}

}  // namespace

void spawn_barrier(const uint8_t*) {
    GameObject* slots = pool_free_run_find(game_state.objects.pool_a, kPoolASlots, 3, kBarrierSlotLimit);
    if (!slots) return;
    obj_init(slots[0], timed_barrier_kind, kTimedBarrierParam);
    scenery_place(slots[0]);
    for (int k = 0; k < 2; ++k) {
        game_state.objects.spawn_tag = 0;
        obj_init(slots[1 + k], pylon_kinds[k], k == 0 ? kPylonLowerParam : kPylonUpperParam);
        scenery_place(slots[1 + k], pylon_offsets[k].x, pylon_offsets[k].y);
    }
}

int barrier_watch(GameObject& o) {
    // Left of x -16 the whole group goes, pylons first, since they are found through the barrier's
    // slot.
    if (whole_pixels(o.head.x) + kLeftEdgeMargin < 0) {
        for (int k = 0; k < 2; ++k)
            if (GameObject* p = pylon(o, k)) obj_free(*p);
        obj_free(o);
        return 1;
    }
    const int d = nearest_from_left(o);
    // Distances 1 to 31 fire; 32 does not, and neither does a player level with the barrier.
    if (d != 0 && d < kFireWithin) {
        o.layer = 4;
        o.handler_active = kHandlerAnimStep;
        obj_script_exec(o, ride_scripts.barrier_firing);
        return 1;
    }
    obj_anim_step(o);
    return 1;
}

void barrier_arm(GameObject& o, ScriptPos pos) {
    o.flags = kBarrierArmedFlags;
    o.attack = kBarrierDamage;
    // Continues after the call command; resuming at pos itself would run the same call again.
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void barrier_disarm(GameObject& o, ScriptPos pos) {
    o.layer = 255;
    o.flags = kBarrierSafeFlags;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void barrier_rewatch(GameObject& o, ScriptPos) {
    o.handler_active = bunker_ride_id(kTbWatch);
    obj_script_exec(o, ride_scripts.barrier_wait);
}

}  // namespace mira2
