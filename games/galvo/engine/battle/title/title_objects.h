// The title screen's objects (effect types 18, 41, 47, 48, 85, 86 and 112):
// the title's own runner calls their routines on `current_effect()`; the
// effect type table leaves them empty, so that a battle runs none of them.
#pragma once
#include <cstdint>

#include "games/galvo/engine/effects/effects_run.h"

namespace galvo {

// Signals of the title flow: 0 ends the type 48 pieces; 1 the skit's step
// signal; 2 the ticker's leave signal; 3 the ticker's phase (0 wait, 1
// scroll, 2 leave).
extern uint8_t title_flags[4];
// The skit's shared state.
struct TitleSkitState {
    int16_t timer;
    int8_t phase;    // 0, then 1, then -1
    uint8_t follow;  // 0 none, 1 follow, 2 end
    int16_t follow_x, follow_y;
};
extern TitleSkitState title_skit_state;

void effect_type18();
void effect_type41();
void effect_type47();
void effect_type48();
void effect_type85();
void effect_type86();
void effect_type112();
// The routine of a title type, or null for another type.
EffectRoutine title_object_routine(uint8_t type);

}  // namespace galvo
