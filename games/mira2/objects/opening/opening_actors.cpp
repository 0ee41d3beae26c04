// The opening's actors: the walker of the story pages, the scenery props and
// parallax pieces its spawn list places.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/objects/opening/opening_data.h"
#include "games/mira2/objects/segments/screens_ids.h"

namespace mira2 {

namespace {
constexpr int32_t kPx = 65536;
// The direction byte in walker_pairs that leaves the direction alone.
constexpr uint8_t kKeepDirection = 254;
constexpr uint8_t kPropWaitFlags = 0x1f, kPropFlags = 0x1d;
}  // namespace

// The frame that loads a pair counts as its first, so a count of 40 stores 39 and lasts 40 frames.
int opening_walk_step(GameObject& o) {
    if (o.work[kWorkPairFrames] != 0) {
        --o.work[kWorkPairFrames];
    } else {
        // The pair ran out: still, then the next pair (a count of 0 ends the list).
        o.vx = o.vy = 0;
        const uint8_t* pair = &walker_pairs[2 * o.work[kWorkPair]];
        // At the end mark the pair index stays put, so later calls read the same 0 and the walker
        // stands.
        if (pair[0] != 0) {
            o.work[kWorkPairFrames] = static_cast<uint8_t>(pair[0] - 1);
            ++o.work[kWorkPair];
            // The velocity is already zero here, so a 254 pair is a pause.
            if (pair[1] != kKeepDirection) {
                o.direction = pair[1];
                obj_dir_velocity(o);
            }
        }
    }
    obj_anim_step(o);
    return 1;
}

// Holds the waiting flags until x reaches 0, then hands over to the plain animation step, so the
// test is not made again.
int opening_prop_wait(GameObject& o) {
    if (o.head.x >= 0) {
        o.flags = kPropFlags;
        o.handler_active = kHandlerAnimStep;
    }
    obj_anim_step(o);
    return 1;
}

// Keeps y at the spawn height plus twice plane A's y, as opening_parallax_spawn set it.
int opening_parallax_step(GameObject& o) {
    const PlanePosition& a = game_state.world.plane_a;
    o.head.y += 2 * (a.y - a.prev_y);
    obj_anim_step(o);
    return 1;
}

// With no free object the prop is skipped. The list is keyed right to left, so x is mirrored:
// spawn_x 400 gives -16.
void opening_prop_spawn(ScriptPos script) {
    GameObject* o = obj_alloc();
    if (o == nullptr) return;
    obj_init(*o, opening_actor_kind, 890);
    o->head.x = (384 - game_state.world.spawn_x) * kPx;
    o->head.y = game_state.world.spawn_y * kPx;
    o->flags = kPropWaitFlags;
    o->handler_active = screens_id(kOpeningPropWait);
    o->script = script;
}

void opening_parallax_spawn(ScriptPos script, ScriptPos later) {
    GameObject* o = obj_alloc();
    if (o == nullptr) return;
    obj_init(*o, opening_actor_kind, 891);
    o->head.x = (384 - game_state.world.spawn_x) * kPx;
    // plane_a.y is already fixed point, so only spawn_y is scaled.
    o->head.y = game_state.world.spawn_y * kPx + 2 * game_state.world.plane_a.y;
    o->flags = kPropFlags;
    o->handler_active = screens_id(kOpeningParallaxStep);
    o->script = script;
    // opening_finale copies these bytes back into the script.
    std::memcpy(&o->area[kAreaLaterScript], &later, sizeof later);
}

}  // namespace mira2
