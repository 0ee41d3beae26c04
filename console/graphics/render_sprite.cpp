// Sprites (and the upright quads drawn as sprites), a row at a time: the
// texture's columns or filter taps are worked out once per sprite, each row
// fetches its texels with the routine of the texture's format, applies the
// texture function to the span and writes it with the routine of the draw's
// tests and blend. Nothing is allocated: the rows (at most 4096 pixels) go
// through one scratch area, not the stack (console threads have small stacks;
// the engine runs one draw at a time).
#include <algorithm>
#include <cmath>

#include "console/graphics/render_direct.h"
#include "console/graphics/render_fetch.h"
#include "console/graphics/render_span.h"
#include "console/graphics/render_vector.h"

namespace console::ge {

namespace {

struct Scratch {
    int cols[kMaxRow], rows[kMaxRow];
    LinearTaps taps;
    uint8_t indices[kMaxRow + 64];
};
Scratch g_scratch;

inline uint16_t round_depth(double v) { return uint16_t(std::clamp(std::floor(v + 0.5), 0.0, 65535.0)); }

template <template <int, bool> class Pick>
auto by_format(const Sampler& sm) {
    const bool sw = sm.tex->swizzle;
    switch (sm.tex->psm) {
        case gu::kPsm5650: return sw ? Pick<gu::kPsm5650, true>::fn : Pick<gu::kPsm5650, false>::fn;
        case gu::kPsm5551: return sw ? Pick<gu::kPsm5551, true>::fn : Pick<gu::kPsm5551, false>::fn;
        case gu::kPsm4444: return sw ? Pick<gu::kPsm4444, true>::fn : Pick<gu::kPsm4444, false>::fn;
        case gu::kPsm8888: return sw ? Pick<gu::kPsm8888, true>::fn : Pick<gu::kPsm8888, false>::fn;
        case gu::kPsmT4: return sw ? Pick<gu::kPsmT4, true>::fn : Pick<gu::kPsmT4, false>::fn;
        case gu::kPsmT8: return sw ? Pick<gu::kPsmT8, true>::fn : Pick<gu::kPsmT8, false>::fn;
        case gu::kPsmT16: return sw ? Pick<gu::kPsmT16, true>::fn : Pick<gu::kPsmT16, false>::fn;
        default: return sw ? Pick<gu::kPsmT32, true>::fn : Pick<gu::kPsmT32, false>::fn;
    }
}
template <int PSM, bool SW>
struct PickNearestRows {
    static constexpr NearestRowsFn fn = nearest_rows<PSM, SW>;
};
template <int PSM, bool SW>
struct PickLinear {
    static constexpr LinearRowFn fn = linear_row<PSM, SW>;
};
template <int PSM, bool SW>
struct PickLinearSpan {
    static constexpr LinearSpanFn fn = linear_span<PSM, SW>;
};
template <int PSM, bool SW>
struct PickNearestColumn {
    static constexpr NearestColumnFn fn = nearest_column<PSM, SW>;
};
template <int PSM, bool SW>
struct PickLinearColumn {
    static constexpr LinearColumnFn fn = linear_column<PSM, SW>;
};
template <int PSM, bool SW>
struct PickNearestSpan {
    static constexpr NearestSpanFn fn = nearest_span<PSM, SW>;
};
template <int PSM, bool SW>
struct PickSampleNearest {
    static constexpr SampleFn fn = sample_nearest<PSM, SW>;
};
template <int PSM, bool SW>
struct PickSampleLinear {
    static constexpr SampleFn fn = sample_linear<PSM, SW>;
};

}  // namespace

NearestSpanFn nearest_span_for(const Sampler& sm) { return by_format<PickNearestSpan>(sm); }
NearestRowsFn nearest_rows_for(const Sampler& sm) { return by_format<PickNearestRows>(sm); }
LinearRowFn linear_row_for(const Sampler& sm) { return by_format<PickLinear>(sm); }
LinearSpanFn linear_span_for(const Sampler& sm) { return by_format<PickLinearSpan>(sm); }
NearestColumnFn nearest_column_for(const Sampler& sm) { return by_format<PickNearestColumn>(sm); }
LinearColumnFn linear_column_for(const Sampler& sm) { return by_format<PickLinearColumn>(sm); }
SampleFn sample_for(const Sampler& sm, bool linear) {
    return linear ? by_format<PickSampleLinear>(sm) : by_format<PickSampleNearest>(sm);
}

// The wrapped texel column of each of n pixel columns from px0:
// wrap(ifloor(float(u0 + (x + 0.5 - x0) * dudx))), two columns to a vector of
// doubles (and the texel rows of pixel rows likewise). True when they are
// known to run on one by one from cols[0] (false says nothing).
bool nearest_columns(float u0, float x0, double dudx, int px0, int n, int size, int mode, int* cols) {
    if (dudx == 1.0 && u0 == std::floor(u0) && x0 == std::floor(x0) && std::fabs(u0) < 1e6f && std::fabs(x0) < 1e6f) {
        // One texel a pixel from whole-numbered corners: every u is a whole
        // number and a half, held exactly by the float, so its floor is
        // u0 + (x - x0) for each pixel column x.
        const int k0 = int(u0) + px0 - int(x0);
        if (k0 >= 0 && k0 <= size - n) {
            // Inside the texture: wrap and clamp leave every column as it is.
            for (int i = 0; i < n; ++i) cols[i] = k0 + i;
            return true;
        }
        for (int i = 0; i < n; ++i) cols[i] = wrap(k0 + i, size, mode);
        return false;
    }
    int i = 0;
#if GE_VECTOR
    if (vector_paths()) {
        const __m128d du = _mm_set1_pd(dudx), half = _mm_set1_pd(0.5), u = _mm_set1_pd(u0), x = _mm_set1_pd(x0);
        const __m128i last = _mm_set1_epi32(size - 1), zero = _mm_setzero_si128();
        for (; i + 4 <= n; i += 4) {
            auto at = [&](int k) {
                const __m128d px = _mm_cvtepi32_pd(_mm_setr_epi32(px0 + i + k, px0 + i + k + 1, 0, 0));
                return _mm_cvtpd_ps(_mm_add_pd(u, _mm_mul_pd(_mm_sub_pd(_mm_add_pd(px, half), x), du)));
            };
            const __m128 f = _mm_movelh_ps(at(0), at(2));
            // ifloor: truncate, then one less where that went up.
            const __m128i t = _mm_cvttps_epi32(f);
            __m128i c = _mm_add_epi32(t, _mm_castps_si128(_mm_cmplt_ps(f, _mm_cvtepi32_ps(t))));
            if (mode == gu::kClamp) {
                const __m128i below = _mm_cmplt_epi32(c, zero), above = _mm_cmpgt_epi32(c, last);
                c = _mm_andnot_si128(below, c);
                c = _mm_or_si128(_mm_and_si128(above, last), _mm_andnot_si128(above, c));
            } else {
                c = _mm_and_si128(c, last);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cols + i), c);
        }
    }
#endif
    for (; i < n; ++i) cols[i] = wrap(ifloor(float(u0 + (px0 + i + 0.5 - x0) * dudx)), size, mode);
    return false;
}

bool texture_apart(const Raster& r, int py0, int py1) {
    const uint8_t* t0 = r.sampler.tex->texels;
    const uint8_t* t1 = r.sampler.end;
    // Rows past a buffer's last hold none of it, and no rows hold nothing: no
    // address is formed outside the buffer.
    auto apart = [&](const uint8_t* base, int stride_bytes, int rows) {
        const int end = std::min(py1, rows);
        if (py0 >= end) return true;
        const uint8_t* b0 = base + size_t(py0) * size_t(stride_bytes);
        const uint8_t* b1 = base + size_t(end) * size_t(stride_bytes);
        return t1 <= b0 || b1 <= t0;
    };
    if (!apart(r.target, r.stride * r.bpp, r.y1)) return false;
    return !r.s->enabled[gu::kDepthTest] || r.depth == nullptr || apart(r.depth, r.depth_stride * 2, r.depth_rows);
}

int draw_sprite(const State& s, const Vertex& a, const Vertex& b) {
    Raster r;
    if (!make_raster(s, &r)) return 0;
    return draw_sprite(r, a, b);
}

int draw_sprite(const Raster& prepared, const Vertex& a, const Vertex& b) {
    if (a.x == b.x || a.y == b.y) return 0;
    // (A side over itself is exactly 1: no division for the one texel a pixel of most sprites.)
    auto ratio = [](double num, double den) { return num == den ? 1.0 : num / den; };
    const double dudx = ratio(double(b.u) - a.u, double(b.x) - a.x);
    const double dvdy = ratio(double(b.v) - a.v, double(b.y) - a.y);
    // The prepared raster as it is, or a copy with this sprite's filter where that differs.
    Raster chosen;
    const Raster* rp = &prepared;
    if (prepared.texturing) {
        const bool linear = filter_is_linear(*prepared.s, float(std::max(std::fabs(dudx), std::fabs(dvdy))));
        if (linear != prepared.linear) {
            chosen = prepared;
            chosen.linear = linear;
            rp = &chosen;
        }
    }
    const Raster& r = *rp;
    const State& s = *r.s;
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
    const int n = px1 - px0;
    const SpanWriteFn write = span_write_for(r);
    uint32_t* colors = span_colors();
    auto u_at = [&](int x) { return float(a.u + (x + 0.5 - a.x) * dudx); };
    auto v_at = [&](int y) { return float(a.v + (y + 0.5 - a.y) * dvdy); };

    if (!r.texturing || !r.sampler.usable) {
        std::fill(colors, colors + n, pack8888(col));
        for (int y = py0; y < py1; ++y) write(r, px0, y, colors, n, z);
        return 1;
    }
    const Sampler& sm = r.sampler;
    const Texture& t = *sm.tex;
    if (!r.linear) {
        // Nearest: the texel column of each pixel column is the same on every row.
        int* cols = g_scratch.cols;
        const bool known_run = nearest_columns(a.u, a.x, dudx, px0, n, t.width, sm.wrap_u, cols);
        bool run = vector_paths();  // the scalar loops fetch column by column
        if (!known_run)
            for (int i = 1; i < n && run; ++i) run = cols[i] == cols[0] + i;
        const NearestRowsFn fetch_rows = nearest_rows_for(sm);
        // Narrow sprites fetch and colour several rows before writing them, where
        // no byte of the texture lies in the rows (or depth rows) the sprite writes.
        const bool apart = texture_apart(r, py0, py1);
        const int block = apart ? std::max(1, kMaxRow / n) : 1;
        const BlockWriteFn write_rows = block > 1 ? block_write_for(r) : nullptr;
        int* rows = g_scratch.rows;  // the texel row of each pixel row, kMaxRow rows at a time
#if GE_AVX2
        // 4-bit texels in a run, apart from what the sprite writes: each pixel
        // by its index alone (render_direct.h), where the colours allow it; a row
        // whose bytes reach past the readable end as below.
        const DirectColours* direct =
            run && apart && t.psm == gu::kPsmT4 && wide_lanes() ? direct_colours(r, col) : nullptr;
        if (direct != nullptr) {
            for (int y0 = py0; y0 < py1; y0 += kMaxRow) {
                const int m = std::min(kMaxRow, py1 - y0);
                nearest_columns(a.v, a.y, dvdy, y0, m, t.height, sm.wrap_v, rows);
                const size_t stride_bytes = size_t(r.stride) * 2;
                for (int k = 0; k < m; ++k) {
                    k += direct_rows_wide(sm, *direct, cols[0], rows + k, m - k, n,
                                          r.target + size_t(y0 + k) * stride_bytes + size_t(px0) * 2, stride_bytes,
                                          g_scratch.indices);
                    if (k == m) break;
                    fetch_rows(sm, cols, run, rows + k, 1, n, colors);
                    texture_function_span(s, col, colors, n);
                    write(r, px0, y0 + k, colors, n, z);
                }
            }
            return 1;
        }
#endif
        for (int y0 = py0; y0 < py1; y0 += kMaxRow) {
            const int m = std::min(kMaxRow, py1 - y0);
            nearest_columns(a.v, a.y, dvdy, y0, m, t.height, sm.wrap_v, rows);
            for (int k = 0; k < m; k += block) {
                const int h = std::min(block, m - k);
                fetch_rows(sm, cols, run, rows + k, h, n, colors);
                texture_function_span(s, col, colors, n * h);
                if (write_rows != nullptr)
                    write_rows(r, px0, y0 + k, colors, n, h, z);
                else
                    for (int j = 0; j < h; ++j) write(r, px0, y0 + k + j, colors + size_t(j) * size_t(n), n, z);
            }
        }
        return 1;
    }
    LinearTaps& taps = g_scratch.taps;
    fill_taps(taps, n, [&](int i) { return linear_tap(u_at(px0 + i), t.width, sm.wrap_u); });
    const LinearRowFn fetch_row = linear_row_for(sm);
    linear_lines_forget();
    for (int y = py0; y < py1; ++y) {
        fetch_row(sm, taps, linear_tap(v_at(y), t.height, sm.wrap_v), n, colors);
        texture_function_span(s, col, colors, n);
        write(r, px0, y, colors, n, z);
    }
    return 1;
}

}  // namespace console::ge
