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

void press_start_blink_task() { sleep_for_ever(); }
void join_prompt_blink_task() { sleep_for_ever(); }
void player1_entry() { sleep_for_ever(); }
void player2_entry() { sleep_for_ever(); }
void player3_entry() { sleep_for_ever(); }
void player1_entry_task() { sleep_for_ever(); }
void player2_entry_task() { sleep_for_ever(); }
void player3_entry_task() { sleep_for_ever(); }
uint8_t player_entry_credits[3];

void palette_fade_in(int32_t n) { frames(15 * n); }
void palette_fade_out(int32_t n) { frames(16 * n); }
void palette_black(uint16_t*) {}
void difficulty_apply() {}

int32_t continue_countdown(int32_t, uint8_t* digit_byte, uint8_t* start_byte, const uint8_t*, TextCursor*) {
    for (int i = 0; i < 1000; ++i) {
        if (game_state.flow.final_cleared != 0) break;
        if ((*start_byte & 0x80) != 0) {
            *digit_byte = 0;
            return 0;
        }
        wait_frame();
    }
    *digit_byte = 0;
    return 1;
}

void hud_life_bar_step(PlayerState& player, const TextCursor*) {
    if (player.bar_health < player.health) ++player.bar_health;
    else if (player.bar_health > player.health) --player.bar_health;
}

uint8_t* player_kept_values(PlayerState& player) { return player.work110; }
uint8_t player_vehicle_hit(const PlayerState&) { return 0; }
void player_vehicle_release(PlayerState& player) { player.riding = 0; }
int16_t player_stage_limits[2];

Phase world_frame_begin() {
    wait_frame();
    return {world_frame_begin};
}
void spawn_list_scan() {}
void game_flags_stage() { game_state.game_flags = 0x12CE; }
void ev_switch_3_on() {}
void hint_task() { sleep_for_ever(); }
void stage_lists_start(int32_t) {}

void planes_select_maps() {}
void tiled_background_select(int32_t) {}

void object_task() { sleep_for_ever(); }

}  // namespace mira2
