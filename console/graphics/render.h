// The software renderer's shared pieces: colours and their pixel formats, the
// prepared texture and the prepared draw. Internal to console/'s graphics files.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/graphics/ge_state.h"

namespace console::ge {

struct Color8 {
    int r = 0, g = 0, b = 0, a = 0;
};

inline Color8 unpack8888(uint32_t c) {
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)};
}
inline uint32_t pack8888(Color8 c) {
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}
inline int expand5(int v) { return (v << 3) | (v >> 2); }
inline int expand6(int v) { return (v << 2) | (v >> 4); }
inline int expand4(int v) { return v * 17; }

// A 16- or 32-bit colour of pixel format psm (5650, 5551, 4444, 8888) as 8888;
// and back, the 5551 alpha bit set for alpha >= 0x80.
inline Color8 decode_color(int psm, uint32_t raw) {
    switch (psm) {
        case gu::kPsm5650:
            return {expand5(raw & 0x1F), expand6((raw >> 5) & 0x3F), expand5((raw >> 11) & 0x1F), 255};
        case gu::kPsm5551:
            return {expand5(raw & 0x1F), expand5((raw >> 5) & 0x1F), expand5((raw >> 10) & 0x1F),
                    (raw & 0x8000) ? 255 : 0};
        case gu::kPsm4444:
            return {expand4(raw & 0xF), expand4((raw >> 4) & 0xF), expand4((raw >> 8) & 0xF),
                    expand4((raw >> 12) & 0xF)};
        default:
            return unpack8888(raw);
    }
}

inline uint32_t encode_color(int psm, Color8 c) {
    switch (psm) {
        case gu::kPsm5650:
            return uint32_t(c.r >> 3) | uint32_t(c.g >> 2) << 5 | uint32_t(c.b >> 3) << 11;
        case gu::kPsm5551:
            return uint32_t(c.r >> 3) | uint32_t(c.g >> 3) << 5 | uint32_t(c.b >> 3) << 10 |
                   (c.a >= 0x80 ? 0x8000u : 0u);
        case gu::kPsm4444:
            return uint32_t(c.r >> 4) | uint32_t(c.g >> 4) << 4 | uint32_t(c.b >> 4) << 8 | uint32_t(c.a >> 4) << 12;
        default:
            return pack8888(c);
    }
}

// The longest row a draw writes: make_raster keeps rows to at most 4096 pixels.
constexpr int kMaxRow = 4096;

// The bound texture prepared for sampling.
struct Sampler {
    const Texture* tex = nullptr;
    const Clut* clut = nullptr;
    int wrap_u = 0, wrap_v = 0;
    const uint8_t* limit = nullptr;  // end of readable texels (video memory), null = unchecked
    const uint8_t* end = nullptr;    // one past the last byte the texture's footprint reaches
    bool usable = false;
    int bits = 16;                   // per texel
    size_t bytes = 2;                // read per texel
    size_t row_bytes = 0, blocks_per_row = 1;
    uint32_t palette4[16];           // T4: the colour of each index, through the table's mode (make_sampler sets it)
};
// Prepares the bound texture of s in *out (every field set).
void make_sampler(const State& s, Sampler* out);

// A prepared draw: the target and depth buffer clipped to video memory and
// the scissor, and the state of the fragment pipeline.
struct Raster {
    const State* s = nullptr;
    uint8_t* target = nullptr;
    int stride = 512, psm = 1, bpp = 2;
    uint8_t* depth = nullptr;  // null when the depth buffer lies outside video memory
    int depth_stride = 512, depth_rows = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels drawn: x0 <= x < x1, y0 <= y < y1
    bool texturing = false;
    bool linear = false;  // the filter chosen for this primitive
    Sampler sampler;
};
// False when nothing can be drawn (an empty clip rectangle).
bool make_raster(const State& s, Raster* r, bool always_scissor = false);
// A sprite over a raster make_raster prepared (and found drawable): the
// sprites of one command share one.
int draw_sprite(const Raster& prepared, const Vertex& a, const Vertex& b);
// Whether the rows py0 <= y < py1 of the target (and of the depth buffer,
// under the depth test) hold no byte of the bound texture: rows inside the
// raster's clip, or none (py0 >= py1), which hold none.
bool texture_apart(const Raster& r, int py0, int py1);
// Chooses magnification or minification from the texels per pixel.
void choose_filter(Raster* r, float texels_per_pixel);
// Whether that choice is the linear filter.
bool filter_is_linear(const State& s, float texels_per_pixel);
// The texels per pixel of a triangle, from the gradient of its texture coordinates.
float triangle_texels_per_pixel(const Vertex& a, const Vertex& b, const Vertex& c);

}  // namespace console::ge
