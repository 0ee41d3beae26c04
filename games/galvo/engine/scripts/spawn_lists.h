// Effect objects built from spawn lists: 12-byte descriptors in module data,
// the last with bit 7 of byte 0.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int kSpawnDescriptorBytes = 12;
constexpr uint8_t kSpawnLast = 0x80;

// Byte 2 goes into `index`.
EffectObject* effect_spawn_list(const uint8_t* list);
// Slots taken from slot 0 up; byte 2 is the object's own palette.
EffectObject* effect_spawn_list_ordered(const uint8_t* list);
// Slots from obj_alloc; byte 2 is the object's own palette.
EffectObject* effect_spawn_list_palette(const uint8_t* list);
// The descriptor of a row of the module's fixed table, as the palette form
// spawns it; null for a row the table does not have.
EffectObject* effect_spawn_row(int32_t row);
// The first free record of the effect pool from slot 0 up, or null.
EffectObject* effect_slot_find();

// The module's fixed descriptor table.
extern const uint8_t effect_spawn_rows[][kSpawnDescriptorBytes];
extern const int effect_spawn_row_count;

}  // namespace galvo
