// The first edition's markers of the run's map (the engine's type 30,
// variant = character): they count down on the next-opponent screen and
// raise the screen's wait byte, which the screen's wait
// (`versus_wait_step`) waits for before the travelling marker flies.
#pragma once
#include <cstdint>

namespace galvo {

// 0 while the markers count down; 1 once one has ended its count (or
// character 9's marker has started), 255 once the last has ended.
extern uint8_t portrait_wait;

struct EffectObject;
// The record is a map marker still counting down.
bool portrait_counts(const EffectObject& o);

}  // namespace galvo
