#include "games/galvo/engine/screens/screen_state.h"

namespace galvo {

uint8_t screen_step_flag = 0;
uint8_t bonus_result = 0;
uint8_t title_lights_state = 0;
uint8_t winner_caption_signal = 0;
uint8_t result_shown = 0;
uint8_t quote_flag = 0;
uint8_t winner_quote = 0;
uint16_t clear_marks[3] = {};
int16_t run_screen_words[2] = {};
const uint8_t* screen_object_data[3] = {};
uint8_t clearing_side = 0;
uint8_t clearing_character = 0;

}  // namespace galvo

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/palettes/palettes.h"

namespace galvo {

namespace {

// A 15-bit colour from 5-bit red, green and blue, with the opaque bit.
constexpr uint16_t rgb(int r, int g, int b) { return static_cast<uint16_t>(0x8000 | r | g << 5 | b << 10); }

void group_ramp(int set, int group, uint16_t (*colour)(int level)) {
    uint16_t* g = &source_palettes[set * kPaletteSetColours + 16 * group];
    g[0] = 0;
    for (int i = 1; i < 16; ++i) g[i] = colour(i * 2 + 1);
}

}  // namespace

void screen_text_colours() {
    group_ramp(8, 7, [](int v) { return rgb(v, v, 0); });           // 39: the marker on its item
    group_ramp(8, 8, [](int v) { return rgb(v, v / 2, 0); });       // 40: the headers
    group_ramp(8, 10, [](int v) { return rgb(0, v, v); });          // 42: the markers
    group_ramp(8, 14, [](int v) { return rgb(v, v, v); });          // 46: the normal text
    group_ramp(8, 15, [](int v) { return rgb(v / 2, v / 2, v / 2); });  // 47: the dim text
    group_ramp(6, 0, [](int v) { return rgb(v, v, v / 3); });       // 0: the cursor item
    group_ramp(6, 13, [](int v) { return rgb(v, v / 2, v / 2); });  // 13: the high-score table
}

void scroll_words_clear() {
    ScrollRecord* const records[3] = {&fg_scroll, &camera, &bg2_scroll};
    for (ScrollRecord* r : records) r->set_x_px(0), r->set_y_px(0);
}

}  // namespace galvo
