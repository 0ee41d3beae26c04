// Vertex layouts from the vertex-type word: texture coordinates, colour and
// position, each aligned to its own size, the vertex padded to the largest.
#include <cmath>
#include <cstring>

#include "console/graphics/ge_state.h"
#include "console/graphics/render.h"

namespace console::ge {

namespace {

// Turns a vertex-type word into the places of its fields, then into a function that reads one
// vertex. vertex_layout must succeed first; vertex_decoder then follows the layout's codes through
// by_color and by_pos to one instance of decode_as. The codes are thus resolved once for a whole
// draw, while the byte offsets are still read from the layout at each vertex. No state is kept
// between calls.
constexpr uint32_t kWeightBits = 3u << 9, kNormalBits = 3u << 5, kIndexBits = 3u << 11;
constexpr uint32_t kWeightCountBits = 7u << 14, kMorphBits = 7u << 18;

// Rounds up by division, so a need not be a power of two but must not be 0: align_to(5, 4) and
// align_to(8, 4) both give 8.
size_t align_to(size_t v, size_t a) { return (v + a - 1) / a * a; }

bool work_out_layout(uint32_t vtype, VertexLayout* l) {
    if ((vtype & gu::kTransform2D) == 0) return false;  // only screen-space vertices are drawn
    // These fields have no place in VertexLayout; ignoring them would put the later offsets and
    // the vertex size wrong.
    if (vtype & (kWeightBits | kNormalBits | kIndexBits | kWeightCountBits | kMorphBits)) return false;
    l->tex = int(vtype & 3);
    l->color = int((vtype >> 2) & 7);
    l->pos = int((vtype >> 7) & 3);
    // A position is required, and colour codes 1 to 3 name no format. The decoder choice below
    // relies on both being refused here.
    if (l->pos == 0 || (l->color != 0 && l->color < 4)) return false;
    static const size_t kTexSize[4] = {0, 2, 4, 8}, kTexAlign[4] = {1, 1, 2, 4};
    static const size_t kPosSize[4] = {0, 3, 6, 12}, kPosAlign[4] = {1, 1, 2, 4};
    size_t at = 0, max_align = 1;
    if (l->tex) {
        l->tex_at = at;
        at += kTexSize[l->tex];
        max_align = kTexAlign[l->tex];
    }
    if (l->color) {
        // Code 7 is a 32-bit colour; 4, 5 and 6 are 16-bit ones.
        const size_t sz = l->color == 7 ? 4 : 2;
        at = align_to(at, sz);
        l->color_at = at;
        at += sz;
        if (sz > max_align) max_align = sz;
    }
    at = align_to(at, kPosAlign[l->pos]);
    l->pos_at = at;
    at += kPosSize[l->pos];
    if (kPosAlign[l->pos] > max_align) max_align = kPosAlign[l->pos];
    // For 0x80011E the texture takes bytes 0-3, the colour 4-7 and the position 8-13; rounding 14
    // up to the colour's alignment of 4 gives 16, the size of VertexTexColor16. Without the
    // padding the second vertex would be read from the wrong place.
    l->size = align_to(at, max_align);
    return true;
}

// Float fields: non-finite values become 0 and magnitudes stay within a range
// the rasteriser's integer conversions can hold.
float sane(float f) {
    // Tested first because NaN fails both comparisons below and would be returned unchanged.
    // Infinity also becomes 0, not 1e6.
    if (!std::isfinite(f)) return 0;
    return f < -1e6f ? -1e6f : (f > 1e6f ? 1e6f : f);
}

template <typename T>
T read(const uint8_t* p) {
    T v;
    // Copying the bytes lets p have any alignment, as the caller's vertex address is not checked.
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

bool vertex_layout(uint32_t vtype, VertexLayout* out) {
    *out = VertexLayout{};
    // On false some codes may already be filled in, so the layout must not be used.
    return work_out_layout(vtype, out);
}

namespace {

// The vertex at p for one combination of field codes (the places still from
// the layout): the switches of the codes resolved when built.
template <int TEX, int COLOR, int POS>
Vertex decode_as(const VertexLayout& l, uint32_t material, const uint8_t* p) {
    Vertex v;
    if constexpr (TEX == 1) {
        v.u = p[l.tex_at];
        v.v = p[l.tex_at + 1];
    } else if constexpr (TEX == 2) {
        v.u = read<uint16_t>(p + l.tex_at);
        v.v = read<uint16_t>(p + l.tex_at + 2);
    } else if constexpr (TEX == 3) {
        v.u = sane(read<float>(p + l.tex_at));
        v.v = sane(read<float>(p + l.tex_at + 4));
    }
    // Set first, and overwritten when the vertex carries its own colour.
    v.color = material;
    if constexpr (COLOR == 4) v.color = pack8888(decode_color(gu::kPsm5650, read<uint16_t>(p + l.color_at)));
    if constexpr (COLOR == 5) v.color = pack8888(decode_color(gu::kPsm5551, read<uint16_t>(p + l.color_at)));
    if constexpr (COLOR == 6) v.color = pack8888(decode_color(gu::kPsm4444, read<uint16_t>(p + l.color_at)));
    if constexpr (COLOR == 7) v.color = read<uint32_t>(p + l.color_at);
    if constexpr (POS == 1) {
        // In the 8-bit form x and y are signed but depth is not: byte 0xFF is -1 for x and 255 for
        // z.
        v.x = int8_t(p[l.pos_at]);
        v.y = int8_t(p[l.pos_at + 1]);
        v.z = p[l.pos_at + 2];
    } else if constexpr (POS == 2) {
        v.x = read<int16_t>(p + l.pos_at);
        v.y = read<int16_t>(p + l.pos_at + 2);
        v.z = read<uint16_t>(p + l.pos_at + 4);  // through-mode depth is unsigned
    } else {
        v.x = sane(read<float>(p + l.pos_at));
        v.y = sane(read<float>(p + l.pos_at + 4));
        v.z = sane(read<float>(p + l.pos_at + 8));
    }
    return v;
}

template <int TEX, int COLOR>
VertexDecodeFn by_pos(int pos) {
    switch (pos) {
        case 1: return decode_as<TEX, COLOR, 1>;
        case 2: return decode_as<TEX, COLOR, 2>;
        // Stands for code 3 alone, since a layout without a position is refused earlier.
        default: return decode_as<TEX, COLOR, 3>;
    }
}

template <int TEX>
VertexDecodeFn by_color(int color, int pos) {
    switch (color) {
        case 4: return by_pos<TEX, 4>(pos);
        case 5: return by_pos<TEX, 5>(pos);
        case 6: return by_pos<TEX, 6>(pos);
        case 7: return by_pos<TEX, 7>(pos);
        default: return by_pos<TEX, 0>(pos);
    }
}

}  // namespace

// Call it once per draw and reuse the result, as DrawArrayN does; the function must be given the
// same layout it was chosen from.
VertexDecodeFn vertex_decoder(const VertexLayout& l) {
    switch (l.tex) {
        case 1: return by_color<1>(l.color, l.pos);
        case 2: return by_color<2>(l.color, l.pos);
        case 3: return by_color<3>(l.color, l.pos);
        default: return by_color<0>(l.color, l.pos);
    }
}

// Chooses the decoder anew at each call, which suits a single vertex more than a loop.
Vertex decode_vertex(const VertexLayout& l, uint32_t material, const uint8_t* p) {
    return vertex_decoder(l)(l, material, p);
}

}  // namespace console::ge
