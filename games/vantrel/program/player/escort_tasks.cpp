// The escorts' two tasks of slot 2: the rejoin at every appearance of the
// ship (up from below the playfield to beside it) and the leave at a stage
// end or before the giant bomber (up, a turn, and down out of the picture).
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/frame/scroll.h"

namespace vantrel {

// Two tasks that move the escorts one step a frame while the player task goes on, until both
// escorts count as in place. Both use slot 2, so the player task kills whatever runs there before
// it creates the leave. The rejoin counts on appearance having cleared the arrived bits; the leave
// clears them itself. An escort's y is nine bits wide, the ninth being bit 4 of attr, which marks
// it as above or below the playfield.
uint8_t leave_step = 0;
uint8_t leave_frames = 0;
uint8_t leave_code = 0;
uint8_t leave_fraction = 0;

namespace {

// (frames, code, speed byte): speed = byte x 4 / 256 pixel a frame, bit 0
// set moving down.
constexpr uint8_t kLeavePath[][3] = {{4, 0x00, 0x60}, {3, 0x00, 0x80}, {4, 0x00, 0x60}, {4, 0x08, 0x40},
                                     {4, 0x08, 0x20}, {2, 0x08, 0x00}, {2, 0x09, 0x00}, {4, 0x09, 0x21},
                                     {4, 0x0A, 0x41}, {4, 0x0A, 0x61}, {255, 0x0B, 0x81}};
constexpr int kLeaveEntries = sizeof kLeavePath / sizeof kLeavePath[0];

Escort* const kEscorts[2] = {&escort_left, &escort_right};

bool with_ship(const Escort& e) {
    return (e.flags & (kEscortPresent | kEscortAttached)) == (kEscortPresent | kEscortAttached);
}

// A missing or still joining escort counts as in place, so the waiting loops do not hang on it.
bool in_place(const Escort& e) { return !with_ship(e) || (e.arrived & 1) != 0; }

// The rise speed toward the target in 1/256 pixel a frame.
int rise_speed(const Escort& e, int target) {
    if ((e.attr & 0x10) != 0) return 512;
    const int d = target - e.y;
    if (d <= 0) return 0;
    if (d <= 8) return 192;
    if (d <= 16) return 256;
    if (d <= 24) return 384;
    return 512;
}

void rise(Escort& e, int target) {
    const int speed = rise_speed(e, target);
    int v = e.y << 8 | e.fraction;
    v += speed;
    // The rejoin starts at 241 with the ninth bit set, 15 pixels below the playfield. At 2 pixels
    // a frame the eighth step gives 257, which clears the bit and leaves y 1; only then can y be
    // compared with the target.
    if (v >= 0x10000 && (e.attr & 0x10) != 0) e.attr &= static_cast<uint8_t>(~0x10);  // crossed 255 from below
    e.y = static_cast<uint8_t>(v >> 8);
    e.fraction = static_cast<uint8_t>(v);
    if ((e.attr & 0x10) == 0 && e.y >= target) {
        e.y = static_cast<uint8_t>(target);
        e.arrived |= 1;
    }
    escort_sprite_put(e);
}

void leave_load(int step) {
    leave_step = static_cast<uint8_t>(step);
    leave_frames = kLeavePath[step][0];
    leave_code = kLeavePath[step][1];
}

}  // namespace

void escort_rejoin_task() {
    if (with_ship(escort_left) || with_ship(escort_right)) {
        for (Escort* e : kEscorts) {
            if (!with_ship(*e)) continue;
            e->code = 0;
            e->attr = 18;
            e->y = 241;
            e->x = (e->flags & kEscortRight) != 0 ? 141 : 99;
            e->blink = 2;
            e->fraction = 0;
            escort_sprite_put(*e);
        }
        while (!in_place(escort_left) || !in_place(escort_right)) {
            task_sleep(1);
            const int target = scroll_section != 0 ? player_y : rejoin_target_y;
            for (Escort* e : kEscorts)
                if (with_ship(*e) && (e->arrived & 1) == 0) rise(*e, target);
        }
    }
    // The rejoining flags stay set until the take-off is over, since they keep escort_step from
    // copying the ship's y.
    while (takeoff_running != 0) {
        for (Escort* e : kEscorts)
            if (with_ship(*e)) escort_sprite_put(*e);
        task_sleep(1);
    }
    escort_left.flags &= static_cast<uint8_t>(~kEscortRejoining);
    escort_right.flags &= static_cast<uint8_t>(~kEscortRejoining);
    task_exit();
}

void escort_leave_task() {
    stage_end_flags &= static_cast<uint8_t>(~(kTallyDone | kEscortsLanded));
    for (Escort* e : kEscorts) {
        e->arrived &= static_cast<uint8_t>(~1);
        e->flags |= kEscortLeaving;
        if (!with_ship(*e)) e->arrived |= 1;  // nothing to fly away
    }
    if (with_ship(escort_left) || with_ship(escort_right)) {
        leave_load(0);
        leave_fraction = 0;
        while (!in_place(escort_left) || !in_place(escort_right)) {
            const uint8_t speed = kLeavePath[leave_step][2];
            // One fraction serves both escorts, so they move by the same whole pixels. Byte 0x60
            // adds 384: from 0 the carry is 1 and 128 remains, in the next frame the carry is 2
            // and 0 remains.
            const int sum = leave_fraction + (speed & 0xFE) * 4;
            leave_fraction = static_cast<uint8_t>(sum);
            const int carry = sum >> 8;
            for (Escort* e : kEscorts) {
                if (!with_ship(*e) || (e->arrived & 1) != 0) continue;
                int y = e->y + ((speed & 1) != 0 ? -carry : carry);
                if (y > 255 || y < 0) e->attr |= 0x10;  // out of the playfield
                e->y = static_cast<uint8_t>(y);
                // On the way down y 1 less 2 wraps to 255 and sets the ninth bit. At 240 the
                // escort is 16 pixels below the edge and counts as gone.
                if ((e->attr & 0x10) != 0 && e->y <= 240) {
                    e->arrived |= 1;
                    e->y = 0;
                }
                e->code = leave_code;
                escort_flip(*e);
            }
            // The last entry is not left again: its count wraps and the escorts go on down at 2
            // pixels a frame until both are gone.
            if (--leave_frames == 0 && leave_step + 1 < kLeaveEntries) leave_load(leave_step + 1);
            task_sleep(1);
        }
    }
    stage_end_flags |= kEscortsLanded;
    task_exit();
}

}  // namespace vantrel
