/*
 * Settles what follows once an object overlaps a hitter: who loses hit points, who enters the hit
 * state and what becomes of the hitter. Self is the slot in D and the hitter the slot in Y. A scan
 * answers in C and leaves the hitter in Y, a piercing or consume step may still turn the hit away
 * by setting C, and what is left goes to the subtraction. Because Y carries the hitter from step
 * to step, a call made in between has to leave it alone or have it put back.
 */
#include "games/morevant/program/combat/damage.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/group_slots.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "shell/save/system_data.h"

namespace morevant {

namespace {

constexpr uint8_t kGroupBEmpty = 8;
constexpr uint8_t kStartPending = 12;
constexpr uint32_t kScratchDifficulty = 0x20;

uint32_t hitter() { return *reg_y.w; }

// Self's hit points less `damage`; C clear (a borrow) when the damage was
// greater. A = the 8-bit result.
bool subtract(uint8_t damage) {
    // The wrapped result is stored as it is: 5 points less 5 gives 0 without a borrow, 5 less 7
    // gives 254 with one. A caller that gets true has to write 0 over it, or self would go on with
    // 254 points.
    uint8_t& points = obj::f(obj::kHitPoints);
    const bool borrow = damage > points;
    points = static_cast<uint8_t>(points - damage);
    *reg_a.w = points;
    set_c(!borrow);
    return borrow;
}

// The group B guard, then the scan at `offset`: whether a hitter was found.
bool group_b_hit(uint16_t offset) {
    const uint8_t free = cells::b(kGroupBFree);
    *reg_a.w = free;
    // Set ahead of both early returns, so that a caller reading C instead of the result also sees
    // no hit.
    set_c(true);
    if (free == kGroupBEmpty) return false;
    if ((obj::f(obj::kRunFlags) & kCollidable) == 0) return false;
    *reg_a.w = offset;
    xr_group_b_hit_scan();
    return !c_set();
}

// Offsets count bytes, two to an entry: type 33 gives 66, and class 3 gives 392 + 6 = 398.
uint16_t by_type() { return static_cast<uint16_t>(2 * obj::f(obj::kType)); }
uint16_t by_class(uint8_t cls) { return static_cast<uint16_t>(kClassSizes + 2 * cls); }

// The group A scan at `offset` without the collidable test: whether a hit.
bool group_a_hit(uint16_t offset) {
    *reg_a.w = offset;
    xr_group_a_hit_scan();
    return !c_set();
}

// The fatal step of the hit-state entries: hit points 0, hitter end code 4,
// self facing the hitter's direction.
void fatal_to(uint32_t by) {
    obj::f(obj::kHitPoints) = 0;
    obj::at(by, obj::kHitCode) = kEndUsedUpTarget;
    obj::f(obj::kDirection) = obj::at(by, obj::kFacing);
}

// The group B entries' common run: the hit state (always) and the damage.
void collide_and_die(bool pierce_check) {
    if (pierce_check) {
        xr_obj_pierce_check();
        if (c_set()) return;
    }
    enter_hit_state(*reg_d);
    // Y is read again here, so entering the hit state must not disturb it.
    if (subtract(obj::at(hitter(), obj::kHitPoints))) obj::f(obj::kHitPoints) = 0;
    *reg_a.w = obj::f(obj::kHitPoints);
}

}  // namespace

uint8_t doubled_damage(uint32_t by) {
    const uint8_t damage = obj::at(by, obj::kHitPoints);
    const bool doubled = cheat_is_on(kDamageCheat) != 0 && cells::b(kScriptedSegment) == 0 &&
                         cells::b(kDemoMode) == 0;
    // The low byte alone is kept: 100 becomes 200, but 130 becomes 260 - 256 = 4.
    return doubled ? static_cast<uint8_t>(damage * 2) : damage;
}

// Unlike xr_obj_consume_hitter, this leaves the hitter in play and just decides whether the hit
// counts. One id is remembered, so touching ids 5, 6 and 5 again counts three times, while 5 and 5
// counts once.
void xr_obj_pierce_check() {
    const uint32_t by = hitter();
    if ((obj::at(by, obj::kRunFlags) & kPiercing) == 0) {
        *reg_a.w = 0;
        return set_c(false);
    }
    const uint8_t id = obj::f(kHitId);
    if (id == obj::at(by, kHitId)) {
        *reg_a.w = id;
        return set_c(true);
    }
    obj::at(by, kHitId) = id;
    set_c(false);
}

void xr_obj_end_hitter() { enter_hit_state(hitter()); }

void xr_obj_burst_hitter() {
    const uint32_t by = hitter();
    xr_obj_end_hitter();
    obj::set_at_w(by, obj::kX, obj::w(obj::kX));
    obj::set_at_w(by, obj::kY, obj::w(obj::kY));
    // C clear lets the caller go on to the damage, so a burst still hurts its target.
    set_c(false);
}

void xr_spawn_hit_spark() {
    // The empty list is caught before the allocator runs, because xr_alloc_group_a_slot overwrites
    // Y even when it has no slot to give.
    if ((cells::b(kReservedSlotsTop) & 0x80) != 0) return;
    const uint16_t by = *reg_y.w;
    xr_alloc_group_a_slot();
    *reg_y.w = by;
    const uint32_t spark = *reg_x.w;
    obj::at(spark, obj::kState) = kStartPending;
    obj::at(spark, obj::kType) = kHitSparkType;
    // The spark sits in a group A slot in state 12, which the scan's state mask lets through; this
    // out-of-play bit is what makes the scan pass over it.
    obj::at(spark, obj::kDrawFlags) = 0x80;
    obj::set_at_w(spark, obj::kX, obj::at_w(by, obj::kX));
    obj::set_at_w(spark, obj::kY, obj::at_w(by, obj::kY));
    // Counted as every group A spawn is, so that its release balances.
    ++cells::b(kTypeLiveCounts + kHitSparkType);
}

void xr_obj_consume_hitter() {
    const uint32_t by = hitter();
    const uint8_t flags = obj::at(by, obj::kRunFlags);
    // Tested first, so a hitter with both bits set bursts and its remembered id is not consulted.
    if ((flags & kBursting) != 0) return xr_obj_burst_hitter();
    if ((flags & kPiercing) != 0) {
        // Counted before the id test, so a repeated contact raises it too, although no damage
        // follows.
        ++cells::b(kPiercingHits);
        const uint8_t id = obj::f(kHitId);
        if (id == obj::at(by, kHitId)) return set_c(true);
        obj::at(by, kHitId) = id;
        xr_spawn_hit_spark();
        *reg_y.w = static_cast<uint16_t>(by);
        uint8_t& counter = cells::b(kHitCounter);
        // The wrap skips 0: 255 is followed by 1.
        if (++counter == 0) ++counter;
        return set_c(false);
    }
    xr_obj_end_hitter();
    set_c(false);
}

void xr_obj_kill_found() {
    enter_hit_state(hitter());
    // Written after the hit state is entered, so that nothing done there can replace the code.
    obj::at(hitter(), obj::kHitCode) = kEndByTouch;
}

void xr_obj_take_damage() {
    if (!group_b_hit(by_type())) return;
    xr_obj_pierce_check();
    if (c_set()) return;
    const uint32_t by = hitter();
    // Ten points against a hitter of ten leave 0 and return here without the hit state; a hitter
    // of eleven goes on.
    if (!subtract(obj::at(by, obj::kHitPoints))) return;
    obj::f(obj::kHitPoints) = 0;
    enter_hit_state(*reg_d);
    obj::f(obj::kDirection) = obj::at(by, obj::kFacing);
}

void xr_obj_collide_and_die() {
    if (group_b_hit(by_type())) collide_and_die(true);
}

void xr_obj_collide_class_and_die() {
    if (group_b_hit(by_class(obj::f(kCollisionClass)))) collide_and_die(false);
}

void xr_obj_group_a_instant_kill() {
    // The mask ignores bit 0, so weapon codes 14 and 15 both qualify.
    if (cells::b(kPlayerForm) != 4 || (cells::b(kWeaponCode) & 0x0E) != 0x0E) return;
    xr_obj_group_a_scan_by_type();
    if (c_set()) return;
    enter_hit_state(*reg_d);
    obj::f(obj::kHitCode) = kEndChargedTouch;
}

void xr_obj_update_and_collide() {
    // This does not end the routine: the group B pass can follow even after an instant kill.
    xr_obj_group_a_instant_kill();
    if (cells::b(kGroupBAttackInFlight) != 0) xr_obj_collide_and_die();
}

void xr_obj_damage_parent() {
    const uint32_t parent = obj::w(kParent);
    const uint8_t damage = doubled_damage(hitter());
    uint8_t& points = obj::at(parent, obj::kHitPoints);
    const bool borrow = damage > points;
    points = borrow ? 0 : static_cast<uint8_t>(points - damage);
    set_c(!borrow);
    *reg_a.w = points;
    // Reaching 0 is fatal for a parent: 10 points fall to a damage of 10, where the same hit
    // through subtract would leave self alive.
    if (points != 0) return;
    obj::at(parent, obj::kState) = kHitState;
    obj::at(parent, obj::kRunFlags) = 0;
    obj::at(parent, obj::kDrawFlags) = 0;
}

void xr_obj_group_b_hit_parent() {
    if (group_b_hit(by_type())) xr_obj_damage_parent();
}

void xr_obj_group_a_hit_parent() {
    // Outside phase 0 the scan is skipped, so no hitter is used up by a call that deals no damage.
    const uint8_t phase = stagger_phase();
    if (phase != 0) {
        *reg_a.w = phase;
        return set_c(true);
    }
    xr_obj_group_a_scan_by_type();
    if (c_set()) return;
    xr_obj_consume_hitter();
    if (!c_set()) xr_obj_damage_parent();
}

void xr_obj_group_a_hit_state() {
    xr_obj_consume_hitter();
    if (c_set()) return;
    const uint32_t by = hitter();
    enter_hit_state(*reg_d);
    if (subtract(doubled_damage(by))) fatal_to(by);
}

void xr_obj_hit_by_type() {
    xr_obj_group_a_scan_by_type();
    if (!c_set()) xr_obj_group_a_hit_state();
}

void xr_obj_group_a_hit_state_by_class() {
    xr_obj_group_a_scan_by_class();
    if (!c_set()) xr_obj_group_a_hit_state();
}

void xr_obj_group_a_take_damage() {
    xr_obj_consume_hitter();
    if (c_set()) return;
    const uint32_t by = hitter();
    if (!subtract(doubled_damage(by))) return;
    // A returns the wrapped result, not the stored 0: 3 points less 5 leaves 254 in A. It is saved
    // because the calls below may change A.
    const uint16_t result = *reg_a.w;
    enter_hit_state(*reg_d);
    fatal_to(by);
    *reg_a.w = result;
}

void xr_obj_hit_test_take_damage() {
    xr_obj_group_a_scan_by_type();
    if (!c_set()) xr_obj_group_a_take_damage();
}

void xr_obj_hit_test_class_take_damage() {
    // Taken from A's low byte before anything else. The collidable test follows here because
    // group_a_hit has none.
    const uint16_t offset = by_class(static_cast<uint8_t>(*reg_a.w));
    if ((obj::f(obj::kRunFlags) & kCollidable) == 0) return set_c(true);
    if (group_a_hit(offset)) xr_obj_group_a_take_damage();
}

void xr_obj_hit_test_guarded() {
    xr_obj_group_a_scan_by_type();
    if (c_set()) return;
    const uint32_t by = hitter();
    const uint8_t direction = obj::at(by, obj::kFacing);
    if (direction == 2) return xr_obj_group_a_take_damage();
    // On a match the damage comes first, then the kill, which ends even a piercing hitter and
    // replaces the end code 4 of a fatal hit with 2. Y is put back in between because
    // xr_obj_kill_found takes the hitter from it.
    if (direction == obj::f(obj::kFacing)) {
        xr_obj_group_a_take_damage();
        *reg_y.w = static_cast<uint16_t>(by);
    }
    xr_obj_kill_found();
}

void xr_obj_hit_test_kill_other() {
    xr_obj_group_a_scan_by_type();
    if (!c_set()) xr_obj_kill_found();
}

void xr_obj_hit_test_class_kill_other() {
    if (group_a_hit(by_class(obj::f(kCollisionClass)))) xr_obj_kill_found();
}

void xr_hit_test_kill_other() {
    if (group_a_hit(static_cast<uint16_t>(kChosenSizes + 2 * (*reg_a.w & 0xFF)))) xr_obj_kill_found();
}

void xr_obj_init_hit_points() {
    cells::scratch_b(kScratchDifficulty) = cells::b(kDifficulty);
    // Cleared because the pair is read back as one word. Type 5 at difficulty 2 gives 20 | 2 = 22;
    // the OR equals a sum while the difficulty stays below 4.
    cells::scratch_b(kScratchDifficulty + 1) = 0;
    const uint32_t index = static_cast<uint32_t>(obj::f(obj::kType) << 2) | cells::scratch_w(kScratchDifficulty);
    obj::f(obj::kHitPoints) = cells::rom_b(3, kHitPointsTable + index);
}

}  // namespace morevant
