// State shared by the files of the ordering-table draw and frame presentation.
#pragma once
#include <cstdint>

#include "console/graphics/gu.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"

namespace psx_draw_internal {

struct Flags {
    int32_t initialised = 0;
    int32_t list_open = 0;
    int32_t list_index = 0;           // 0/1: display list, vertex batch buffer, remembered table
    uint32_t back_buffer = kEdramScreenA;
    int32_t swap_enabled = 1;
    int32_t frames_to_skip = 0;
    int32_t overlays_suppressed = 0;
    int32_t wallpaper_counter = 0;
    uint8_t wallpaper_enabled = 1;
    int32_t wallpaper_loaded = 0;
    int32_t flat_ring = 0;            // next flat record, wraps 255 -> 0
    PsxVsyncFunction vsync_function = nullptr;
    const void* last_table[2] = {};
};

extern uint8_t g_lists[2][kDisplayListSize];
extern Flags g_flags;

// The fixed engine set-up of the layer (blend, alpha test, texture function,
// filter, wrap, CLUT format, scissor, depth test off).
void fixed_setup();
// The textured vertex buffer of the current list index (1024 pieces of four).
console::gu::VertexTexColor16* batch_buffer();
// Converts a primitive colour channel for textured pieces and tiles.
inline uint32_t doubled(uint8_t c) { return c < 128 ? 2u * c : 255u; }
inline uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// Draws one flat record of four corners (already offset-free positions).
void draw_flat(const int32_t xs[4], const int32_t ys[4], uint32_t colour);

// The wallpaper's tile background: made from `image` at the first call (none
// while it is null), laid around the layout rectangle (turned in display mode
// 2), drawn on the sprite manager's layer 0. Kept to the run's reset.
void wallpaper_background_show(const char* image);

// Parts of the reset between console runs.
void wallpaper_background_forget();

}  // namespace psx_draw_internal

void psx_draw_state_reset();
void psx_wallpaper_forget();
