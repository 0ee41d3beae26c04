/*
 * Carries out the current script command a frame at a time. tick has the interpreter read a new
 * command when the finished bit is set, then step begins or continues its machine, with ai_step 0
 * marking the beginning. A machine that ends calls finish, which sets that bit and repeat_, so
 * tick goes round again and the next command starts in the same frame.
 */
#include "games/qv2/program/cpu/machines.h"

#include <cstdlib>

namespace qv2 {

const uint8_t kWalkTable[16] = {8, 16, 32, 40, 63, 80, 16, 24, 16, 8, 24, 16, 8, 24, 24, 8};
const uint8_t kApproachTable[16] = {16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 255};
const uint8_t kWaitTables[2][32] = {
    {120, 120, 120, 120, 120, 120, 120, 120, 100, 100, 100, 100, 100, 100, 100, 100,
     80,  80,  80,  80,  80,  80,  80,  80,  60,  60,  60,  60,  60,  60,  60,  60},
    {30, 30, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 40, 40, 40, 40,
     40, 40, 40, 40, 45, 45, 45, 45, 45, 45, 45, 45, 45, 45, 50, 50},
};

namespace {

// Our random rows (the first edition's values are game data): walk row 0
// 8 to 24, row 1 32 to 48; approach row 0 indexes 1 to 3, row 1 4 to 6.
uint8_t walk_row(int row, uint8_t r) { return uint8_t((row == 0 ? 8 : 32) + (r & 31) * 16 / 31); }
uint8_t approach_row(int row, uint8_t r) { return uint8_t((row == 0 ? 1 : 4) + (r & 31) % 3); }

constexpr int kNear = 5;
constexpr uint8_t kPhaseCount = 1, kPhaseNear = 4, kPhaseFlags = 5, kPhaseHeight = 6, kPhaseProjectile = 7;

}  // namespace

// Also withdraws the jumping and attacking requests, which stay up for as long as their machine
// runs.
void ScriptMachines::finish() {
    s_.ai_hold = 0;
    s_.ai_command_done |= 2;
    walking_ = false;
    s_.jumping = 0;
    s_.attacking = 0;
    repeat_ = true;
}

void ScriptMachines::walk_begin(int16_t distance) {
    const int16_t x = w_.x();
    // The direction flag (bit 7 of the command, turned for a fighter facing
    // left) set: toward -x.
    s_.ai_target_x = int16_t(s_.ai_dir_away ? x - distance : x + distance);
}

void ScriptMachines::walk_step() {
    const int16_t x = w_.x();
    // Arrival is within 5 pixels, so a walk of 8 from x = 100 ends once x reaches 103. tick clears
    // walking_ each frame, so it has to be set again here.
    if (std::abs(x - s_.ai_target_x) <= kNear || w_.stop_pending()) return finish();
    walking_ = true;
    walk_right_ = s_.ai_target_x > x ? 1 : 0;
}

void ScriptMachines::wait_begin() {
    const uint8_t f = s_.ai_cmd[1];
    // The order of the tests decides: 0x81 waits for nearness, 0xC0 on height, 0x82 on flags, 0x84
    // for 30 to 50 ticks, 0x80 for the projectile. Without bit 7, values 0 and 1 both use entry 0.
    if ((f & 0x80) == 0) {
        s_.ai_phase = kPhaseCount;
        s_.ai_timer[0] = w_.character_wait(uint8_t(f > 0 ? f - 1 : 0));
    } else if (f & 0x01) {
        s_.ai_phase = kPhaseNear;
        s_.ai_timer[0] = kWaitTables[0][w_.random() & 31];
    } else if (f & 0x40) {
        s_.ai_phase = kPhaseHeight;
    } else if (f & 0x02) {
        s_.ai_phase = kPhaseFlags;
    } else if (f & 0x04) {
        s_.ai_phase = kPhaseCount;
        s_.ai_timer[0] = kWaitTables[1][w_.random() & 31];
    } else {
        s_.ai_phase = kPhaseProjectile;
    }
}

void ScriptMachines::wait_step() {
    switch (s_.ai_phase) {
    case kPhaseCount:
        // Testing for 0 first keeps the decrement from wrapping to 255. A count of 30 ends on the
        // 30th tick, the beginning included.
        if (s_.ai_timer[0] == 0 || --s_.ai_timer[0] == 0) finish();
        return;
    case kPhaseNear:
        if (w_.distance() < s_.ai_cmd[2] || s_.ai_timer[0] == 0 || --s_.ai_timer[0] == 0) finish();
        return;
    case kPhaseHeight: {
        // One limit serves both tests: p2 = 20 gives 60 as move time and as height.
        const uint8_t limit = uint8_t(s_.ai_cmd[2] + 40);
        if (!w_.opponent_attacking() || w_.opponent_move_past_limit(limit) || w_.opponent_below(limit)) finish();
        return;
    }
    case kPhaseFlags:
        if (w_.opponent_move_flags_clear()) finish();
        return;
    default:
        if (!w_.projectile_out()) finish();
        return;
    }
}

void ScriptMachines::step() {
    const uint8_t p1 = s_.ai_cmd[1], p2 = s_.ai_cmd[2];
    const bool begin = s_.ai_step == 0;
    if (begin) s_.ai_step = 1;
    switch (s_.ai_cmd[0]) {
    case kWalk:
        if (begin) {
            // Bit 7 means backwards whichever way the fighter faces: facing left turns the flag,
            // so a set bit gives 0, toward +x.
            s_.ai_dir_away = uint8_t(((p1 >> 7) & 1) ^ (w_.faces_left() ? 1 : 0));
            const int16_t d = (p1 & 0x40) ? walk_row((p1 & 7) != 0, w_.random()) : kWalkTable[p1 & 15];
            walk_begin(d);
        }
        return walk_step();
    case kApproach:
        if (begin) {
            int16_t d;
            if (p2 != 0) {
                d = p2;
            } else {
                const int index = (p1 & 0x40) ? approach_row((p1 & 7) != 0, w_.random()) : (p1 & 15);
                d = kApproachTable[index & 15];
            }
            // A negated distance can put the target on the opponent's far side: facing right,
            // opponent at 300, half width 20 and p2 = 48 give 232, but 328 with bit 7. The target
            // is fixed at the beginning and does not follow the opponent.
            if (p1 & 0x80) d = int16_t(-d);
            const int16_t reach = int16_t(w_.opponent_half_width() + d);
            s_.ai_target_x = int16_t(w_.faces_left() ? w_.opponent_x() + reach : w_.opponent_x() - reach);
            const bool beyond = w_.faces_left() ? s_.ai_target_x >= w_.x() : s_.ai_target_x <= w_.x();
            s_.ai_dir_away = beyond ? 1 : 0;
        }
        return walk_step();
    case kWait:
        if (begin) wait_begin();
        return wait_step();
    case kWatch:
        if (begin) ai_.machine_start();
        return finish();
    case kJump:
    case kPunch:
    case kKick:
        if (begin) {
            // The beginning just places the request; move_done is first asked on the next tick.
            ai_.machine_start();
            return;
        }
        if (w_.move_done()) finish();
        return;
    default:  // hold: p1 frames
        if (begin) s_.ai_timer[1] = p1;
        if (s_.ai_timer[1] == 0 || --s_.ai_timer[1] == 0) finish();
        return;
    }
}

void ScriptMachines::tick() {
    walking_ = false;
    // Bounds a run of commands that end at once. After eight rounds the finished bit is still set,
    // so the next tick reads on from there.
    for (int n = 0; n < kMaxTickRepeats; ++n) {
        repeat_ = false;
        if (s_.ai_command_done & 2) {
            if (s_.ai_status == kStatusReactionEnded) ai_.react_end();
            s_.ai_command_done = 0;
            ai_.resume();
            if (s_.data_error) return;
            // The reaction's script ended during this read, so the interrupted script is read at
            // once and the frame still gets a command.
            if (s_.ai_status == kStatusReactionEnded) {
                ai_.react_end();
                ai_.resume();
                if (s_.data_error) return;
            }
        }
        step();
        if (!repeat_) return;
    }
}

}  // namespace qv2
