/*
 * Finds the first hitter whose box overlaps self by walking a run of slots and comparing
 * positions. The by-type and by-class entries turn a byte of self into a size-table offset in A,
 * the group routines turn that offset and their addends into the scan cells, and xr_hit_scan_slots
 * walks the slots against them. Both groups share the cells, so they describe whichever scan ran
 * last.
 */
#include "games/morevant/program/combat/hit_scans.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

// A new spawn's state 12 passes this mask, and so does the hit state 0x8C; keeping such an object
// out of a scan rests on its flags.
constexpr uint8_t kScanStates = 0x0D;
constexpr uint8_t kFixedHalf = 126;

// The scan of `count` slots from `first` with the cells as they stand.
void scan(uint32_t count, uint32_t first) {
    *reg_x.w = static_cast<uint16_t>(count);
    *reg_y.w = static_cast<uint16_t>(first);
    xr_hit_scan_slots();
}

// Self's collidable bit, as a BIT of A with +9 leaves it in V.
bool self_collidable() { return (obj::f(obj::kRunFlags) & kCollidable) != 0; }

}  // namespace

void xr_obj_activate_collidable() {
    obj::f(obj::kRunFlags) |= kHookOn | kCollidable;
    obj::f(obj::kDrawFlags) &= static_cast<uint8_t>(~kOutOfPlay);
}

// The collidable bit stays as it was, so an object without it is still passed over as a candidate.
void xr_obj_activate() {
    obj::f(obj::kRunFlags) |= kHookOn;
    obj::f(obj::kDrawFlags) &= static_cast<uint8_t>(~kOutOfPlay);
}

void xr_obj_deactivate() {
    obj::f(obj::kRunFlags) &= static_cast<uint8_t>(~kHookOn);
    obj::f(obj::kDrawFlags) |= kOutOfPlay;
}

void xr_hit_scan_slots() {
    const uint32_t self = *reg_d;
    uint32_t candidate = *reg_y.w;
    uint32_t left = *reg_x.w;
    uint16_t last = *reg_a.w;
    while (left != 0) {
        last = static_cast<uint16_t>(cells::w(candidate + obj::kState) & kScanStates);
        if (last != 0) {
            last = cells::w(candidate + obj::kDrawFlags);
            // One word covers both flag bytes: 0x4000 is bit 6 of +9 and 0x0080 is bit 7 of +8.
            if ((last & 0x4000) != 0 && (last & 0x0080) == 0) {
                const auto d = static_cast<uint16_t>(obj::at_w(self, obj::kX) - obj::at_w(candidate, obj::kX));
                last = static_cast<uint16_t>(d + cells::w(kScanHalfWidth));
                // With w = 8 and self at 100, a candidate at 108 gives -8 + 8 = 0 and is inside,
                // one at 92 gives 16 and is outside, and one at 109 gives -1, which reads as 65535
                // and fails the same comparison.
                if (last < cells::w(kScanWidth)) {
                    const auto h = static_cast<uint16_t>(cells::w(kScanBaseHalfHeight) +
                                                         obj::at_w(candidate, kHitterHeightAddend));
                    // Worked out per candidate because each brings its own addend; one that fails
                    // on x leaves both height cells untouched.
                    cells::set_w(kScanHalfHeight, h);
                    cells::set_w(kScanHeight, static_cast<uint16_t>(h * 2));
                    const auto e = static_cast<uint16_t>(obj::at_w(self, obj::kY) - obj::at_w(candidate, obj::kY));
                    last = static_cast<uint16_t>(e + h);
                    if (last < cells::w(kScanHeight)) {
                        *reg_a.w = last;
                        *reg_x.w = static_cast<uint16_t>(left);
                        *reg_y.w = static_cast<uint16_t>(candidate);
                        set_c(false);
                        return;
                    }
                }
            }
        }
        candidate += kObjectSlotBytes;
        --left;
    }
    *reg_a.w = last;
    *reg_x.w = 0;
    *reg_y.w = static_cast<uint16_t>(candidate);
    set_c(true);
}

void xr_group_a_hit_scan() {
    const uint32_t k = *reg_a.w;
    const auto half = static_cast<uint8_t>(cells::rom_b(0, kHitSizes + k) + cells::b(kGroupAWidthAddend));
    cells::b(kScanHalfWidth) = half;
    // A half of 60 gives 120; from 128 up the byte wraps, so 130 gives 4.
    cells::b(kScanWidth) = static_cast<uint8_t>(half * 2);
    cells::b(kScanBaseHalfHeight) = cells::rom_b(0, kHitSizes + k + 1);
    scan(kGroupASlots, kGroupAFirstSlot);
}

void xr_obj_group_a_scan_by_type() {
    // Looks the same to the caller as a scan that found nothing, so one test of C serves both.
    if (!self_collidable()) return set_c(true);
    *reg_a.w = static_cast<uint16_t>(2 * obj::f(obj::kType));
    xr_group_a_hit_scan();
}

void xr_obj_group_a_scan_by_class() {
    if (!self_collidable()) return set_c(true);
    *reg_a.w = static_cast<uint16_t>(kClassSizes + 2 * obj::f(kCollisionClass));
    xr_group_a_hit_scan();
}

void xr_group_b_hit_scan() {
    // In this case the offset in A and both addends are ignored; 2 x 126 = 252 still fits the
    // byte.
    if (cells::b(kChargeLevelHalf) == 6) {
        cells::b(kScanHalfWidth) = kFixedHalf;
        cells::b(kScanWidth) = 2 * kFixedHalf;
        cells::b(kScanBaseHalfHeight) = kFixedHalf;
    } else {
        const uint32_t k = *reg_a.w;
        // An 8-bit add with C cleared; the doubling's carry goes into h0.
        const auto half = static_cast<uint8_t>(cells::rom_b(0, kHitSizes + k) + cells::b(kGroupBWidthAddend));
        // A half of 130 stores 4 as the width and adds 1 to the height.
        const uint8_t carry = half >> 7;
        cells::b(kScanHalfWidth) = half;
        cells::b(kScanWidth) = static_cast<uint8_t>(half << 1);
        cells::b(kScanBaseHalfHeight) =
            static_cast<uint8_t>(cells::rom_b(0, kHitSizes + k + 1) + cells::b(kGroupBHeightAddend) + carry);
    }
    scan(kGroupBSlots, kGroupBFirstSlot);
}

void xr_obj_group_b_scan_by_type() {
    *reg_a.w = static_cast<uint16_t>(2 * obj::f(obj::kType));
    xr_group_b_hit_scan();
}

}  // namespace morevant
