/*
 * Defines the scroll state the background planes share and maps a scroll layer number to the
 * shared record itself, so a write through that pointer changes the plane's own state.
 */
#include "games/galvo/engine/battle/planes/scroll_records.h"

namespace galvo {

ScrollRecord fg_scroll;
ScrollRecord camera;
ScrollRecord bg2_scroll;
int16_t bg1_origin_x, bg1_origin_y;
int16_t bg2_origin_x, bg2_origin_y;
int16_t cell_origin_x, cell_origin_y;
int16_t quake_offset;
int16_t line_scroll_table[2][kLineScrollLines];
LineScrollRecord line_scroll;

ScrollRecord* scroll_layer_record(uint8_t scroll_layer) {
    switch (scroll_layer) {
    case 0: return &camera;
    case 1: return &fg_scroll;
    case 2: return &bg2_scroll;
    default: return nullptr;
    }
}

// line_scroll_table is left as it stands: its neutral entry is 192, not zero.
void scroll_state_clear() {
    fg_scroll = camera = bg2_scroll = ScrollRecord{};
    bg1_origin_x = bg1_origin_y = bg2_origin_x = bg2_origin_y = cell_origin_x = cell_origin_y = 0;
    quake_offset = 0;
    line_scroll = LineScrollRecord{};
}

int16_t stage_scroll_words[6];
uint8_t stage_work_a[36];
uint8_t stage_work_b[48];

}  // namespace galvo
