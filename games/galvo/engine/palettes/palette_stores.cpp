// The two palette stores, the dirty count and the colour copy.
#include <cstring>

#include "games/galvo/engine/palettes/palettes.h"

namespace galvo {

uint16_t source_palettes[kPaletteColours];
uint16_t working_palettes[kPaletteColours];
uint8_t palette_dirty_count;

// The two ranges may overlap (rows copied within one store).
void palette_copy(uint16_t* destination, const uint16_t* source, int32_t count) {
    if (count > 0) std::memmove(destination, source, static_cast<size_t>(count) * sizeof(uint16_t));
}

}  // namespace galvo
