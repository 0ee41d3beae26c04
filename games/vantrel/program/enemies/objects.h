// The enemy objects: what the framework uses of their slot tables.
#pragma once
#include <cstdint>

namespace vantrel {

// Per sprite-table entry: bit 7 set while an object owns it.
extern uint8_t sprite_slot_used[32];

}  // namespace vantrel
