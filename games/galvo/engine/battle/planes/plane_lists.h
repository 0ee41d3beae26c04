// The background planes' static primitive lists: for each tiled plane two
// ordering tables of 27 entries (A: the static tiles, B: the tile patches)
// and 26 texture-page primitives per table and draw buffer, the tile sprites
// of each buffer and the map codes; the extra plane, the floor lists and the
// extra rectangles; the plane order and enable mask; and the link of the
// planes into the frame's ordering table.
//
// Entry k of a plane table (k = 0-25) holds what is drawn from video page
// k + 6; entry 26 only closes the chain. Layer 1's and layer 2's tables B and
// their page primitives are the engine core's tile-patch layers
// (core/cell_layers.h: cell layer A is layer 1's, B layer 2's).
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace galvo {

constexpr int kPlaneSlots = 27;
constexpr int kPlanePages = 26;
constexpr int kPlaneFirstPage = 6;
constexpr int kPlaneLastPage = kPlaneFirstPage + kPlanePages - 1;  // 31
constexpr int kLayer1Cells = 768;  // 48 columns of 16
constexpr int kLayer1Rows = 16;
constexpr int kLayer2Cells = 192;  // 24 columns of 8
constexpr int kLayer2Rows = 8;
constexpr int kCellRunsMax = 264;
constexpr int kExtraRects = 4;
constexpr int kExtraPlaneSlots = 13;

// Frame ordering-table slots of the four plane-order nibbles.
constexpr int kPlaneFrameSlots[4] = {0, 3, 6, 9};

enum PlaneId : int { kCellPlane = 0, kLayer1 = 1, kLayer2 = 2, kExtraPlane = 3 };

// One table set of a plane: both draw buffers' ordering table and page
// primitives (entry p - 6 selects video page p).
struct PlaneTables {
    uint32_t ot[2][kPlaneSlots];
    PsxTPagePrim pages[2][kPlanePages];
};

struct Layer1Lists {
    PlaneTables a;
    PsxSprite16 sprites[2][kLayer1Cells];  // cell n at column n / 16, row n % 16
    uint16_t codes[kLayer1Cells];          // the cells' map codes, for the tile patches
    uint8_t tall_layout;  // set: columns 24-47 lie 256 lines above columns 0-23
    uint16_t width;       // the layer's line value word (the first edition's credit scenes: 160)
};
struct Layer2Lists {
    PlaneTables a;
    PsxSprite sprites[2][kLayer2Cells];    // cell n at column n / 8, row n % 8
    uint16_t codes[kLayer2Cells];
    uint8_t tall_layout;  // set: columns 12-23 lie 256 lines above columns 0-11
    uint16_t width;       // the picture's width word (the ending's pictures: 256 or 288)
};

// A run of the cell plane: its texture (u, v, page offset), width in pixels,
// position in the cell map (pixels), and palette attribute.
struct CellRun {
    uint16_t u, v;
    uint16_t width;
    uint16_t x, y;
    uint8_t page_offset;
    uint8_t attribute;
};
// What the per-frame placement needs of a run: its first column and row.
struct CellRunPlace {
    uint8_t column, row;
};

// A rectangle over the picture that the flow screens show: colour entry
// 16 x colour + 1 of palette set 0, anchored to the foreground plane or fixed
// on the screen, or dark (colour 1, 1, 1).
struct ExtraRect {
    uint8_t shown;
    uint8_t colour;
    uint8_t anchored;
    uint8_t dark;
    int16_t x, y, w, h;
};

struct CellPlaneLists {
    PlaneTables a;
    PsxSprite sprites[2][kCellRunsMax];  // height 8
    CellRun runs[kCellRunsMax];
    CellRunPlace places[kCellRunsMax];
    uint16_t run_count;
    // Each buffer's two-entry extra-sprite list and its four tiles.
    uint32_t extra_list[2][2];
    PsxTile extra_tiles[2][kExtraRects];
    ExtraRect rects[kExtraRects];
};

// The extra plane: a 13-entry ordering table per buffer, linked whole. The
// word after the tables ends the walk of the last entry's neighbour.
struct ExtraPlane {
    uint32_t ot[2][kExtraPlaneSlots];
    uint32_t end;
};

// The floor lists of the engine core's floor strip: a two-entry list per
// buffer, their page primitive and three control bytes.
struct FloorLists {
    uint32_t list[2][2];
    PsxTPagePrim page[2];
    uint8_t control[3];
};

extern Layer1Lists bg1_lists;
extern Layer2Lists bg2_lists;
extern CellPlaneLists cell_lists;
extern ExtraPlane extra_plane;
extern FloorLists floor_lists;

// Four 4-bit plane numbers, nibble 0 to frame slot 0, nibble 1 to slot 3,
// nibble 2 to slot 6, nibble 3 to slot 9; a plane is linked only while its
// bit of the enable mask is set.
extern uint16_t plane_order;
extern uint8_t plane_enable_mask;

// The draw buffer the planes work on: the one being built (0 or 1), or the
// one a set-up places while it places both.
int32_t plane_buffer();
void plane_buffer_force(int32_t buffer);  // -1: the one being built again

// Page primitives of video pages 6-31 into all four sets of a plane (both
// buffers of tables A and B), its four tables cleared.
void bg_layer_init(PlaneId plane);

void bg_lists_clear();
void bg1_lists_clear();
void bg2_lists_clear();
void cell_plane_lists_clear();
void object_plane_lists_clear();
void floor_plane_init();
void extra_sprite_lists_clear();

// Links every enabled plane of the plane order into the frame's ordering
// table of the draw buffer being built, lowest nibble first, each chain ahead
// of what its slot already holds (so drawn behind it). A plane is linked once
// a frame, and a draw buffer takes the planes once until it is started again.
void plane_order_link();
void cell_plane_link(int32_t slot);
void bg1_plane_link(int32_t slot);
void bg2_plane_link(int32_t slot);
void extra_plane_link(int32_t slot);

// The frame's picture: the planes linked, then the draw buffer's whole table
// into the display buffer's first slot (the engine's main loop runs it after
// the game tasks).
void screen_layers_draw();

// The stage's per-buffer extra node, linked at the head of frame slot 10
// while the run's fight byte is set.
extern PsxPrim* stage_extra_node[2];

}  // namespace galvo
