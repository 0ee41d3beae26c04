// The engine's ordering-table draw and frame presentation: the walk over a
// table of console-address links whose primitives become graphics-engine
// draws sampling the engine's video memory (textured ones batched per page
// and CLUT), the draw-environment put that presents the frame, the swap flag
// and drop count, and the rectangle that places the picture on the 480 x 272
// screen. The shell's platform functions of these roles (`psx_ot_draw`,
// `psx_draw_area`, `psx_draw_sprite_batched`, `psx_frame_present`,
// `psx_frame_swap_enable`, `psx_draw_env_put`, `psx_screen_layout`,
// `psx_screen_crop`) are defined here as this engine's forms.
#pragma once
#include <cstdint>

#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

// The batch state: the page slot (page word & 0x1F), CLUT id and colour-mode
// value (4, 8; -1 for the direct-colour modes) of the running batch, -1 unset.
struct SpriteBatch {
    int32_t page = -1;
    int32_t clut = -1;
    int32_t mode = -1;
    int32_t start = 0;        // first sprite not yet drawn
    int32_t loaded_clut = -1; // last CLUT given to the graphics engine
    int32_t bound_page = -1;  // last page bound, -1 forces a bind
};
SpriteBatch& sprite_batch();

// Mode 0 (and 3) initialises the graphics state and installs the
// vertical-blank handler that calls the game's registered function, once; the
// platform layer's reset, shared with MIRA2.
void graphics_reset(int32_t mode);

// Draws one ordering table (console-address links, a link of 0 ends it) and
// closes the display list; the frame is presented by `draw_env_put`.
void ot_draw(const uint32_t* table);
// Takes the environment as current (when given, its clip y modulo 240) and
// presents the frame; returns its argument.
PsxDrawEnv* draw_env_put(PsxDrawEnv* env);
// Shows frames (1) or keeps them unseen while a screen is built (0).
void frame_swap_enable(int32_t flag);
int32_t frame_swap_mirror();

// A sprite source (the PsxPolyFT4 layout: corners 0-3, page word and CLUT)
// into the batch; returns the next index (unchanged for a CLUT id of 256 or
// more).
int32_t sprite_batch_add(const PsxPolyFT4* sprite, int32_t index, int32_t flags);
// Draws the batch's sprites from its start up to `end`; returns `end`.
int32_t sprite_batch_flush(int32_t end);
// The drawing-area primitive: the four bands of the current area drawn, then
// its area (y modulo 240) taken; returns count + 4.
int32_t draw_area_prim(const void* prim, int32_t count);
// A sprite of any of the three sizes (the PsxSprite layout, width and height
// given) as the batch takes it, with the current page word.
int32_t sprite_prim_draw(const PsxSprite& sprite, int32_t index, int32_t flags);

// The display rectangle for a picture of width x height under the display
// mode and screen size (both copies stored, the screen-offset words 0).
void display_rect_compute(int32_t width, int32_t height);
// The lines cut from the picture in a display mode.
void display_crop_get(int32_t mode, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom);
// The four screen-offset words (always 0 in this engine).
const int32_t* display_screen_offsets();

// The swap flag as the fades and screens write it (the platform layer's).
extern int32_t& frame_swap_flag;

}  // namespace galvo
