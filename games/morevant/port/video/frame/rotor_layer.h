// What the rotating-layer boss tells the renderer: the phase of its layer
// (0 after a reset, 1 while its owner dies, 2 once the layer is gone), which
// the mode-7 renderer of scene 2 reads as its rotation state (0 the rotated
// plane; 1 no plane, on buffer 0 with the menu closed the label tiles reset;
// 2 no plane, the late palette and BG mode 1 again); the layer-order flag (1
// after a reset; while 0 scene 2 draws the sprites of priorities 0 and 1 at
// entry 7); and the switch of the marked tiles' map variant (the label
// tiles' two sets, mode 0; any other mode their reset).
#pragma once
#include <cstdint>

namespace morevant {

extern uint16_t rotor_layer_phase;
extern uint8_t layer_order_default;

// Variant 0 or 1 of the marked tiles of the tile map (mode 0), or their
// reset (another mode).
void port_tile_variant_switch(uint32_t variant, uint32_t mode);

}  // namespace morevant
