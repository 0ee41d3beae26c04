/*
 * Recolours palettes in memory and loads them into the graphics engine as its colour table. Each
 * recolouring splits a 32-bit entry into channels, changes red, green and blue, and joins them
 * again with alpha untouched. The holder overloads pass their entries to the bare-array versions,
 * which do nothing for a null pointer or a count of zero. A recoloured palette shows only once
 * palette_load_clut runs again.
 */
#include "shell/graphics/sprites/palette_helpers.h"

#include <algorithm>
#include <cmath>

#include "console/graphics/gu.h"
#include "console/kernel/modules.h"

namespace gu = console::gu;

namespace {

struct Rgba {
    int r, g, b, a;
};
Rgba split(uint32_t c) {
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)};
}
// Does no masking, so each channel must already be 0-255: a red of 256 would spill into green's
// lowest bit.
uint32_t join(Rgba c) {
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}
int clamp8(int v) { return std::clamp(v, 0, 255); }

// The holder owns its block; the helpers change its colours in place.
uint32_t* entries_of(CPaletteHolder& holder) { return const_cast<uint32_t*>(holder.Entries()); }

}  // namespace

void palette_load_clut(const CPaletteHolder& holder) {
    if (holder.Entries() == nullptr || holder.Count() <= 0) return;
    // The engine reads the entries from memory, not through the CPU cache, so freshly changed
    // colours must be written back first.
    console::DcacheWritebackAll();
    gu::ClutMode(holder.Format(), 0, 0xFF, 0);
    // 16 entries make 2 blocks and 256 make 32; the division drops a remainder below 8.
    gu::ClutLoad(holder.Count() / 8, holder.Entries());
}

void palette_to_grey(uint32_t* entries, int32_t count) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i) {
        Rgba c = split(entries[i]);
        // (200, 100, 50) gives 60 + 59 + 5.5 = 124.5, stored as 124.
        const int y = static_cast<int>(0.3 * c.r + 0.59 * c.g + 0.11 * c.b);
        c.r = c.g = c.b = clamp8(y);
        entries[i] = join(c);
    }
}

void palette_add_rgb(uint32_t* entries, int32_t count, int32_t dr, int32_t dg, int32_t db) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i) {
        Rgba c = split(entries[i]);
        c.r = clamp8(c.r + dr), c.g = clamp8(c.g + dg), c.b = clamp8(c.b + db);
        entries[i] = join(c);
    }
}

// For example, (200, 100, 50) has span 150 and hue 20; turned by 120 it is 140, so sector 2 with f
// = 1/3, up = 100, and the result is (50, 200, 100).
void palette_shift_hue(uint32_t* entries, int32_t count, float degrees) {
    for (int32_t i = 0; entries != nullptr && i < count; ++i) {
        Rgba c = split(entries[i]);
        const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        if (hi == lo) continue;  // grey: no hue to turn
        const float span = static_cast<float>(hi - lo);
        float h;
        if (hi == c.r) h = 60.0f * static_cast<float>(c.g - c.b) / span;
        else if (hi == c.g) h = 60.0f * static_cast<float>(c.b - c.r) / span + 120.0f;
        else h = 60.0f * static_cast<float>(c.r - c.g) / span + 240.0f;
        h = std::fmod(h + degrees, 360.0f);
        // fmod keeps the sign of its argument, so a negative turn needs lifting back into range. A
        // tiny negative hue can round to exactly 360 here, which is why the sector is capped at 5.
        if (h < 0) h += 360.0f;
        const int sector = std::min(static_cast<int>(h / 60.0f), 5);
        const float f = h / 60.0f - static_cast<float>(sector);
        // The channel between the extremes, rounded to the nearest level.
        const int up = lo + static_cast<int>(std::lround(span * f));           // rising
        const int down = lo + static_cast<int>(std::lround(span * (1.0f - f)));  // falling
        switch (sector) {
            case 0: c.r = hi, c.g = up, c.b = lo; break;
            case 1: c.r = down, c.g = hi, c.b = lo; break;
            case 2: c.r = lo, c.g = hi, c.b = up; break;
            case 3: c.r = lo, c.g = down, c.b = hi; break;
            case 4: c.r = up, c.g = lo, c.b = hi; break;
            default: c.r = hi, c.g = lo, c.b = down; break;
        }
        entries[i] = join(c);
    }
}

void palette_to_grey(CPaletteHolder& holder) { palette_to_grey(entries_of(holder), holder.Count()); }
void palette_add_rgb(CPaletteHolder& holder, int32_t dr, int32_t dg, int32_t db) {
    palette_add_rgb(entries_of(holder), holder.Count(), dr, dg, db);
}
void palette_shift_hue(CPaletteHolder& holder, float degrees) {
    palette_shift_hue(entries_of(holder), holder.Count(), degrees);
}
