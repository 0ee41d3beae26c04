// The attract cycle: the title screen with its logo animation or the
// high-score table, each followed by a demo play of a normal stage on the
// recorded input of its demo script.
#include <cstring>

#include "games/vantrel/data/player_data.h"
#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/collisions.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/media/sound_requests.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/stage/spawner.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/save/system_update.h"

namespace vantrel {

namespace {

constexpr int kLogoSprites = 2;
// The logo's two sprites use entries 4 and 5; the ship of the zoom's end
// entry 0.
constexpr int kLogoEntry = 4;

void logo_place(uint8_t attr, uint8_t y0, uint8_t y1) {
    const uint8_t ys[kLogoSprites] = {y0, y1};
    for (int i = 0; i < kLogoSprites; ++i)
        sprite_table[kLogoEntry + i] = SpriteEntry{data::kLogoCodes[i], attr, data::kLogoX[i], ys[i]};
}

void logo_blank() {
    for (int i = 0; i < kLogoSprites; ++i) sprite_table[kLogoEntry + i] = SpriteEntry{};
}

// Three slides of the logo from y 250/248 down to 210/208, 8 lines every
// second frame, each held for 40 frames.
void logo_slides() {
    for (int round = 0; round < 3; ++round) {
        int y = 250;
        // y reaches 210 on the sixth of the 32 steps (250 - 5 * 8), so the logo already rests
        // there for 27 steps, or 54 frames, before the 40-frame hold begins.
        for (int step = 0; step < 32; ++step) {
            logo_place(data::kLogoZoomAttr[0], static_cast<uint8_t>(y), static_cast<uint8_t>(y - 2));
            if (y > 210) y = y - 8 < 210 ? 210 : y - 8;
            task_sleep(2);
        }
        task_sleep(40);
        // Only the first two slides are blanked; the last one leaves the logo standing for the
        // rest of the title screen.
        if (round < 2) {
            logo_blank();
            task_sleep(8);
        }
    }
}

// The logo grows over 56 steps through its three sizes and shrinks back over
// 26, then the ship shows for 48 frames through its four bank frames.
void logo_zoom() {
    constexpr int kUp = 56, kDown = 26;
    for (int step = 0; step < kUp + kDown; ++step) {
        // Growing, steps 0-18 give size 0, 19-37 size 1 and 38-55 size 2. Shrinking, the first 9
        // steps stay at size 2, the next 9 use size 1 and the last 8 size 0.
        const int size = step < kUp ? step * 3 / kUp : 2 - (step - kUp) * 3 / kDown;
        logo_place(data::kLogoZoomAttr[size < 0 ? 0 : size], 210, 208);
        task_sleep(2);
    }
    for (int f = 0; f < 48; ++f) {
        // Each bank frame lasts 12 frames, and the index runs from 3 to 6.
        sprite_table[0] = SpriteEntry{kShipBankCodes[(f / 12) % 4 + 3], 14, 120, 120};
        task_sleep(1);
    }
    sprite_table[0] = SpriteEntry{};
}

// The demo script, scroll section and stage are set before the sleep and stay in place for the
// stage_start that attract_cycle ends with. The sleep is what keeps the table on screen, for 375
// frames.
void table_screen() {
    text_block_list(data::kTableLayout);
    draw_scores();
    tile_block_draw();
    text_block_write(data::kTableHeading);
    draw_top5();
    demo_begin(data::kDemoScript2);
    scroll_section = 3;
    stage_index = 1;
    start_stage = 1;
    task_sleep(255 + 120);
}

void title_screen() {
    text_block_list(data::kTitleLayout);
    draw_scores();
    text_block_write(data::kTitleMessage);
    tile_block_draw();
    // The blink task is created before the animation, so it runs during the animation's sleeps.
    task_create(13, title_blink_task);
    demo_begin(data::kDemoScript1);
    scroll_section = 0;
    stage_index = 0;
    start_stage = 0;
    // attract_cycle raises this count in table rounds too, so it grows by 2 between titles and bit
    // 1 flips: slides and zoom take turns.
    if ((title_animation_count & 2) != 0)
        logo_slides();
    else
        logo_zoom();
    task_sleep(160 + 255);
}

}  // namespace

// The stage state is reset and the sounds requested before task_replace, because from there on the
// task runs as attract_cycle.
void attract_reset() {
    demo_running = 0;
    reset_stage_state();
    players_in_game = 0x80;
    play_sound(15);
    play_sound(0);
    play_sound(16);
    task_replace(attract_cycle);
}

// One round of the cycle: clear the display, show a screen for its full time, then set up a demo
// and become stage_start. title_ready stays 0 until the clearing and the screen refresh are done.
void attract_cycle() {
    title_ready = 0;
    play_flags = 0;
    text_clear();
    play_tasks_kill();
    sprite_table_clear();
    text_layer_clear();
    frame_redraw();
    player_reset(0);
    task_sleep(4);

    scene_set_menu_lock(0, -1);
    shell_system_update();
    hud_in_stage = 0;
    loop_flags = 0;
    sound_api_se_stop_all();
    screen_refresh();

    title_ready = 1;
    // Notes which start and cross buttons are already down as the screen opens, the first pad in
    // the low 16 bits and the second in the high 16.
    start_held = (pad_held[0] & (kPadStart | kPadCross)) | (pad_held[1] & (kPadStart | kPadCross)) << 16;

    // The count is read before it is raised, so even values show the title and odd ones the table.
    const uint8_t cycle = attract_count++;
    const bool table = (cycle & 1) != 0;
    if (table)
        table_screen();
    else
        title_screen();

    // The screen's sleeps are over at this point. Clearing the text layer also wipes the layout,
    // so it is written again further down and stands over the demo.
    sprite_table_clear();
    text_layer_clear();
    draw_scores();
    lives = lives_from_table();
    draw_lives();
    ++title_animation_count;
    text_block_list(table ? data::kTableLayout : data::kTitleLayout);
    if (!table) {
        // The old blink task is ended first so that slot 13 is started afresh over the redrawn
        // text.
        task_kill(13);
        task_create(13, title_blink_task);
    }
    // Recorded input only fits a stage that unfolds the same way every time. The random pool's
    // task is stopped, the pool zeroed and the counters set to fixed values, and the task starts
    // again only after that.
    task_kill(kRandomPoolSlot);
    std::memset(random_pool, 0, sizeof random_pool);
    stage_counter = 255;
    bonus_plane_countdown = 255;
    frame_counter = 0;
    formation_counters_clear();
    current_player = 1;
    player_flags = 2;
    player2_flags = 0;
    demo_running = 1;
    task_sleep(1);
    task_create(kRandomPoolSlot, random_pool_task);
    task_replace(stage_start);
}

}  // namespace vantrel
