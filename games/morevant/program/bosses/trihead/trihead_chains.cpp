// The necks and the arm of the three-headed boss: each part places the part
// before it in its chain at its own position plus the step of its direction,
// and swings that direction between 2 and 6 with the timings of the part
// after it, so that a swing runs down the chain.
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/trihead/trihead.h"
#include "games/morevant/program/bosses/trihead/trihead_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

namespace {

using namespace trihead;

constexpr uint32_t kStepBases = 0xA648;
// Each step is 24 bits wide, split over three byte tables for the low, middle and high byte. The
// six tables lie 0x375 bytes apart, with those for Y directly after those for X.
constexpr uint32_t kStepX[3] = {0xE000, 0xE375, 0xE6EA}, kStepY[3] = {0xEA5F, 0xEDD4, 0xF149};
constexpr uint8_t kPuffType = 70;

bool is_neck(uint8_t kind) { return kind == 0 || kind == 3 || kind == 5; }
uint8_t index() { return obj::f(obj::kHitCode); }

void set_step_offset(uint8_t offset) {
    obj::f(obj::kFrameOffset) = offset;
    obj::f(obj::kFrameOffset + 1) = 0;
}

void setup(uint8_t kind) {
    struct Setup {
        uint8_t high, low, draw, dir, cls;
        uint32_t rests;
    };
    // The last case is for kind 9, the one remaining kind that xr_trihead_task sends here.
    const Setup s = kind == 0   ? Setup{0x21, 0xB6, 5, 4, 4, kRestsNeck}
                    : kind == 3 ? Setup{0x21, 0xEC, 2, 4, 4, kRestsNeck}
                    : kind == 5 ? Setup{0x21, 0xEE, 2, 4, 4, kRestsNeck}
                    : kind == 2 ? Setup{0x21, 0xB4, 3, 0, 5, kRestsArm}
                    : kind == 8 ? Setup{0x21, 0xEC, 3, 0, 5, kRestsNeck}
                                : Setup{0x21, 0xB4, 3, 0, 0, kRestsArm};
    set_params(s.high, s.low);
    obj::f(obj::kDrawFlags) |= s.draw;
    // The index selects the first rest, so parts of one chain can start at different times. Kind 8
    // has indexes 4 to 6 and reads 0xC283 to 0xC285, still below kRestsArm.
    obj::f(kRest) = cells::rom_b(0, s.rests + index());
    if (kind == kArmRootKind) {
        // The root and the fixed piece keep the direction their slot holds
        // (0 after a release); their class is the arm segments'.
        obj::f(kClass) = 5;
    } else {
        obj::f(obj::kDirection) = s.dir;
        obj::f(kClass) = s.cls;
        if (is_neck(kind)) {
            // kNeckFirstStep equals kNeckSteps + 4, the entry for direction 4 that was just set,
            // so the offset and the direction agree from the start.
            set_step_offset(cells::rom_b(0, kNeckFirstStep));
        } else {
            obj::f(obj::kFrameOffset) = 0;
        }
    }
    // A high byte of 0x0F puts X at 0x0F00 or more, far outside the body's range of 0x0040 to
    // 0x01C0, until another part places this one.
    obj::f(obj::kX + 1) = 0x0F;
    obj::f(obj::kRunFlags) |= 0x10;
    obj::f(kSwing) = 0;
    obj::f(kTurned) = 0;
    obj::f(kSpare) = 0;
}

// Called when a rest runs out. Neck anchors pick their timings, the root flips its target between
// 0 and 1, and the other parts copy from the part named by kTimingsFrom. The copies come from its
// kLast fields because its live counters have been running down since they were loaded.
void load_next_swing(uint8_t kind) {
    if (is_neck(kind) && index() == 0) {
        obj::f(kTarget) = obj::f(kLastTarget) = pick(kAnchorTargets);
        obj::f(kSwing) = obj::f(kLastSwing) = pick(kAnchorSwings);
        obj::f(kRest) = obj::f(kLastRest) = pick(kAnchorRests);
    } else if (kind == kArmRootKind) {
        obj::f(kTarget) = obj::f(kTarget) == 0 ? 1 : 0;
        obj::f(kLastTarget) = obj::f(kTarget);
        obj::f(kSwing) = obj::f(kLastSwing) = pick(kRootPicks);
        obj::f(kRest) = obj::f(kLastRest) = pick(kRootPicks);
    } else {
        const uint32_t n = obj::w(kTimingsFrom);
        obj::f(kTarget) = obj::f(kLastTarget) = obj::at(n, kLastTarget);
        obj::f(kSwing) = obj::f(kLastSwing) = obj::at(n, kLastSwing);
        obj::f(kRest) = obj::f(kLastRest) = obj::at(n, kLastRest);
    }
}

[[noreturn]] void arm_end() {
    obj::f(obj::kDrawFlags) |= 0x10;
    wait_frames(0x5F);
    xr_obj_delete_and_exit();
}

void place_previous() {
    *reg_a.w = kChainSteps;
    xr_segment_place_previous();
}

bool arm_part(uint8_t kind) { return kind == kArmInner || kind == kArmOuter || kind == kArmRootKind; }

// Once a switch: turned to the new side, then held while the body carries
// the switch out.
void turn(uint8_t kind) {
    obj::f(obj::kDrawFlags) &= 0xF7;
    obj::f(kTurned) = 1;
    obj::f(obj::kFacing) = cell(kSide);
    if (kind == kArmRootKind) {
        if (index() == 1) obj::f(obj::kDirection) = cells::rom_b(0, kRootFlipDirs + obj::f(obj::kDirection));
    } else {
        // The direction is mapped to the new side first, because the step offsets below are looked
        // up with the result.
        obj::f(obj::kDirection) = cells::rom_b(0, kFlipDirs + obj::f(obj::kDirection));
        if (is_neck(kind)) set_step_offset(cells::rom_b(0, kNeckSteps + obj::f(obj::kDirection)));
        if (kind == kArmInner) set_step_offset(cells::rom_b(0, kInnerSteps + obj::f(obj::kDirection)));
        if (kind == kArmOuter) set_step_offset(cells::rom_b(0, kNeckSteps));
    }
    // The outer arm part with index 6 and the fixed piece place nothing, so their kPlaced link is
    // not followed.
    const bool places = !(kind == kArmOuter && index() == 6) && !(kind == kArmRootKind && index() == 0);
    if (places) place_previous();
    while (cell(kSwitchHold) != 0) {
        next_frame();
        // Arm parts must test for the end here as well, since the hold keeps them away from the
        // test in arm_loop.
        if (arm_part(kind) && cell(kHeadsDown) == kAllHeadsDown) arm_end();
    }
    obj::f(obj::kDrawFlags) |= 8;
}

// The switch phases: true when the part holds still this frame.
bool in_switch(uint8_t kind) {
    // Phase 0 is normal play and rearms kTurned. In phase 1 the part just stands still. From phase
    // 2 it turns once; the phase stays at 2 for a further period after the hold, and kTurned
    // prevents a second turn through the flip tables.
    if (cell(kSwitchPhase) == 0) {
        obj::f(kTurned) = 0;
        xr_obj_hit_test_class_kill_other();
        *reg_x.w = 0;
        xr_obj_touch_player();
        return false;
    }
    if (cell(kSwitchPhase) >= 2 && obj::f(kTurned) == 0) turn(kind);
    return true;
}

[[noreturn]] void neck_end() {
    obj::f(obj::kDrawFlags) |= 0x10;
    obj::f(kRest) = 0x10;
    // For 16 frames the dying neck goes on placing its chain, so the parts stay joined until each
    // one bursts.
    for (int i = 0; i < 16; ++i) {
        next_frame();
        place_previous();
    }
    *reg_a.w = kPuffType;
    xr_spawn_object();
    sound_command(0x3B);
    xr_obj_delete_and_exit();
}

[[noreturn]] void neck_loop(uint8_t kind) {
    const uint32_t head = head_slot(kind == 0 ? 0 : kind == 3 ? 1 : 2);
    for (;;) {
        next_frame();
        // The dying test comes before the mark test, so a marked head that dies still takes its
        // neck with it. A mark alone freezes the neck: no swing, no placing and no hit tests.
        if (obj::at(head, kDying) != 0) neck_end();
        if (obj::at(head, kMark) != 0) continue;
        if (in_switch(kind)) continue;
        // Rest and swing alternate. A swing of 24 turns the direction when the counter reaches 16,
        // 8 and 0, so three steps in all. A rest of 0 would wrap and last 256 frames.
        if (obj::f(kSwing) == 0) {
            if (--obj::f(kRest) == 0) load_next_swing(kind);
        } else if ((--obj::f(kSwing) & 7) == 0) {
            xr_segment_swing_step();
            set_step_offset(cells::rom_b(0, kNeckSteps + obj::f(obj::kDirection)));
        }
        // Placing goes on during rests too, because the body may have moved the anchor.
        place_previous();
    }
}

[[noreturn]] void arm_loop(uint8_t kind) {
    for (;;) {
        next_frame();
        if (cell(kHeadsDown) == kAllHeadsDown) arm_end();
        if (in_switch(kind)) continue;
        if (obj::f(kSwing) != 0) {
            // Unlike a neck, an arm part keeps its direction while the swing counts down and
            // changes it in one jump at zero. The root and the fixed piece run the same counters
            // but never change direction here.
            if (--obj::f(kSwing) == 0 && kind != kArmRootKind) {
                xr_segment_swing_snap();
                set_step_offset(cells::rom_b(0, (kind == kArmInner ? kInnerSteps : kOuterSteps) + obj::f(obj::kDirection)));
            }
        } else if (--obj::f(kRest) == 0) {
            load_next_swing(kind);
        }
        const bool places = kind == kArmRootKind ? index() == 1 : !(kind == kArmOuter && index() == 6);
        if (places) place_previous();
        if (cell(kHeadsDown) == kAllHeadsDown) arm_end();
    }
}

}  // namespace

void xr_trihead_chain_run(uint8_t kind) {
    setup(kind);
    if (is_neck(kind)) neck_loop(kind);
    arm_loop(kind);
}

void xr_segment_place_previous() {
    const uint32_t l = obj::w(kPlaced);
    // A selects a word in kStepBases, and the direction is added to that base, so one set of step
    // tables serves different step sets.
    const uint32_t i = (obj::f(obj::kDirection) + cells::rom_w(0, kStepBases + *reg_a.b)) & 0xFFFF;
    auto step = [i](const uint32_t (&t)[3]) {
        return static_cast<uint32_t>(cells::rom_b(2, t[0] + i) | cells::rom_b(2, t[1] + i) << 8 |
                                     cells::rom_b(2, t[2] + i) << 16);
    };
    // A negative step works through 24-bit wrapping: adding 0xFFFF00 lowers the position by 0x100.
    obj::set_at_l(l, obj::kPosX, (obj::l(obj::kPosX) + step(kStepX)) & 0xFFFFFF);
    obj::set_at_l(l, obj::kPosY, (obj::l(obj::kPosY) + step(kStepY)) & 0xFFFFFF);
}

// A nonzero target leads to direction 2 and a zero target to 6, one step per call, and the
// direction stays once it is there. With facing 0 the way runs through 4: 6, 5, 4, 3, 2. With
// facing 1 it runs through 0: 6, 7, 0, 1, 2. The branches for 7 and 0 do the wrap, which keeps the
// direction within 0 to 7 for the table lookups.
void xr_segment_swing_step() {
    uint8_t& d = obj::f(obj::kDirection);
    const bool up_side = obj::f(obj::kFacing) != 0;
    if (obj::f(kTarget) != 0) {
        if (d == 2) return;
        if (d == 7) {
            d = 0;
            return;
        }
        d = static_cast<uint8_t>(up_side ? d + 1 : d - 1);
    } else {
        if (d == 6) return;
        if (d == 0) {
            d = 7;
            return;
        }
        d = static_cast<uint8_t>(up_side ? d - 1 : d + 1);
    }
}

// On side 0 the arm goes to direction 0 for a nonzero target and 7 for zero; on side 1 it goes to
// 4 and 5. The caller must then reload the step offset, as arm_loop does.
void xr_segment_swing_snap() {
    const bool target = obj::f(kTarget) != 0, side = cell(kSide) != 0;
    obj::f(obj::kDirection) = target ? (side ? 4 : 0) : (side ? 5 : 7);
}

}  // namespace morevant
