/*
 * Turns a fire press into shots and the pose that goes with them. xr_player_fire picks between
 * normal fire and a step machine for air shots; normal fire handles the press, the pose, the shot
 * limit and the cooldown in that order, then chooses a pattern by weapon code. The patterns all
 * end in xr_player_spawn_shot, which fills a group A slot and reports in N whether there was one,
 * so that placement is skipped without a shot. A new shot copies the player's parameter field, so
 * a pattern has to set it before the spawn.
 */
#include "games/morevant/program/combat/player_shots.h"

#include <cassert>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/group_slots.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint8_t kStartPending = 12;
constexpr uint8_t kDrawable = 0x08;
constexpr uint8_t kCrouching = 0x01;
constexpr uint32_t kScratchType = 0x20, kScratchParameter = 0x21;
constexpr uint32_t kVelYHigh = 0x1B, kAirHoldCounter = 0x31;
constexpr uint8_t kRestartAnimation = 255;


// The shot counts: one byte a weapon code. The code is a byte: the word
// $14D3 would reach past the counts when $14D4 held anything.
uint8_t& shots_of(uint8_t code) { return cells::b(kShotsInPlay + code); }

// The common fields of a new group A object (its height addend, the start
// state, its type), its type counted.
void group_a_common(uint32_t slot, uint8_t type) {
    // The byte is stored as a word because the scan adds the whole word; a high byte left by the
    // slot's last object would stretch the box.
    obj::set_at_w(slot, kHitterHeightAddend, cells::b(kGroupAHeightAddendSource));
    obj::at(slot, obj::kState) = kStartPending;
    obj::at(slot, obj::kType) = type;
    ++cells::b(kTypeLiveCounts + type);
}

void display_set_into(uint32_t slot) {
    const uint16_t set = cells::w(kDisplaySet);
    // Both flag bytes are replaced whole, so extra bits have to be set after this call, as
    // xr_player_spawn_shot does.
    obj::at(slot, obj::kRunFlags) = cells::rom_b(0, kDisplaySetRun + set);
    obj::at(slot, obj::kDrawFlags) = cells::rom_b(0, kDisplaySetDraw + set);
}

void start_animation(uint8_t number) {
    *reg_a.w = number;
    xr_obj_anim_script_select_index();
}

}  // namespace

void xr_obj_set_display_set() { display_set_into(*reg_a.w); }

void xr_obj_apply_display_set() {
    const uint8_t set = cells::b(kDisplaySet);
    uint8_t& run = obj::f(obj::kRunFlags);
    uint8_t& draw = obj::f(obj::kDrawFlags);
    // Bits 4 and 5 here and bits 0 to 2 of the draw flags make way for the table's value; the
    // other bits, collidable and out-of-play among them, are kept.
    run = static_cast<uint8_t>((run & 0xCF) | cells::rom_b(0, kDisplaySetRun + set));
    draw = static_cast<uint8_t>((draw & 0xF8) | cells::rom_b(0, kDisplaySetDraw + set));
}

void xr_player_spawn_shot() {
    const uint8_t code = cells::b(kWeaponCode);
    assert(cells::b(kWeaponCode + 1) == 0 && "the weapon code's high byte is not 0");
    cells::scratch_b(kScratchType) = code;
    xr_alloc_group_a_slot();
    // No slot has been written and no count raised yet, so there is nothing to undo.
    if (n_set()) return;
    const uint32_t shot = *reg_x.w;
    const uint32_t player = *reg_d;
    const uint8_t rising = cells::b(kShotRising);
    // Type code + 1: its live count is the code's count of shots in play.
    group_a_common(shot, static_cast<uint8_t>(code + 1));
    // Two entries a code: code 3 with rising 1 reads entry 7. The flag has to be 0 or 1, or the OR
    // could land on another code's entry.
    obj::at(shot, obj::kHitPoints) = cells::rom_b(0, kShotDamage + ((static_cast<uint8_t>(code * 2)) | rising));
    display_set_into(shot);
    obj::at(shot, obj::kRunFlags) |= kDrawable;
    obj::at(shot, obj::kDrawFlags) |= cells::rom_b(0, kShotRisingBits + rising);
    obj::at(shot, obj::kDirection) = obj::at(shot, obj::kFacing) = obj::at(player, obj::kFacing);
    obj::at(shot, obj::kParameter) = obj::at(player, obj::kParameter);
    set_n(false);
}

void xr_spawn_group_a_object() {
    const auto type = static_cast<uint8_t>(*reg_a.w);
    const auto parameter = static_cast<uint8_t>(*reg_y.w);
    cells::scratch_b(kScratchType) = type;
    cells::scratch_b(kScratchParameter) = parameter;
    xr_alloc_group_a_slot();
    if (n_set()) return;
    const uint32_t object = *reg_x.w;
    group_a_common(object, type);
    obj::at(object, obj::kRunFlags) = kDrawable;
    display_set_into(object);
    obj::at(object, obj::kDirection) = obj::at(object, obj::kFacing) = obj::f(obj::kFacing);
    obj::at(object, obj::kParameter) = parameter;
    // A parameter of 128 or more returns N set although the object exists, so N tells of a failed
    // spawn just for smaller ones.
    set_n((parameter & 0x80) != 0);
}

void xr_player_shot_at_muzzle() {
    xr_player_spawn_shot();
    if (!n_set()) xr_place_at_parent();
}

void xr_player_shot_cooldown() {
    // Set before the spawn, so the wait starts even when no slot was free.
    cells::b(kFireCooldown) = kCooldownFrames;
    xr_player_shot_at_muzzle();
}

void xr_place_shot_alternating() {
    const uint8_t base = cells::rom_b(0, kAlternatingBase + (obj::f(obj::kSpawnPoint) >> 1));
    *reg_y.w = static_cast<uint8_t>(base + 2 * (cells::b(kMuzzleAlternation) & 3));
    xr_place_at_offset();
}

void xr_player_shot_alternating() {
    xr_player_spawn_shot();
    if (!n_set()) xr_place_shot_alternating();
}

void xr_player_shot_spread3() {
    uint8_t& parameter = obj::f(obj::kParameter);
    // Stepping the field between spawns gives the shots neighbouring values: 6, 7 and 8 from a
    // table value of 6. The player is left with the last one.
    parameter = cells::rom_b(0, kSpreadFirstDirection + obj::f(obj::kFacing));
    xr_player_shot_cooldown();
    ++obj::f(obj::kParameter);
    xr_player_shot_cooldown();
    ++obj::f(obj::kParameter);
    xr_player_shot_cooldown();
}

void xr_player_shot_spread_if_below4() {
    // Tested once for the whole volley: with 3 in play it still goes out, making 6 if the slots
    // suffice.
    if (shots_of(4) < 4) xr_player_shot_spread3();
}

void xr_player_shot_spread_if_none() {
    if (shots_of(5) == 0) xr_player_shot_spread3();
}

void xr_player_shot_straight() {
    // Clears what an earlier spread left in the field, which the shot would otherwise copy.
    obj::f(obj::kParameter) = 0;
    xr_player_shot_cooldown();
}

void xr_player_fire_normal() {
    if (video.fire_suppress_flag != 0) cells::b(kShotPressed) = 0;
    // Lowered before the tests below, so a counter at 1 reaches 0 and allows a shot in the same
    // call.
    if (cells::b(kFireCooldown) != 0) --cells::b(kFireCooldown);
    const bool pressed = cells::b(kShotPressed) != 0;
    // Without a new press the pose runs to its end frame; a press skips this and starts the pose
    // over.
    if (cells::b(kShootingPose) != 0 && !pressed) {
        *reg_a.w = cells::b(kPoseEndFrame);
        xr_obj_anim_frame_ending();
        if ((*reg_p & kFlagZ) != 0) {
            obj::f(obj::kScriptIndex) = kRestartAnimation;
            cells::b(kShootingPose) = 0;
        }
        return;
    }
    if (!pressed) return;
    if (cells::b(kShootingPose) == 0) cells::b(kShootingPose) = 1;
    const uint8_t jumps = cells::b(kJumpCount);
    // A count of 1 becomes 2, and a later press at 2 takes the ordinary path. Raising the step
    // from 0 to 1 hands the following calls to the step table, which ends the pose itself, so the
    // pose flag is dropped below. The shot of this press still goes out in this call.
    if (jumps != 0 && jumps != 2) {
        cells::b(kJumpCount) = static_cast<uint8_t>(jumps + 1);
        ++cells::b(kAirShotStep);
        if ((obj::f(kVelYHigh) & 0x80) != 0) cells::b(kShotRising) = 1;
        cells::b(kShootingPose) = 0;
    }
    uint32_t stance = 0;
    if ((obj::f(obj::kRunFlags) & kCrouching) != 0) {
        // A crouch still flagged in the air is dropped and the standing entries are used; on the
        // ground the second entries apply.
        if (cells::b(kAirborne) != 0) {
            obj::f(obj::kRunFlags) &= static_cast<uint8_t>(~kCrouching);
        } else {
            stance = 1;
        }
    }
    cells::b(kPoseEndFrame) = cells::rom_b(0, kShootEndFrames + stance);
    // Started before the limit and cooldown tests, so a press that yields no shot still shows the
    // pose.
    start_animation(cells::rom_b(0, kShootAnimations + stance));
    const uint8_t code = cells::b(kWeaponCode);
    uint8_t in_play = shots_of(code);
    if (code == 9) in_play = static_cast<uint8_t>(in_play + cells::b(kWeaponNineExtra));
    if (in_play >= cells::rom_b(0, kShotLimits + code)) return;
    if (cells::b(kFireCooldown) != 0) return;
    // Bit 7 is ignored here, though not in the table reads above. The alternating and plain muzzle
    // patterns start no cooldown of their own, and codes from 16 to 127 fire nothing.
    switch (code & 0x7F) {
        case 0: xr_player_shot_cooldown(); break;
        case 2: case 3: xr_player_shot_alternating(); break;
        case 4: xr_player_shot_spread_if_below4(); break;
        case 5: xr_player_shot_spread_if_none(); break;
        case 12: case 13: xr_player_shot_straight(); break;
        case 1: case 6: case 7: case 8: case 9: case 10: case 11: case 14: case 15:
            xr_player_shot_at_muzzle();
            break;
        default: break;
    }
    // Cleared after the spawn has read it; the early returns above leave it standing.
    cells::b(kShotRising) = 0;
}

void xr_player_air_shot_begin() {
    // The sign is noted now because the wait step acts on it later, when the velocity may have
    // changed.
    cells::b(kAirShotNotRising) = (obj::f(kVelYHigh) & 0x80) == 0 ? 1 : 0;
    ++cells::b(kAirShotStep);
}

void xr_player_air_shot_wait() {
    if (cells::b(kPoseEndFrame) != obj::f(obj::kFrameOffset) || obj::f(obj::kTimer) != 7) return;
    if (cells::b(kAirShotNotRising) != 0) {
        // Step 5 ends the air shot on the next call, without the hold.
        cells::b(kAirShotStep) = 5;
        return;
    }
    ++cells::b(kAirShotStep);
    obj::set_w(kAirHoldCounter, kAirHoldFrames);
    start_animation(kAirHoldAnimation);
}

void xr_player_air_shot_end() {
    obj::f(obj::kScriptIndex) = kRestartAnimation;
    cells::b(kAirShotStep) = 0;
}

void xr_player_air_shot_hold() {
    const auto left = static_cast<uint16_t>(obj::w(kAirHoldCounter) - 1);
    obj::set_w(kAirHoldCounter, left);
    // The word is lowered but its low byte is tested: a start of 20 ends on the 20th call, while
    // 300 would end after 44, at 256.
    if ((left & 0xFF) == 0) xr_player_air_shot_end();
}

void xr_player_air_shot_step() {
    // An air shot runs 1, 2, 3 and back to 0, or 1, 2, 5 and back to 0 when it began without
    // rising. Steps 1, 2, 3 and 5 do not lower the fire cooldown.
    static void (*const kSteps[8])() = {
        xr_player_fire_normal, xr_player_air_shot_begin, xr_player_air_shot_wait, xr_player_air_shot_hold,
        xr_nop,                xr_player_air_shot_end,   xr_nop,                  xr_player_fire_normal,
    };
    kSteps[*reg_a.w & 7]();
}

void xr_player_fire() {
    // While either flag is set, the cooldown, the pose and the air steps all stand still.
    if ((cells::b(kFireBlockedA) | cells::b(kFireBlockedB)) != 0) return;
    const uint8_t step = cells::b(kAirShotStep);
    if (step == 0) return xr_player_fire_normal();
    *reg_a.w = step;
    xr_player_air_shot_step();
}

}  // namespace morevant
