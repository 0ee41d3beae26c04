#include "games/galvo/engine/pending_f-task.h"

#include "games/galvo/engine/flow/game_flow.h"

namespace galvo {

uint8_t select_finished;
uint8_t arcade_select_lists[2][16];
uint8_t versus_finished;
int8_t pause_owner = -1;
uint8_t layer_refresh_flags[3];
uint8_t guard_marks[2];
int16_t guard_heights[2];

namespace pending {
int battle_frames, round_end_steps, match_end_steps, select_steps, versus_steps;
int status_updates, stage_starts;
int objects_runs;
void task_reset() {
    battle_frames = round_end_steps = match_end_steps = select_steps = versus_steps = 0;
    status_updates = stage_starts = objects_runs = 0;
}
}  // namespace pending

namespace {
uint8_t blank_blocks[2][kCharacters][32];
}  // namespace


const uint8_t* character_block(bool rules_two, int32_t character) {
    return blank_blocks[rules_two ? 1 : 0][character];
}

// The screens end at once.
void select_step() {
    ++pending::select_steps;
    select_finished = 1;
}
void select_style1_step() { select_step(); }
void next_opponent_step() { game_flow.step = 2; }
void versus_screen_step() {
    ++pending::versus_steps;
    versus_finished = 1;
}
void round_end_step() {
    ++pending::round_end_steps;
    game_flow.step = 7;
}
void match_end_step() {
    ++pending::match_end_steps;
    game_flow.step = 0;
    game_flow.sub_step = 0;
}
void all_clear_step() {}
void continue_screen_step() { game_flow.phase = 5, game_flow.step = 0; }

int32_t pause_step() { return 0; }
void status_display_setup() {}
void status_display_update() { ++pending::status_updates; }
void round_win_marks_draw() {}
void battle_screen_frame() { ++pending::battle_frames; }
void stage_start_routine() { ++pending::stage_starts; }
void obj16_run() { ++pending::objects_runs; }
void small_objects_run() {}
int32_t next_attack_box_height(const FighterRecord*) { return 0; }

}  // namespace galvo
