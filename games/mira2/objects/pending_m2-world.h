// What the world frame calls of parts not yet in the tree, with a stand-in
// (pending_m2-world.cpp) until their owners' definitions take its place.
#pragma once
#include <cstdint>

namespace mira2 {

// The opening's stage-end event: 0 ends the opening's frame chain.
int opening_finale(const uint8_t* record);

}  // namespace mira2
