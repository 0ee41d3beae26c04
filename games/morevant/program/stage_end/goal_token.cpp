/*
 * Flies the goal token to its landing place, waits for the player to touch it and starts what ends
 * the stage. The run routine moves the token and marks the landing in the hit code; the frame
 * routine ignores the player until that mark is there. A touch records progress, starts the
 * stage's own closing effect and changes the object's state. The taken routine then swaps the
 * banners, or starts the ending on stage 8, and deletes the token. The token's slot keeps the
 * address of its banner so that it can be removed later.
 */
#include "games/morevant/program/stage_end/goal_token.h"

#include "games/morevant/interfaces/game_record.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/stage_end/screen_anchored.h"

namespace morevant {

namespace {

constexpr uint8_t kCurtainType = 0xA6, kStageEndWindowType = 82, kEndingType = 192;
constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
constexpr uint16_t kTokenProbeWord = 0xCEA9;
constexpr uint8_t kSweepTask = 0x44, kSweepSlot = 0x90;

void next_frame() { object_task_wait(0, 0); }

void spawn(uint8_t type) {
    *reg_a.w = type;
    xr_spawn_object();
}

// The 24-bit distance from the object's position at `own` to the target at
// `target` as the step's 17 bits (the high byte's bit 0 and the low word);
// `decreasing` set when the target lies below the position.
uint32_t distance17(uint32_t own, uint32_t target, uint32_t dir_field) {
    // Positions are 24 bits: a fraction byte below a 16-bit pixel word. The direction field is
    // written only for a decreasing move, so the caller must clear it first.
    const uint32_t o = obj::l(own), t = obj::l(target);
    uint32_t d = (t - o) & 0xFFFFFF;
    if (t < o) {
        d = (o - t) & 0xFFFFFF;
        obj::f(dir_field) = 1;
    }
    return d & 0x1FFFF;
}

// Dividing by 64 makes the trip last about 64 frames: 0x60 pixels is 0x6000, giving a step of
// 0x180, or 1.5 pixels a frame. A zero result becomes 1, so even a token already on its target
// keeps a small step.
uint16_t step_of(uint32_t d17) {
    const auto s = static_cast<uint16_t>(d17 >> 6);
    return s == 0 ? 1 : s;
}

// Position += or -= a 16-bit step (the high byte takes only the carry or
// the borrow).
void step_axis(uint32_t position, uint32_t step, uint32_t dir_field) {
    const uint32_t p = obj::l(position), s = obj::w(step);
    obj::set_l(position, obj::f(dir_field) == 0 ? p + s : p - s);
}

// A banner of `kind` in a free slot (none free: none), its slot in +0x2D.
void start_banner(uint8_t kind) {
    // The N flag reports that no slot was free; the banner is then skipped and +0x2D keeps its old
    // value.
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    if ((*reg_p & kFlagN) != 0) return;
    obj::set_w(kTokenBanner, slot);
    obj::at(slot, obj::kParameter) = kind;
    obj::at(slot, obj::kType) = kBannerType;
    obj::at(slot, obj::kState) = kObjFirstStart;
}

// The kind-0 banner deleted; a slot that no longer holds a banner (a scene
// change took it) is left alone.
void delete_banner() {
    const uint16_t slot = obj::w(kTokenBanner);
    // The slot must still be a valid address, in use and of the banner type before it is deleted.
    if (object_slot_of_address(slot) < 0 || obj::at(slot, obj::kState) == 0 ||
        obj::at(slot, obj::kType) != kBannerType)
        return;
    *reg_a.w = slot;
    xr_delete_object_at();
}

uint8_t stage() { return cells::b(kStageByte); }

}  // namespace

// True on a later loop with bits 1, 2 and 3 of the held prize all set; one missing bit gives the
// ordinary end.
bool special_stage8_end() {
    return cells::b(kLoopCount) != 0 && (cells::b(kHeldPrize) & 0x0E) == 0x0E;
}

void xr_goal_token_init() {
    obj::f(obj::kRunFlags) = 0x90;
    *reg_x.w = 0x20;
    *reg_y.w = 0xFA;
    xr_obj_set_params();
    obj::f(obj::kFacing) = 0;
    obj::f(obj::kDrawFlags) |= 3;
    // The target choice looks at the prize bits without the loop counter. With all three set,
    // stage 8 uses entry 9, at byte 36 of the table, instead of entry 8.
    const uint32_t e = stage() == 8 && (cells::b(kHeldPrize) & 0x0E) == 0x0E ? 1 : 0;
    const auto x = static_cast<uint8_t>(4 * (stage() + e));
    // The fraction byte is cleared and the ROM word goes one byte higher, which makes the target a
    // 24-bit position like the token's own.
    obj::f(kTokenTargetX) = 0;
    obj::f(kTokenTargetY) = 0;
    obj::set_w(kTokenTargetX + 1, cells::rom_w(0, kGoalTargets + x));
    obj::set_w(kTokenTargetY + 1, cells::rom_w(0, kGoalTargets + 2u + x));
    obj::set_w(obj::kProbeTable, kTokenProbeWord);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kGoalTokenSprites));
    obj::set_w(obj::kTileSlot, 0x00BC);
    obj::f(obj::kProbeEntry) = 0;
    // Each direction is cleared just before its distance is taken, as distance17 does not clear
    // it.
    obj::f(kTokenDirY) = 0;
    const uint32_t dy = distance17(obj::kPosY, kTokenTargetY, kTokenDirY);
    obj::f(kTokenDirX) = 0;
    const uint32_t dx = distance17(obj::kPosX, kTokenTargetX, kTokenDirX);
    obj::set_w(kTokenStepX, step_of(dx));
    obj::set_w(kTokenStepY, step_of(dy));
}

void xr_goal_token_run() {
    xr_goal_token_init();
    uint16_t slot = 0;
    // Unlike start_banner, this tries again every frame until a slot is free, so the token does
    // not set off without its banner.
    for (;;) {
        obj::f(obj::kGfxLoaded) = 0xFF;
        next_frame();
        xr_alloc_object_slot(slot);
        if ((*reg_p & kFlagN) == 0) break;
    }
    obj::set_w(kTokenBanner, slot);
    obj::at(slot, obj::kParameter) = 0;
    obj::at(slot, obj::kType) = kBannerType;
    obj::at(slot, obj::kState) = kObjFirstStart;
    *reg_a.w = kTokenMotion;
    xr_obj_set_motion_from_table();
    // Clears the landing mark, which keeps xr_goal_token_frame from testing the player during the
    // flight.
    obj::f(obj::kHitCode) = 0;
    for (;;) {
        next_frame();
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
        // Once landed, the token is only animated; it no longer moves.
        if (obj::f(obj::kHitCode) == kTokenLanded) continue;
        xr_goal_token_step();
        // Landing needs a vertical speed that is not negative. On the way up the token may be at
        // or below the target's height without stopping there.
        if ((obj::f(obj::kVelY + 2) & 0x80) == 0 && obj::w(obj::kY) >= obj::w(kTokenTargetY + 1))
            obj::f(obj::kHitCode) = kTokenLanded;
    }
}

// The even steps toward the target and the accelerated vertical motion add up, which bends the
// straight path into an arc.
void xr_goal_token_step() {
    step_axis(obj::kPosX, kTokenStepX, kTokenDirX);
    step_axis(obj::kPosY, kTokenStepY, kTokenDirY);
    xr_obj_accel_y_and_move();
}

void xr_goal_token_frame() {
    if (cells::b(kTokenLock) != 0 || obj::f(obj::kHitCode) != kTokenLanded) return;
    xr_obj_player_box_by_type();
    // Carry set after the box test means no contact. Bit 7 of the spare hits also blocks the
    // pickup.
    if ((*reg_p & kFlagC) != 0 || (cells::b(kPlayerSpareHits) & 0x80) != 0) return;
    ++cells::b(kTokensTaken);
    xr_player_begin_stage_clear();
    const uint8_t s = stage() & 0x7F;
    if (s <= 8) {
        const auto n = static_cast<uint8_t>(s + 1);
        // Progress is only ever raised here: clearing stage 3 turns a record of 2 into 4 but
        // leaves a 5 alone. Once the second round is open, it counts only while the loop counter
        // is 1.
        if ((game_record_progress.second_round == 0 || cells::b(kLoopCount) == 1) &&
            game_record_progress.reached_stage < n) {
            game_record_progress.reached_stage = n;
            game_record_progress.reached_section = 0;
        }
    }
    game_event_report(6, 1);
    if (s == 8) game_event_report(4, 1);
    if (s == 1) {
        *reg_a.w = 2;
        xr_stage_clear_stage1();
    } else if (s == 6 || s == 7) {
        xr_spawn_bonus_166();
    } else if (s == 8) {
        xr_stage_clear_stage8();
    }
    obj::f(obj::kState) = 0x8C;
    obj::f(obj::kRunFlags) &= 0x7F;
}

void xr_stage_clear_stage1() { system_task_start(kSweepTask, *reg_a.b, kSweepSlot); }

// Runs after the frame routine has recorded progress, so the 9 just stored for stage 8 returns to
// 0 when the second round opens. The special end then stores 9 again and starts the curtain, so
// the order of the two tests matters.
void xr_stage_clear_stage8() {
    if (game_record_progress.second_round == 0) {
        game_record_progress.second_round = 1;
        game_record_progress.reached_stage = 0;
    }
    if (special_stage8_end()) {
        game_record_progress.reached_stage = 9;
        game_record_progress.reached_section = 0;
        xr_spawn_bonus_166();
    }
}

void xr_spawn_bonus_166() { spawn(kCurtainType); }

void xr_goal_token_taken() {
    // The ordinary end of stage 8 finishes here, because the delete call does not return: no score
    // and no new banners.
    if (stage() == 8 && !special_stage8_end()) {
        delete_banner();
        spawn(kEndingType);
        xr_obj_delete_and_exit();
    }
    // The old banner goes first, since start_banner overwrites the only record of its slot. When
    // both new ones start, the field ends up with the slot of kind 1.
    delete_banner();
    if ((cells::b(kBannerSelect) & 8) != 0) start_banner(2);
    start_banner(1);
    *reg_a.w = kTokenScore;
    xr_add_score();
    obj::f(obj::kSpawnPoint) = kTokenSpawnPoint;
    if (stage() == 0 || stage() == 5) spawn(kStageEndWindowType);
    xr_obj_delete_and_exit();
}

void xr_spawn_goal_token() { spawn(kGoalTokenType); }

// The position is set from the scroll each frame, which holds the banner still on the screen while
// the map moves: with a horizontal scroll of 0x0200 its x is 0x0280.
void xr_banner_run() {
    xr_obj_screen_panel_setup();
    for (;;) {
        next_frame();
        obj::set_w(obj::kX, cells::w(kScrollX) + 0x80u);
        obj::set_w(obj::kY, cells::w(kScrollY) + 0x60u);
    }
}

void xr_banner_frame() {
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
}

}  // namespace morevant
