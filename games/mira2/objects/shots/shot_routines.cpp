/*
 * Splits a shot handler or call id into segment and index, and gives null instead of reading past
 * the end of a table.
 */
#include "games/mira2/objects/shots/shot_routines.h"

namespace mira2 {

ShotHandler shot_handler_lookup(uint32_t id) {
    const ShotRoutines* r = shot_routines_segment(id >> kRoutineSegmentShift);
    const uint32_t i = id & kRoutineIndexMask;
    return r && i < r->handler_count ? r->handlers[i] : nullptr;
}

ShotCall shot_call_lookup(uint32_t id) {
    const ShotRoutines* r = shot_routines_segment(id >> kRoutineSegmentShift);
    const uint32_t i = id & kRoutineIndexMask;
    return r && i < r->call_count ? r->calls[i] : nullptr;
}

}  // namespace mira2
