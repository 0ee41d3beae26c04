// The attract's bridge, the notice lines and the port's game start.
#include "games/fennimor/port/attract_bridge.h"

#include "games/fennimor/program/flow/attract.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/game_flow.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/text_records.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/sound/bgm.h"
#include "shell/save/system_update.h"

namespace fennimor {

namespace {

constexpr int kBrightnessFull = 128;
constexpr int kFullMusicVolume = 127;
constexpr int32_t kPad0 = 0;
constexpr int32_t kMenuLocked = -1;
constexpr int32_t kMenuFree = 0;
constexpr int kStartOn = 255;

}  // namespace

void attract_bridge() {
    if (restart_mark != 0) {
        restart_mark = 0;
        start_enabled = kStartOn;
        return;
    }
    // An attract after a game over: the end-of-play scenes over a blank
    // picture, the pause button of pad 0 held, one frame shown, then the
    // picture back at brightness 0.
    start_enabled = 0;
    save_tile_layer();
    tile_layer_clear_alt();
    shell_system_update();
    scene_set_menu_lock(kPad0, kMenuLocked);
    input_frame_step();
    start_enabled = kStartOn;
    build_display();
    fade_level = 0;
    apply_brightness();
    restore_tile_layer();
}

void z80_notice_lines() {
    for (const char* line : kNoticeLines) draw_text_entry(kNoticeColour, line);
}

void z80_mode_start() {
    fade_level = kBrightnessFull;
    apply_brightness();
    z80_start_one_player();
    scene_set_menu_lock(kPad0, kMenuFree);
    if (play_mode_request == kPlayRequestContinue && remix == 0) bgm_set_volume(kFullMusicVolume);
    play_mode_request = kPlayRequestNone;
}

}  // namespace fennimor
