// The port layer's data-block loader as the scene screens call it, until the
// port's own lands: block n of the game's data file read into the port's
// buffer.
#pragma once
#include <cstdint>

namespace morevant {

void load_data_block(int32_t block);

}  // namespace morevant
