// An object's making and its frame: obj_init from a descriptor, obj_run for
// one frame of a used slot, and a run of slots as the object passes walk
// them.
#pragma once

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Copies the descriptor into the object and resets it: the param, the
// fraction of x and y, the velocity, the hit and flash timers, flag39 =
// 0x88, and the spawn tag of the work block (marking its record alive).
// The rest of the slot keeps what it held; the caller places the object.
void obj_init(GameObject& o, const ObjectDescriptor& d, int16_t param);

// One frame of a used slot: the flash and hit timers count down, then the
// handler of its state runs. 1, or on stage 6 a pass-ending handler's own
// result. A handler id outside the table frees the object.
int obj_run(GameObject& o);

// `count` slots from `first` in order: pass_countdown starts at `count` and
// goes down by one after every slot, used or not; a used slot gets obj_run.
// With `stop_on_zero` (the object pass of play) a result of 0 stops the run
// at once and gives 0; otherwise the run ends with 1.
int obj_run_slots(GameObject* first, int count, bool stop_on_zero);

}  // namespace mira2
