// 4-bit sprites straight to a 16-bit target: the texture function, the alpha
// test and the blend worked out once for each of the 16 colours a 4-bit
// texture reaches, so that each pixel is its target pixel kept, replaced, or
// kept with its alpha bits cleared, by its texel's index alone. The same bytes
// as fetching the colours, applying the texture function and writing them
// through the span routine.
#pragma once
#include <cstdint>

#include "console/graphics/render.h"
#include "console/graphics/render_vector.h"

namespace console::ge {

// What each index does to its target pixel: (old & keep) | put.
struct DirectColours {
    alignas(16) uint8_t keep_lo[16], keep_hi[16], put_lo[16], put_hi[16];
};

// The table for the draw r and vertex colour `col`; null where a colour needs
// the blend (partly transparent under the alpha blend), or where the draw's
// write is not a 16-bit target's under no blend or the alpha blend and no
// test but the alpha test, or the texture is not 4-bit. The last table is
// kept for the next sprite with the same colours and state.
const DirectColours* direct_colours(const Raster& r, Color8 col);

#if GE_AVX2
// Rows of n pixels from p (rows stride_bytes apart), texels x0 .. x0 + n - 1
// of texel rows tys[0, h), each pixel by its index through d (scratch holds
// n + 64 bytes); stops before a row with a byte past the readable end, and
// returns how many rows it wrote. AVX2 lanes (the processor must have them).
int direct_rows_wide(const Sampler& sm, const DirectColours& d, int x0, const int* tys, int h, int n, uint8_t* p,
                     size_t stride_bytes, uint8_t* scratch);
#endif

}  // namespace console::ge
