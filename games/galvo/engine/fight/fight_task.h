// The game task of every started game: the character select, the rounds
// with their intro, fight, round end and match end, the all-clear road,
// game over and a new challenger, walked through the flow words.
#pragma once
#include <cstdint>

namespace galvo {

constexpr uint8_t kRoundClockStart = 99;  // with 40 frames a unit

// The task routine: never returns.
void fight_task();
// One frame of it, without the sleep: the flow's frame count, the pads, the
// relative pad words and the mode routine; again while a second pass is due.
void fight_frame();

// Called by the title menu before a game starts.
void new_game_reset();
// 1 when a join request is pending and no fade runs: the challenger's
// screens take over at once.
int32_t challenger_check();
// After a round's fade-out: the challenger's select directly.
int32_t challenger_check_after_fade();

// The round steps of phase 2, the round intro's clock and one round frame.
void round_step();
void round_clock_start();
void round_fight_step();
void round_frame();
// Screen file 1: the select screen's pictures.
void select_screen_load();
// The round-start objects: the captions, and character 8's fixed colours.
void round_objects_spawn();

}  // namespace galvo
