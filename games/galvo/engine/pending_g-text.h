// What the text layer and the stage overlay quads call of engine parts that
// are not in the tree yet, with the names those parts give them and minimal
// stand-ins in pending_g-text.cpp; each goes when its part lands.
#pragma once
#include <cstddef>
#include <cstdint>

namespace galvo {

// Battle engine: the scroll words the stage overlays follow, the quake offset
// of the round work block and the floor's per-line offsets (769 per display
// buffer) that its floor scroll writes.
struct StageScrollWords {
    int16_t scroll_x;           // the floor layer's horizontal scroll
    int16_t scroll_y;           // the floor layer's vertical scroll
    int16_t floor_x_origin;
    int16_t vertical_origin;
    int16_t horizontal_origin;
    int16_t quake_offset;
};
constexpr int kFloorLines = 769;
extern StageScrollWords stage_scroll;
extern int16_t floor_line_offsets[2][kFloorLines];
// Raised while a stage overlay layer is active.
extern uint8_t overlay_present;

}  // namespace galvo
