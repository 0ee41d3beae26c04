// The background-layer record's strip routines that the marker show uses:
// the record's set-up, one strip drawn into the tile map, one part advanced
// by a strip. Their file lands with the layer streaming's subject;
// layer_strips_seam.cpp holds checked stand-ins until then.
#pragma once

namespace morevant {

// D = the record; A, X, Y as the caller sets them.
void xr_layer_record_setup();
void xr_layer_strip_draw();
void xr_layer_strip_advance();

}  // namespace morevant
