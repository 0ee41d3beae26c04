// Rasterisation of screen-space triangles and sprites, and clears. Pixel
// centres lie at +0.5; a pixel is drawn when its centre is inside the
// primitive, or on a top or left edge (README.md, "Raster rules").
#include <algorithm>
#include <cmath>
#include <cstring>

#include "console/kernel/memory.h"
#include "console/graphics/render_fetch.h"
#include "console/graphics/render_span.h"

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

// The pixels of row centre cy covered by the triangle: [xs, xe). Each edge
// function is monotonic along the row (also as computed), so the covered
// pixels are one run; the edges' crossings bound it to within a pixel or two,
// and the exact test `covered` decides the ends.
template <typename Covered>
bool row_span(const Edge& e0, const Edge& e1, const Edge& e2, double cy, int px0, int px1, Covered covered, int* xs,
              int* xe) {
    double lo = px0, hi = px1;
    for (const Edge* e : {&e0, &e1, &e2}) {
        if (e->gx == 0) continue;
        const double cross = -(e->gy * cy + e->c) / e->gx - 0.5;  // the pixel whose centre is on the edge
        if (e->gx > 0) lo = std::max(lo, cross - 2);
        else hi = std::min(hi, cross + 3);
    }
    int x = int(std::clamp(std::floor(lo), double(px0), double(px1)));
    const int end = int(std::clamp(std::ceil(hi), double(px0), double(px1)));
    while (x < end && !covered(x)) ++x;
    if (x >= end) return false;
    int last = end - 1;
    while (last > x && !covered(last)) --last;
    *xs = x;
    *xe = last + 1;
    return true;
}

// A flat, linearly filtered triangle's rows (render_fetch.h's RowTaps): the
// texture coordinates of a row's pixels, their taps, not on the stack.
struct RowScratch {
    alignas(32) float u[kMaxRow + 8], v[kMaxRow + 8];
    RowTaps taps;
};
RowScratch g_rows;

#if GE_AVX2
// The texture coordinates of the n pixels from column xs on the row at
// centre cy, as draw_triangle's per-pixel loop works them out (each edge
// function, the three divisions by the area, the sum of three products and
// its rounding to float, in the same order): four pixels to a vector of
// doubles. Fills u and v up to the next multiple of eight with copies of the
// last pixel's.
GE_AVX2_FN void triangle_uv_wide(const Edge (&e)[3], double cy, double area, const Vertex& a, const Vertex& b,
                                 const Vertex& c, int xs, int n, float* u, float* v) {
    const __m256d half = _mm256_set1_pd(0.5), steps = _mm256_setr_pd(0, 1, 2, 3), ar = _mm256_set1_pd(area);
    __m256d gx[3], gyc[3], cc[3];
    for (int k = 0; k < 3; ++k)
        gx[k] = _mm256_set1_pd(e[k].gx), gyc[k] = _mm256_set1_pd(e[k].gy * cy), cc[k] = _mm256_set1_pd(e[k].c);
    const __m256d au = _mm256_set1_pd(a.u), bu = _mm256_set1_pd(b.u), cu = _mm256_set1_pd(c.u);
    const __m256d av = _mm256_set1_pd(a.v), bv = _mm256_set1_pd(b.v), cv = _mm256_set1_pd(c.v);
    for (int i = 0; i < n; i += 4) {
        const __m256d cx = _mm256_add_pd(_mm256_add_pd(_mm256_set1_pd(double(xs + i)), steps), half);
        __m256d l[3];
        for (int k = 0; k < 3; ++k)
            l[k] = _mm256_div_pd(_mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(gx[k], cx), gyc[k]), cc[k]), ar);
        const __m256d uu = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(au, l[0]), _mm256_mul_pd(bu, l[1])), _mm256_mul_pd(cu, l[2]));
        const __m256d vv = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(av, l[0]), _mm256_mul_pd(bv, l[1])), _mm256_mul_pd(cv, l[2]));
        _mm_storeu_ps(u + i, _mm256_cvtpd_ps(uu));
        _mm_storeu_ps(v + i, _mm256_cvtpd_ps(vv));
    }
    for (int i = n; i < ((n + 7) & ~7); ++i) u[i] = u[n - 1], v[i] = v[n - 1];
}
#endif

}  // namespace

float triangle_texels_per_pixel(const Vertex& a_in, const Vertex& b_in, const Vertex& c_in) {
    Vertex a = a_in, b = b_in, c = c_in;
    const double orient = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (orient < 0) std::swap(b, c);
    const Edge e0 = make_edge(b, c), e1 = make_edge(c, a), e2 = make_edge(a, b);
    const double area = e2.at(c.x, c.y);
    // The gradient of the texture coordinates.
    auto grad = [&](double qa, double qb, double qc, bool along_x) {
        return along_x ? (qa * e0.gx + qb * e1.gx + qc * e2.gx) / area : (qa * e0.gy + qb * e1.gy + qc * e2.gy) / area;
    };
    const double dudx = grad(a.u, b.u, c.u, true), dvdx = grad(a.v, b.v, c.v, true);
    const double dudy = grad(a.u, b.u, c.u, false), dvdy = grad(a.v, b.v, c.v, false);
    return float(std::max(std::hypot(dudx, dvdx), std::hypot(dudy, dvdy)));
}

int draw_triangle(const State& s, const Vertex& a_in, const Vertex& b_in, const Vertex& c_in) {
    Raster r;
    if (!make_raster(s, &r)) return 0;
    Vertex a = a_in, b = b_in, c = c_in;
    const double orient = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (orient == 0) return 0;
    if (orient < 0) std::swap(b, c);
    const Edge e0 = make_edge(b, c), e1 = make_edge(c, a), e2 = make_edge(a, b);
    const double area = e2.at(c.x, c.y);

    if (r.texturing) choose_filter(&r, triangle_texels_per_pixel(a_in, b_in, c_in));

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

    const SpanWriteFn write = span_write_for(r);
    const SampleFn sample_at = r.texturing && r.sampler.usable ? sample_for(r.sampler, r.linear) : nullptr;
    // Each fragment goes through fragment_shaded() on its own where the span
    // routine reads a depth (which varies along the row), and under the colour
    // test where the texture may lie in the rows the triangle writes: there
    // each pixel reads its texel after the pixels before it are written.
    // Elsewhere a row's colours are all worked out, then written.
    const bool per_fragment =
        span_reads_depth(write) || (span_is_per_fragment(write) && sample_at != nullptr && !texture_apart(r, py0, py1));
    uint32_t* colors = span_colors();
#if GE_AVX2
    // Flat rows that go straight to the span routine: each row's texture
    // coordinates in vector lanes, then its texels; linearly filtered, through
    // their taps and two decoded texture rows where every pixel reads the same
    // two. Those rows are kept from one screen row to the next only where the
    // texture lies apart from the rows the triangle writes (a row's texels are
    // all read before it is written, as the per-pixel loop reads them).
    const bool rows_wide = sample_at != nullptr && flat && !per_fragment && wide_lanes();
    const LinearSpanFn linear_span_at = rows_wide && r.linear ? linear_span_for(r.sampler) : nullptr;
    const NearestSpanFn nearest_span_at = rows_wide && !r.linear ? nearest_span_for(r.sampler) : nullptr;
    const bool keep_lines = rows_wide && texture_apart(r, py0, py1);
    const Edge edges[3] = {e0, e1, e2};
    linear_lines_forget();
#endif
    for (int y = py0; y < py1; ++y) {
        const double cy = y + 0.5;
        auto covered = [&](int x) {
            const double cx = x + 0.5;
            return inside(e0, e0.at(cx, cy)) && inside(e1, e1.at(cx, cy)) && inside(e2, e2.at(cx, cy));
        };
        int xs = 0, xe = 0;
        if (!row_span(e0, e1, e2, cy, px0, px1, covered, &xs, &xe)) continue;
#if GE_AVX2
        if (linear_span_at != nullptr) {
            const int n = xe - xs;
            triangle_uv_wide(edges, cy, area, a, b, c, xs, n, g_rows.u, g_rows.v);
            if (!keep_lines) linear_lines_forget();
            if (row_taps_wide(r.sampler, g_rows.u, g_rows.v, n, g_rows.taps))
                linear_span_at(r.sampler, g_rows.taps, n, colors);
            else
                for (int i = 0; i < n; ++i) colors[i] = sample_at(r.sampler, g_rows.u[i], g_rows.v[i]);
            texture_function_span(s, flat_color, colors, n);
            write(r, xs, y, colors, n, 0);
            continue;
        }
        if (nearest_span_at != nullptr) {
            const int n = xe - xs;
            triangle_uv_wide(edges, cy, area, a, b, c, xs, n, g_rows.u, g_rows.v);
            nearest_span_at(r.sampler, g_rows.u, g_rows.v, n, colors);
            texture_function_span(s, flat_color, colors, n);
            write(r, xs, y, colors, n, 0);
            continue;
        }
#endif
        for (int x = xs; x < xe; ++x) {
            const double cx = x + 0.5;
            const double w0 = e0.at(cx, cy), w1 = e1.at(cx, cy), w2 = e2.at(cx, cy);
            const double l0 = w0 / area, l1 = w1 / area, l2 = w2 / area;
            Color8 col = flat_color;
            if (!flat)
                col = {round_channel(ca.r * l0 + cb.r * l1 + cc.r * l2), round_channel(ca.g * l0 + cb.g * l1 + cc.g * l2),
                       round_channel(ca.b * l0 + cb.b * l1 + cc.b * l2), round_channel(ca.a * l0 + cb.a * l1 + cc.a * l2)};
            if (sample_at != nullptr) {
                const float u = float(a.u * l0 + b.u * l1 + c.u * l2);
                const float v = float(a.v * l0 + b.v * l1 + c.v * l2);
                col = texture_function(s, unpack8888(sample_at(r.sampler, u, v)), col);
            }
            if (per_fragment)  // the depth is worked out only for the tests that read it
                fragment_shaded(r, x, y, col, round_depth(a.z * l0 + b.z * l1 + c.z * l2));
            else
                colors[x - xs] = pack8888(col);
        }
        if (!per_fragment) write(r, xs, y, colors, xe - xs, 0);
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
    const int n = r.x1 - r.x0;
    uint8_t* pattern = reinterpret_cast<uint8_t*>(span_colors());  // kMaxRow x 4 bytes
    // A value whose bytes are all one byte (black, white, depth 0) is set with memset, which reads nothing.
    auto one_byte = [](uint32_t v, int bytes) { return bytes == 2 ? (v & 0xFF) == (v >> 8) : v == (v & 0xFF) * 0x01010101u; };
    if (write_mask == full) {
        // Every bit is written: one row of the value, copied to each row.
        const bool set = one_byte(value, r.bpp);
        for (int i = 0; i < n && !set; ++i) store(pattern + size_t(i) * size_t(r.bpp), r.bpp, value);
        for (int y = r.y0; y < r.y1; ++y) {
            uint8_t* row = r.target + (size_t(y) * size_t(r.stride) + size_t(r.x0)) * size_t(r.bpp);
            if (set)
                std::memset(row, int(value & 0xFF), size_t(n) * size_t(r.bpp));
            else
                std::memcpy(row, pattern, size_t(n) * size_t(r.bpp));
        }
    } else if (write_mask != 0) {
        for (int y = r.y0; y < r.y1; ++y) {
            uint8_t* p = r.target + (size_t(y) * size_t(r.stride) + size_t(r.x0)) * size_t(r.bpp);
            for (int i = 0; i < n; ++i, p += r.bpp) store(p, r.bpp, (load(p, r.bpp) & ~write_mask) | value);
        }
    }
    if ((flags & gu::kDepthBufferBit) && r.depth != nullptr && r.x0 < r.depth_stride) {
        const uint16_t z = uint16_t(s.clear_depth);
        const int dn = std::min(r.x1, r.depth_stride) - r.x0;
        const bool set = one_byte(z, 2);
        for (int i = 0; i < dn && !set; ++i) std::memcpy(pattern + i * 2, &z, 2);
        for (int y = r.y0; y < std::min(r.y1, r.depth_rows); ++y) {
            uint8_t* row = r.depth + (size_t(y) * size_t(r.depth_stride) + size_t(r.x0)) * 2;
            if (set)
                std::memset(row, z & 0xFF, size_t(dn) * 2);
            else
                std::memcpy(row, pattern, size_t(dn) * 2);
        }
    }
}

}  // namespace console::ge
