/*
 * Steps the small per-frame state behind human-player moves: press counters, the stick charge and
 * draining holds. Counters and charges live in structs the caller owns and steps once a frame,
 * while charge_level and the engine's current fighter are shared. A hold begins with hold_start;
 * the caller then feeds each hold_frame result back in as left until it gets -1.
 */
#include "games/qv2/program/characters/pad_inputs.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/vitality/effect_spawners.h"

namespace qv2 {

int8_t charge_level = 0;

uint8_t charge_hold_time(const uint8_t (&by_level)[4]) {
    // The level is signed, so a negative one is taken as 0 to keep the index inside the four
    // entries.
    const int level = charge_level < 0 ? 0 : charge_level > 3 ? 3 : charge_level;
    return by_level[level];
}

void press_counter_step(PressCounter& c, bool pressed, uint8_t timeout) {
    if (pressed) {
        ++c.count;
        c.timer = timeout;
        return;
    }
    // The zero test keeps the timer from wrapping to 255. With a timeout of 3, the third frame
    // without a press clears the count.
    if (c.timer > 0) --c.timer;
    if (c.timer == 0) {
        c.count = 0;
        c.timer = 1;
    }
}

namespace {
constexpr uint16_t kAway = 0x2000, kToward = 0x8000;
constexpr uint8_t kIdleTimer = 60;
constexpr uint8_t kForwardTimer = 8, kCounterStep = 4, kFullCounter = 3;
}  // namespace

void stick_charge_step(StickCharge& c, uint16_t stick, const uint8_t (&hold_times)[4],
                       const uint8_t (&release_windows)[32]) {
    switch (c.state) {
    case 0:
        c.counter = 0;
        if (stick & kAway) {
            if (c.timer > 0) --c.timer;
            if (c.timer == 0) c.state = 1;
        } else {
            c.timer = charge_hold_time(hold_times);
        }
        break;
    case 1:
        if (!(stick & kAway)) {
            c.state = 2;
            c.timer = release_windows[galvo::random_byte() & 31];
        }
        break;
    case 2:
        // The push is tested before the countdown, so it still counts on the window's last frame,
        // and a window of 0 leaves one frame.
        if (stick & kToward) {
            c.state = 3;
            c.timer = kForwardTimer;
            c.counter = kFullCounter;
        } else if (c.timer == 0 || --c.timer == 0) {
            c.state = 0;
            c.timer = kIdleTimer;
        }
        break;
    default:
        // The counter stays 3 for 8 frames, then 2 and 1 for 4 frames each, so the charge lapses
        // after 16.
        if (c.timer == 0 || --c.timer == 0) {
            c.timer = kCounterStep;
            if (c.counter == 0 || --c.counter == 0) {
                c.state = 0;
                c.timer = kIdleTimer;
            }
        }
        break;
    }
}

void held_throw_end() {
    const galvo::FighterRecord* f = galvo::hot_state().current_fighter.get();
    if (f != nullptr && f->thrower > 0) galvo::throw_release();
}

void hold_start(const HoldNumbers& n) {
    galvo::struggle_init_opponent(n.escape_base);
    galvo::struggle_init(n.base, n.kind);
}

int hold_frame(galvo::FighterRecord& f, int left, const HoldNumbers& n) {
    if (left <= 1 || galvo::throw_escape_check()) {
        if (f.thrower > 0) galvo::throw_grab();
        return -1;
    }
    if (galvo::hold_tick()) f.frame_timer() = 1;
    const uint8_t attr = uint8_t(f.frame_flags() & 0xFF);
    if (attr != 0) {
        if (n.spark) galvo::effect35_spawn(&f);
        const bool alt = n.alt_attr != 0 && attr == n.alt_attr;
        const int32_t ahead = alt ? n.alt_ahead : n.drain_ahead, height = alt ? n.alt_height : n.drain_height;
        // The drain call comes first in the test, so it runs even when drain_ends is false.
        if (galvo::throw_drain_hit(n.drain_code, n.drain_spark, galvo::toward_facing(f, ahead), height, n.drain_sound) &&
            n.drain_ends)
            return -1;
    }
    galvo::player_anim_step();
    return left - 1;
}

int button_index(uint16_t buttons) {
    static const uint16_t kOrder[6] = {0x80, 0x10, 0x04, 0x40, 0x20, 0x08};
    for (int i = 0; i < 6; ++i)
        if (buttons & kOrder[i]) return i;
    return -1;
}

int punch_strength(uint16_t buttons) {
    // The mask drops the other three buttons, so 0x40 alone gives -1 instead of 3.
    const int i = button_index(buttons & 0x94);
    return i;
}

}  // namespace qv2
