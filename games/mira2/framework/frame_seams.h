// The frame routine's calls into parts of the game not written yet: the
// module's per-frame wireless step. Its own part takes it over.
#pragma once
#include <cstdint>

namespace mira2 {

// The module's per-frame wireless step: 0 while nothing happened.
int32_t net_frame_step();

}  // namespace mira2
