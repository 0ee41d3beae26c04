// The player's movement steps (player_motion.h).
#include "games/morevant/program/player/player_motion.h"

#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/player/player_air.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/rules/map_probes.h"

namespace morevant {

using namespace player;

namespace {

constexpr uint8_t kSequenceTableHi = 0x20;

void set_sequence_table_2000() {
    obj::f(obj::kScriptTableLo) = 0x00;
    obj::f(obj::kScriptTableHi) = kSequenceTableHi;
}

// The probe at point n, facing-signed (C set on a solid cell).
bool track_path(uint8_t n) {
    *reg_x.w = n;
    xr_obj_map_probe_facing();
    return carry();
}

// The probes at point n from the frame's start x, its x offset subtracted
// or added.
bool side_neg(uint8_t n) {
    *reg_x.w = n;
    xr_obj_map_probe_player_column_back();
    return carry();
}
bool side_pos(uint8_t n) {
    *reg_x.w = n;
    xr_obj_map_probe_player_column();
    return carry();
}

void x_back() { obj::set_w(obj::kX, w(kFrameX)); }

// The damage probes at the stage's point (for the latch only), unless the
// latch was already set when the probe began; the foot probe's status kept.
void damage_probes() {
    const uint8_t status = *reg_p;
    if (b(kDamageLatchCopy) == 0) {
        // Drops whatever the foot probe did to the latch, so the two probes below alone decide it.
        // Their carry results are ignored.
        b(kDamageLatch) = 0;
        const uint8_t point = rom(kDamageProbePoints + b(kStage));
        side_neg(point);
        side_pos(point);
    }
    *reg_p = status;
}

}  // namespace

void xr_player_stand_reset() {
    obj::f(obj::kRunFlags) &= 0xFE;
    set_sequence_table_2000();
    b(kLadderCount) = b(kAirborne) = b(kAirJump) = b(kAirShot) = 0;
    obj::f(obj::kHitCode) = 0;
    obj::f(kAttachIndex) = 0;
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
    obj::f(obj::kScriptWanted) = 3;
    // 0xFF matches no running sequence, so sequence 3 starts from its beginning even if it was
    // already playing.
    obj::f(obj::kScriptIndex) = 0xFF;
}

void xr_player_walk_start() {
    *reg_a.w = b(kFastMove) != 0 ? 0x45 : 0;
    xr_obj_set_vel_x_from_table();
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
    obj::f(obj::kScriptWanted) = 0;
}

void xr_player_crouch_start() {
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
    obj::f(obj::kScriptWanted) = 4;
    obj::f(kAttachIndex) = 2;
    // xr_player_hitbox_offsets reads this bit to choose the crouching hit box, and
    // xr_player_stand_reset clears it.
    obj::f(obj::kRunFlags) |= 1;
}

void xr_player_jump_start() {
    ++b(kAirborne);
    player_sound(0x2B);
    xr_player_face_by_pad();
    // The facing step leaves the pad bits in Y, and their left and right bits index the jump
    // tables.
    const uint8_t d = *reg_y.b & kLeftRight;
    b(kJumpSequence) = rom(kJumpSequences + d);
    uint8_t m = rom(kJumpMotions + d);
    // A second jump uses the sequence four above the first jump's and takes its motion from a
    // separate table.
    if (b(kAirJump) != 0) {
        b(kJumpSequence) = static_cast<uint8_t>(b(kJumpSequence) + 4);
        m = rom(kSecondJumpMotions + d);
    }
    *reg_a.w = m;
    xr_obj_set_motion_from_table();
    // This must follow the table load, which it overrides. Only even motion numbers get the fast
    // sideways speed, 0x000150 with the low byte first.
    if (b(kFastMove) != 0 && (m & 1) == 0) {
        obj::f(obj::kVelX) = 0x50;
        obj::f(obj::kVelX + 1) = 1;
        obj::f(obj::kVelX + 2) = 0;
    }
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
    obj::f(obj::kScriptWanted) = b(kJumpSequence);
}

void xr_player_gravity() {
    xr_obj_accel_y_and_move();
    // The cap comes after the move, so the step that reaches 7 is still made in full. A speed of
    // 7.25 becomes 6, and with the acceleration cleared it stays there.
    if (!rising() && obj::f(0x1A) >= 7) {
        obj::f(0x19) = 0;
        obj::f(0x1A) = 6;
        obj::f(obj::kAccel) = 0;
    }
}

void xr_player_air_step() {
    if (b(kNoGravity) != 0) {
        // Counting as on an object makes xr_player_landing_test report a landing although nothing
        // moved.
        ++b(kOnObject);
        return;
    }
    xr_player_gravity();
}

void xr_player_ceiling_check() {
    if (!rising()) {
        cells::set_carry(true);
        return;
    }
    if (!side_neg(kPointHead) && !side_pos(kPointHead)) {
        cells::set_carry(false);
        return;
    }
    // A hit with a nonzero probe count leaves y and the speed alone, yet carry is still set to
    // report that something was met.
    if (cells::scratch_b(kProbeCount) == 0) {
        obj::set_w(obj::kY, w(kFrameY));
        // The velocity's three bytes cleared; the acceleration after them
        // (+0x1C) stays, so the player falls from the ceiling.
        set_w(kVelY, 0);
        b(kVelYHigh) = 0;
    }
    cells::set_carry(true);
}

void xr_player_wall_check() {
    // The probe count is read straight after the probe it belongs to. The feet are tested only if
    // the head point hit without stopping the player; the front point comes last.
    const bool front_hit = track_path(kPointHead);
    if (front_hit && cells::scratch_b(kProbeCount) == 0) {
        x_back();
        return;
    }
    if (front_hit && track_path(kPointFeet) && cells::scratch_b(kProbeCount) == 0) {
        x_back();
        return;
    }
    if (track_path(kPointFront) && cells::scratch_b(kProbeCount) == 0 && track_path(kPointFront)) x_back();
}

void xr_player_ground_probe() {
    // Copied before the foot probe, because damage_probes must know whether the latch was set
    // before any probing in this step.
    b(kDamageLatchCopy) = b(kDamageLatch);
    obj::f(obj::kProbeEntry) = 0;
    xr_obj_map_probe_pair();
    damage_probes();
}

void xr_player_landing_check() {
    if (rising()) {
        *reg_a.w = 0;
        set_zero(true);
        return;
    }
    xr_player_landing_test();
}

void xr_player_landing_test() {
    const uint16_t line = static_cast<uint16_t>(w(kViewLimit) + 0xE0);
    *reg_a.w = line;
    // More than 0xE0 below the view limit nothing counts as ground, not even an object, so the
    // player falls on to the pit line at 0x100. With a limit of 0x200, y = 0x2E1 already fails
    // here.
    if (line < obj::w(obj::kY)) {
        *reg_a.w = 0;
        set_zero(true);
        return;
    }
    if (b(kOnObject) != 0) {
        set_zero(false);
        return;
    }
    b(kDamageLatchCopy) = b(kDamageLatch);
    obj::f(obj::kProbeEntry) = 0;
    xr_obj_map_probe();
    // The map probe's Z is the result of this method, which works only because damage_probes
    // restores the status register.
    damage_probes();
}

void xr_player_pit_check() {
    if ((b(kYHigh) & 0x80) != 0) return;
    if (w(kY) <= static_cast<uint16_t>(w(kViewLimit) + 0x100)) return;
    b(0x02AC) = 0;
    b(0x14B2) = 0;
    b(0x1170) = 0;
    xr_player_lock();
    // This runs in the player's own task and enters the miss directly, whereas the frame handler
    // has to write the resume reference.
    xr_player_pit_miss();
}

void xr_player_ladder_decide() {
    *reg_a.w = 0;
    if (b(kOnObject) != 0) return;
    if ((b(kShootingPose) | b(kDisplaySet)) != 0) return;
    const uint8_t held = b(kPadHeld);
    // Up wins when both directions are held, and it leaves the position alone.
    if ((held & kUp) != 0) {
        *reg_a.w = 1;
        return;
    }
    if ((held & kDown) == 0) return;
    *reg_a.w = kPointBelow;
    xr_player_ladder_probe_mark();
    // Carry set means no ladder below, so A goes back to 0 and y is untouched. Otherwise the
    // player moves down 16 pixels, the view is told to catch up and the ladder count rises.
    if (carry()) {
        *reg_a.w = 0;
        return;
    }
    obj::set_w(obj::kY, obj::w(obj::kY) + 16u);
    xr_player_view_catch_up();
    ++b(kLadderCount);
    *reg_a.w = 2;
}

}  // namespace morevant
