// What the rotating-layer boss tells the renderer: the phase of its layer
// (0 after a reset, 1 while its owner dies, 2 once the layer is gone), the
// layer-order flag (1 after a reset; while 0 two layers are drawn at depth
// 7), and the switch of the marked tiles' map variant.
#pragma once
#include <cstdint>

namespace morevant {

extern uint16_t rotor_layer_phase;
extern uint8_t layer_order_default;

// Variant 0 or 1 of the marked tiles of the tile map (mode 0).
void port_tile_variant_switch(uint32_t variant, uint32_t mode);

}  // namespace morevant
