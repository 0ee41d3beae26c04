// FENNIMOR's textured quad: 48 bytes where the shell's is 40, its texture
// coordinates 16 bits wide, so that a texture edge at u = 256 stays 256
// instead of wrapping to 0. The module's forms of the platform layer's quad
// initialiser, quad drawer and sprite drawer (quads.cpp) and of the Gs sorts
// (gs_sorts.cpp) build and read it.
#pragma once
#include <cstdint>

namespace fennimor {

struct FenQuadVertex {
    int16_t x, y;
    uint16_t u, v;
};

struct FenPolyFT4 {
    uint32_t link;
    uint8_t r, g, b, code;
    FenQuadVertex p0;  // top left
    uint16_t clut;
    FenQuadVertex p1;  // top right
    uint16_t tpage;
    FenQuadVertex p2;  // bottom left
    uint16_t spare2;   // 16
    FenQuadVertex p3;  // bottom right
    uint16_t spare3;   // 16
};
static_assert(sizeof(FenPolyFT4) == 48);

constexpr uint16_t kQuadSpareWord = 16;

// The vertex writer: the quad's four corners with their 16-bit texture
// coordinates into the engine's vertex buffer (with the drawing offset),
// batched by page, colour mode and palette. Returns the next batch index.
int32_t psx_sprite_vertices(const FenPolyFT4& quad, int32_t index, int32_t flags);

}  // namespace fennimor
