// The Gs-style helpers of the earlier console's higher-level graphics layer:
// display set-up over a Gs display and draw environment, a packet area in
// which the sorts build primitives, and Gs ordering tables (2^length entries
// and a walk start) into which boxes, sprites and tiled backgrounds are
// sorted by priority. Main thread only.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

// A Gs ordering table (the caller's record).
struct PsxGsOt {
    uint32_t length;   // the table has 2^length entries
    uint32_t org;      // address of the entry array
    uint32_t spare[2];
    uint32_t tag;      // entry where a walk starts
};
static_assert(sizeof(PsxGsOt) == 20);

struct PsxGsBox {
    uint32_t attribute;  // bit 30 semi-transparent, bits 28-29 blend mode
    int16_t x, y, w, h;
    uint8_t r, g, b, spare;
};
static_assert(sizeof(PsxGsBox) == 16);

struct PsxGsSprite {
    uint32_t attribute;  // bit 22 flip vertically, bit 23 horizontally (flipping sort only)
    int16_t x, y;
    uint16_t w, h;
    uint16_t tpage;
    uint8_t u, v;
    uint16_t clut_x, clut_y;
    uint8_t r, g, b, spare;
};
static_assert(sizeof(PsxGsSprite) == 24);

// One cell of a tiled background's map.
struct PsxGsCell {
    uint8_t u, v;
    uint16_t clut;   // x = (word & 63) * 16, y = word >> 6
    uint16_t spare;
    uint16_t tpage;  // the earlier console's page word: x = (t & 15) * 64,
                     // y = (t & 0x10) * 16 + (t & 0x800) / 4, blend (t >> 5) & 3, mode (t >> 7) & 3
};
static_assert(sizeof(PsxGsCell) == 8);

struct PsxGsMap {
    uint8_t cell_w, cell_h;
    uint16_t across, down;  // each taken & 0xFF
    uint16_t spare;
    uint32_t cells;         // address of the PsxGsCell array
    uint32_t index;         // address of the int16 cell indices, row by row
};
static_assert(sizeof(PsxGsMap) == 16);

struct PsxGsTiledBg {
    uint32_t attribute;
    int16_t x, y, w, h;
    int16_t scroll_x, scroll_y;
    uint8_t r, g, b, spare;
    uint32_t map;  // address of the PsxGsMap
};
static_assert(sizeof(PsxGsTiledBg) == 24);

// What `psx_gs_tim_info` fills.
struct PsxGsImageInfo {
    int32_t mode;
    int16_t image_x, image_y, image_w, image_h;
    uint32_t image_data;
    int16_t clut_x, clut_y, clut_w, clut_h;
    uint32_t clut_data;
};
static_assert(sizeof(PsxGsImageInfo) == 28);

extern "C" {

// Display set-up (over the environments of the platform layer).
void psx_gs_init_graph(int32_t w, int32_t h, int32_t interlace, int32_t dither, int32_t video_mode);
void psx_gs_set_resolution(int32_t w, int32_t h, int32_t interlace, int32_t dither, int32_t video_mode);
void psx_gs_set_display_buffers(int32_t x, int32_t y, int32_t x2, int32_t y2);
void psx_gs_set_display_origin(int32_t x, int32_t y, int32_t x2, int32_t y2);
void psx_gs_set_clip(const PsxRect* rect);
void psx_gs_swap_display();
void psx_gs_center_origin();
void psx_gs_draw_ot(const PsxGsOt* table);

// Packet area and sorts.
void* psx_gs_packet_base();
void psx_gs_set_packet_base(void* address);
uint32_t psx_gs_packet_offset();  // bytes written since the last Gs clear
// The packet cursor, moved on by `bytes` (a sort's own primitive of that size).
void* psx_gs_packet_take(uint32_t bytes);
// The table entry a sort of this priority links into (as the sorts below).
uint32_t* psx_gs_ot_entry(PsxGsOt* table, int32_t priority);
void psx_gs_clear_ot(int32_t ignored_a, int32_t ignored_b, PsxGsOt* table);
// Priorities 1 to 2^length address the table (higher priorities nearer entry
// 0); a priority outside that range sorts at the nearest end of it.
void psx_gs_sort_box(const PsxGsBox* box, PsxGsOt* table, int32_t priority);
void psx_gs_sort_sprite(const PsxGsSprite* sprite, PsxGsOt* table, int32_t priority);
void psx_gs_sort_sprite_flip(const PsxGsSprite* sprite, PsxGsOt* table, int32_t priority);
void psx_gs_sort_tiled_bg(const PsxGsTiledBg* background, PsxGsOt* table, int32_t priority);

// Reads a TIM in place from its flag word (the TIM is taken to carry a CLUT):
// 0, or -1 and a zeroed record when the CLUT block is too short for its header.
// The image block lies after the CLUT block's length rounded down to a multiple
// of 4, where `psx_tim_open` finds it and `psx_tim_check` checks it.
int32_t psx_gs_tim_info(const void* flag_word, PsxGsImageInfo* info);

}  // extern "C"
