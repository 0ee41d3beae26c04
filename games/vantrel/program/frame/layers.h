// Drawing layers and screens: the game keeps its picture as the earlier
// console edition did (a text layer of character cells with two status
// areas, a table of 32 hardware-style sprites, a scrolling background of
// 16x16 tiles, a list of menu text items), and every frame the builders here
// turn that state into the platform layer's primitives in one of two frame
// records, whose 6-entry ordering table the frame task hands to
// psx_ot_draw. The game picture is vertical (224 x 256, y counted upwards);
// three display layouts fit it onto the screen.
//
// Ordering-table entries, back to front: 5 the game-area clip, 4 the scroll
// layer, 3 the sprite layer, 2 the screen-area clip, 1 the text layer, 0 the
// status areas and the menu text items (items in front).
#pragma once
#include <cstdint>

#include "shell/platform/draw/env.h"
#include "shell/platform/psx/prim.h"

namespace vantrel {

// 0 the picture scaled to 7/8, 1 unscaled with top and bottom cropped, 2
// turned a quarter (from the card record).
extern uint8_t display_layout;
// 0 game screen (by the display layout), 1 menu screen 384 wide, 2 turned
// game screen 256 wide.
extern int32_t screen_kind;
// 1: sprite entries 23 and 24 use bank 2. 0 at every pass.
extern uint8_t sprite_bank_variant;

// One entry of the hardware-style sprite list: x 0 is an empty entry; y counts
// up from the bottom of the game picture, bit 4 of the attribute its bit 8.
// Attribute: bits 0-3 palette (row 486), bit 4 y bit 8, bit 5 bank, bits 6-7
// width class (16, 32, 64 pixels). Sprites are 16 pixels high.
struct SpriteEntry {
    uint8_t code;
    uint8_t attr;
    uint8_t x;
    uint8_t y;
};
static_assert(sizeof(SpriteEntry) == 4);
constexpr int kSpriteEntries = 32;
extern SpriteEntry sprite_table[kSpriteEntries];

constexpr int kOtEntries = 6;
constexpr int kScrollRows = 18, kScrollColumns = 16;
constexpr int kPacketBytes = 1024;

// One of the two frame records, used in turn.
struct FrameRecord {
    PsxDrawEnv draw;
    PsxDispEnv disp;
    uint32_t ot[kOtEntries];
    PsxDrawAreaPrim game_area;
    PsxDrawAreaPrim screen_area;
    // Room for all 896 text cells and items the text helpers accept, so that
    // a full list cannot write past the record.
    PsxPolyFT4 text_cells[896];
    PsxPolyFT4 status_cells[128 + 32];
    PsxPolyFT4 sprites[kSpriteEntries];
    PsxPolyFT4 tiles[kScrollRows * kScrollColumns];
    // One per text item the list can hold.
    PsxPolyFT4 items[896];
    uint8_t packets[kPacketBytes];
};
extern FrameRecord frame_records[2];
// The record the frame task builds now.
extern int32_t frame_record_index;

// The status-display request the frame task carries out once: -1 none, 0
// blank, 1 redraw.
extern int32_t status_request;

// Per pass: display and drawing environments, both frame records, the
// vertical-blank function (vblank_tick) through the platform layer's hook.
void display_setup();
// Switches the screen kind (`first_time` on the first pass).
void screen_set(int32_t kind, int32_t first_time);
// screen_set with kind 1 for request 0, 2 for request 2, 0 for anything
// else; also clears the text items and layers_ready.
void screen_switch(int32_t request);
// Both records' cell positions and area primitives again for the game screen
// (after a shell scene).
void frame_records_rebuild();
// The picture position of a game position: layouts 0 and 1 give
// (x, 255 - y), layout 2 (y, x).
void game_to_screen(int32_t x, int32_t y, int32_t* sx, int32_t* sy);
// The layer builders, in the frame task's order.
void text_items_build(FrameRecord& record);
void text_layer_build(FrameRecord& record);
void sprite_layer_build(FrameRecord& record);
void scroll_layer_build(FrameRecord& record);
// Rebuilds the screen for the current display layout (the attract cycle).
void screen_refresh();
// Stores the request the frame task carries out once; the shell's scenes call
// it with 0 when one opens over the game and 1 when it closes.
void status_display_request(int32_t value);
// The frame task's part of a request: the status fields, the game screen
// again, the HUD's redraws, then the layers released.
void status_display_rebuild(int32_t request);
// All 32 sprite entries 0 and press_filter_off 0 (a screen starts).
void sprite_table_clear();

// The brightness of every layer: 128, or 48 while a pause is pending or runs.
uint8_t layer_brightness();

}  // namespace vantrel
