/*
 * Steps a versus match one frame at a time: the flow's step picks a wrapper for steps 1, 2 and 9,
 * and other steps go straight to round_step. The wrappers also end in round_step, except when a
 * match was broken off. versus_match_end hands over by setting phase 2, which versus_run answers
 * with the records screen.
 */
#include "games/galvo/engine/versus/versus_round_steps.h"

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/ending/ending.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

uint8_t match_result_byte = 0;

namespace {

bool screen_style1() { return engine_records.current_options.bytes[kOptionScreenStyle] == 1; }

// The fight task's round step `step`, run as that step.
void fight_step(int16_t step) {
    game_flow.step = step;
    round_step();
}

}  // namespace

void versus_round_step1() {
    if (screen_style1()) {
        round_step();
        return;
    }
    game_flow.screen_prepared = 0;
    game_flow.sub_step = game_flow.detail = 0;
    fight_step(1);
    game_flow.screen_prepared = 1;
    // Step 2 is set here whatever round_step left in the step.
    skip_flag = 0;
    game_flow.step = 2;
}

void versus_round_step2() {
    draw_ofs_y2_set(-8);
    display_enable(1);
    round_step();
}

void versus_match_end() {
    // Step 0 set here passes the test below, so a broken-off match changes phase in this same
    // frame without running round_step.
    if (match_result_byte & kWirelessAbortBit) {
        game_flow.step = 0;
        if (net_session_active()) recorder_count_total();
    } else {
        round_step();
    }
    if (game_flow.step != 0) return;
    game_flow.phase = 2;
    game_flow.step = game_flow.sub_step = 0;
}

void versus_round_steps() {
    switch (game_flow.step) {
    case 1: versus_round_step1(); break;
    case 2: versus_round_step2(); break;
    case 9: versus_match_end(); break;
    default: round_step(); break;
    }
}

}  // namespace galvo
