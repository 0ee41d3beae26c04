// The game's routine tables by segment, the ids' high bits (routines.h).
#include "games/mira2/objects/engine/routines.h"

#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

namespace {

// The place in this list is the segment number, so the order must match RoutineSegment. Id 2049 is
// segment 1, index 1, and so names an entry of motion_routines; swapping two lines would redirect
// the ids of both groups.
const ObjectRoutines* const game_segments[kRoutineSegments] = {
    &game_object_routines, &motion_routines,   &world_routines,    &players_routines, &shots_routines,
    &enemies_routines,     &vehicles_routines, &flow_routines,     &screens_routines,
    &troops_routines,
    &scenery_routines,
    &missiles_tanks_routines,
    &waves_bosses_routines,
    &emplacements_routines,
    &transports_routines,
    &shelters_routines,
    &carrier_routines,
    &bunker_ride_routines,
    &fortress_routines,
    &stage_bosses_routines,
};

}  // namespace

// Ids come from data, so a segment of 20 or more gives null here.
const ObjectRoutines* routine_segment(uint32_t segment) {
    return segment < kRoutineSegments ? game_segments[segment] : nullptr;
}

}  // namespace mira2
