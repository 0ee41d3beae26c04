// A row of fragments at once: the texture function over a span of texels,
// and the write of a span through the alpha test and blend, decoded once per
// draw into a routine for the target format and blend. Draws with the colour
// or stencil test go through fragment_shaded() (render_fragment.h) per pixel;
// the depth test alone is taken before the span routine. All give the same
// bytes.
#pragma once
#include <cstdint>

#include "console/graphics/render_fragment.h"

namespace console::ge {

// Writes n colours (8888) to row y from column x.
using SpanWriteFn = void (*)(const Raster& r, int x, int y, const uint32_t* colors, int n, uint16_t z);

// The routine for the draw's state. With the stencil or depth test it tests
// every fragment at the one depth it is given: a rasteriser whose depth
// varies across the span (span_reads_depth) runs fragment_shaded() per pixel
// instead.
SpanWriteFn span_write_for(const Raster& r);
// Whether the routine tests anything besides the alpha (the colour, stencil
// or depth test).
bool span_is_per_fragment(SpanWriteFn fn);
// Whether it reads the depth it is given (the stencil or depth test): the
// colour test alone takes a span whose depth varies.
bool span_reads_depth(SpanWriteFn fn);

// Writes h rows of n colours (8888, row after row) from row y and column x,
// as h calls of the span routine would.
using BlockWriteFn = void (*)(const Raster& r, int x, int y, const uint32_t* colors, int n, int h, uint16_t z);
// The block routine for the draw's state; null where the span routine tests
// anything besides the alpha (the colour, stencil or depth test).
BlockWriteFn block_write_for(const Raster& r);

// A row of colours for the rasteriser to fill (kMaxRow of them), the same
// area for every draw: the engine runs one draw at a time, and console threads
// have small stacks.
uint32_t* span_colors();

// The texture function with one vertex colour for all n texels, in place.
void texture_function_span(const State& s, Color8 vertex, uint32_t* texels, int n);

}  // namespace console::ge
