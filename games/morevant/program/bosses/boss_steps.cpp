/*
 * Wraps register-style routines for the bosses: arguments go in through reg_a, and results come
 * back through reg_y and the carry or negative flag.
 */
#include "games/morevant/program/bosses/boss_steps.h"

#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/program/stage_end/goal_token.h"

namespace morevant::boss {

void clear_work_block() {
    for (uint32_t a = kWorkFirst; a < kWorkEnd; ++a) cells::b(a) = 0;
}

bool reserve_sorted(uint8_t two_n, uint16_t& y) {
    *reg_a.w = two_n;
    xr_reserve_free_slots();
    // y is written on failure too, so test the result first.
    y = *reg_y.w;
    return cells::flag(kFlagC);
}

void send_goal_token() {
    for (;;) {
        xr_spawn_goal_token();
        if (!cells::flag(kFlagN)) return;
        next_frame();
    }
}

void tick_until_script_end() {
    tick_until_script_end([] {});
}

}  // namespace morevant::boss
