// The next-opponent screen between arcade matches (round step 1).
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace {

constexpr int16_t kWait = 60;
constexpr uint16_t kLayerOrder = 0x3012;
constexpr uint8_t kTextSlot = 12;

// The text layer is cleared on both sides of a one-tick sleep, since other tasks may write to it
// while this one sleeps. The whole load happens in one call of the step, and sub_step moves on
// only at its end.
void load() {
    draw_ofs_y2_set(0);
    text_layer_clear();
    task_sleep(1);
    text_layer_clear();
    select_screen_setup();
    game_flow.timers[2] = kWait;
    next_opponent_layout_spawn();
    palette_upload_all();
    ++palette_dirty_count;
    plane_order = kLayerOrder;
    text_slot = kTextSlot;
    palette_fade_in_fast();
    game_flow.sub_step = 1;
    game_flow.detail = 0;
}

void map_details() {
    switch (game_flow.detail) {
    // Returns without the challenger check, which therefore runs only in the two later phases.
    case 0: versus_wait_step(); return;
    case 1:
        // map_flight_spawn starts the signal at 0, so 0 still means under way and only a negative
        // value counts as arrival.
        if (flow_signal >= 0) break;  // the marker has not arrived
        game_flow.timers[2] = kWait;
        game_flow.detail = 2;
        break;
    default:
        // Starts from the 60 set on arrival, so the picture stays for 60 more calls before the
        // fade.
        if (--game_flow.timers[2] <= 0) game_flow.sub_step = 2;
        break;
    }
    challenger_check();
}

}  // namespace

// Loads, runs the map, starts the fade and then waits for it over several calls, returning each
// time where the selects' finish() sleeps in a loop.
void next_opponent_step() {
    skip_button_latch();
    switch (game_flow.sub_step) {
    case 0: load(); return;
    case 1:
        map_details();
        break;
    case 2:
        palette_fade_out(1);
        game_flow.sub_step = 3;
        return;
    default:
        // The scene is reset only after the fade has ended, so the change is not seen.
        if (palette_fade_running) return;
        ++game_flow.step;
        game_flow.sub_step = 0;
        scene_reset();
        draw_ofs_y2_set(-8);
        music_request(4, 0);
        return;
    }
    // A skip leaves out the effects and the drawing, while map_details above keeps advancing.
    if (skip_flag) return;
    effects_run();
    frame_draw_scene();
}

}  // namespace galvo
