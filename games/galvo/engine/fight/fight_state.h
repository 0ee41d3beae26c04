// The fight task's own bytes: the join request, the round's flags and the
// game's flags that the screens and the battle engine share with it.
#pragma once
#include <cstdint>

namespace galvo {

// 0 none; 1 or 2 a side that was not playing pressed START to join; 3 both.
extern uint8_t join_request;

// Raised at the round start (the first one falls when the fighters may
// move); the round intro runs while `round_intro_active` is set and ends
// when the battle engine raises `intro_done`.
extern uint8_t round_start_flags[3];
extern uint8_t round_intro_active;
extern uint8_t intro_done;

extern uint8_t round_end_display;   // the round-end caption may show
extern uint8_t opponent_marks;      // the arcade select draws beaten marks
extern uint8_t no_player;           // no side was enabled at the game start
extern uint8_t stage_order_taken;   // the stage order came from a checkpoint
extern uint8_t loaded_select;       // the select screen is still loaded
extern uint8_t all_clear_flag;
extern uint8_t round_active;
extern uint8_t last_opponent;
extern uint8_t continue_over;
extern uint8_t game_over_mark;      // 1 game over begun, 2 its caption may show
extern uint8_t game_over_flag;
extern uint8_t challenger_music_pending;

// The fight's slow motion: while `slowmo_frames` is nonzero each pass
// counts it down (clearing `slowmo_pending` at 0) and runs the round only
// when `slowmo_divider` was 1, reloading it from `slowmo_period`.
extern uint8_t slowmo_frames;
extern uint8_t slowmo_divider;
extern uint8_t slowmo_period;
extern uint8_t slowmo_pending;

// The two caption words of the new-challenger screen.
extern int16_t challenger_caption[2];

// The round-start entrance flag (the first round of a match).
extern uint8_t round_entrance;

}  // namespace galvo
