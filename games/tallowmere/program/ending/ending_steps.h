// What the ending's steps share: sounds, whole fades in this task, sleeps,
// the layers' set-up and the closing picture's map blocks.
#pragma once
#include <cstdint>

namespace tallowmere {

void ending_sound(uint16_t code);
// A fade of all four banks, a step a frame, in this task (in: brighter).
void ending_whole_fade(bool in);
void ending_sleep(uint8_t frames);
// The layer, map and palette set-up between the ending's screens.
void ending_layers_setup();
// Block `block` into the map of layer 2 or 3 at block place `at`.
void ending_block_put(int layer, int16_t block, int at);
// Every object pool and draw list set up afresh.
void ending_pools_setup();

}  // namespace tallowmere
