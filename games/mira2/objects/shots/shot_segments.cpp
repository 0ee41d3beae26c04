// The game's shot routine tables by segment, the ids' high bits
// (shot_routines.h).
#include "games/mira2/objects/shots/shot_routines.h"

#include "games/mira2/objects/vehicles/vehicle_weapons.h"

namespace mira2 {

namespace {

// The segments' shot routines, by segment; a segment without shot routines
// has none (a segment that makes shots of its own adds its table here).
const ShotRoutines* const game_shot_segments[kRoutineSegments] = {
    nullptr, nullptr, nullptr, nullptr, &shots_shot_routines, nullptr, &vehicles_shot_routines, nullptr, nullptr,
};
static_assert(kSegmentShots == 4 && kSegmentVehicles == 6);

}  // namespace

const ShotRoutines* shot_routines_segment(uint32_t segment) {
    return segment < kRoutineSegments ? game_shot_segments[segment] : nullptr;
}

}  // namespace mira2
