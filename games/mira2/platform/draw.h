// The module's ordering-table drawing (ot_draw.cpp, textured.cpp): the walk,
// the textured quads in the vertex batch, and the packet drawers. The module
// defines the shell's names for them (shell/platform/draw/draw.h:
// psx_ot_draw, psx_draw_poly_ft4, psx_draw_sprite, psx_draw_sprite_batched,
// psx_batch_flush, psx_draw_area, psx_prim_apply_env); flat packets, tiles,
// flat records and the border bands are the shell's own.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace mira2 {

// Packets one walk visits at most: a frame of the module links fewer than
// 3000, so a chain that loops back on itself ends there.
constexpr uint32_t kOtWalkLimit = 1u << 15;

// Textured quads one vertex batch holds; a full batch is drawn and the next
// quad starts it again.
constexpr int32_t kBatchQuads = 1024;

// An 8 x 8 or 16 x 16 sprite packet (the sprite record without width and
// height) through the sprite drawer.
int32_t draw_sprite_sized(const void* prim, int16_t size, int32_t index, int32_t flags);

// One textured quad as the batch stores it: four vertices of texture
// coordinates, colour and position, from a four-corner packet with the page's
// texel width and colour depth (4 or 8; anything else gives coordinates 0).
void quad_vertices(void* vertices, const PsxPolyFT4& quad, int32_t width, int32_t depth, int32_t flags);

}  // namespace mira2
