/*
 * Keeps private copies of the current draw and display environments and derives from them where
 * the emulated picture sits on the screen. A display environment of a new size sets the remembered
 * size and recomputes the layout rectangle, which the quad and point helpers then read, so they
 * depend on the last layout made. The drawing area, changed by the environment calls and directly
 * by the table walk, places the border bands. The frame image helpers work straight on graphics
 * memory. Everything is plain shared state without locking, and psx_env_reset returns it to its
 * start.
 */
#include "shell/platform/draw/env.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "console/kernel/memory.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"

namespace gu = console::gu;

namespace {

PsxDrawEnv g_draw_env{};
PsxDispEnv g_disp_env{};
// No display size at start, so the first display environment put always
// takes (a first 480 x 272 is kept, not ignored).
int32_t g_disp_w = 0, g_disp_h = 0;
PsxLayoutRect g_layout{0, 0, kScreenWidth, kScreenHeight};
// Written together with g_layout each time, so the two stay equal.
PsxLayoutRect g_layout_copy{0, 0, kScreenWidth, kScreenHeight};
int32_t g_adjust[4] = {};
int32_t g_offset_x = 0, g_offset_y = 0;

struct Crop {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// The zero start values matter: psx_screen_crop writes nothing in mode 1 and never sets the
// bottom.
Crop crop_of(int32_t mode) {
    Crop c;
    psx_screen_crop(mode, &c.left, &c.top, &c.right, &c.bottom);
    return c;
}

int16_t mod240(int16_t y) { return static_cast<int16_t>(((y % 240) + 240) % 240); }

}  // namespace

PsxDrawEnv& psx_current_draw_env() { return g_draw_env; }
const PsxDispEnv& psx_current_disp_env() { return g_disp_env; }
int32_t psx_display_width() { return g_disp_w; }
int32_t psx_display_height() { return g_disp_h; }
const PsxLayoutRect& psx_layout_rect() { return g_layout; }
void psx_layout_rect_set(const PsxLayoutRect& rect) { g_layout = g_layout_copy = rect; }

// Later changes to the caller's record have no effect until it is put again. The row wrap is
// applied to the copy alone, so the caller's own clip.y stays as it was.
SHELL_REPLACEABLE PsxDrawEnv* psx_draw_env_put(PsxDrawEnv* env) {
    if (env == nullptr) return env;
    std::memcpy(&g_draw_env, env, sizeof g_draw_env);
    g_draw_env.clip.y = mod240(g_draw_env.clip.y);
    return env;
}

SHELL_REPLACEABLE PsxDispEnv* psx_disp_env_put(PsxDispEnv* env) {
    if (env == nullptr) return env;
    // An unchanged size skips everything, including the copy, so a put that differs only in
    // position is not taken.
    if (env->display.w == g_disp_w && env->display.h == g_disp_h) return env;
    // Clearing and presenting happen while the old size is still in force; only then are the new
    // size and its layout adopted.
    psx_screen_clear();
    psx_frame_present();
    psx_screen_clear();
    g_disp_w = env->display.w;
    g_disp_h = env->display.h;
    psx_screen_layout(g_disp_w, g_disp_h);
    std::memcpy(&g_disp_env, env, sizeof g_disp_env);
    return env;
}

PsxDispEnv* psx_disp_env_default(PsxDispEnv* env, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (env == nullptr) return env;
    env->display = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
                    static_cast<int16_t>(h)};
    return env;
}

PsxDrawEnv* psx_draw_env_default(PsxDrawEnv* env, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (env == nullptr) return env;
    env->clip = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
    return env;
}

SHELL_REPLACEABLE void psx_screen_crop(int32_t mode, int32_t* left, int32_t* top, int32_t* right, int32_t*) {
    if (mode == 1) return;
    *left = 5;
    *top = 8;
    *right = 9;
}

// Chooses a width and height from display mode and screen size, then centres them. In mode 0 at
// size 1, a 320 x 240 picture is cropped to 306 x 232 and placed at left 87, top 20, right 393,
// bottom 252.
SHELL_REPLACEABLE void psx_screen_layout(int32_t width, int32_t height) {
    const int32_t m = settings_display_mode(), s = settings_screen_size();
    const Crop c = crop_of(m);
    const int32_t W = width - c.left - c.right, H = height - c.top - c.bottom;
    int32_t w, h;
    if (s == 2) {
        w = kScreenWidth, h = kScreenHeight;
    } else if (m == 2) {
        // In mode 2 the picture lies on its side, so its cropped height becomes the width on
        // screen.
        if (s == 0) w = 362, h = 272;
        else w = H, h = W;
    } else if (m == 1 && s == 0) {
        // Computed with the other modes' crop (left 5, right 9); a width that
        // leaves nothing to divide by keeps the base width.
        h = 272;
        // For width 320 this gives 204 + 1836 / 306 = 210.
        w = width - 14 > 0 ? 204 + static_cast<int32_t>(9.0f * 204.0f / static_cast<float>(width - 14)) : 204;
    } else if ((m == 0 || m == 3) && s == 0) {
        h = 272;
        // A picture taller than wide after the crop gets the narrow frame.
        w = W < H ? 204 : 362;
    } else {
        w = W, h = H;
    }
    const int32_t left = (kScreenWidth - w) / 2, top = (kScreenHeight - h) / 2;
    // Right and bottom mirror left and top, so an odd size comes out one pixel larger: w 305 gives
    // 87 to 393.
    g_layout = {left, top, kScreenWidth - left, kScreenHeight - top};
    g_layout_copy = g_layout;
    std::fill(std::begin(g_adjust), std::end(g_adjust), 0);
}

void psx_screen_quad_corners(gu::VertexTexColor16 q[4], int32_t u0, int32_t v0, int32_t u1, int32_t v1, bool turned) {
    const PsxLayoutRect& r = g_layout;
    const int32_t xs[4] = {r.left, r.right, r.left, r.right}, ys[4] = {r.top, r.top, r.bottom, r.bottom};
    const int32_t normal[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    // A clockwise quarter turn: the picture's bottom left goes to the screen's top left, and its
    // top left to the top right.
    const int32_t quarter[4][2] = {{u0, v1}, {u0, v0}, {u1, v1}, {u1, v0}};
    for (int i = 0; i < 4; ++i) {
        const int32_t* uv = turned ? quarter[i] : normal[i];
        q[i].u = static_cast<uint16_t>(uv[0]);
        q[i].v = static_cast<uint16_t>(uv[1]);
        q[i].color = 0xFFFFFFFF;
        q[i].x = static_cast<int16_t>(xs[i]);
        q[i].y = static_cast<int16_t>(ys[i]);
        q[i].z = -1;
        q[i].pad = 0;
    }
}

// The crop is taken off the texture coordinates here, as it is off the size in psx_screen_layout.
// Both must use the same crop, or the picture would be scaled at size 1.
SHELL_REPLACEABLE void psx_screen_quad(gu::VertexTexColor16 q[4], int32_t width, int32_t height) {
    const int32_t m = settings_display_mode();
    const Crop c = crop_of(m);
    psx_screen_quad_corners(q, c.left, c.top, width - c.right, height - c.bottom, m == 2);
}

// Scales and then shifts in place: with a rectangle from 87 to 393, x 0 becomes 87 and x 240 stays
// 240.
SHELL_REPLACEABLE void psx_screen_point_map(float* x, float* y) {
    const PsxLayoutRect& r = g_layout;
    *x = *x * static_cast<float>(r.right - r.left) / 480.0f + static_cast<float>(r.left);
    *y = *y * static_cast<float>(r.bottom - r.top) / 272.0f + static_cast<float>(r.top);
}

void psx_screen_offset_set(int32_t x, int32_t y) {
    g_offset_x = std::clamp(x, 0, 30);
    g_offset_y = std::clamp(y, 0, 30);
}
int32_t psx_screen_offset_max() { return 30; }

// The bands above and below span the display width, those at the sides just the rows of the area.
// Each reaches 128 pixels outwards: with no offset and an area starting at row 20, the upper band
// runs from -128 to 20. A null tile or an index outside 0..3 writes nothing.
void psx_border_rect(int32_t index, PsxTile* t) {
    if (t == nullptr) return;
    const PsxRect a = g_draw_env.clip;
    const int32_t dx = g_disp_env.display.x, dw = g_disp_env.display.w;
    const int32_t ox = psx_draw_state().offset_x, oy = psx_draw_state().offset_y;
    int32_t x = 0, y = 0, w = 0, h = 0;
    switch (index) {
        case 0: x = dx - ox, y = -oy - 128, w = dw, h = a.y + 128; break;
        case 1: x = dx - ox, y = a.y + a.h - oy, w = dw, h = 128; break;
        case 2: x = a.x + a.w - ox, y = a.y - oy, w = 128, h = a.h; break;
        case 3: x = -ox - 128, y = a.y - oy, w = a.x + 128, h = a.h; break;
        default: return;
    }
    t->r = t->g = t->b = 0;
    t->code = kPsxCodeTile;
    t->x = static_cast<int16_t>(x);
    t->y = static_cast<int16_t>(y);
    t->w = static_cast<int16_t>(w);
    t->h = static_cast<int16_t>(h);
}

// Rows are 1024 bytes apart, 512 pixels of 2 bytes. The clamps keep the clear inside the 512 x 256
// image, and before the first display put the size is 0 and nothing is cleared.
void psx_frame_image_clear() {
    uint8_t* image = console::edram() + kEdramFrameImage;
    const int32_t rows = std::clamp(g_disp_h, 0, 256), bytes = std::clamp(g_disp_w, 0, 512) * 2;
    for (int32_t y = 0; y < rows; ++y) std::memset(image + y * 1024, 0, static_cast<size_t>(bytes));
}

// Copies from the image's top left corner and packs the rows without gaps, so the buffer needs w *
// h * 2 bytes after clamping: 4096 for 64 x 32.
int32_t psx_frame_image_store(const PsxRect* rect, uint16_t* buffer) {
    if (rect == nullptr || buffer == nullptr) return 0;
    const uint8_t* image = console::edram() + kEdramFrameImage;
    const int32_t rows = std::clamp<int32_t>(rect->h, 0, 256), cols = std::clamp<int32_t>(rect->w, 0, 512);
    for (int32_t y = 0; y < rows; ++y) std::memcpy(buffer + y * cols, image + y * 1024, static_cast<size_t>(cols) * 2);
    return 0;
}

// The zero size makes the next display environment of any real size count as new, so it sets up
// the layout again.
void psx_env_reset() {
    g_draw_env = PsxDrawEnv{};
    g_disp_env = PsxDispEnv{};
    g_disp_w = g_disp_h = 0;
    g_layout = g_layout_copy = {0, 0, kScreenWidth, kScreenHeight};
    g_offset_x = g_offset_y = 0;
}
