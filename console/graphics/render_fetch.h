// Texel fetch specialised for one texture format and layout: the address of a
// texel whose coordinates are already wrapped, its colour as 8888, and the
// 2 x 2 block of the bilinear filter. The same bytes as texel() and sample()
// (render_sample.h), without their per-texel format switch.
#pragma once
#include <algorithm>
#include <cstring>

#include "console/graphics/render_sample.h"

namespace console::ge {

template <int PSM>
constexpr size_t kTexelBits = PSM == gu::kPsmT4                            ? 4
                              : PSM == gu::kPsmT8                          ? 8
                              : PSM == gu::kPsm8888 || PSM == gu::kPsmT32 ? 32
                                                                           : 16;

// The texel at wrapped coordinates (x, y) as 8888; 0 past the end of video memory.
template <int PSM, bool SWIZZLE>
GE_INLINE uint32_t fetch(const Sampler& sm, int x, int y) {
    constexpr size_t bits = kTexelBits<PSM>;
    constexpr size_t bytes = bits >= 8 ? bits / 8 : 1;
    const size_t bx = size_t(x) * bits / 8;
    size_t offset;
    if constexpr (SWIZZLE)
        offset = ((size_t(y) / 8) * sm.blocks_per_row + bx / 16) * 128 + (size_t(y) % 8) * 16 + bx % 16;
    else
        offset = size_t(y) * sm.row_bytes + bx;
    const uint8_t* p = sm.tex->texels + offset;
    if (sm.limit != nullptr && p + bytes > sm.limit) return 0;
    uint32_t raw = 0;
    if constexpr (PSM == gu::kPsmT4) {
        raw = (x & 1) ? p[0] >> 4 : p[0] & 0xF;
    } else {
        std::memcpy(&raw, p, bytes);  // little-endian: the low bytes
    }
    if constexpr (PSM >= gu::kPsmT4) {
        const Clut& c = *sm.clut;
        const uint32_t i = ((raw >> c.shift) & uint32_t(c.mask)) | (uint32_t(c.start & 0x1F) << 4);
        return c.decoded[i & 0x1FF];
    } else if constexpr (PSM == gu::kPsm8888) {
        return raw;
    } else {
        return pack8888(decode_color(PSM, raw));
    }
}

// The bilinear filter's rounding (render_sample.h), on packed colours: the
// four channels side by side, each with the same operations in the same order
// as the one-channel form, so the bytes are the same.
GE_INLINE uint32_t mix4(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, float wu, float wv) {
    if (c00 == c10 && c00 == c01 && c00 == c11) return c00;  // a flat block filters to itself
    typedef int V4i __attribute__((vector_size(16)));
    typedef float V4f __attribute__((vector_size(16)));
    auto lanes = [](uint32_t c) { return V4i{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)}; };
    const V4i a = lanes(c00), b = lanes(c10), c = lanes(c01), d = lanes(c11);
    const V4f top = __builtin_convertvector(a, V4f) + __builtin_convertvector(b - a, V4f) * wu;
    const V4f bottom = __builtin_convertvector(c, V4f) + __builtin_convertvector(d - c, V4f) * wu;
    const V4i r = __builtin_convertvector(top + (bottom - top) * wv + 0.5f, V4i);
    return uint32_t(r[0]) | uint32_t(r[1]) << 8 | uint32_t(r[2]) << 16 | uint32_t(r[3]) << 24;
}

// One axis of the bilinear filter at coordinate t: the two wrapped texel
// coordinates and the weight of the second.
struct LinearTap {
    int c0, c1;
    float w;
};
GE_INLINE LinearTap linear_tap(float t, int size, int mode) {
    const float f = t - 0.5f;
    const int c = ifloor(f);
    return {wrap(c, size, mode), wrap(c + 1, size, mode), f - float(c)};
}

// A row of n texels: nearest takes the wrapped columns cols[] on row ty;
// linear the taps cu[] across and tv down.
using NearestRowFn = void (*)(const Sampler&, const int* cols, int ty, int n, uint32_t* out);
using LinearRowFn = void (*)(const Sampler&, const LinearTap* cu, LinearTap tv, int n, uint32_t* out);

template <int PSM, bool SWIZZLE>
void nearest_row(const Sampler& sm, const int* cols, int ty, int n, uint32_t* out) {
    if constexpr (PSM == gu::kPsmT4 && !SWIZZLE) {
        // The row's bytes all readable: index the row and the resolved table directly.
        const uint8_t* row = sm.tex->texels + size_t(ty) * sm.row_bytes;
        if (sm.limit == nullptr || row + size_t(sm.tex->width) / 2 + 1 <= sm.limit) {
            for (int i = 0; i < n; ++i) {
                const int x = cols[i];
                const uint8_t b = row[x >> 1];
                out[i] = sm.palette4[(x & 1) ? b >> 4 : b & 0xF];
            }
            return;
        }
    }
    for (int i = 0; i < n; ++i) out[i] = fetch<PSM, SWIZZLE>(sm, cols[i], ty);
}

// The texture rows filtered rows read, decoded once over the columns their
// taps reach: a magnified texture reads each texel several times across a row,
// and the next screen row mostly reads the same two texture rows. The draw
// forgets them (linear_rows_forget) before its first row: they hold its
// texture's bytes only while it draws.
constexpr int kLinearRowCache = 4096;
struct LinearRows {
    uint32_t texels[2][kLinearRowCache];
    int row[2] = {-1, -1};
    int lo = 0, hi = -1;
};
inline LinearRows g_linear_rows;
inline void linear_rows_forget() { g_linear_rows.row[0] = g_linear_rows.row[1] = -1; }

template <int PSM, bool SWIZZLE>
void linear_row(const Sampler& sm, const LinearTap* cu, LinearTap tv, int n, uint32_t* out) {
    int lo = kLinearRowCache, hi = -1;
    for (int i = 0; i < n; ++i) {
        lo = std::min(lo, std::min(cu[i].c0, cu[i].c1));
        hi = std::max(hi, std::max(cu[i].c0, cu[i].c1));
    }
    if (n > 0 && lo >= 0 && hi < kLinearRowCache && hi - lo < 2 * n) {
        LinearRows& c = g_linear_rows;
        if (lo != c.lo || hi != c.hi) linear_rows_forget();
        c.lo = lo, c.hi = hi;
        // The slot of each texture row: kept, or decoded into the slot the other row does not use.
        auto slot_of = [&](int row, int keep) {
            for (int k = 0; k < 2; ++k)
                if (c.row[k] == row) return k;
            const int k = keep == 0 ? 1 : 0;  // keep: the slot the other row needs, or -1
            for (int x = lo; x <= hi; ++x) c.texels[k][x] = fetch<PSM, SWIZZLE>(sm, x, row);
            c.row[k] = row;
            return k;
        };
        const int k0 = slot_of(tv.c0, c.row[0] == tv.c1 ? 0 : c.row[1] == tv.c1 ? 1 : -1);
        const int k1 = slot_of(tv.c1, k0);
        const uint32_t* top = c.texels[k0];
        const uint32_t* bottom = c.texels[k1];
        for (int i = 0; i < n; ++i) {
            const LinearTap& t = cu[i];
            out[i] = mix4(top[t.c0], top[t.c1], bottom[t.c0], bottom[t.c1], t.w, tv.w);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const LinearTap& t = cu[i];
        out[i] = mix4(fetch<PSM, SWIZZLE>(sm, t.c0, tv.c0), fetch<PSM, SWIZZLE>(sm, t.c1, tv.c0),
                      fetch<PSM, SWIZZLE>(sm, t.c0, tv.c1), fetch<PSM, SWIZZLE>(sm, t.c1, tv.c1), t.w, tv.w);
    }
}

// A screen row of a turned texture walks down one texture column: nearest
// takes column tx on the wrapped rows rows[]; linear the taps tu across and tv[] down.
using NearestColumnFn = void (*)(const Sampler&, int tx, const int* rows, int n, uint32_t* out);
using LinearColumnFn = void (*)(const Sampler&, LinearTap tu, const LinearTap* tv, int n, uint32_t* out);

template <int PSM, bool SWIZZLE>
void nearest_column(const Sampler& sm, int tx, const int* rows, int n, uint32_t* out) {
    for (int i = 0; i < n; ++i) out[i] = fetch<PSM, SWIZZLE>(sm, tx, rows[i]);
}

template <int PSM, bool SWIZZLE>
void linear_column(const Sampler& sm, LinearTap tu, const LinearTap* tv, int n, uint32_t* out) {
    for (int i = 0; i < n; ++i) {
        const LinearTap& t = tv[i];
        out[i] = mix4(fetch<PSM, SWIZZLE>(sm, tu.c0, t.c0), fetch<PSM, SWIZZLE>(sm, tu.c1, t.c0),
                      fetch<PSM, SWIZZLE>(sm, tu.c0, t.c1), fetch<PSM, SWIZZLE>(sm, tu.c1, t.c1), tu.w, t.w);
    }
}

// One filtered sample at texel-space (u, v), as sample() gives it.
using SampleFn = uint32_t (*)(const Sampler&, float u, float v);

template <int PSM, bool SWIZZLE>
uint32_t sample_nearest(const Sampler& sm, float u, float v) {
    return fetch<PSM, SWIZZLE>(sm, wrap(ifloor(u), sm.tex->width, sm.wrap_u), wrap(ifloor(v), sm.tex->height, sm.wrap_v));
}

template <int PSM, bool SWIZZLE>
uint32_t sample_linear(const Sampler& sm, float u, float v) {
    const LinearTap tu = linear_tap(u, sm.tex->width, sm.wrap_u), tv = linear_tap(v, sm.tex->height, sm.wrap_v);
    return mix4(fetch<PSM, SWIZZLE>(sm, tu.c0, tv.c0), fetch<PSM, SWIZZLE>(sm, tu.c1, tv.c0),
                fetch<PSM, SWIZZLE>(sm, tu.c0, tv.c1), fetch<PSM, SWIZZLE>(sm, tu.c1, tv.c1), tu.w, tv.w);
}

// The routines of the bound texture's format and layout.
NearestRowFn nearest_row_for(const Sampler& sm);
LinearRowFn linear_row_for(const Sampler& sm);
SampleFn sample_for(const Sampler& sm, bool linear);
NearestColumnFn nearest_column_for(const Sampler& sm);
LinearColumnFn linear_column_for(const Sampler& sm);

}  // namespace console::ge
