// Vertex layouts from the vertex-type word: texture coordinates, colour and
// position, each aligned to its own size, the vertex padded to the largest.
#include <cmath>
#include <cstring>

#include "console/graphics/ge_state.h"
#include "console/graphics/render.h"

namespace console::ge {

namespace {

constexpr uint32_t kWeightBits = 3u << 9, kNormalBits = 3u << 5, kIndexBits = 3u << 11;
constexpr uint32_t kWeightCountBits = 7u << 14, kMorphBits = 7u << 18;

size_t align_to(size_t v, size_t a) { return (v + a - 1) / a * a; }

bool work_out_layout(uint32_t vtype, VertexLayout* l) {
    if ((vtype & gu::kTransform2D) == 0) return false;  // only screen-space vertices are drawn
    if (vtype & (kWeightBits | kNormalBits | kIndexBits | kWeightCountBits | kMorphBits)) return false;
    l->tex = int(vtype & 3);
    l->color = int((vtype >> 2) & 7);
    l->pos = int((vtype >> 7) & 3);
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
    l->size = align_to(at, max_align);
    return true;
}

// Float fields: non-finite values become 0 and magnitudes stay within a range
// the rasteriser's integer conversions can hold.
float sane(float f) {
    if (!std::isfinite(f)) return 0;
    return f < -1e6f ? -1e6f : (f > 1e6f ? 1e6f : f);
}

template <typename T>
T read(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

bool vertex_layout(uint32_t vtype, VertexLayout* out) {
    *out = VertexLayout{};
    return work_out_layout(vtype, out);
}

Vertex decode_vertex(const VertexLayout& l, uint32_t material, const uint8_t* p) {
    Vertex v;
    switch (l.tex) {
        case 1: v.u = p[l.tex_at]; v.v = p[l.tex_at + 1]; break;
        case 2: v.u = read<uint16_t>(p + l.tex_at); v.v = read<uint16_t>(p + l.tex_at + 2); break;
        case 3: v.u = sane(read<float>(p + l.tex_at)); v.v = sane(read<float>(p + l.tex_at + 4)); break;
        default: break;
    }
    v.color = material;
    switch (l.color) {
        case 4: v.color = pack8888(decode_color(gu::kPsm5650, read<uint16_t>(p + l.color_at))); break;
        case 5: v.color = pack8888(decode_color(gu::kPsm5551, read<uint16_t>(p + l.color_at))); break;
        case 6: v.color = pack8888(decode_color(gu::kPsm4444, read<uint16_t>(p + l.color_at))); break;
        case 7: v.color = read<uint32_t>(p + l.color_at); break;
        default: break;
    }
    switch (l.pos) {
        case 1:
            v.x = int8_t(p[l.pos_at]);
            v.y = int8_t(p[l.pos_at + 1]);
            v.z = p[l.pos_at + 2];
            break;
        case 2:
            v.x = read<int16_t>(p + l.pos_at);
            v.y = read<int16_t>(p + l.pos_at + 2);
            v.z = read<uint16_t>(p + l.pos_at + 4);  // through-mode depth is unsigned
            break;
        default:
            v.x = sane(read<float>(p + l.pos_at));
            v.y = sane(read<float>(p + l.pos_at + 4));
            v.z = sane(read<float>(p + l.pos_at + 8));
            break;
    }
    return v;
}

}  // namespace console::ge
