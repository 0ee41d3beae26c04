/*
 * Uploads a small cursor image and its palette, sets up the display, and then builds each frame as
 * linked primitives in one static record. picture_init runs first, since it sets the palette id
 * that picture_draw puts in the cursor. Each draw moves the cursor, clears the ordering table,
 * fills and links the primitives, and walks the table; within one entry, the primitive added last
 * is drawn first.
 */
#include "testing/fake_game/fake_picture.h"

#include <vector>

#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"
#include "testing/fake_game/fake_game.h"

namespace fake_game {

namespace {

constexpr uint16_t kPage4 = 0x00;  // texture page 0, 4-bit
constexpr int kOtLength = 3;
constexpr int kMaxLives = 4;

struct Frame {
    uint32_t ot[kOtLength];
    PsxTile background;
    PsxTile progress;
    PsxTile lives[kMaxLives];
    PsxPolyF4 band;
    PsxTPagePrim page;
    PsxSprite cursor;
};

// The game's records live in its static memory, as on the console.
Frame g_frame;
uint16_t g_clut = 0;
// The middle of the screen for a 16 x 16 cursor: (320 - 16) / 2 and (240 - 16) / 2.
int g_x = 152, g_y = 112;

void tile(PsxTile& t, int16_t x, int16_t y, int16_t w, int16_t h, uint8_t r, uint8_t g, uint8_t b) {
    psx_prim_init_tile(&t);
    t.x = x, t.y = y, t.w = w, t.h = h, t.r = r, t.g = g, t.b = b;
}

}  // namespace

void picture_init() {
    // A 16 x 16 4-bit cursor: a ring of colour 1 around colour 2, corners clear (colour 0).
    std::vector<uint16_t> texels(4 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Doubled coordinates keep the centre, 7.5, in whole numbers, so the limits are 15 and
            // 11 squared. Texel (0, 0) has d = 450 and is clear; (7, 7) has d = 2 and gets colour
            // 2.
            const int dx = 2 * x - 15, dy = 2 * y - 15, d = dx * dx + dy * dy;
            const uint16_t c = d > 225 ? 0 : d > 121 ? 1 : 2;
            // Four texels share a word, the leftmost in the low bits: x = 5 goes to word 1,
            // shifted by 4.
            texels[y * 4 + x / 4] |= static_cast<uint16_t>(c << ((x % 4) * 4));
        }
    const PsxRect area{320, 0, 4, 16};
    psx_vram_load_image(&area, texels.data());
    uint16_t palette[16] = {0, 0x7FFF, 0x001F};
    g_clut = psx_load_clut16(palette, 0, 480);

    PsxDispEnv disp{};
    psx_disp_env_default(&disp, 0, 0, 320, 240);
    psx_disp_env_put(&disp);
    PsxDrawEnv draw{};
    psx_draw_env_default(&draw, 0, 0, 320, 240);
    psx_draw_env_put(&draw);
}

void picture_draw(int frame, uint16_t pressed) {
    if (pressed & kPsxLeft) g_x -= 4;
    if (pressed & kPsxRight) g_x += 4;
    if (pressed & kPsxUp) g_y -= 4;
    if (pressed & kPsxDown) g_y += 4;
    // The limits 304 and 224 keep the whole cursor on screen.
    g_x = g_x < 0 ? 0 : g_x > 304 ? 304 : g_x;
    g_y = g_y < 0 ? 0 : g_y > 224 ? 224 : g_y;

    Frame& f = g_frame;
    psx_ot_clear(f.ot, kOtLength);
    // Entry 0 is walked first: the background and the bars under the cursor.
    tile(f.background, 0, 0, 320, 240, 8, 16, 48);
    // The width wraps every 80 frames: 316 at frame 79, 0 at frame 80.
    tile(f.progress, 0, 232, static_cast<int16_t>((frame * 4) % 320), 8, 100, 100, 0);
    psx_ot_add_prim(&f.ot[1], &f.progress);
    psx_ot_add_prim(&f.ot[0], &f.background);
    // Never more bars than f.lives has records; zero or fewer lives draw none.
    const int lives = game().lives < kMaxLives ? game().lives : kMaxLives;
    for (int i = 0; i < lives; ++i) {
        tile(f.lives[i], static_cast<int16_t>(8 + 20 * i), 8, 16, 8, 0, 110, 0);
        psx_ot_add_prim(&f.ot[1], &f.lives[i]);
    }
    psx_prim_init_poly_f4(&f.band);
    f.band.r = 90, f.band.g = 20, f.band.b = 20;
    f.band.x0 = 0, f.band.y0 = 100, f.band.x1 = 320, f.band.y1 = 96;
    f.band.x2 = 0, f.band.y2 = 140, f.band.x3 = 320, f.band.y3 = 136;
    // Added last to entry 1, so the bars are drawn over it.
    psx_ot_add_prim(&f.ot[1], &f.band);
    // Entry 2: the cursor, after its texture page.
    psx_prim_init_sprite(&f.cursor);
    f.cursor.x = static_cast<int16_t>(g_x), f.cursor.y = static_cast<int16_t>(g_y);
    f.cursor.u = 0, f.cursor.v = 0, f.cursor.w = 16, f.cursor.h = 16, f.cursor.clut = g_clut;
    f.cursor.r = f.cursor.g = f.cursor.b = 128;
    psx_prim_init_tpage(&f.page, 0, 0, kPage4);
    psx_ot_add_prim(&f.ot[2], &f.cursor);
    psx_ot_add_prim(&f.ot[2], &f.page);
    psx_ot_draw(f.ot);
}

int cursor_x() { return g_x; }
int cursor_y() { return g_y; }

}  // namespace fake_game
