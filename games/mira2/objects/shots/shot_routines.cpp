#include "games/mira2/objects/shots/shot_routines.h"

#include "games/mira2/objects/vehicles/vehicle_weapons.h"

namespace mira2 {

namespace {

const ShotRoutines* test_shot_routines = nullptr;

// The segments' shot routines, by segment; a segment without shot routines
// has none (a segment that makes shots of its own adds its table here).
const ShotRoutines* const game_shot_segments[kRoutineSegments] = {
    nullptr, nullptr, nullptr, nullptr, &shots_shot_routines, nullptr, &vehicles_shot_routines, nullptr, nullptr,
};
static_assert(kSegmentShots == 4 && kSegmentVehicles == 6);

const ShotRoutines* shot_segment(uint32_t segment) {
    if (test_shot_routines) return segment == 0 ? test_shot_routines : nullptr;
    return segment < kRoutineSegments ? game_shot_segments[segment] : nullptr;
}

}  // namespace

const ShotRoutines* shot_routines_use(const ShotRoutines* routines) {
    const ShotRoutines* before = test_shot_routines;
    test_shot_routines = routines;
    return before;
}

ShotHandler shot_handler_lookup(uint32_t id) {
    const ShotRoutines* r = shot_segment(id >> kRoutineSegmentShift);
    const uint32_t i = id & kRoutineIndexMask;
    return r && i < r->handler_count ? r->handlers[i] : nullptr;
}

ShotCall shot_call_lookup(uint32_t id) {
    const ShotRoutines* r = shot_segment(id >> kRoutineSegmentShift);
    const uint32_t i = id & kRoutineIndexMask;
    return r && i < r->call_count ? r->calls[i] : nullptr;
}

}  // namespace mira2
