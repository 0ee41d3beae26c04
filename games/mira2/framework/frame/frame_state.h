// The renderer's own words (FrameState), the display modes and their table of
// offsets, the clip rectangle of each mode, and the small requests other parts
// make of the renderer (side masks, a sprite-cache reset at the frame's end).
//
// Display mode 2 draws the stage's x along the screen's x at 1 : 1; modes 0
// and 1 draw it up the screen squeezed to 5/8 and 3/4. The picture is 384 x
// 240 with the drawing origin at its centre.
#pragma once
#include <cstdint>

namespace mira2 {

// What one plane drawer remembers: the position it last drew (x + 64, y + 16)
// and the frames left to refill its cells (one per buffer).
struct PlaneDrawState {
    int16_t last_x;
    int16_t last_y;
    uint8_t countdown;
};

// The four plane drawers: plane A and plane B of mode 2, and of modes 0 and 1.
enum PlaneDrawer : int { kDrawPlaneA = 0, kDrawPlaneB = 1, kDrawPlaneARotated = 2, kDrawPlaneBRotated = 3 };

struct FrameState {
    int32_t buffer;                // 0 or 1: the primitives and table this frame builds
    int16_t text_x, text_y;        // text offsets of the display mode
    int16_t plane_a_x, plane_a_y;  // plane offsets of the display mode
    int16_t plane_b_x, plane_b_y;
    uint8_t page_bytes[4];         // texture-page word of each sprite-cache page
    int16_t sprite_x, sprite_y;    // mode 2's sprite adjustment
    uint8_t plane_a_redraw;        // set by whoever changes a plane's window or mode
    uint8_t plane_b_redraw;
    int16_t side_mask_x[2];        // left edge of the masks of mode 0 and of mode 1
    int32_t cache_reset_request;   // -1 none
    int32_t opening_scroll;        // 1 while the opening's scroll runs
    int32_t end_of_play_request;   // set by the stage flow
    PlaneDrawState planes[4];      // by PlaneDrawer
    // The picture offsets (the saved settings' signed bytes 0x201 and 0x202);
    // nothing in the module changes them from 0.
    int8_t picture_x, picture_y;
};

extern FrameState frame_state;

// The words as the module starts: buffer 0, mode 0's offsets, pages 28-31,
// no requests.
void frame_state_reset();

// The display mode the renderer draws (0-2), as object_data_load last made
// it current; any other value draws as mode 0.
int32_t display_mode();

struct DisplayModeOffsets {
    int16_t text_x, text_y, plane_a_x, plane_a_y, plane_b_x, plane_b_y, side_mask;
};
// The row of the display-mode table (mode 0's for any value but 1 and 2).
const DisplayModeOffsets& display_mode_offsets(int32_t mode);

void display_mode_set(int32_t mode);
void screen_layout_set(int32_t mode);
// The clip rectangle screen_layout_set gives the platform layer for a mode.
struct ClipRect {
    int16_t x, y, w, h;
};
ClipRect screen_clip_rect(int32_t mode, int32_t xo, int32_t yo);

void side_mask_on();
void side_mask_off();
void tpage_cache_reset_request(int32_t value);


}  // namespace mira2
