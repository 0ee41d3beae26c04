// What the effect objects and the battle's sound requests call or read of
// engine parts that are not in the tree yet, with the names those parts give
// them; minimal stand-ins in pending_f-effects.cpp, each gone when its part
// lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"  // shake_active

namespace galvo {

// Fight frame: its slow motion is the fight task's (fight/fight_state.h).

// Engine core: the sound-bank mode byte (bit 1: music track 20 is replaced
// by a sound).
extern uint8_t sound_bank_mode;

// Hit feedback: `shake_active` (vitality/effect_spawners.h).

// Background layers: the scroll records of the foreground, the camera and
// layer 2, of which the screen shake moves the 16.16 vertical position, are
// the battle screen's (battle/planes/scroll_records.h).

// The object routine a character module registered for the current effect
// object's type (type 79: character 1's arms object, which the effect table
// names directly for now).
void char_routine_forward();

namespace pending {
extern int forwarded_objects;  // calls of char_routine_forward
}  // namespace pending

}  // namespace galvo
