// The earlier console's draw and display environments as the platform layer
// keeps them, the screen layout that places the emulated picture on the
// 480 x 272 screen from the display settings, the black border bands around the
// drawing area, and helpers on the emulated frame image.
#pragma once
#include <cstdint>

#include "console/graphics/gu.h"
#include "shell/platform/psx/prim.h"

// The draw environment (112 bytes, filled by the game, copied whole).
struct PsxDrawEnv {
    PsxRect clip;          // drawing area; y taken modulo 240
    int16_t offset_x, offset_y;
    PsxRect texture_window;
    uint16_t tpage;        // current texture-page word
    uint8_t dither;
    uint8_t draw_on_display;
    uint8_t clear_background;
    uint8_t r0, g0, b0;    // background colour
    uint8_t further[84];
};
static_assert(sizeof(PsxDrawEnv) == 112);

struct PsxDispEnv {
    PsxRect display;  // the layer uses w, h (picture size) and x (border bands)
    PsxRect screen;
    uint8_t interlace;
    uint8_t rgb24;
    uint8_t spare[2];
};
static_assert(sizeof(PsxDispEnv) == 20);

// left, top, right, bottom.
struct PsxLayoutRect {
    int32_t left, top, right, bottom;
};

// The current environments and layout.
PsxDrawEnv& psx_current_draw_env();
const PsxDispEnv& psx_current_disp_env();
int32_t psx_display_width();   // remembered by the last display put with a new size
int32_t psx_display_height();
const PsxLayoutRect& psx_layout_rect();
// Sets the layout rectangle (both copies): for a module's own screen layout.
void psx_layout_rect_set(const PsxLayoutRect& rect);

PsxDrawEnv* psx_draw_env_put(PsxDrawEnv* env);
PsxDispEnv* psx_disp_env_put(PsxDispEnv* env);
PsxDispEnv* psx_disp_env_default(PsxDispEnv* env, int32_t x, int32_t y, int32_t w, int32_t h);
PsxDrawEnv* psx_draw_env_default(PsxDrawEnv* env, int32_t x, int32_t y, int32_t w, int32_t h);

// Layout rectangle for a picture of width x height under the display settings.
void psx_screen_layout(int32_t width, int32_t height);
// Four textured vertices that map the cropped picture onto the layout rectangle.
void psx_screen_quad(console::gu::VertexTexColor16 quad[4], int32_t width, int32_t height);
// The four corners of the layout rectangle (top left, top right, bottom left,
// bottom right) with the frame image's columns u0..u1 and rows v0..v1;
// `turned`: the picture turned a quarter (its left edge along the top).
void psx_screen_quad_corners(console::gu::VertexTexColor16 quad[4], int32_t u0, int32_t v0, int32_t u1, int32_t v1,
                             bool turned);
// For display modes other than 1: left 5, top 8, right 9 (bottom untouched).
void psx_screen_crop(int32_t mode, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom);
// A point of the 480 x 272 space onto the layout rectangle.
void psx_screen_point_map(float* x, float* y);
void psx_screen_offset_set(int32_t x, int32_t y);
int32_t psx_screen_offset_max();

// Band i (0 above, 1 below, 2 right, 3 left) around the drawing area, black,
// in frame-image coordinates less the drawing offset.
void psx_border_rect(int32_t index, PsxTile* tile);

// Emulated frame image helpers.
void psx_frame_image_clear();
int32_t psx_frame_image_store(const PsxRect* rect, uint16_t* buffer);
// Draws a 5551 picture (rows of rect.w pixels; sizes powers of two up to 512)
// in place of the frame image onto the back buffer, with the wallpaper; does
// not present. -1 for a size the engine cannot take.
int32_t psx_frame_show_image(const PsxRect* rect, const uint16_t* pixels);
// The drawing of it: a 5551 texture of w x h texels, rows buffer_width pixels
// apart. The engine samples the texture at the next powers of two of both
// sides, so the pixels must hold that footprint.
void psx_frame_show_texture(int32_t w, int32_t h, int32_t buffer_width, const uint16_t* pixels);
