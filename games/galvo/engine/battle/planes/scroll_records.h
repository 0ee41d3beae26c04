// The scroll state of the background planes: the three scroll records (the
// foreground's, the camera's and layer 2's), the plane origins derived from
// them, the quake offset, and the line-scroll table that gives the floor its
// depth with the record that keeps it.
#pragma once
#include <cstdint>

namespace galvo {

// One scroll record. x and y are 16.16 positions (y counts upward); their
// pixel halves are the plane positions.
struct ScrollRecord {
    uint8_t state;     // 0 set-up, 1 running
    uint8_t substate;  // the set-up's steps
    uint8_t spare_head[2];
    int32_t x;
    int32_t y;
    int16_t frame_x, frame_y;  // this frame's copies, taken when the origin is refreshed
    int16_t saved_x, saved_y;  // the previous frame's
    uint8_t control[4];        // two spare, the x direction code, the y direction code
    uint8_t x_behaviour;
    uint8_t y_behaviour;
    int16_t last_x_move;
    int16_t last_y_move;       // layer 2's y behaviour 6: a fixed offset
    uint8_t hold;              // set: the plane origin is not refreshed
    uint8_t line_scroll_on;    // the camera's: layer 1 follows the line-scroll table
    int16_t option[2];         // the foreground's option words (behaviours 4 and 7)

    int16_t x_px() const { return int16_t(uint32_t(x) >> 16); }
    int16_t y_px() const { return int16_t(uint32_t(y) >> 16); }
    void set_x_px(int32_t px) { x = int32_t((uint32_t(px) << 16) | (uint32_t(x) & 0xFFFFu)); }
    void set_y_px(int32_t px) { y = int32_t((uint32_t(px) << 16) | (uint32_t(y) & 0xFFFFu)); }
    uint8_t& x_dir() { return control[2]; }  // 4 moved right, 12 moved left
    uint8_t& y_dir() { return control[3]; }  // 8 moved down, 0 otherwise
};

// The cell plane's, layer 1's (and the fighters'), layer 2's.
extern ScrollRecord fg_scroll;
extern ScrollRecord camera;
extern ScrollRecord bg2_scroll;

// The record an object's scroll layer follows: 0 the camera (the fighters
// and most objects), 1 the foreground, 2 layer 2; any other value (255) is
// fixed to the screen and has none.
ScrollRecord* scroll_layer_record(uint8_t scroll_layer);

// Plane origins.
extern int16_t bg1_origin_x, bg1_origin_y;
extern int16_t bg2_origin_x, bg2_origin_y;
extern int16_t cell_origin_x, cell_origin_y;

// The vertical offset the screen shake gives the objects that follow it.
extern int16_t quake_offset;

// The line-scroll table: per draw buffer 769 offsets, 192 meaning no shift.
constexpr int kLineScrollLines = 769;
constexpr int16_t kLineScrollCentre = 192;
extern int16_t line_scroll_table[2][kLineScrollLines];

struct LineScrollRecord {
    uint8_t state;
    int16_t camera_y;
    int32_t depth_offset_a;  // 16.16
    int32_t depth_offset_b;  // 16.16
    int16_t ring_index;      // 0-3
    int16_t ring[4];         // the last four camera x values
    int16_t horizon_line_offset;
};
extern LineScrollRecord line_scroll;

// The three records, the origins, the quake offset and the line-scroll
// record back to zero (the stage work clear of a screen's start).
void scroll_state_clear();

// The stage's six further scroll words and its two work blocks (cleared with
// the stage work).
extern int16_t stage_scroll_words[6];
extern uint8_t stage_work_a[36];
extern uint8_t stage_work_b[48];

}  // namespace galvo
