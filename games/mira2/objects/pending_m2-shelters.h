// Routines of the raider vehicle that the hatch boss calls, written at the
// same time in another branch: declared here with their own names, with a
// minimal stand-in in pending_m2-shelters.cpp until the vehicle lands.
#pragma once
#include <cstdint>

namespace mira2 {

// The five-part raider vehicle at the spawn point (descriptors 700-704);
// nothing without five consecutive free pool-A slots.
void raider_spawn(const uint8_t* record);

}  // namespace mira2
