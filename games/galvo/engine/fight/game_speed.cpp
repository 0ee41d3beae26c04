/*
 * Decides how many game passes a display frame gets and which of them do battle work. The pattern
 * step and the skip latch both raise extra_pass, and the fight's loop or the task's frame answers
 * it with another pass. Slow motion works the other way and holds passes back through its divider.
 */
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/fight/game_speed.h"

#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

// A 1 adds a second pass to its frame, so the rows give 10 to 14 passes in 10 frames; row 4 has
// four ones and gives 14.
const uint8_t kSpeedPattern[kSpeedRows][kSpeedSteps] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {0, 0, 1, 0, 0, 1, 0, 0, 1, 0},
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 0},
};

uint16_t extra_pass;
uint8_t skip_flag;
uint8_t speed_pattern_pos;

void speed_pattern_step_with(int row) {
    // The second pass only drops the flag and leaves the position alone, so the pattern advances
    // once a frame.
    if (extra_pass) {
        extra_pass = 0;
        return;
    }
    if (row < 0 || row >= kSpeedRows) row = 0;
    if (speed_pattern_pos >= kSpeedSteps) speed_pattern_pos = 0;
    extra_pass = kSpeedPattern[row][speed_pattern_pos];
    if (++speed_pattern_pos >= kSpeedSteps) speed_pattern_pos = 0;
}

bool slowmo_pass_skipped() {
    if (!slowmo_frames) return false;
    // The slow motion's end also ends a knock-out's flash, so the round end
    // that waits on it goes on.
    if (--slowmo_frames == 0) slowmo_pending = ko_flash = 0;
    // With a period of 3, the passes at divider 3 and 2 are skipped, and the one at 1 runs and
    // reloads. The period must be at least 1.
    const uint8_t rate = slowmo_divider--;
    if (rate != 1) {
        battle_screen_frame();
        --game_flow.frame_count;
        return true;
    }
    slowmo_divider = slowmo_period;
    return false;
}

void skip_button_latch() {
    if (demo_flag) return;
    skip_flag = 0;
    // A raised flag means this is the second pass; skip_flag is already 0 by now, so that pass
    // does draw.
    if (extra_pass) return;
    for (int side = 0; side < 2; ++side) {
        if ((active_sides & (1 << side)) && (fighters[side].buttons & 0xfc)) {
            extra_pass = 1;
            skip_flag = 1;
            return;
        }
    }
}

}  // namespace galvo
