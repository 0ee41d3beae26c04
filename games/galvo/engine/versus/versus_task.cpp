/*
 * Runs the wireless versus mode as an endless task, one frame and one sleep at a time. Mode 0 runs
 * the set-up, which raises the mode so that later passes go to versus_run. There the phase chooses
 * the select (0), the match (1) or the records screen. A finished select sets phase 1 and the
 * match end sets phase 2, each taking effect on the next pass.
 */
#include "games/galvo/engine/versus/versus_task.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/round_start.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/versus/versus_grid.h"
#include "games/galvo/engine/versus/versus_records.h"
#include "games/galvo/engine/versus/versus_ring.h"
#include "games/galvo/engine/versus/versus_round_steps.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "shell/wireless/net_session.h"

namespace galvo {

uint8_t versus_select_armed = 0;

namespace {

constexpr uint16_t kLayerOrder = 0x0312;
constexpr int kOptionRounds = 39;
constexpr int32_t kLobbyPlayers = 2;

bool screen_style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }

void versus_select() {
    if (screen_style1()) {
        versus_select_step();
    } else {
        versus_grid_select_step();
    }
    if (!select_finished) return;
    // The flag is consumed here; left raised, it would end the next select on its first frame.
    select_finished = 0;
    game_flow.phase = 1;
    game_flow.step = game_flow.sub_step = 0;
}

}  // namespace

void wireless_records_reset() {
    const WirelessRecordBlock& start = kEditionDefaults.wireless;
    engine_records.running_wireless = start;
    for (EditionRecords& e : engine_records.stored) e.wireless = start;
    engine_records.spare_wireless = start;
}

void versus_setup() {
    plane_order = kLayerOrder;
    // Raised before the sleeps below, so the set-up runs once; an extra pass in the same frame
    // already goes to versus_run.
    ++game_flow.mode;
    scene_reset();
    run_start_clear();
    palette_apply_level(kPaletteSetsShown, 225);
    display_enable(1);
    draw_buffers_reset();
    display_enable(0);
    for (int i = 0; i < 3; ++i) task_sleep(1);
    if (!screen_style1()) {
        screen_file_load(2);
        screen_file_load(1);
        side_mode = 0;
    }
    // The session starts from the saved option, which versus_rounds_set keeps up to date.
    rounds_to_win = engine_records.current_options.bytes[kOptionRounds];
    versus_stage_choice = 0;
    net_start_lobby(kLobbyPlayers);
    net_exchange_hold();
}

void versus_run() {
    if (game_flow.phase == 0) {
        // The latch makes this reset happen once per visit; without it the sides' choices would be
        // wiped every frame. Clearing the match result keeps an earlier abort bit from cutting the
        // next match short.
        if (!versus_select_armed) {
            versus_select_armed = 1;
            for (int32_t side = 0; side < 2; ++side) {
                versus_side_select_clear(side);
                versus_side_select_arm(side);
            }
            match_result_byte = 0;
        }
    } else {
        versus_select_armed = 0;
    }
    switch (game_flow.phase) {
    case 0: versus_select(); break;
    case 1: versus_round_steps(); break;
    default: versus_records(); break;
    }
}

void versus_frame_of(void (*setup)(), void (*run)()) {
    // The pads are latched before the mode routine, so it works on this pass's input. An extra
    // pass counts as a full frame and latches again.
    const auto pass = [&] {
        ++game_flow.frame_count;
        pad_latch_both();
        players_pad_relative();
        if (game_flow.mode == 0) {
            setup();
        } else {
            run();
        }
    };
    pass();
    if (extra_pass) {
        pass();
        // Lowered after the second pass, so a request raised during that pass is dropped and a
        // frame never runs more than two.
        extra_pass = 0;
    }
}

void versus_frame() { versus_frame_of(versus_setup, versus_run); }

void versus_task() {
    // Never returns; the sleep gives up the rest of the frame.
    for (;;) {
        versus_frame();
        task_sleep(1);
    }
}

}  // namespace galvo
