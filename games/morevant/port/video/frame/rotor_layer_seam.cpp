// The rotating layer's cells, and a stand-in for the marked tiles' variant
// switch until the renderer's tile variants are built: it notes itself in
// the seam log and switches nothing.
#include "games/morevant/port/video/frame/rotor_layer.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

uint16_t rotor_layer_phase = 0;
uint8_t layer_order_default = 1;

void port_tile_variant_switch(uint32_t, uint32_t) {
    if (seam_log_kept()) seam_note("port_tile_variant_switch");
}

}  // namespace morevant
