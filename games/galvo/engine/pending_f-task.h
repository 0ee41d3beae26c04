// What the movement helpers and the fight task call of parts that are not in
// the tree yet, each with the name and arguments its part gives it and a
// minimal stand-in (pending_f-task.cpp) that lets the callers run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Program data: a character's 32-byte block (defence bytes by level), from
// the rules-edition-2 table or the other one.
const uint8_t* character_block(bool rules_two, int32_t character);

// Character select and next-opponent screens: one frame each; the select
// raises `select_finished` when both choices are made, the next-opponent
// screen moves the flow to step 2 when it ends.
extern uint8_t select_finished;
void select_step();
void select_style1_step();
void next_opponent_step();
// The two 16-entry lists of the arcade select.
extern uint8_t arcade_select_lists[2][16];

// Round-end, versus, match-end, continue and all-clear screens: one frame
// each. The versus screen raises `versus_finished` when it ends; the others
// move the flow words on themselves.
extern uint8_t versus_finished;
void versus_screen_step();
void round_end_step();
void match_end_step();
void all_clear_step();
void continue_screen_step();

// Battle engine: the pause menu (1 while it is paused), the side owning the
// pause (-1 none), the status display, one battle screen frame (its three
// layer-refresh flags), the stage's start routine, the runners of the
// projectiles, the 16-slot pool and the small objects, the players' guard
// marks and guard heights, and the coming animation frame's attack-box
// height (0 none).
int32_t pause_step();
extern int8_t pause_owner;
void status_display_setup();
void status_display_update();
void round_win_marks_draw();
void battle_screen_frame();
extern uint8_t layer_refresh_flags[3];
void stage_start_routine();
void obj16_run();
void small_objects_run();
extern uint8_t guard_marks[2];
extern int16_t guard_heights[2];
int32_t next_attack_box_height(const FighterRecord* fighter);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int battle_frames, round_end_steps, match_end_steps, select_steps, versus_steps;
extern int status_updates, stage_starts;
extern int objects_runs;  // calls of obj16_run, once a pass
void task_reset();
}  // namespace pending

}  // namespace galvo
