/*
 * Moves enemy shots and tests them for contact with the player. A start routine sets its object up
 * and then loops, one pass per next_frame, while the matching hook makes a single pass over the
 * same object for collision and contact. They share the object's fields, so a field the hook
 * reads, such as the scroll limit index, has to be set before the first next_frame. The timer is
 * ticked either in the loop or in the hook, not in both.
 */
#include "games/morevant/program/enemies/enemy_shots.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/score.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;

constexpr uint32_t kScrollX = 0x15DD;
constexpr uint32_t kRadius = 0x0F, kSpawnDirection = 0x2D, kAngle = 0x2E, kLimitIndex = 0x2F, kOrbitFrames = 0x3B;
constexpr uint8_t kScriptDone = 0x70;

bool in_view() { return (obj::f(obj::kRunFlags) & 0x40) != 0; }

// From stage 7 on the tile slot comes from ROM, indexed by the full stage number; earlier stages
// keep the slot they have.
void stage_graphics() {
    const uint8_t stage = cells::b(enemy::kStageNumber);
    if (stage >= 7) obj::f(obj::kTileSlot) = cells::rom_b(0, kShotGraphics + stage);
}

// Reaching the limit already counts as past it. The index is a byte offset into a table of words.
bool past_scroll_limit() { return cells::w(kScrollX) >= cells::rom_w(0, kShotLimits + obj::f(kLimitIndex)); }

void contact(uint8_t box) {
    *reg_a.w = *reg_x.w = box;
    // This call is given the box in both A and X; the player test below gets X = 1 and whatever
    // this call leaves in A.
    xr_obj_contact_companion();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void step(uint8_t set) {
    *reg_a.w = set;
    xr_obj_step_by_table();
}

}  // namespace

void xr_obj_set_scroll_limit_index() {
    obj::f(kLimitIndex) = cells::rom_b(0, kShotLimitIndex + cells::b(enemy::kStageNumber));
}

void xr_obj_aimed_shot_start() {
    xr_obj_set_scroll_limit_index();
    set_params(0x21, 0xB4);
    xr_obj_activate_collidable();
    // Aimed once, before the loop, so the shot does not follow slot 0 afterwards.
    obj::f(obj::kDirection) = halved_aim(xr_obj_aim_at_slot0());
    stage_graphics();
    for (;;) {
        next_frame();
        if (!in_view()) xr_obj_delete_and_exit();
        xr_obj_tick_timer();
        step(0x44);
    }
}

void xr_obj_aimed_shot_hook() {
    if (past_scroll_limit()) {
        // Returns straight after the release so that the freed slot is not updated or tested for
        // contact.
        xr_obj_release();
        return;
    }
    xr_obj_update_and_collide();
    contact(0x0A);
}

void xr_obj_shot_death_clear() {
    obj::set_w(obj::kTileSlot, 0);
    *reg_a.w = 0;
    xr_obj_explode_and_delete();
}

void xr_obj_orbit_shot_init() {
    xr_obj_set_scroll_limit_index();
    set_params(0x21, 0xE0);
    xr_obj_activate_collidable();
    // Saved because xr_obj_orbit_place overwrites the direction with the angle.
    obj::f(kSpawnDirection) = obj::f(obj::kDirection);
    obj::f(kAngle) = cells::rom_b(0, kOrbitStartAngles + obj::f(obj::kParameter));
    stage_graphics();
    obj::set_w(0x17, obj::w(obj::kX));
    obj::set_w(0x1A, obj::w(obj::kY));
    // 0x60 is 96 frames; at 2 of 64 angle steps a frame the shot makes 96 x 2 / 64 = 3 turns.
    obj::f(kOrbitFrames) = 0x60;
}

// Entry 0 loads A from the angle field; entry 1 uses the angle the caller already has in A.
void xr_obj_orbit_place(uint32_t entry) {
    if (entry == 0) *reg_a.w = obj::f(kAngle);
    obj::f(obj::kDirection) = *reg_a.b;
    *reg_a.w = obj::f(kRadius);
    *reg_x.w = 6;
    xr_obj_step_by_table_scaled();
}

// The radius grows by 2 a frame to 16 (eight frames from 0), the shot circles at that radius, then
// pauses and flies off. The radius is tested for equality, so it has to start even.
void xr_obj_orbit_shot_start() {
    xr_obj_orbit_shot_init();
    do {
        next_frame();
        obj::f(kRadius) = static_cast<uint8_t>(obj::f(kRadius) + 2);
        xr_obj_orbit_place(0);
    } while (obj::f(kRadius) != 16);
    do {
        next_frame();
        obj::f(kAngle) = static_cast<uint8_t>((obj::f(kAngle) + 2) & 0x3F);
        *reg_a.w = obj::f(kAngle);
        xr_obj_orbit_place(1);
        obj::f(obj::kDirection) = obj::f(kSpawnDirection);
    } while (--obj::f(kOrbitFrames) != 0);
    enemy::wait_frames(6);
    // Aimed after the pause, at where slot 0 is by then. The loop below has no exit of its own:
    // xr_obj_orbit_shot_hook releases the slot.
    obj::f(obj::kDirection) = halved_aim(xr_obj_aim_at_slot0());
    for (;;) {
        next_frame();
        step(0x14);
    }
}

void xr_obj_orbit_shot_hook() {
    if (!in_view() || past_scroll_limit()) {
        xr_obj_release();
        return;
    }
    xr_obj_tick_timer();
    xr_obj_collide_and_die();
    xr_obj_hit_by_type();
    contact(0x0A);
}

void xr_obj_orbit_shot_death() {
    // A radius of 16, as the orbit leaves it, has bit 7 clear and goes on to the score and the
    // sound.
    if ((obj::f(kRadius) & 0x80) != 0) xr_obj_shot_death_clear();
    set_params(0x21, 0xE6);
    add_death_score(kOrbitShotScore);
    sound_command(0x3B);
    for (;;) {
        next_frame();
        xr_obj_tick_timer();
        if (obj::f(obj::kTimer) == kScriptDone) xr_obj_delete_and_exit();
    }
}

void xr_obj_horizontal_shot_start() {
    ++obj::f(obj::kDrawFlags);
    set_params(0x21, 0xB4);
    xr_obj_activate_collidable();
    *reg_a.w = 0x5D;
    xr_obj_set_vel_x_from_table();
    for (;;) {
        next_frame();
        xr_obj_move_x_signed();
        xr_obj_tick_timer();
        // This shot has no scroll limit, here or in its hook; the loop ends it once it is out of
        // view.
        if (!in_view()) xr_obj_delete_and_exit();
    }
}

void xr_obj_horizontal_shot_hook() {
    xr_obj_update_and_collide();
    contact(0x0C);
}

void xr_obj_head_shot_start() {
    set_params(0x22, 0x0C);
    // The OR keeps the in-view bit 0x40, which the loop below tests.
    obj::f(obj::kRunFlags) |= 0x80;
    // The full aim goes with step table 0x46; the shots that step by 0x44 and 0x14 store it
    // halved.
    obj::f(obj::kDirection) = static_cast<uint8_t>(xr_obj_aim_at_slot0());
    for (;;) {
        next_frame();
        step(0x46);
        if (!in_view()) xr_obj_delete_and_exit();
    }
}

void xr_obj_head_shot_hook() {
    xr_obj_tick_timer();
    xr_obj_update_and_collide();
    contact(0x16);
}

}  // namespace morevant
