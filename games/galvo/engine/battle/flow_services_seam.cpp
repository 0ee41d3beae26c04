#include "games/galvo/engine/battle/flow_services_seam.h"

#include <cstring>

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

namespace pending {
int bg_setups = 0, image_lists = 0, letters_spawned = 0;
}  // namespace pending

namespace {
constexpr int16_t kQuoteFrames = 300;
}  // namespace

uint8_t title_mark = 0;
uint8_t title_marks[2] = {};

void bg1_setup() { ++pending::bg_setups; }
void bg2_setup() { ++pending::bg_setups; }
void bg1_scroll_update() {}
void bg2_scroll_update() {}
void bg2_lists_clear() {}

void vram_image_list_load(const uint8_t*, int32_t) { ++pending::image_lists; }

void display_enable(int32_t flag) { frame_swap_enable(flag); }

void palette_upload_all() {
    std::memcpy(working_palettes, source_palettes, sizeof(uint16_t) * 9 * kPaletteSetColours);
}

void title_letters_spawn() {
    ++pending::letters_spawned;
    screen_step_flag = 1;
}

void effect_type18() {}
void effect_type47() {}

void winner_screen_steps() {
    switch (game_flow.detail) {
    case 0:
        game_flow.detail = run_state.special_stage ? 2 : 1;
        game_flow.timers[3] = kQuoteFrames;
        break;
    case 1:
        if (--game_flow.timers[3] <= 0) game_flow.detail = 2;
        break;
    case 2:
        palette_fade_out(1);
        game_flow.detail = 3;
        break;
    default:
        if (palette_fade_running) break;
        game_flow.step = 0;
        game_flow.sub_step = 0;
        game_flow.detail = 0;
        break;
    }
}

void select_style1_step() { select_step(); }

}  // namespace galvo
