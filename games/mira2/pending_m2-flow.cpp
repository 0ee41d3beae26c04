// Minimal stand-ins: the screens take their frames and change nothing else
// but the title flag; the tasks sleep for ever; the fades only wait; the
// continue count waits its 1000 frames for START; the life bar steps.
#include "games/mira2/pending_m2-flow.h"

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/tasks.h"
#include "games/mira2/framework/waits.h"

namespace mira2 {

namespace {

void frames(int n) {
    for (int i = 0; i < n; ++i) wait_frame();
}

[[noreturn]] void sleep_for_ever() {
    for (;;) wait_frame();
}

}  // namespace

void title_screen() {
    title_active = 1;
    frames(662);
}

void high_score_screen() {
    title_active = 0;
    frames(540);
}

void opening_sequence() { wait_frame(); }
void ending_sequence() { sleep_for_ever(); }
void opening_demo_run() {}
void backdrop_offsets_reset(int32_t) {}

void mission_text_task() {
    frames(120);
    game_state.flow.interlude_busy = 0;
    task_exit();
}

uint8_t player_vehicle_hit(const PlayerState&) { return 0; }
void player_vehicle_release(PlayerState& player) { player.riding = 0; }

}  // namespace mira2
