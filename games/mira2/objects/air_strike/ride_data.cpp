// The kinds of the ridden vehicle, the air strike, the decoration and the
// timed barrier, the rockets' launch offsets, and our own re-entry patterns.
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/air_strike/ride_scripts.h"
#include "games/mira2/objects/emplacements/family_kinds.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"

namespace mira2 {

namespace {

constexpr uint8_t kUntested = kObjNoContact | kObjNoShotTest | kObjNoCrashTest;

// A kind that plays its script, with its run handler.
constexpr ObjectKind kind(uint8_t layer, uint8_t flags, uint32_t run, ScriptPos script) {
    return ObjectKind(layer, flags, run, kHandlerAnimStep, script);
}

constexpr ObjectDescriptor vehicle_body() {
    return kind(5, 0x1B, bunker_ride_id(kRvRun), ride_scripts.vehicle_body).item(16).boxes(80, 40);
}

// The controller stays on the screen where it was placed, unseen.
constexpr ObjectDescriptor strike_controller() {
    return kind(255, kObjKeptOffscreen | kUntested, bunker_ride_id(kAsRun), ride_scripts.strike_idle);
}

constexpr ObjectDescriptor rocket() {
    return kind(2, 0, bunker_ride_id(kSrRun), ride_scripts.rocket_climb).attack(12).score(1).hp(1).boxes(16, 8)
        .other(bunker_ride_id(kSrHit));
}

constexpr ObjectDescriptor barrier() {
    return kind(255, kBarrierSafeFlags, bunker_ride_id(kTbWatch), ride_scripts.barrier_wait).attack(100).boxes(8, 64);
}

}  // namespace

const ObjectDescriptor ridden_vehicle_kind = vehicle_body();
const ObjectDescriptor ridden_vehicle_rear_kind = kind(5, 0x1B, kHandlerAnimStep, ride_scripts.vehicle_rear);
const ObjectDescriptor air_strike_kind = strike_controller();
const ObjectDescriptor strike_rocket_kind = rocket();
const ObjectDescriptor rocket_trail_kind = kind(2, kUntested, kHandlerAnimStep, ride_scripts.rocket_trail);
const ObjectDescriptor decoration_130_kind = kind(5, kObjFollowsMap | kUntested, kHandlerAnimStep, ride_scripts.decoration);
const ObjectDescriptor timed_barrier_kind = barrier();
const ObjectDescriptor pylon_kinds[2] = {
    kind(4, 0x1F, kHandlerAnimStep, ride_scripts.pylon[0]),
    kind(4, 0x1F, kHandlerAnimStep, ride_scripts.pylon[1]),
};

const OffsetPair strike_launch_offsets[5] = {{64, -20}, {48, -32}, {33, -20}, {17, -33}, {0, -20}};
// Each pattern brings the five rockets down in front of the vehicle and
// beside it, a different spread each.
const OffsetPair strike_reentry_offsets[4][5] = {
    {{96, 0}, {64, -48}, {64, 48}, {32, -24}, {32, 24}},
    {{128, -32}, {96, 32}, {64, -64}, {48, 0}, {16, 64}},
    {{112, 48}, {80, -16}, {48, 40}, {24, -56}, {0, 0}},
    {{144, 0}, {112, -64}, {112, 64}, {72, -32}, {72, 32}},
};
const OffsetPair pylon_offsets[2] = {{0, 72}, {0, -72}};

}  // namespace mira2
