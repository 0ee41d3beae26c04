// The ridden vehicle of stage index 4 (boarded as a carrier, contact kind
// 16) and the stage's animated decoration.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/air_strike/ride_scripts.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/vehicles/rideable.h"

namespace mira2 {

namespace {

// Places the vehicle as a pair of records, keeps its body reachable through
// game_state.ride.ridden_vehicle, and runs the body's position check. spawn_ridden_vehicle writes
// that reference and ridden_vehicle_body reads it back, so both rely on kRiddenVehicleParam to
// recognise the body. The decoration is independent of the pair and just plays its script.
constexpr int kRearOffset = -64;
constexpr int kPullUpBelow = 384, kPullUp = 16;

}  // namespace

void spawn_ridden_vehicle(const uint8_t*) {
    GameObject* pair = obj_alloc_pair();
    if (!pair) return;
    GameObject& body = pair[0];
    obj_init(body, ridden_vehicle_kind, kRiddenVehicleParam);
    scenery_place(body);
    rideable_work(body) = RideableWork{};
    game_state.objects.spawn_tag = 0;
    obj_init(pair[1], ridden_vehicle_rear_kind, kRiddenVehicleRearParam);
    scenery_place(pair[1], kRearOffset, 0);
    game_state.ride.ridden_vehicle = &body;
}

GameObject* ridden_vehicle_body() {
    GameObject* body = game_state.ride.ridden_vehicle.get();
    // The reference can outlast the vehicle: a slot that is free, or that holds an object with
    // another param, reads as null.
    return body && body->head.state != kObjFree && body->head.param == kRiddenVehicleParam ? body : nullptr;
}

int ridden_vehicle_run(GameObject& o) {
    if (whole_pixels(o.head.x) < kPullUpBelow) {
        // A single pull: x 380 becomes 396, and the handler change below keeps this test from
        // running again until ridden_vehicle_run is set back as the handler.
        o.head.x += fixed_pixels(kPullUp);
        o.handler_active = kHandlerAnimStep;
        obj_script_exec(o, ride_scripts.vehicle_body);
        return 1;
    }
    obj_anim_step(o);
    return 1;
}

void decoration_130_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, decoration_130_kind, kDecoration130Param);
    scenery_place(*o);
}

}  // namespace mira2
