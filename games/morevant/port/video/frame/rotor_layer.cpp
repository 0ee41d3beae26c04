// The rotating layer's cells, which the mode-7 renderer and the scene rules
// read, and the marked tiles' variant switch: the label tiles of the tile
// map, set 0 or 1 (mode 0), or cleared to their seven fixed words.
#include "games/morevant/port/video/frame/rotor_layer.h"

#include "games/morevant/port/video/vram/dma.h"

namespace morevant {

uint16_t rotor_layer_phase = 0;
uint8_t layer_order_default = 1;

void port_tile_variant_switch(uint32_t variant, uint32_t mode) { swap_label_tiles(variant, mode != 0); }

}  // namespace morevant
