// Turned rectangles: an upright quad whose texture is turned a quarter (the
// rotated display's wallpaper and compose quad). Its strip's two triangles
// map the texture affinely with u a function of y alone and v of x alone, so
// each screen row walks down one texture column: u and its filter taps are
// worked out once per row, v once per column.
//
// The same bytes as the two triangles: their pixels are the centres inside
// the rectangle (left and top edges in, as sprites). For whole-number corners
// and texture coordinates (0 <= u, v < 1024, sides up to 4096 pixels) the
// exact u at a pixel centre is k / 2H; a float's rounding point is never
// nearer to it than 2^-37 of its size, while the triangles' sum of three
// non-negative products (their edge functions are exact) is within 2^-50 of
// it, and this path rounds the exact ratio once: both give the same float.
// The four corners share one depth, which the triangles' interpolation gives
// back exactly at every pixel, so draws whose tests read the depth take this
// path too, writing fragment by fragment. Anything else goes to the two
// triangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/graphics/render_fetch.h"
#include "console/graphics/render_span.h"

namespace console::ge {

namespace {

bool whole(float f, float limit) { return f == std::floor(f) && std::fabs(f) < limit; }
bool whole_non_negative(float f, float limit) { return f >= 0 && whole(f, limit); }

struct TurnedScratch {
    int rows[kMaxRow];
    LinearTaps taps;
};
TurnedScratch g_turned;

int as_triangles(const State& s, const Vertex* q) {
    return draw_triangle(s, q[0], q[1], q[2]) + draw_triangle(s, q[1], q[2], q[3]);
}

}  // namespace

bool is_turned_rectangle(const Vertex* q) {
    if (!(q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x)) return false;
    if (!(q[0].u == q[1].u && q[2].u == q[3].u && q[0].v == q[2].v && q[1].v == q[3].v)) return false;
    if (!(q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color)) return false;
    if (!(q[0].z == q[1].z && q[0].z == q[2].z && q[0].z == q[3].z)) return false;
    for (int i = 0; i < 4; ++i)
        if (!whole(q[i].x, 8192) || !whole(q[i].y, 8192) || !whole_non_negative(q[i].u, 1024) ||
            !whole_non_negative(q[i].v, 1024)) return false;
    const float w = std::fabs(q[1].x - q[0].x), h = std::fabs(q[2].y - q[0].y);
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

int draw_turned_rectangle(const State& s, const Vertex* q) {
    Raster r;
    if (!make_raster(s, &r)) return 0;
    const SpanWriteFn write = span_write_for(r);
    if (!r.texturing || !r.sampler.usable) return as_triangles(s, q);
    const uint16_t z = uint16_t(std::clamp(std::floor(double(q[0].z) + 0.5), 0.0, 65535.0));
    // Each triangle chooses its filter; both must agree.
    Raster other = r;
    choose_filter(&r, triangle_texels_per_pixel(q[0], q[1], q[2]));
    choose_filter(&other, triangle_texels_per_pixel(q[1], q[2], q[3]));
    if (r.linear != other.linear) return as_triangles(s, q);

    const double minx = std::min(q[0].x, q[1].x), maxx = std::max(q[0].x, q[1].x);
    const double miny = std::min(q[0].y, q[2].y), maxy = std::max(q[0].y, q[2].y);
    const int px0 = std::max(r.x0, int(std::ceil(minx - 0.5))), px1 = std::min(r.x1, int(std::ceil(maxx - 0.5)));
    const int py0 = std::max(r.y0, int(std::ceil(miny - 0.5))), py1 = std::min(r.y1, int(std::ceil(maxy - 0.5)));
    if (px0 >= px1 || py0 >= py1) return 2;
    const int n = px1 - px0;
    // u at row centre y + 0.5 is u0 + (2 (y - y0) + 1) U / 2H, a ratio of whole numbers worked out
    // exactly and rounded once; v likewise across.
    const int64_t u0 = int64_t(q[0].u), du = int64_t(q[2].u) - u0, y0 = int64_t(q[0].y), h2 = 2 * (int64_t(q[2].y) - y0);
    const int64_t v0 = int64_t(q[0].v), dv = int64_t(q[1].v) - v0, x0 = int64_t(q[0].x), w2 = 2 * (int64_t(q[1].x) - x0);
    auto u_at = [&](int y) { return float(double(h2 * u0 + (2 * (y - y0) + 1) * du) / double(h2)); };
    auto v_at = [&](int x) { return float(double(w2 * v0 + (2 * (x - x0) + 1) * dv) / double(w2)); };
    const Sampler& sm = r.sampler;
    const Texture& t = *sm.tex;
    const Color8 col = unpack8888(q[3].color);
    uint32_t* colors = span_colors();
    if (!r.linear) {
        int* rows = g_turned.rows;
        for (int x = px0; x < px1; ++x) rows[x - px0] = wrap(ifloor(v_at(x)), t.height, sm.wrap_v);
        const NearestColumnFn fetch_column = nearest_column_for(sm);
        for (int y = py0; y < py1; ++y) {
            fetch_column(sm, wrap(ifloor(u_at(y)), t.width, sm.wrap_u), rows, n, colors);
            texture_function_span(s, col, colors, n);
            write(r, px0, y, colors, n, z);
        }
        return 2;
    }
    LinearTaps& taps = g_turned.taps;
    fill_taps(taps, n, [&](int i) { return linear_tap(v_at(px0 + i), t.height, sm.wrap_v); });
    // At one texel a pixel the taps fall on texel centres: where both weights
    // are 0 the filter gives its first texel exactly, as the nearest fetch does.
    const bool columns_on_centres = taps.on_centres;
    int* rows = g_turned.rows;
    if (columns_on_centres)
        for (int i = 0; i < n; ++i) rows[i] = taps.c0[i];
    linear_lines_forget();
    const LinearColumnFn fetch_column = linear_column_for(sm);
    const NearestColumnFn fetch_centres = nearest_column_for(sm);
    for (int y = py0; y < py1; ++y) {
        const LinearTap tu = linear_tap(u_at(y), t.width, sm.wrap_u);
        if (columns_on_centres && tu.w == 0)
            fetch_centres(sm, tu.c0, rows, n, colors);
        else
            fetch_column(sm, tu, taps, n, colors);
        texture_function_span(s, col, colors, n);
        write(r, px0, y, colors, n, z);
    }
    return 2;
}

}  // namespace console::ge
