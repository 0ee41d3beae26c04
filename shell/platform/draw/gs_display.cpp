// The Gs display set-up: a Gs display and draw environment, handed to the
// platform layer's environments on a swap, and the Gs table's draw.
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/draw/gs.h"

namespace {

// The setters below only change these two records. psx_gs_swap_display is where both are handed
// on, so a new size or origin waits until the next swap.
PsxDispEnv g_disp{};
PsxDrawEnv g_draw{};

// Display area and clip take the same size, cut to 16 bits.
void set_resolution(int32_t w, int32_t h, int32_t video_mode) {
    g_disp.display.w = static_cast<int16_t>(w);
    g_disp.display.h = static_cast<int16_t>(h);
    g_disp.rgb24 = static_cast<uint8_t>(video_mode);
    g_draw.clip.w = static_cast<int16_t>(w);
    g_draw.clip.h = static_cast<int16_t>(h);
}

void set_origin(int32_t x, int32_t y) {
    g_disp.display.x = static_cast<int16_t>(x);
    g_disp.display.y = static_cast<int16_t>(y);
    g_draw.clip.x = static_cast<int16_t>(x);
    g_draw.clip.y = static_cast<int16_t>(y);
}

}  // namespace

extern "C" {

void psx_gs_init_graph(int32_t w, int32_t h, int32_t, int32_t, int32_t video_mode) {
    psx_gpu_reset(0);
    set_resolution(w, h, video_mode);
}

void psx_gs_set_resolution(int32_t w, int32_t h, int32_t, int32_t, int32_t video_mode) {
    set_resolution(w, h, video_mode);
}

void psx_gs_set_display_buffers(int32_t x, int32_t y, int32_t, int32_t) { set_origin(x, y); }
void psx_gs_set_display_origin(int32_t x, int32_t y, int32_t, int32_t) { set_origin(x, y); }

// Replaces the whole clip, position and size. A later resolution or origin call overwrites its
// half of it again.
void psx_gs_set_clip(const PsxRect* rect) { g_draw.clip = *rect; }

void psx_gs_swap_display() {
    psx_disp_env_put(&g_disp);
    psx_draw_env_put(&g_draw);
}

// Uses the display size held now, so the resolution must be set first: 320 x 240 gives an offset
// of 160, 120.
void psx_gs_center_origin() { psx_draw_offset_set(g_disp.display.w / 2, g_disp.display.h / 2); }

// The walk starts at entry 0, which holds the highest priorities, so low priorities end up in
// front.
void psx_gs_draw_ot(const PsxGsOt* table) { psx_ot_draw(psx_link_target(table->tag)); }

}  // extern "C"
