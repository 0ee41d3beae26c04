// Three entries of the object code's routine tables.
#pragma once
#include <cstdint>

namespace galvo {

// Frees `current_effect` and the three objects behind it on their links (a chain
// that ends sooner stops at its end).
void effect_chain_free();

// Spawns the objects of the engine's one fixed spawn list.
void spawn_list_fixed();

// The table entry that does nothing.
void object_routine_none();

// The fixed spawn list (12-byte descriptors, the last with bit 7 of its
// sub-type set).
extern const uint8_t kFixedSpawnList[12];

}  // namespace galvo
