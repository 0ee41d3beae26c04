/*
 * Keeps the renderer's shared words and switches them between display modes. display_mode_set
 * drives a switch: it loads the mode's object data if needed, copies its offsets into frame_state,
 * then rebuilds the clip rectangle and the text cells from them. Other code reads the offsets from
 * frame_state, while requests such as the cache reset wait there until frame_update serves them.
 */
#include "games/mira2/framework/frame/frame_state.h"

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/frame/prims.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/gs.h"

namespace mira2 {

namespace {

constexpr DisplayModeOffsets kModeOffsets[3] = {
    {-34, 64, 26, 0, 42, 0, 0},
    {-32, 68, 32, -52, 48, -52, 48},
    {-19, 16, 4, 0, 20, 0, 0},
};

// Modes are 0, 1 and 2; any other value is taken as 0.
int32_t mode_or_zero(int32_t mode) { return mode == 1 || mode == 2 ? mode : 0; }

void offsets_apply(const DisplayModeOffsets& o) {
    frame_state.text_x = o.text_x;
    frame_state.text_y = o.text_y;
    frame_state.plane_a_x = o.plane_a_x;
    frame_state.plane_a_y = o.plane_a_y;
    frame_state.plane_b_x = o.plane_b_x;
    frame_state.plane_b_y = o.plane_b_y;
}

FrameState initial_frame_state() {
    FrameState f{};
    const DisplayModeOffsets& o = kModeOffsets[0];
    f.text_x = o.text_x, f.text_y = o.text_y;
    f.plane_a_x = o.plane_a_x, f.plane_a_y = o.plane_a_y;
    f.plane_b_x = o.plane_b_x, f.plane_b_y = o.plane_b_y;
    for (int i = 0; i < 4; ++i) f.page_bytes[i] = static_cast<uint8_t>(28 + i);
    f.sprite_x = -5;
    f.sprite_y = 9;
    f.side_mask_x[0] = -209;
    f.side_mask_x[1] = 59;
    f.cache_reset_request = -1;
    return f;
}

}  // namespace

FrameState frame_state = initial_frame_state();

void frame_state_reset() { frame_state = initial_frame_state(); }

int32_t display_mode() { return mode_or_zero(current_display_mode); }

const DisplayModeOffsets& display_mode_offsets(int32_t mode) { return kModeOffsets[mode_or_zero(mode)]; }

// Any mode but 1 and 2 is mode 0 throughout: the table's row and the object
// data it loads, not only the offsets.
void display_mode_set(int32_t mode) {
    // Reduced first, so that the table row, the loaded data and the clip rectangle all follow the
    // same mode. The comparison below uses the raw current mode, so an out-of-range value there
    // forces a load even for mode 0.
    mode = mode_or_zero(mode);
    game_state.busy_flag = 1;
    tpage_cache_reset();
    if (mode != current_display_mode) object_data_load(mode);
    // Both planes must refill even if the camera has not moved, because the cache was reset and
    // the offsets may differ.
    frame_state.plane_a_redraw = frame_state.plane_b_redraw = 1;
    text_planes_clear();
    offsets_apply(kModeOffsets[mode]);
    if (mode == 1)
        side_mask_on();
    else
        game_state.display.side_mask_width = 0;
    game_state.busy_flag = 0;
    screen_layout_set(mode);
    // Must follow offsets_apply, since the text cells take their y from frame_state.text_y.
    text_prims_init();
}

// Coordinates count from the picture's top left corner, not from the drawing origin. An edge that
// would be negative is moved to 0 and the size shrinks by the same amount: in mode 0, yo = -8
// gives y = -5 + 3 = -2, so the result is y 0 and h 233. With yo = 0 it is y 3 and h 232. The
// default case serves only direct callers, as display_mode_set passes 0, 1 or 2.
ClipRect screen_clip_rect(int32_t mode, int32_t xo, int32_t yo) {
    int32_t x, y, w, h;
    switch (mode) {
        case 0:
            x = 0, w = 368;
            y = 5 * yo / 8 + 3;
            if (y < 0) h = y + 235, y = 0;
            else h = 235 - y;
            break;
        case 1:
            x = xo + 28, w = 368 - x;
            y = 3 * yo / 4;
            if (y < 0) h = 240 + y, y = 0;
            else h = 240 - y;
            break;
        case 2:
            x = xo + 3;
            if (x < 0) w = x + 376, x = 0;
            else w = 373 - xo;
            // The height stays 224 until y reaches 16, where 240 - y is also 224; beyond that it
            // shrinks to keep the bottom at 240.
            y = yo + 7;
            if (y < 0) h = y + 224, y = 0;
            else h = y < 16 ? 224 : 240 - y;
            break;
        default:
            x = xo;
            if (x < 0) w = x + 383, x = 0;
            else w = 383 - xo;
            y = yo;
            if (y < 0) h = 240 + y, y = 0;
            else h = 240 - y;
            break;
    }
    return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

void screen_layout_set(int32_t mode) {
    psx_draw_offset_set(192, 120);
    const ClipRect c = screen_clip_rect(mode, frame_state.picture_x, frame_state.picture_y);
    const PsxRect r{c.x, c.y, c.w, c.h};
    psx_gs_set_clip(&r);
}

// ordering_table_build only tests this width against 0; the size of the mask tiles is fixed there.
void side_mask_on() { game_state.display.side_mask_width = 48; }
void side_mask_off() { game_state.display.side_mask_width = 0; }

// Only stores the request: frame_update resets the cache after the picture is drawn, for any value
// but -1. Several requests in one frame cause one reset.
void tpage_cache_reset_request(int32_t value) { frame_state.cache_reset_request = value; }

}  // namespace mira2
