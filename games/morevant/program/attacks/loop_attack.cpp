/*
 * Runs the loop attack from the player's task and each shot's flight from the shot's own. The
 * player's task waits for an empty pool, spawns the shots, then flashes and holds for fixed times
 * without tracking them. A shot flies by a small state machine: a state number, its frames left
 * and a direction of 16, with the facing choosing between two mirrored paths.
 */
#include "games/morevant/program/attacks/loop_attack.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/attacks/attack_common.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint32_t kFlashCount = 0x2D;  // the player's
constexpr uint8_t kScriptHigh = 0x20;
constexpr uint8_t kDamage = 2, kSpeed = 8, kFirstLength = 9;
constexpr uint16_t kTileBase = 0x0050;
constexpr uint8_t kRise = 5;

// The animation's low byte by the shot's number (the first shot's own).
uint8_t script_low(bool first, uint8_t number) {
    if (first) return 0xB8;
    if (number <= 3) return 0xBA;
    if (number <= 5) return 0xBC;
    return 0xBE;
}

bool mirrored() { return obj::f(obj::kFacing) != 0; }
// Plain byte arithmetic with no wrap at 16, so the state exits that cross between 15 and 0 write
// the direction outright.
void turn() { obj::f(obj::kDirection) = static_cast<uint8_t>(obj::f(obj::kDirection) + (mirrored() ? 1 : -1)); }
void counter_turn() { obj::f(obj::kDirection) = static_cast<uint8_t>(obj::f(obj::kDirection) + (mirrored() ? -1 : 1)); }
void rise(int sign) { obj::set_w(obj::kY, obj::w(obj::kY) + sign * kRise); }
void nudge(int times) {
    for (int i = 0; i < times; ++i) xr_loop_shot_nudge();
}
void step() {
    *reg_a.w = kLoopStepSet;
    xr_obj_step_by_table();
}

// The lengths of the states that follow each (0 for state 15: none is set).
constexpr uint8_t kNextLength[16] = {3, 2, 3, 9, 3, 3, 3, 9, 3, 3, 3, 13, 3, 3, 3, 0};

// The change of direction at a state's end.
void state_exit(uint8_t state) {
    // An unmirrored shot goes 3, 2, 1, 0, then 15, 14, 13, 12; a mirrored one 5, 6, 7, 8, then 9,
    // 10, 11, 12. After the flip in state 12 the first goes on 11, 10, 9, 8 and the second 13, 14,
    // 15, 0, so each flies off opposite to its heading in state 3's mirror case.
    switch (state) {
        case 4: obj::f(obj::kDirection) = mirrored() ? 5 : 3; break;
        case 5: case 6: case 7: case 9: case 10: case 11: turn(); break;
        case 13: case 14: counter_turn(); break;
        case 8:
            if (mirrored()) ++obj::f(obj::kDirection);
            else obj::f(obj::kDirection) = 15;
            break;
        case 12:
            obj::f(obj::kFacing) ^= 1;
            counter_turn();
            break;
        case 15:
            if (mirrored()) --obj::f(obj::kDirection);
            else obj::f(obj::kDirection) = 0;
            break;
        default: break;
    }
}

void flash_frame(void (*palette)()) {
    palette();
    player_wait();
    xr_player_ground_probe();
}

}  // namespace

void xr_special_loop() {
    cells::b(kAttackCleared) = 0;
    cells::scratch_b(0x20) = 0;
    sound_command(kAttackStartSound);
    // All eight slots must be free, since the spawn wants one for each shot.
    do attack_wait_probing();
    while (cells::b(kAttackPoolFree) != 8);
    xr_loop_spawn();
    request_feedback(kLoopStartFeedback);
    do {
        flash_frame(xr_palette_select_white);
        flash_frame(xr_palette_select_normal);
    } while (--obj::f(kFlashCount) != 0);
    for (obj::f(player::kCountdown30) = kLoopHoldFrames; obj::f(player::kCountdown30) != 0; --obj::f(player::kCountdown30)) {
        attack_wait_probing();
        request_feedback(kLoopFeedback);
    }
    // Cleared first, then polled after a frame, so this lasts one frame unless something raises
    // the flag again.
    cells::b(kAttackRunning) = 0;
    do {
        player_wait();
        request_feedback(kLoopFeedback);
    } while (cells::b(kAttackRunning) != 0);
    // The common ending's frame count, spelled out here so that the feedback can be requested in
    // each frame.
    for (obj::f(player::kCountdown30) = kAttackEndFrames; obj::f(player::kCountdown30) != 0; --obj::f(player::kCountdown30)) {
        attack_wait_probing();
        request_feedback(kLoopFeedback);
    }
    xr_player_special_move_end();
}

void xr_loop_spawn() {
    for (int n = kLoopShots - 1; n >= 0; --n) {
        const uint32_t slot = take_attack_slot();
        // Leaves the loop but not the function: the flash count below must still be set, as the
        // caller decrements it before testing and a 0 would give 256 flashes.
        if (slot == 0) break;
        new_attack_object(slot, kLoopType);
        obj::at(slot, obj::kParameter) = static_cast<uint8_t>(n);
        obj::at(slot, obj::kDirection) = obj::f(obj::kDirection);
        obj::at(slot, obj::kFacing) = obj::f(obj::kFacing);
        obj::set_at_w(slot, obj::kX, cells::w(kAttackPlayerX));
        obj::set_at_w(slot, obj::kY, cells::w(kAttackPlayerY) - kLoopAbovePlayer);
    }
    obj::f(kFlashCount) = kLoopFlashes;
}

void xr_loop_shot_entry() {
    const uint8_t number = obj::f(obj::kParameter);
    if (number == 0) {
        *reg_a.w = 0;
    } else {
        obj::f(kLoopNumber) = number;
        // Shot 7 waits 21 frames. A is set after the wait, just before the init reads it to choose
        // the animation.
        object_task_wait(1, kLoopStartGap * number);
        *reg_a.w = 1;
    }
    xr_loop_shot_init();
    for (;;) {
        object_task_wait(0, 0);
        xr_loop_shot_step();
    }
}

void xr_loop_shot_init() {
    *reg_x.w = kScriptHigh;
    *reg_y.w = script_low(*reg_a.b == 0, obj::f(obj::kParameter));
    xr_obj_set_params();
    obj::f(obj::kHitPoints) = kDamage;
    obj::f(obj::kRunFlags) |= 0x88;
    obj::f(obj::kVelX) = 0;
    obj::f(obj::kVelY) = 0;
    // The speed is a word one byte into the field, and the byte below it is zeroed.
    obj::set_w(obj::kVelX + 1, kSpeed);
    obj::set_w(obj::kVelY + 1, kSpeed);
    obj::set_w(obj::kTileSlot, kTileBase);
    obj::f(kLoopState) = 0;
    obj::f(kLoopLeft) = kFirstLength;
}

void xr_loop_shot_nudge() { obj::set_w(obj::kX, obj::w(obj::kX) + (mirrored() ? -1 : 1)); }

// States 0 to 4 move by fixed pixels: up 45, up 15, level, down 15, down 45, with 6 pixels
// sideways in each of the middle three. After 26 frames the shot is back at its starting height,
// 18 pixels to the side.
void xr_loop_shot_step() {
    const uint8_t state = obj::f(kLoopState);
    switch (state) {
        case 1: nudge(2); rise(-1); break;
        case 2: nudge(3); break;
        case 3: nudge(2); rise(1); break;
        case 4: rise(1); break;
        case kLoopLastState:
            step();
            // Only the last state tests the view bit, so a shot that strays out during its loop
            // still finishes it.
            if ((obj::f(obj::kRunFlags) & 0x40) == 0) xr_obj_free_counted_and_exit();
            break;
        default:
            if (state >= 5 && state < kLoopLastState) step();
            else rise(-1);
            break;
    }
    *reg_a.w = 1;
    if (--obj::f(kLoopLeft) != 0) return;
    ++obj::f(kLoopState);
    if (state < 16) {
        // Indexed by the state just ended. State 15 sets no length, so the count stays 0 and
        // wraps, giving the last state up to 256 frames to leave the view.
        if (kNextLength[state] != 0) obj::f(kLoopLeft) = kNextLength[state];
        state_exit(state);
    } else if (state > kLoopLastState) {
        obj::f(kLoopLeft) = 3;
    }
}

}  // namespace morevant
