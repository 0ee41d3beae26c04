// The shots segment's shot handlers and step-list calls, by the indices of
// shot_ids.h.
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/shots/flame.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/shot_ids.h"
#include "games/mira2/objects/shots/shot_routines.h"
#include "games/mira2/objects/shots/weapons.h"

namespace mira2 {

namespace {

// The entries stand in the order of ShotHandlerIndex, because shot_handler_lookup indexes this
// array directly: a swapped pair would still compile and run the wrong handler.
const ShotHandler shot_handlers[kShotHandlerCount] = {
    shot_anim_step,     shot_life_step,      shot_spark_end,        shot_spark_end_b,
    shot_blast_start,   flame_segment_step,  flame_segment_restart, flame_segment_sway,
};

// The same holds for ShotCallIndex; an entry left out at the end becomes null, which
// shot_call_lookup passes on as its result.
const ShotCall shot_calls[kShotCallCount] = {
    shot_speed_by_level, shot_speed_spread, shot_speed_launcher, shot_box_off,
    crash_blast,         crash_shift,       crash_box_on,        crash_box_off,
};

}  // namespace

const ShotRoutines shots_shot_routines = {shot_handlers, kShotHandlerCount, shot_calls, kShotCallCount};

}  // namespace mira2
