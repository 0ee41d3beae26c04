// Rasterisation of screen-space triangles and sprites, and clears. Pixel
// centres lie at +0.5; a pixel is drawn when its centre is inside the
// primitive, or on a top or left edge (README-graphics.md).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "console/kernel/memory.h"
#include "console/graphics/render_fragment.h"

namespace console::ge {

namespace {

struct Edge {
    double gx, gy, c;  // E(p) = gx * px + gy * py + c, positive inside
    bool inclusive;    // a top or left edge: centres exactly on it are drawn
    double at(double px, double py) const { return gx * px + gy * py + c; }
};

Edge make_edge(const Vertex& a, const Vertex& b) {
    Edge e;
    e.gx = -(double(b.y) - a.y);
    e.gy = double(b.x) - a.x;
    e.c = -(e.gx * a.x + e.gy * a.y);
    e.inclusive = e.gx > 0 || (e.gx == 0 && e.gy > 0);
    return e;
}

inline bool inside(const Edge& e, double w) { return w > 0 || (w == 0 && e.inclusive); }

inline int round_channel(double v) { return std::clamp(int(std::floor(v + 0.5)), 0, 255); }

inline uint16_t round_depth(double v) { return uint16_t(std::clamp(std::floor(v + 0.5), 0.0, 65535.0)); }

}  // namespace

int draw_triangle(const State& s, const Vertex& a_in, const Vertex& b_in, const Vertex& c_in) {
    Raster r;
    if (!make_raster(s, &r)) return 0;
    Vertex a = a_in, b = b_in, c = c_in;
    const double orient = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (orient == 0) return 0;
    if (orient < 0) std::swap(b, c);
    const Edge e0 = make_edge(b, c), e1 = make_edge(c, a), e2 = make_edge(a, b);
    const double area = e2.at(c.x, c.y);

    // Texels per pixel from the gradient of the texture coordinates.
    auto grad = [&](double qa, double qb, double qc, bool along_x) {
        return along_x ? (qa * e0.gx + qb * e1.gx + qc * e2.gx) / area : (qa * e0.gy + qb * e1.gy + qc * e2.gy) / area;
    };
    if (r.texturing) {
        const double dudx = grad(a.u, b.u, c.u, true), dvdx = grad(a.v, b.v, c.v, true);
        const double dudy = grad(a.u, b.u, c.u, false), dvdy = grad(a.v, b.v, c.v, false);
        choose_filter(&r, float(std::max(std::hypot(dudx, dvdx), std::hypot(dudy, dvdy))));
    }

    const bool flat = s.shade == gu::kFlat || (a.color == b.color && b.color == c.color);
    const Color8 flat_color = unpack8888(c_in.color);
    const Color8 ca = unpack8888(a.color), cb = unpack8888(b.color), cc = unpack8888(c.color);

    const double minx = std::min({double(a.x), double(b.x), double(c.x)});
    const double maxx = std::max({double(a.x), double(b.x), double(c.x)});
    const double miny = std::min({double(a.y), double(b.y), double(c.y)});
    const double maxy = std::max({double(a.y), double(b.y), double(c.y)});
    const int px0 = std::max(r.x0, int(std::max(std::floor(minx), -1e6)));
    const int px1 = std::min(r.x1, int(std::min(std::ceil(maxx), 1e6)));
    const int py0 = std::max(r.y0, int(std::max(std::floor(miny), -1e6)));
    const int py1 = std::min(r.y1, int(std::min(std::ceil(maxy), 1e6)));

    for (int y = py0; y < py1; ++y) {
        const double cy = y + 0.5;
        for (int x = px0; x < px1; ++x) {
            const double cx = x + 0.5;
            const double w0 = e0.at(cx, cy), w1 = e1.at(cx, cy), w2 = e2.at(cx, cy);
            if (!inside(e0, w0) || !inside(e1, w1) || !inside(e2, w2)) continue;
            const double l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
            Color8 col = flat_color;
            if (!flat)
                col = {round_channel(ca.r * l0 + cb.r * l1 + cc.r * l2), round_channel(ca.g * l0 + cb.g * l1 + cc.g * l2),
                       round_channel(ca.b * l0 + cb.b * l1 + cc.b * l2), round_channel(ca.a * l0 + cb.a * l1 + cc.a * l2)};
            const float u = float(a.u * l0 + b.u * l1 + c.u * l2);
            const float v = float(a.v * l0 + b.v * l1 + c.v * l2);
            fragment(r, x, y, u, v, col, round_depth(a.z * l0 + b.z * l1 + c.z * l2));
        }
    }
    return 1;
}

int draw_sprite(const State& s, const Vertex& a, const Vertex& b) {
    Raster r;
    if (!make_raster(s, &r)) return 0;
    if (a.x == b.x || a.y == b.y) return 0;
    const double dudx = (double(b.u) - a.u) / (double(b.x) - a.x);
    const double dvdy = (double(b.v) - a.v) / (double(b.y) - a.y);
    if (r.texturing) choose_filter(&r, float(std::max(std::fabs(dudx), std::fabs(dvdy))));
    // Centres inside [min, max): the first column is ceil(min - 0.5).
    const double minx = std::min(a.x, b.x), maxx = std::max(a.x, b.x);
    const double miny = std::min(a.y, b.y), maxy = std::max(a.y, b.y);
    const int px0 = std::max(r.x0, int(std::max(std::ceil(minx - 0.5), -1e6)));
    const int px1 = std::min(r.x1, int(std::min(std::ceil(maxx - 0.5), 1e6)));
    const int py0 = std::max(r.y0, int(std::max(std::ceil(miny - 0.5), -1e6)));
    const int py1 = std::min(r.y1, int(std::min(std::ceil(maxy - 0.5), 1e6)));
    const Color8 col = unpack8888(b.color);
    const uint16_t z = round_depth(b.z);
    if (px0 >= px1 || py0 >= py1) return 1;
    auto u_at = [&](int x) { return float(a.u + (x + 0.5 - a.x) * dudx); };
    if (r.texturing && r.sampler.usable && !r.linear) {
        // Nearest: the texel column of each pixel column is the same on every row.
        std::vector<int> column(size_t(px1 - px0));
        for (int x = px0; x < px1; ++x) column[size_t(x - px0)] = ifloor(u_at(x));
        for (int y = py0; y < py1; ++y) {
            const int ty = ifloor(float(a.v + (y + 0.5 - a.y) * dvdy));
            for (int x = px0; x < px1; ++x)
                fragment_shaded(r, x, y, texture_function(s, texel(r.sampler, column[size_t(x - px0)], ty), col), z);
        }
        return 1;
    }
    for (int y = py0; y < py1; ++y) {
        const float v = float(a.v + (y + 0.5 - a.y) * dvdy);
        for (int x = px0; x < px1; ++x) fragment(r, x, y, u_at(x), v, col, z);
    }
    return 1;
}

void clear(const State& s, int flags) {
    Raster r;
    if (!make_raster(s, &r, true)) return;  // clears always keep inside the scissor
    // Each format keeps the bits a flag does not cover: colour is RGB, stencil the alpha bits.
    const uint32_t color_raw = encode_color(r.psm, unpack8888(s.clear_color));
    uint32_t rgb_bits = 0xFFFF, alpha_bits = 0, stencil_raw = 0;
    switch (r.psm) {
        case gu::kPsm5551: rgb_bits = 0x7FFF, alpha_bits = 0x8000, stencil_raw = s.clear_stencil ? 0x8000 : 0; break;
        case gu::kPsm4444: rgb_bits = 0x0FFF, alpha_bits = 0xF000, stencil_raw = (s.clear_stencil & 0xF) << 12; break;
        case gu::kPsm8888:
            rgb_bits = 0xFFFFFF, alpha_bits = 0xFF000000u, stencil_raw = (s.clear_stencil & 0xFF) << 24;
            break;
        default: break;
    }
    uint32_t write_mask = 0, value = 0;
    if (flags & gu::kColorBufferBit) write_mask |= rgb_bits, value |= color_raw & rgb_bits;
    if (flags & gu::kStencilBufferBit) write_mask |= alpha_bits, value |= stencil_raw;
    const uint32_t full = r.bpp == 4 ? 0xFFFFFFFFu : 0xFFFFu;
    if (write_mask != 0) {
        for (int y = r.y0; y < r.y1; ++y) {
            uint8_t* row = r.target + (size_t(y) * size_t(r.stride) + size_t(r.x0)) * size_t(r.bpp);
            const int n = r.x1 - r.x0;
            if (r.bpp == 2 && write_mask == full) {
                const uint16_t v16 = uint16_t(value);
                for (int i = 0; i < n; ++i) std::memcpy(row + i * 2, &v16, 2);
                continue;
            }
            for (int i = 0; i < n; ++i) {
                uint8_t* p = row + size_t(i) * size_t(r.bpp);
                if (r.bpp == 4) {
                    uint32_t raw;
                    std::memcpy(&raw, p, 4);
                    raw = (raw & ~write_mask) | value;
                    std::memcpy(p, &raw, 4);
                } else {
                    uint16_t raw;
                    std::memcpy(&raw, p, 2);
                    raw = uint16_t((raw & ~write_mask) | value);
                    std::memcpy(p, &raw, 2);
                }
            }
        }
    }
    if ((flags & gu::kDepthBufferBit) && r.depth != nullptr) {
        const uint16_t z = uint16_t(s.clear_depth);
        for (int y = r.y0; y < std::min(r.y1, r.depth_rows); ++y)
            for (int x = r.x0; x < std::min(r.x1, r.depth_stride); ++x)
                std::memcpy(r.depth + (size_t(y) * size_t(r.depth_stride) + size_t(x)) * 2, &z, 2);
    }
}

}  // namespace console::ge
