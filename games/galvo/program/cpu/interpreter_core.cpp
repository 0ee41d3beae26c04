// GALVO's computer-opponent interpreter core, under the engine's names: the
// round start sets up nothing beyond the engine's own round start (the
// scripts, levels and choice halves of cpu_fighter_start), and each frame
// runs the sub-script timers, the opportunity scan and the threat count, then
// the level runner and the fighter's action routine in turn until neither
// asks to run again (bounded per frame), then the vitality update.
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {
namespace {

// The level runner until it stops asking to run again; bounded per frame.
void run_levels(int& runs) {
    do {
        ai_rerun = false;
        if (++runs > kAiRunsPerFrame) {
            ai_data_error(AiDataError::fetch_loop);
            ai_rerun = false;
            return;
        }
        ai_run_level();
    } while (ai_rerun);
}

}  // namespace

void ai_round_start() {}

void ai_frame() {
    FighterRecord& f = *hot_state().current_fighter;
    ai_sub_timer_tick();
    ai_opp_scan();
    ai_threat_tick();
    int runs = 0;
    if (f.action() != 7 && f.action() != 10) run_levels(runs);
    do {
        cpu_step_again = 0;
        cpu_action_step();
        if (!cpu_step_again) break;
        run_levels(runs);
    } while (runs <= kAiRunsPerFrame);
    player_vitality_update();
}

}  // namespace galvo
