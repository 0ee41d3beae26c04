// The frame's draw: the text, the stage's extra chain, the object lists and
// the two fighters into the back draw buffer; the lists' and buffers' resets.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Ordering slots of the class-8 layers 0 to 7, without and with the
// fighter-order byte set.
extern const uint8_t kClass8Slots[2][8];

// The ordering slot of one object of the class-8 layers, given its layer's
// slot: each edition's program gives it (GALVO's keeps the layer's slot,
// games/galvo/program/draw/).
uint8_t layer_object_slot(const EffectObject* obj, uint8_t slot);

void frame_draw_scene();
void frame_draw_scene_notext();

void fighters_graphics_reload();
void draw_lists_reset();
// Prepares both draw buffers' primitives and resets the sprite cache and the
// fighters' banks; the lighter form resets only the cache and the banks.
void draw_buffers_reset();
void draw_cache_reset();

}  // namespace galvo
