// The fifteen stages' pictures: each stage's three planes take the parts of
// its plane order (the back one a sky, the middle one hills and houses, the
// front one a beam, two posts and lanterns), in colours of the stage's own,
// over a ground strip of tiles that the engine core's quads draw. Stage 12's
// target is drawn between the back plane and the middle one: there the back
// plane carries the hills and houses over its sky and the middle plane is
// clear, so that nothing of ours stands in front of the target.
#include <algorithm>
#include <cstdint>

#include "games/galvo/data/writer/stage_blocks.h"

namespace galvo::writer {

namespace {

constexpr uint16_t rgb(int r, int g, int b) { return uint16_t(0x8000 | (b & 31) << 10 | (g & 31) << 5 | (r & 31)); }

struct Rgb {
    int r, g, b;
};
Rgb mix(Rgb a, Rgb b, int num, int den) {
    return Rgb{a.r + (b.r - a.r) * num / den, a.g + (b.g - a.g) * num / den, a.b + (b.b - a.b) * num / den};
}
uint16_t colour(Rgb c) { return rgb(c.r, c.g, c.b); }

struct Theme {
    Rgb sky_top, sky_low, hill, near, accent, floor_a, floor_b, moon;
    bool night;
    int sun_x;
};

// Stages 0-14: the planes' colours.
const Theme kThemes[15] = {
    {{10, 12, 24}, {28, 20, 18}, {6, 8, 14}, {3, 4, 9}, {31, 24, 8}, {10, 8, 6}, {14, 11, 8}, {28, 28, 22}, false, 520},
    {{8, 16, 30}, {22, 26, 31}, {8, 18, 8}, {5, 12, 5}, {31, 28, 10}, {18, 14, 8}, {22, 18, 10}, {0, 0, 0}, false, 200},
    {{26, 10, 6}, {31, 24, 12}, {14, 8, 6}, {9, 5, 4}, {31, 30, 14}, {16, 10, 6}, {20, 14, 8}, {0, 0, 0}, false, 560},
    {{6, 14, 24}, {18, 24, 30}, {10, 14, 18}, {6, 8, 12}, {30, 30, 30}, {12, 12, 14}, {16, 16, 18}, {0, 0, 0}, false, 300},
    {{20, 26, 31}, {28, 30, 31}, {18, 22, 14}, {12, 16, 8}, {31, 26, 6}, {20, 18, 12}, {24, 22, 14}, {0, 0, 0}, false, 440},
    {{14, 6, 18}, {28, 14, 16}, {10, 6, 12}, {6, 3, 8}, {31, 20, 10}, {14, 8, 12}, {18, 12, 16}, {0, 0, 0}, false, 380},
    {{2, 8, 14}, {8, 18, 22}, {4, 12, 12}, {2, 8, 8}, {20, 30, 24}, {8, 12, 12}, {12, 16, 14}, {26, 30, 28}, true, 260},
    {{24, 22, 14}, {31, 30, 22}, {20, 16, 10}, {14, 10, 6}, {31, 31, 20}, {22, 18, 10}, {26, 22, 12}, {0, 0, 0}, false, 620},
    {{4, 6, 16}, {14, 12, 24}, {6, 6, 14}, {3, 3, 8}, {26, 26, 31}, {10, 10, 16}, {14, 14, 20}, {30, 30, 31}, true, 480},
    {{16, 22, 26}, {26, 28, 28}, {14, 18, 18}, {8, 12, 12}, {31, 31, 28}, {16, 18, 18}, {20, 22, 22}, {0, 0, 0}, false, 340},
    {{30, 16, 8}, {31, 26, 16}, {18, 10, 6}, {10, 6, 3}, {31, 31, 16}, {18, 12, 8}, {22, 16, 10}, {0, 0, 0}, false, 240},
    {{10, 10, 12}, {20, 20, 22}, {12, 12, 14}, {6, 6, 8}, {28, 10, 10}, {12, 12, 12}, {16, 16, 16}, {0, 0, 0}, false, 500},
    {{6, 20, 30}, {20, 28, 31}, {10, 20, 14}, {6, 14, 10}, {31, 31, 20}, {14, 18, 12}, {18, 22, 16}, {0, 0, 0}, false, 180},
    {{2, 4, 8}, {8, 10, 18}, {6, 8, 10}, {3, 4, 6}, {30, 26, 10}, {10, 10, 12}, {14, 14, 16}, {28, 26, 20}, true, 360},
    {{18, 12, 24}, {28, 22, 30}, {14, 10, 18}, {8, 6, 12}, {31, 24, 28}, {16, 12, 18}, {20, 16, 22}, {0, 0, 0}, false, 460},
};

// The plane order of each stage (lowest nibble at the back), as the engine's
// stage table gives it.
const uint16_t kPlaneOrders[15] = {0x3120, 0x3012, 0x3210, 0x3210, 0x3210, 0x3120, 0x3120, 0x3021,
                                   0x3021, 0x3102, 0x3210, 0x3021, 0x3012, 0x3012, 0x3102};

constexpr int kFloorLine = 216;  // the fighters stand on it; the ground strip starts there

// Palette row 0 of a plane: 1-7 the sky from top to horizon, 8-10 the hills,
// 11-12 the near shapes, 13-14 the accent, 15 white; row 1 the ground's two
// colours in shades; row 2 the moon.
void palette_set(std::vector<uint8_t>& p, int set, const Theme& t) {
    uint16_t row0[16] = {}, row1[16] = {}, row2[16] = {};
    for (int i = 0; i < 7; ++i) row0[1 + i] = colour(mix(t.sky_top, t.sky_low, i, 6));
    for (int i = 0; i < 3; ++i) row0[8 + i] = colour(mix(t.hill, Rgb{31, 31, 31}, i, 6));
    row0[11] = colour(t.near);
    row0[12] = colour(mix(t.near, Rgb{0, 0, 0}, 1, 2));
    row0[13] = colour(mix(t.accent, Rgb{0, 0, 0}, 1, 2));
    row0[14] = colour(t.accent);
    row0[15] = rgb(31, 31, 31);
    for (int i = 1; i < 16; ++i) {
        row1[i] = colour(mix(i < 9 ? t.floor_a : t.floor_b, Rgb{0, 0, 0}, (i - 1) % 8, 12));
        row2[i] = colour(mix(t.moon, Rgb{0, 0, 0}, 15 - i, 20));
    }
    // Row 13 of set 6 is the status display's (the text layer's attribute
    // 13): the bar, its back, its frame and the round marks, and colour 15
    // the ink of the figures (the clock's bold digits); the rest clear.
    const uint16_t hud[16] = {0, rgb(31, 28, 6), rgb(14, 2, 2), rgb(31, 31, 31), rgb(31, 22, 4), 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, rgb(31, 28, 6)};
    for (int row = 0; row < 16; ++row) {
        const uint16_t* from = set == 6 && row == 13 ? hud : row == 1 ? row1 : row == 2 ? row2 : row0;
        for (int i = 0; i < 16; ++i) {
            const size_t at = size_t(set * 256 + row * 16 + i) * 2;
            p[at] = uint8_t(from[i]);
            p[at + 1] = uint8_t(from[i] >> 8);
        }
    }
}

int tri(int x, int period, int amplitude) {
    int t = ((x % period) + period) % period;
    if (t > period / 2) t = period - t;
    return t * 2 * amplitude / period;
}

uint32_t hash(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    return h * 0x2C1B3C6Du;
}

// The back plane: the sky with its sun and two clouds, or a night of stars
// and the moon (a colour of its own, row 2).
PicturePixel back(const Theme& t, int x, int y) {
    const int dx = x - t.sun_x, dy = y - 56;
    const int d2 = dx * dx + dy * dy;
    if (t.night) {
        if (d2 < 22 * 22) return {uint8_t(15 - d2 / 100), 2};
        if ((x & 15) == 7 && (y & 15) == 7 && y < 200 && hash(uint32_t(x / 16), uint32_t(y / 16)) % 7 == 0)
            return {15, 0};
        return {};
    }
    if (d2 < 16 * 16) return {15, 0};
    if (d2 < 26 * 26) return {14, 0};
    for (int c = 0; c < 2; ++c) {
        const int cx = (t.sun_x + 200 + 280 * c) % 720, cy = 36 + 30 * c;
        const int ex = (x - cx) * 2, ey = (y - cy) * 6;
        if (ex * ex + ey * ey < 64 * 64) return {15, 0};
    }
    return {uint8_t(1 + std::min(6, y * 7 / 200)), 0};
}

// The middle plane: a far ridge, near hills and a row of houses with lit
// windows, clear above them and from the floor line down.
PicturePixel middle(int x, int y) {
    if (y >= kFloorLine) return {};
    const int ridge = 112 + tri(x, 192, 40) + tri(x + 64, 96, 12);
    const int hill = 160 + tri(x + 100, 256, 24);
    const int house = x % 128;
    const bool in_house = house >= 24 && house < 88 && y >= 176;
    if (in_house) {
        const bool window = (house - 32) % 24 < 8 && house >= 32 && house < 80 && (y - 184) % 16 < 8 && y >= 184 && y < 208;
        return {uint8_t(window ? 14 : 12), 0};
    }
    if (y >= hill) return {11, 0};
    if (y == ridge) return {10, 0};
    if (y > ridge) return {uint8_t(y < ridge + 24 ? 9 : 8), 0};
    return {};
}

// The front plane: a beam across the top, two posts at the plane's edges and
// lanterns hanging from the beam.
PicturePixel front(int width, int x, int y) {
    if (y < 8) return {13, 0};
    if (y < 12) return {11, 0};
    if ((x < 16 || x >= width - 16) && y < kFloorLine) return {uint8_t((x % 16) < 2 || (x % 16) > 13 ? 13 : 12), 0};
    const int cx = 96 + 192 * (x / 192), dx = x - cx;
    if (dx == 0 && y < 24) return {11, 0};
    const int dy = y - 32;
    if (dx * dx + dy * dy < 64) return {uint8_t(dx * dx + dy * dy < 16 ? 15 : 14), 0};
    return {};
}

// The ground strip: slanted stripes that mirror from one tile to the next,
// in the ground's two colours (row 1).
PicturePixel ground(int x, int y) {
    const int tx = x & 15, ty = y & 15;
    const bool mirror = ((x >> 4) & 1) != 0;
    const int d = mirror ? 15 - tx : tx;
    const bool stripe = ((d + ty) & 15) < 4;
    const bool dark = ((x >> 5) + (y >> 4)) & 1;
    return {uint8_t(stripe ? 12 : dark ? 3 : 6), 1};
}

using Role = int;
constexpr Role kBack = 0, kMiddle = 1, kFront = 2, kBackAndMiddle = 3, kClear = 4;
constexpr int kTargetStage = 12;

PicturePixel role_pixel(Role role, const Theme& t, int width, int x, int y) {
    switch (role) {
    case kBack: return back(t, x, y);
    case kMiddle: return middle(x, y);
    case kBackAndMiddle: {
        const PicturePixel m = middle(x, y);
        return m.index != 0 ? m : back(t, x, y);
    }
    case kClear: return {};
    default: return front(width, x, y);
    }
}

// The ground quads of group 0 (bytes 256-639 of the header): three rows of
// five quads, each row a strip of the group's texture, 248 pixels wide from
// x -320, the list ended after them.
void ground_quads(StageBlockWriter& w) {
    int n = 0;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 5; ++i, ++n) {
            uint8_t* d = &w.quads[size_t(n) * 8];
            const int16_t x = int16_t(-320 + 248 * i);
            d[0] = uint8_t(x);
            d[1] = uint8_t(uint16_t(x) >> 8);
            d[2] = uint8_t(8 + 16 * j);
            d[3] = 1;  // page offset 0, palette 1
            d[4] = 248;
            d[5] = 16;
            d[6] = 0;
            d[7] = uint8_t((j + 3 * i) * 16);
        }
    }
    w.quads[size_t(n) * 8] = 0x00;
    w.quads[size_t(n) * 8 + 1] = 0x80;
    // Groups 1 and 2 have no quads.
    w.quads[128] = 0x00, w.quads[129] = 0x80;
    w.quads[256] = 0x00, w.quads[257] = 0x80;
}

}  // namespace

StageArt stage_art(int stage) {
    const Theme& t = kThemes[stage % 15];
    StageArt art;
    art.palettes.assign(4096, 0);
    for (int set = 0; set < 8; ++set) palette_set(art.palettes, set, t);

    StageBlockWriter w;
    // Pages: the cells 6-11 (up to 6144 of them), the ground 12 (the ground
    // quads take the first band), layer 1 18-19, layer 2 20-21.
    w.pages = BlockPages{6, 18, 20};
    const uint16_t order = kPlaneOrders[stage % 15];
    Role roles[3] = {kBack, kBack, kBack};
    for (int n = 0; n < 3; ++n) {
        const int plane = (order >> (4 * n)) & 15;
        if (plane < 3) roles[plane] = Role(n);
    }
    if (stage == kTargetStage)
        for (Role& r : roles) r = r == kBack ? kBackAndMiddle : r == kMiddle ? kClear : r;
    // The cell plane: 4 units of 32 columns (1024 pixels), 6 (1536) for
    // stage 0, whose foreground drifts to 1280.
    const int units = stage == 0 ? 6 : roles[0] == kFront ? 3 : 4;
    w.cells_size(0, units);
    const int cell_width = units * 32 * 8;
    w.cells_picture([&](int x, int y) { return role_pixel(roles[0], t, cell_width, x, y); });
    w.layer1_picture([&](int x, int y) { return role_pixel(roles[1], t, 768, x, y); });
    w.layer2_picture([&](int x, int y) { return role_pixel(roles[2], t, 768, x, y); });
    // Ground group 0: lines 216 to 256, three rows of tiles on page 12.
    w.groups[0] = GroundGroup{uint8_t(0xD0 | (kFloorLine & 15)), 40, 12};
    w.ground_picture(ground, 13, 3);
    ground_quads(w);
    art.block = w.build();
    return art;
}

}  // namespace galvo::writer
