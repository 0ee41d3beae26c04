// The graphics engine's state between the library calls and the renderer.
// Only console/'s graphics files include this.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/graphics/gu.h"

namespace console::ge {

struct Buffer {
    uint32_t offset = 0;  // from the start of video memory
    int stride = 512;     // pixels a row
    int psm = gu::kPsm5551;
};

struct Texture {
    int psm = gu::kPsm5551;
    bool swizzle = false;
    int width = 0, height = 0;  // powers of two; 0 = no image
    int stride = 0;             // texels a row
    const uint8_t* texels = nullptr;
};

struct Clut {
    int psm = gu::kPsm5551;
    int shift = 0, mask = 0xFF, start = 0;
    uint8_t entries[1024] = {};  // 512 16-bit or 256 32-bit entries
    // The entries as 8888 (red lowest), decoded when a draw first needs them
    // after the entries' bytes or their format changed (clut_changed).
    mutable uint32_t decoded[512] = {};
    mutable bool decoded_stale = true;
    // The 16 colours 4-bit texels reach, for the index mode in palette4_mode (-1: none yet).
    mutable uint32_t palette4[16] = {};
    mutable int palette4_mode = -1;
};
// Entry i (0..511) of the table as 8888.
uint32_t clut_color(const Clut& clut, int i);
// The entries or their format changed: decoded is rebuilt at the next draw that reads it.
inline void clut_changed(Clut& clut) {
    clut.decoded_stale = true;
    clut.palette4_mode = -1;
}
// Rebuilds clut.decoded when it is stale.
void decode_clut(const Clut& clut);

struct State {
    bool enabled[gu::kStateCount] = {};
    Buffer draw, display;
    int display_width = 480, display_height = 272;
    Buffer depth{0x88000, 512, 0};
    int scissor_x0 = 0, scissor_y0 = 0, scissor_x1 = 480, scissor_y1 = 272;
    int shade = gu::kSmooth;
    uint32_t material = 0xFFFFFFFF;

    int blend_op = gu::kAdd, blend_src = gu::kSrcAlpha, blend_dst = gu::kOneMinusSrcAlpha;
    uint32_t blend_src_fix = 0, blend_dst_fix = 0;
    int alpha_func = gu::kGreater, alpha_ref = 0, alpha_mask = 0xFF;
    int depth_func = gu::kAlways;
    bool depth_write = true;
    int color_func = gu::kAlways;
    uint32_t color_ref = 0, color_mask = 0xFFFFFF;
    int stencil_func = gu::kAlways, stencil_ref = 0, stencil_mask = 0xFF;
    int stencil_fail = gu::kKeep, stencil_zfail = gu::kKeep, stencil_zpass = gu::kKeep;
    uint32_t pixel_mask = 0;

    uint32_t clear_color = 0;
    unsigned clear_depth = 0, clear_stencil = 0;

    Texture texture;
    int tex_func = gu::kTfxModulate, tex_comp = gu::kTccRgba;
    int min_filter = gu::kNearest, mag_filter = gu::kNearest;
    int wrap_u = gu::kRepeat, wrap_v = gu::kRepeat;
    Clut clut;
};

struct List {
    uint8_t* base = nullptr;
    size_t size = 0;
    size_t used = 0;
    bool open = false;
    bool overflowed = false;
};

// Commands executed, for tests (ge_testhooks.h).
struct Counters {
    uint32_t lists = 0, draws = 0, primitives = 0, texture_binds = 0, clut_loads = 0, clears = 0, overflows = 0;
};

struct Engine {
    State state;
    List list;
    bool last_list_overflowed = false;
    bool logging = false;
    std::vector<std::string> log;
    Counters counters;
};

Engine& engine();
// Whether draws and clears write their pixels (the default) or the engine only
// takes them, counting the commands: a test's setting (test::pixels), kept
// across resets, for long runs that check the game's memory, never its pictures.
inline bool g_pixels = true;
// Back to power-on: default state, no list, counters and log cleared.
void reset();

// Executes a draw of decoded vertices (renderer).
struct Vertex {
    float u = 0, v = 0;
    uint32_t color = 0xFFFFFFFF;  // 8888
    float x = 0, y = 0;
    float z = 0;
};
// The fields of a vertex type: their codes and places, and the vertex's size.
struct VertexLayout {
    int tex = 0, color = 0, pos = 0;  // field codes
    size_t tex_at = 0, color_at = 0, pos_at = 0, size = 0;
};
// The layout of a vertex-type word; false when the type is not one the
// renderer draws.
bool vertex_layout(uint32_t vtype, VertexLayout* out);
// The vertex at p, with `material` for a layout without colour.
Vertex decode_vertex(const VertexLayout& l, uint32_t material, const uint8_t* p);
// decode_vertex for the field codes of l alone (chosen once for a command's vertices).
using VertexDecodeFn = Vertex (*)(const VertexLayout& l, uint32_t material, const uint8_t* p);
VertexDecodeFn vertex_decoder(const VertexLayout& l);

// True for a 4-vertex strip that is an axis-aligned, uniformly coloured rectangle.
bool is_rectangle(const Vertex* quad);
// True for a 4-vertex strip that is an axis-aligned, uniformly coloured
// rectangle whose texture is turned a quarter (u runs along y, v along x).
bool is_turned_rectangle(const Vertex* quad);

// Counts of primitives drawn (for the counters).
int draw_triangle(const State& s, const Vertex& a, const Vertex& b, const Vertex& c);
int draw_sprite(const State& s, const Vertex& a, const Vertex& b);
void clear(const State& s, int flags);
// A turned rectangle (is_turned_rectangle): the same pixels as its strip's two triangles.
int draw_turned_rectangle(const State& s, const Vertex* quad);

}  // namespace console::ge
