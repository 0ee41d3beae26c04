// The renderer against a reference drawing written here: the board's memory
// image holds palettes, three tile maps (empty cells included), a sprite table
// with a mirrored 4 x 4 sprite, priority masks and a line-scroll row; the
// reference works out every pixel of the 512 x 256 game target from the
// board's rules (which cell and texel a pixel shows, the pen's colour, the
// pens drawn again over the sprites, the text layer's stencil) and scales it
// as the screen size asks; the picture the console shows must equal it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/gu.h"
#include "console/host/headless/screenshot.h"
#include "console/kernel/memory.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "testing/harness/run_console.h"

namespace tallowmere {
namespace {

namespace gu = console::gu;

// ---- The scene ------------------------------------------------------------------

// Texel (x, y) of page p: diagonal bands of all 16 pens, pen 15 transparent.
int scene_texel(int p, int x, int y) { return ((x + 2 * y + 3 * p) >> 2) & 15; }

// Board colour word of colour i of palette p in bank k (brightness varies).
uint16_t scene_colour(int k, int p, int i) {
    const int b = 15 - ((p + i) % 4) * 3;  // 15, 12, 9, 6
    return static_cast<uint16_t>(b << 12 | ((i + 5 * k) & 15) << 8 | ((p * 3 + i) & 15) << 4 | ((7 * i + k) & 15));
}

struct Cell {
    int layer, column, row;
    uint16_t code, attribute;
};

struct Scene {
    uint16_t layer_control;
    uint16_t masks[4];
    uint16_t scroll_x[3], scroll_y[3];
    bool line_scroll;
    std::vector<Cell> cells;
};

constexpr uint16_t kEmpty[3] = {0xC020, 0x4800, 0x1B00};
constexpr uint32_t kLineTable = 0x12000;  // image offset of layer 2's line-scroll table (free work RAM)
constexpr uint16_t kLineRow = 40;         // first line: the table starts 2 * 40 + 32 bytes on

// Map offset of cell (c, r) written out per layer: layer 1 two pages of 32
// rows (128 bytes a column), layer 2 four of 16 (64), layer 3 eight of 8 (32).
uint32_t cell_offset(int layer, int c, int r) {
    switch (layer) {
        case 1:
            return (r >= 32 ? 0x2000u : 0u) + 128u * c + 4u * (r & 31);
        case 2:
            return 0x1000u * (r / 16) + 64u * c + 4u * (r % 16);
        default:
            return 0x800u * (r / 8) + 32u * c + 4u * (r % 8);
    }
}
uint32_t map_base(int layer) {
    return layer == 1 ? kImageScroll1Map : layer == 2 ? kImageScroll2Map : kImageScroll3Map;
}

// The sprite table: entry 0 a 4 x 4 sprite mirrored both ways, entry 1 a
// single tile over it, entry 2 a 2 x 1 sprite on page 200 (no such page).
struct SpriteEntry {
    uint16_t x, y, code, attribute;
};
constexpr SpriteEntry kSprites[] = {
    {64 + 100, 16 + 40, 0x0312, 0x3300 | 0x60 | 4},
    {64 + 120, 16 + 60, 0x0545, 0x0000 | 7},
    {64 + 10, 16 + 10, 0xC800, 0x0100 | 2},
};
// Entries 0-2 give 16 + 1 + 2 items and the zero entries one each, so entry
// 239 gives the 256th item and entry 240 is never read.
constexpr SpriteEntry kLastRead = {64 + 300, 16 + 150, 0x0177, 9};
constexpr SpriteEntry kNotRead = {64 + 300, 16 + 180, 0x0177, 9};

// Line offsets of the scene's cell row 7 of layer 2 (target lines 112-127 with
// the scroll below): 0, 0, 5, 5, then 0 for the other 12 lines.
constexpr int kStripRow = 7;

void write_scene(const Scene& s) {
    std::memset(M68kWorkRam, 0, kM68kImageBytes);
    for (int p = 0; p < 128; ++p)
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; x += 2)
                TexturePages[p][y * 128 + x / 2] =
                    static_cast<uint8_t>(scene_texel(p, x, y) | scene_texel(p, x + 1, y) << 4);
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 32; ++p)
            for (int i = 0; i < 16; ++i) {
                const uint16_t w = scene_colour(k, p, i);
                std::memcpy(image_ptr(kImagePalette + 0x400 * k + 32 * p + 2 * i), &w, 2);
            }
    for (int layer = 1; layer <= 3; ++layer)
        for (uint32_t at = 0; at < kTileMapBytes; at += 4)
            std::memcpy(image_ptr(map_base(layer) + at), &kEmpty[layer - 1], 2);
    for (const Cell& c : s.cells) {
        std::memcpy(image_ptr(map_base(c.layer) + cell_offset(c.layer, c.column, c.row)), &c.code, 2);
        std::memcpy(image_ptr(map_base(c.layer) + cell_offset(c.layer, c.column, c.row) + 2), &c.attribute, 2);
    }
    for (size_t e = 0; e < std::size(kSprites); ++e)
        std::memcpy(image_ptr(kImageSpriteTable0 + 8 * e), &kSprites[e], 8);
    std::memcpy(image_ptr(kImageSpriteTable0 + 8 * 239), &kLastRead, 8);
    std::memcpy(image_ptr(kImageSpriteTable0 + 8 * 240), &kNotRead, 8);
    const uint16_t strip[16] = {0, 0, 5, 5};
    std::memcpy(image_ptr(kLineTable + 2 * kLineRow + 32 + 2 * 16 * kStripRow), strip, sizeof strip);

    M68kIoBlock& io = M68kIo;
    io = M68kIoBlock{};
    io.sprite_table = image_address(kImageSpriteTable0);
    io.scroll1_map = image_address(kImageScroll1Map);
    io.scroll2_map = image_address(kImageScroll2Map);
    io.scroll3_map = image_address(kImageScroll3Map);
    io.scroll2_map_b = image_address(kLineTable);
    io.palette_ram = image_address(kImagePalette);
    io.scroll1_x = s.scroll_x[0], io.scroll1_y = s.scroll_y[0];
    io.scroll2_x = s.scroll_x[1], io.scroll2_y = s.scroll_y[1];
    io.scroll3_x = s.scroll_x[2], io.scroll3_y = s.scroll_y[2];
    io.scroll2_row = kLineRow;
    io.video_control = s.line_scroll ? 1 : 0;
    io.layer_control = s.layer_control;
    std::memcpy(io.priority_masks, s.masks, sizeof s.masks);
}

// ---- The reference ----------------------------------------------------------------

// A pixel of the game target: 5-bit channels and the 5551 alpha bit, which the
// engine also uses as the stencil.
struct Px {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};
using Target = std::vector<Px>;  // 512 x 256

// The 4444 colour of a board colour word (brightness scales each channel).
uint16_t ref_colour(uint16_t w, int i) {
    if (i == 15) return 0;
    // Each channel scaled by brightness / 15, rounded down.
    const int b = w >> 12;
    const int r = ((w >> 8) & 15) * b / 15, g = ((w >> 4) & 15) * b / 15, bl = (w & 15) * b / 15;
    return static_cast<uint16_t>(0xF000 | bl << 8 | g << 4 | r);
}

int ref_pen(int page, int u, int v) { return scene_texel(page, u, v); }

// Writes a 4444 colour as the engine's fragment does: opaque colours replace
// the pixel, transparent ones leave its colour and write alpha 0; under the
// stencil test the alpha bit is the stencil (1 after the text layer's cells).
// `only_where_clear`: the sprites' test (drawn only where the bit is 0).
void plot(Target& t, int x, int y, uint16_t c, bool stencil_write, bool only_where_clear) {
    if (x < 0 || x >= 480 || y < 0 || y >= 256) return;  // the scissor is the screen's 480 x 272
    Px& p = t[y * 512 + x];
    if (only_where_clear && p.a != 0) return;
    const bool opaque = (c >> 12) != 0;
    if (opaque) {
        p.r = static_cast<uint8_t>(((c & 15) * 17) >> 3);
        p.g = static_cast<uint8_t>((((c >> 4) & 15) * 17) >> 3);
        p.b = static_cast<uint8_t>((((c >> 8) & 15) * 17) >> 3);
    }
    p.a = stencil_write ? 1 : only_where_clear ? 0 : (opaque ? 1 : 0);
}

struct LayerRule {
    int size, enable;
};
constexpr LayerRule kRule[4] = {{0, 0}, {8, 0x20}, {16, 0x08}, {32, 0x10}};

// The page and texel origin of a tile code, per layer.
void tile_origin(int layer, uint32_t n, int* page, int* u, int* v) {
    if (layer == 1)
        *page = n / 512, *u = 16 * ((n >> 1) & 15), *v = 16 * ((n >> 5) & 15) + 8 * (n & 1);
    else if (layer == 2)
        *page = n >> 8, *u = 16 * (n & 15), *v = n & 0xF0;
    else
        *page = n / 64, *u = 32 * (n & 7), *v = 4 * (n & 0x38);
}

struct MapCell {
    uint16_t code, attribute;
};
MapCell ref_cell(int layer, int column, int row) {
    MapCell m;
    const uint32_t at = map_base(layer) + cell_offset(layer, column & 63, row & 63);
    std::memcpy(&m.code, image_ptr(at), 2);
    std::memcpy(&m.attribute, image_ptr(at + 2), 2);
    return m;
}

// Where pixel (X, Y) of the target lies in layer `layer`'s cells: the cell's
// first target pixel (so that cells of one draw can be told apart) and the
// texel inside it, with layer 2's line offset `offset` taken off the row.
struct Hit {
    MapCell cell;
    int tx, ty;
    bool inside;
};
Hit layer_hit(const Scene& s, int layer, int X, int Y, int offset) {
    const int size = kRule[layer].size;
    const int ox = (s.scroll_x[layer - 1] + 64) & 0xFFFF, oy = (s.scroll_y[layer - 1] + 16) & 0xFFFF;
    const int fx = ox % size, fy = oy % size;
    // Cells are drawn from target column 0 (less the fine offset) on: pixels
    // left of the first cell or past the last column's cell show nothing.
    const int cx = X + fx + offset, cy = Y + fy;
    Hit h{};
    if (cx < 0 || cy < 0 || cx >= 512 || cy >= 256) return h;
    const int column = (ox / size + cx / size) & 63, row = (oy / size + cy / size) & 63;
    h.cell = ref_cell(layer, column, row);
    h.tx = cx % size;
    h.ty = cy % size;
    h.inside = true;
    return h;
}

uint16_t bank_colour(int bank, int palette, int pen) { return ref_colour(scene_colour(bank, palette, pen), pen); }

// Line offset of target line Y in layer 2 (0 when line scroll is off).
int line_offset(const Scene& s, int Y) {
    if (!s.line_scroll) return 0;
    const int fy = (s.scroll_y[1] + 16) & 15;
    int16_t o;
    std::memcpy(&o, image_ptr(kLineTable + 2 * kLineRow + 32 + 2 * (Y + fy)), 2);
    return o;
}

void ref_layer(const Scene& s, Target& t, int layer, bool before_sprites) {
    if ((s.layer_control & kRule[layer].enable) == 0) return;
    for (int Y = 0; Y < 256; ++Y)
        for (int X = 0; X < 512; ++X) {
            const int offset = layer == 2 ? line_offset(s, Y) : 0;
            const Hit h = layer_hit(s, layer, X, Y, offset);
            if (!h.inside) continue;
            const uint16_t m = s.masks[(h.cell.attribute >> 7) & 3];
            if (h.cell.code == kEmpty[layer - 1] && (m & 0x8000) == 0) continue;
            int page, u, v;
            tile_origin(layer, h.cell.code, &page, &u, &v);
            if (page >= 128) continue;
            const int size = kRule[layer].size;
            const int tx = (h.cell.attribute & 0x20) ? size - 1 - h.tx : h.tx;
            const int ty = (h.cell.attribute & 0x40) ? size - 1 - h.ty : h.ty;
            const int pen = ref_pen(page, u + tx, v + ty);
            const bool stencil = before_sprites && layer == 1 && (m & 0x8000) != 0;
            plot(t, X, Y, bank_colour(layer, h.cell.attribute & 31, pen), stencil, false);
        }
}

void ref_sprites(const Scene& s, Target& t, int batch_layer, bool stencil) {
    struct Item {
        int x, y, page, u, v, palette;
        bool mx, my;
    };
    std::vector<Item> items;
    for (int e = 0; e < 256 && items.size() < 256; ++e) {
        SpriteEntry en{};
        std::memcpy(&en, image_ptr(kImageSpriteTable0 + 8 * e), 8);
        const int w = (en.attribute >> 8) & 15, h = en.attribute >> 12;
        const bool mx = en.attribute & 0x20, my = en.attribute & 0x40;
        for (int i = 0; i <= w && items.size() < 256; ++i)
            for (int j = 0; j <= h && items.size() < 256; ++j)
                items.push_back({en.x + 16 * (mx ? w - i : i), en.y + 16 * (my ? h - j : j), en.code >> 8,
                                 (16 * (en.code & 15) + 16 * i) & 0xFF, ((en.code & 0xF0) + 16 * j) & 0xFF,
                                 en.attribute & 31, mx, my});
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->page >= 128) continue;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const int pen = ref_pen(it->page, it->u + (it->mx ? 15 - i : i), it->v + (it->my ? 15 - j : j));
                plot(t, (it->x & 0x1FF) - 64 + i, (it->y & 0x1FF) - 16 + j, bank_colour(0, it->palette, pen), false,
                     stencil);
            }
    }
    if (batch_layer == 0 || (s.layer_control & kRule[batch_layer].enable) == 0) return;
    // The cells of the layer below with a non-zero group mask, their masked
    // pens drawn again (without line scroll).
    for (int Y = 0; Y < 256; ++Y)
        for (int X = 0; X < 512; ++X) {
            const Hit h = layer_hit(s, batch_layer, X, Y, 0);
            if (!h.inside) continue;
            const uint16_t m = s.masks[(h.cell.attribute >> 7) & 3];
            if (m == 0 || (h.cell.code == kEmpty[batch_layer - 1] && (m & 0x8000) == 0)) continue;
            int page, u, v;
            tile_origin(batch_layer, h.cell.code, &page, &u, &v);
            if (page >= 128) continue;
            const int size = kRule[batch_layer].size;
            const int tx = (h.cell.attribute & 0x20) ? size - 1 - h.tx : h.tx;
            const int ty = (h.cell.attribute & 0x40) ? size - 1 - h.ty : h.ty;
            const int pen = ref_pen(page, u + tx, v + ty);
            const uint16_t c = (m >> pen) & 1 ? bank_colour(batch_layer, h.cell.attribute & 31, pen) : 0;
            plot(t, X, Y, c, false, false);
        }
}

// The whole target in the order of the 2-bit fields at bits 6, 8, 10, 12.
Target reference_target(const Scene& s) {
    Target t(512 * 256);
    int fields[4];
    for (int i = 0; i < 4; ++i) fields[i] = (s.layer_control >> (6 + 2 * i)) & 3;
    int sprites_at = -1;
    for (int i = 0; i < 4; ++i)
        if (fields[i] == 0) sprites_at = i;  // the last field naming the sprites is the one bits 12-6 find first
    const int before = sprites_at > 0 ? fields[sprites_at - 1] : 0;
    for (int i = 0; i < 4; ++i) {
        if (fields[i] == 0) {
            const bool stencil = before == 1 && i == sprites_at;
            ref_sprites(
                s, t, i == sprites_at ? before : 0, stencil && [&] {
                    // The stencil is asked for by a text cell of a group with mask bit 15.
                    for (int Y = 0; Y < 256; ++Y)
                        for (int X = 0; X < 512; X += 8) {
                            const Hit h = layer_hit(s, 1, X, Y, 0);
                            if (h.inside && (s.masks[(h.cell.attribute >> 7) & 3] & 0x8000)) return true;
                        }
                    return false;
                }());
        } else {
            ref_layer(s, t, fields[i], i + 1 == sprites_at);
        }
    }
    return t;
}

// The screen's pixel (x, y) of the reference for screen size `size`, as 5-bit
// channels; the picture is scaled from the target's 384 x 224 with the
// texel-centre bilinear filter (nearest at size 1).
std::array<int, 3> reference_screen(const Target& t, int size, int x, int y) {
    const ScreenRect r = screen_rect(size);
    const auto ch = [&](int tx, int ty, int c) {
        const Px& p = t[(ty & 255) * 512 + (tx & 511)];
        const int v = c == 0 ? p.r : c == 1 ? p.g : p.b;
        return (v << 3) | (v >> 2);
    };
    std::array<int, 3> out{};
    if (size == 1) {
        const Px& p = t[(y - r.top) * 512 + (x - r.left)];
        return {p.r, p.g, p.b};
    }
    const double u = (x + 0.5 - r.left) * 384.0 / (r.right - r.left) - 0.5;
    const double v = (y + 0.5 - r.top) * 224.0 / (r.bottom - r.top) - 0.5;
    const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
    const double fu = u - u0, fv = v - v0;
    for (int c = 0; c < 3; ++c) {
        const double top = ch(u0, v0, c) * (1 - fu) + ch(u0 + 1, v0, c) * fu;
        const double bottom = ch(u0, v0 + 1, c) * (1 - fu) + ch(u0 + 1, v0 + 1, c) * fu;
        out[c] = static_cast<int>(std::floor(top * (1 - fv) + bottom * fv + 0.5)) >> 3;
    }
    return out;
}

// ---- Running it on the console ---------------------------------------------------

// The engine state the start-up leaves (screens at 0 and 0x44000, blending,
// the stencil's first form, texture filter and wrap).
void engine_start_state() {
    uint8_t* edram = console::edram();
    gu::Init();
    gu::DrawBuffer(gu::kPsm5551, edram, 512);
    gu::DispBuffer(480, 272, edram + 0x44000, 512);
    gu::DepthBuffer(edram + 0x88000, 512);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kScissorTest);
    gu::Disable(gu::kDepthTest);
    gu::Enable(gu::kBlend);
    gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0);
    gu::Disable(gu::kAlphaTest);
    gu::Enable(gu::kTexture2D);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
    gu::TexWrap(gu::kRepeat, gu::kRepeat);
    gu::StencilOp(gu::kReplace, gu::kReplace, gu::kReplace);
    gu::StencilFunc(gu::kAlways, 1, 15);
    gu::Disable(gu::kStencilTest);
    gu::Display(1);
    frame_buffers_reset();
}

// The empty-tile codes the start-up gives the three layers (the scene's kEmpty).
void empty_tiles_start_state() { empty_tiles_set(kEmpty[0], kEmpty[1], kEmpty[2]); }

struct Shown {
    console::Rgba picture;
    RenderCounts counts;
};

Shown render_scene(const Scene& s, int size) {
    Shown out;
    const console::RunResult r = harness::run_console([&] {
        engine_start_state();
        write_scene(s);
        game_interface_attach();
        settings_set_screen_size(size);
        settings_set_wallpaper_set(0);
        render_frame();
        console::display::WaitVblankStart();
        out.picture = console::capture_shown();
        out.counts = render_counts();
        game_interface_detach();
        DestroyGameInterface();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    return out;
}

// Every picture pixel of the screen against the reference (at sizes 0 and 2,
// within one step of the 5-bit channels for the filter's rounding).
::testing::AssertionResult shows_reference(const Shown& shown, const Target& t, int size) {
    const ScreenRect r = screen_rect(size);
    const int tolerance = size == 1 ? 0 : 1;
    int wrong = 0;
    std::string first;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint8_t* p = &shown.picture.pixels[4 * (y * 480 + x)];
            const std::array<int, 3> want = reference_screen(t, size, x, y);
            for (int c = 0; c < 3; ++c)
                if (std::abs((p[c] >> 3) - want[c]) > tolerance) {
                    if (wrong++ == 0)
                        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") channel " + std::to_string(c) +
                                " is " + std::to_string(p[c] >> 3) + ", want " + std::to_string(want[c]);
                    break;
                }
        }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ, first " << first;
}

// Layer 3 cells (one mirrored, one in group 3), layer 2 cells in groups 1
// and 2 across the strip row, text cells with an empty code in a group whose
// mask has bit 15, a text cell on a page past the last.
std::vector<Cell> scene_cells() {
    std::vector<Cell> c;
    for (int col = 2; col < 12; col += 3) c.push_back({3, col, 1, static_cast<uint16_t>(0x1B00 + 7 * col), 0x20 | 3});
    c.push_back({3, 5, 3, 0x1B05, 0x40 | (3 << 7) | 9});
    for (int col = 4; col < 26; ++col) {
        c.push_back({2, col, kStripRow + 1, static_cast<uint16_t>(0x0C10 + col), (1 << 7) | 4});
        c.push_back({2, col, kStripRow + 3, static_cast<uint16_t>(0x0D20 + col), (2 << 7) | 0x20 | 6});
    }
    for (int col = 12; col < 20; ++col) {
        c.push_back({1, col, 8, static_cast<uint16_t>(0xC0A0 + col), 11});
        c.push_back({1, col, 10, 0xC020, (3 << 7) | 12});  // empty code, mask bit 15
    }
    for (int col = 13; col < 19; ++col) c.push_back({1, col, 6, static_cast<uint16_t>(0xC0B0 + col), (1 << 7) | 11});
    c.push_back({1, 30, 4, 0xFFFF, 1});  // the last tile of page 127, the last page
    c.push_back({3, 8, 5, 0x3000, 1});   // page 192: no such page, nothing drawn
    return c;
}

const Scene kBoardOrder = {
    0x12F8,  // layer 3, layer 2, sprites, layer 1 on top
    {0x0000, 0x000F, 0x7FE0, 0x80FF},
    {0, 3, 11},
    {0, 0, 5},
    true,
    scene_cells(),
};
const Scene kLayer2Off = {
    0x12F0,  // the board order with layer 2's enable bit clear
    {0x0000, 0x000F, 0x7FE0, 0x80FF},
    {0, 3, 11},
    {0, 0, 5},
    true,
    scene_cells(),
};
const Scene kTextUnderSprites = {
    0x06F8,  // layer 3, layer 2, layer 1, sprites on top
    {0x0000, 0x000F, 0x7FE0, 0x80FF},
    {0, 3, 11},
    {0, 0, 5},
    false,
    scene_cells(),
};

// The machine and the texture pages as the test found them afterwards.
class TallowmereRenderer : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        saved_pages_ = std::make_unique<uint8_t[]>(sizeof TexturePages);
        std::memcpy(saved_pages_.get(), TexturePages, sizeof TexturePages);
        for (int layer = 1; layer <= 3; ++layer) saved_empty_[layer - 1] = empty_tile_code(layer);
        empty_tiles_start_state();
    }
    void TearDown() override {
        empty_tiles_set(saved_empty_[0], saved_empty_[1], saved_empty_[2]);
        std::memcpy(TexturePages, saved_pages_.get(), sizeof TexturePages);
        MachineTest::TearDown();
    }

private:
    std::unique_ptr<uint8_t[]> saved_pages_;
    uint16_t saved_empty_[3] = {};
};

TEST_F(TallowmereRenderer, ThePictureEqualsTheReferenceAtEveryScreenSize) {
    struct Case {
        const char* name;
        const Scene* scene;
        int size;
    };
    const Case cases[] = {
        {"board order, 4:3", &kBoardOrder, 0},
        {"board order, 1:1", &kBoardOrder, 1},
        {"board order, full screen", &kBoardOrder, 2},
        {"text layer under the sprites, 4:3", &kTextUnderSprites, 0},
        {"text layer under the sprites, 1:1", &kTextUnderSprites, 1},
        {"text layer under the sprites, full screen", &kTextUnderSprites, 2},
        {"layer 2 switched off, 1:1", &kLayer2Off, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = render_scene(*c.scene, c.size);
        std::string error;
        if (const char* dir = std::getenv("TALLOWMERE_RENDER_PNG"))
            console::png_write(std::string(dir) + "/" + c.name + ".png", shown.picture, &error);
        EXPECT_TRUE(shows_reference(shown, reference_target(*c.scene), c.size));
    }
}

// What the frames above counted: the sprites' place in the order, the batch's
// layer and cells, the strips of the line-scroll row, the sprite items and
// the tiles on pages past the last.
TEST_F(TallowmereRenderer, OrderBatchStripsAndItemsOfTheFrame) {
    const RenderCounts board = render_scene(kBoardOrder, 1).counts;
    EXPECT_EQ(board.sprites_order, 2);  // bits 10-11 name the sprites: layer 2 (bits 8-9) is drawn before them
    EXPECT_EQ(board.batch_kind, 1);
    EXPECT_EQ(board.batch_items, 2 * 22);  // layer 2's cells of groups 1 and 2 on both rows
    EXPECT_EQ(board.strips, 22 * 3);       // each cell of the row: 2, 2 and 12 lines
    EXPECT_EQ(board.sprite_items, 256);
    EXPECT_EQ(board.skipped_pages, 2 + 1);  // the sprite on page 200, the layer-3 cell on page 192

    const RenderCounts text = render_scene(kTextUnderSprites, 1).counts;
    EXPECT_EQ(text.sprites_order, 1);
    EXPECT_EQ(text.batch_kind, 0);
    EXPECT_EQ(text.batch_items, 8 + 6);  // the mask-bit-15 cells and the group-1 cells
    EXPECT_EQ(text.strips, 0);           // line scroll off

    const RenderCounts off = render_scene(kLayer2Off, 1).counts;
    EXPECT_EQ(off.batch_items, 0);
}

// The shell's frame of an open scene is the module's: it presents the frame
// drawn so far and composes the last game picture again, pixel for pixel at
// (48, 24) in screen size 1, into the buffer drawn next.
TEST_F(TallowmereRenderer, TheScenesFrameComposesTheLastGamePicture) {
    const Scene& s = kBoardOrder;
    console::Rgba back;
    const console::RunResult r = harness::run_console([&] {
        engine_start_state();
        write_scene(s);
        game_interface_attach();
        settings_set_screen_size(1);
        settings_set_wallpaper_set(0);
        render_frame();
        psx_scene_frame_present();
        console::display::WaitVblankStart();
        const uint32_t shown = console::display::shown().address - 0x04000000u;
        back = console::capture_buffer(shown == 0 ? 0x44000 : 0, 512, 1, 480, 272);
        game_interface_detach();
        DestroyGameInterface();
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    Shown composed{back, {}};
    EXPECT_TRUE(shows_reference(composed, reference_target(s), 1));
}

// Board colour words into 4444 colours (red in bits 0-3): brightness scales
// each channel down; colour 15 of every palette is transparent.
TEST_F(TallowmereRenderer, PaletteWordsBecomeColours) {
    struct Case {
        uint16_t word;
        int index;
        uint16_t colour;
    };
    const Case cases[] = {
        {0xF0F0, 0, 0xF0F0},                        // green 15 at full brightness
        {0x0FFF, 3, 0xF000},                        // brightness 0: opaque black
        {0x0000, 0, 0xF000},  {0xFF00, 1, 0xF00F},  // red in the low nibble
        {0xF00F, 2, 0xFF00},                        // blue in bits 8-11
        {0x8F84, 4, 0xF248},                        // 15 * 8 / 15 = 8, 8 * 8 / 15 = 4, 4 * 8 / 15 = 2
        {0x7333, 5, 0xF111},                        // 3 * 7 / 15 = 1
        {0xFFFF, 15, 0x0000},
    };
    for (const Case& c : cases) {
        uint16_t source[16] = {}, out[16] = {};
        for (uint16_t& w : source) w = 0xFFFF;
        source[c.index] = c.word;
        palette_convert(out, source, 1);
        EXPECT_EQ(out[c.index], c.colour) << std::hex << c.word;
        EXPECT_EQ(out[15], 0);
    }
}

}  // namespace
}  // namespace tallowmere
