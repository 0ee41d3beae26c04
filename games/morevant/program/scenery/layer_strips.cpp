/*
 * Passes strip calls on to the map routines, where needed first copying A into the index register
 * from which the called routine takes its direction or edge offset.
 */
#include "games/morevant/program/scenery/layer_strips.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/scroll/block_map.h"
#include "games/morevant/program/scroll/map_layers.h"
#include "games/morevant/program/video/upload_requests.h"

namespace morevant {

void xr_layer_record_setup() { xr_map_edge_set_position_far(); }

void xr_layer_strip_draw() {
    *reg_y.w = *reg_a.w;
    xr_map_fetch_row_far();
    xr_layer_strips_upload();
}

void xr_layer_strip_advance() {
    *reg_x.w = *reg_a.w;
    xr_map_edge_down();
}

}  // namespace morevant
