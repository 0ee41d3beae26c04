// The platform layer's ordering-table draw and frame presentation: the walk
// that turns a game's primitives into engine commands painting the emulated
// frame image, the compose of that image (scaled and placed by the display
// settings, with the wallpaper frame) onto the screen, the shell's overlays
// on top, and the present with its pacing on the vertical blank. Also the
// graphics set-up and shutdown, the vertical-blank hook that runs the game's
// function, the two display lists, and the shell's own frames while a scene
// or a network wait holds the game. Main thread only, except the
// vertical-blank handler.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

using PsxVsyncFunction = void (*)(int32_t);

// The module-wide drawing state, reset per ordering table.
struct PsxDrawState {
    int16_t page = -1;          // current texture page (word & 0x1F), -1 none
    int16_t clut = -1;          // current CLUT id
    int16_t colour_mode = -1;   // 4, 8, or -1 (none or unsupported)
    int16_t engine_page = -1;   // last given to the engine
    int16_t engine_clut = -1;
    int16_t engine_mode = -1;
    int32_t batch_start = 0;    // textured pieces of the current vertex buffer
    int32_t offset_x = 0;       // drawing offset added to every vertex
    int32_t offset_y = 0;
};
PsxDrawState& psx_draw_state();

// Set-up and shutdown.
int32_t psx_gpu_reset(int32_t mode);
int32_t psx_gpu_init();
// The graphics start of psx_gpu_init (-1 when already done), with a module's
// own engine set-up run before the set-up list closes (none when null): the
// body a module's version of psx_gpu_init builds on.
int32_t psx_gpu_start(void (*extra_setup)());
void psx_gpu_shutdown();
PsxVsyncFunction psx_vsync_set_callback(PsxVsyncFunction function);
void psx_vblank_handler(int sub_number, void* arg);
bool psx_gpu_initialised();

// Display lists and engine switches.
void psx_gpu_list_begin();
void psx_gpu_list_end();
void psx_gpu_list_restart();
void psx_gpu_list_begin_entry();
int32_t psx_gpu_list_index();
void psx_screen_clear();
void psx_draw_to_back_buffer();
void psx_draw_to_frame_image();
void psx_blend_enable();
void psx_blend_disable();
void psx_texture_enable();
void psx_texture_disable();
// EDRAM offset of the buffer drawn into next (the one not shown).
uint32_t psx_back_buffer_offset();
// The drawing offset (the Gs-style helpers centre the origin with it).
void psx_draw_offset_set(int32_t x, int32_t y);

// Drawing.
void psx_ot_draw(const void* first_node);
// How a module's ordering-table draw walks its table: the drawers of the
// 8 x 8 and 16 x 16 sprite packets, the most nodes one walk visits (a chain
// that loops back on itself ends there), and whether the walk is checked: the
// table's first node then reads as a bare entry, and a first node or a packet
// whose bytes do not all lie in readable console memory ends the walk, so a
// damaged chain ends the frame instead of reading past it.
struct PsxOtWalkRules {
    int32_t (*sprite8)(const void* prim, int32_t index, int32_t flags);
    int32_t (*sprite16)(const void* prim, int32_t index, int32_t flags);
    uint32_t limit;
    bool checked;
};
// The ordering-table draw by those rules: the frame started, each packet of
// the chain from `first_node` drawn, the frame finished. The shell's
// psx_ot_draw is this walk with its own drawers, kPsxOtWalkLimit, unchecked.
void psx_ot_walk_draw(const void* first_node, const PsxOtWalkRules& rules);
void psx_ot_draw_env(const void* table, struct PsxDrawEnv* env);
void psx_draw_begin();
int32_t psx_draw_poly_f4(const void* prim, int32_t index, int32_t flags);
int32_t psx_draw_poly_ft4(const void* prim, int32_t index, int32_t flags);
int32_t psx_draw_tile(const void* prim, int32_t index, int32_t flags);
int32_t psx_draw_sprite(const void* prim, int32_t index, int32_t flags);
int32_t psx_draw_sprite8(const void* prim, int32_t index, int32_t flags);
int32_t psx_draw_sprite16(const void* prim, int32_t index, int32_t flags);
int32_t psx_draw_area(const void* prim, int32_t index, int32_t flags);
int32_t psx_prim_apply_tpage(const void* prim, int32_t index, int32_t flags);
int32_t psx_prim_apply_draw_mode(const void* prim, int32_t index, int32_t flags);
int32_t psx_prim_apply_env(const void* prim, int32_t index, int32_t flags);
// A textured quad (PsxPolyFT4 layout, its own page word and CLUT) into the batch.
int32_t psx_draw_sprite_batched(const PsxPolyFT4* quad, int32_t index, int32_t flags);
// Texels a page holds across by the colour mode of a page word (256, 128, 64;
// 0 for the mode that does not exist).
int32_t psx_page_texel_width(uint16_t tpage);
// A four-corner textured quad cut at its page's right edge (a page of 256,
// 128 or 64 texels across by colour mode; direct colour draws nothing): each
// piece goes into the batch, the part past the edge on as the next piece on
// the next page. `stop_when_whole`: the cutting ends with the first piece that
// needs no cut; otherwise every piece of the mode is drawn, a piece after an
// uncut one moved on by the last cut's widths.
int32_t psx_poly_ft4_page_pieces(PsxPolyFT4 q, int32_t index, int32_t flags, bool stop_when_whole);
// One textured piece as the batch takes it: four corners (top left, top
// right, bottom left, bottom right) with texture coordinates of 16 bits, so
// that an edge at 256 stays 256, its colour, page word and CLUT id.
struct PsxBatchPiece {
    int16_t x[4], y[4];
    uint16_t u[4], v[4];
    uint8_t r, g, b;
    uint16_t tpage, clut;
};
// The vertex writer and batching step of every textured piece: nothing for a
// CLUT id of 2176 or more; else the four vertices at piece `index` (plus the
// drawing offset), a flush first when the page, colour mode or CLUT changes.
// Returns the next index (restarted after a full vertex buffer is drawn).
int32_t psx_batch_add(const PsxBatchPiece& piece, int32_t index, int32_t flags);
int32_t psx_batch_flush(int32_t end);
// Draws `count` pieces of the current vertex buffer from piece `first` with
// the state's page, colour mode (4 or 8) and CLUT: the CLUT (1 or 16 rows at
// `clut`) and the texture (`texels`, a page of 256 or 128 texels across) are
// given to the engine only when they differ from what it holds. The flush's
// drawing step; a module's own flush finds the page and rows in its own store.
void psx_batch_draw_run(const uint8_t* texels, const uint16_t* clut, int32_t first, int32_t count);
void psx_draw_flat_record(int32_t ignored, uint16_t tpage);
int32_t psx_draw_border_bands(int32_t index);

// The start of an ordering-table walk: the table remembered for the current
// display-list buffer (psx_ot_clear_current), drawing begun, the engine's page
// and CLUT forgotten.
void psx_ot_draw_start(const void* table);
// The end of an ordering-table walk: the pending textured pieces, the border
// bands, the compose, the scene manager's and the pads' steps, the list closed.
void psx_ot_draw_finish(int32_t batch_index, int32_t flat_count);
// The same from the border bands to the pads' steps, for a walk that flushes
// its own textured pieces (`textured_count` drawn) and closes its own list.
void psx_ot_draw_close(int32_t textured_count, int32_t flat_count);

// Frame end and presentation.
int32_t psx_frame_compose(int32_t index, int32_t width, int32_t height);
// The compose's picture: the frame image placed on the back buffer with the
// wallpaper (the compose's steps before its overlays).
void psx_frame_compose_picture(int32_t width, int32_t height);
// The compose's overlays: the screen overlay, the sprite manager's layers,
// the wireless status and notice windows, the sprites again.
void psx_frame_compose_overlays();
// 1 while the shell's own frame composes a scene's background, when the
// compose draws no overlays.
int32_t psx_frame_overlays_suppressed();
// Closes the frame's list and presents the frame (a module that presents
// where it puts its draw environment only closes it).
void psx_frame_finish();
void psx_frame_present();
void psx_frame_skip_set(int32_t frames);
void psx_frame_swap_enable(int32_t flag);
// The flag the last psx_frame_swap_enable set (1 at the start).
int32_t psx_frame_swap_enabled();
void psx_scene_frame_present();
void psx_wait_frame();
// The wait frame's drawing: a list opened onto the frame image (kept), the
// bands, the compose, the scene manager's and the pads' steps, the frame's
// close.
void psx_wait_frame_draw();

// The wallpaper frame around the game's picture.
void wallpaper_frame_draw();
const char* wallpaper_image_name();
void wallpaper_frame_enable(int32_t flag);
int32_t wallpaper_frame_enabled();
void wallpaper_frame_reset();
// Row 0-37 of the wallpaper table, null outside it.
const char* wallpaper_table_row(int32_t row);
constexpr int32_t kWallpaperRows = 38;

// What the shell's other parts provide to the frame: the scene manager's
// per-frame update (scene_step.cpp: the manager's step, given this layer's
// scene frame for its modal runs); the wallpaper is a tile background
// (shell/graphics/windows/tile_background.h). The screen overlay the frame
// updates and draws is shell/graphics/fade_overlay.h.
void scene_manager_update();
