// What every boss of this folder shares: the boss work block and the
// defeated-boss counter, the goal token sent in at a boss's end (retried
// frame by frame until a slot is free, so that the stage always ends), a
// block of sorted free slots reserved at once, and a wait on the animation
// script's end step.
#pragma once
#include <cstdint>

#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant::boss {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

// The work block each large enemy uses in its own way while it lives, and
// the counter the stage flow waits on, raised once by each boss's end.
constexpr uint32_t kWorkFirst = 0x1EB7, kWorkEnd = 0x1ED7, kBossesDefeated = 0x1ED7;
constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1, kPlayAreaLeft = 0x1A7D;
constexpr uint8_t kScriptEnd = 0x70;

// Every byte of the work block cleared (a boss starts from a cleared block).
void clear_work_block();

// `2 n` given: n + 1 entries of the general free list reserved as a sorted
// block; true with `y` the list position of the lowest.
bool reserve_sorted(uint8_t two_n, uint16_t& y);

// Type 89 at the current object's spawn point; while no slot is free, tried
// again on the next frame.
void send_goal_token();

// A byte picked at random from pick list `list`.
inline uint8_t random_pick(uint8_t list) {
    *reg_x.w = list;
    xr_random_list_pick();
    return *reg_a.b;
}

// The frame timer stepped each frame until the script's end step is reached
// (+0x24 = 0x70).
void tick_until_script_end();
// The same with a step of the caller's before each tick.
template <typename Step>
void tick_until_script_end(Step step) {
    do {
        next_frame();
        step();
        xr_obj_tick_timer();
    } while (obj::f(obj::kTimer) != kScriptEnd);
}

}  // namespace morevant::boss
