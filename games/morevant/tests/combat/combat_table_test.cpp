// The combat table: hitters of groups A and B (plain, piercing, bursting,
// in either direction) against every damage entry, over the difficulty
// levels, the damage cheat and the demo: the target's hit points, state, end
// code and facing, the hitter's state and end code; afterwards, every object
// released as its exit does it, the free lists, the group B count and the
// type counts are back at their stage-start values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/combat/combat_fixture.h"

namespace morevant::test {
namespace {

enum Group : uint8_t { kA, kB };
// The piercing and bursting values are the program's own codes, so a row's kind goes straight to
// group_a_hitter or group_b_hitter.
enum Kind : uint8_t { kPlain = 0, kPierce = kPiercing, kBurst = kBursting };
enum class Entry {
    kHitByType, kHitStateByClass, kTakeDamageA, kClassTakeDamageA, kGuarded, kKillOther, kClassKillOther,
    kChosenKillOther, kGroupAParent, kChargedTouch, kTakeDamageB, kCollideAndDie, kClassCollideAndDie,
    kGroupBParent, kUpdateAndCollideB,
};

// Runs the entry on the object D points to, which the caller loads first. Two entries also take an
// argument in A, loaded here so that a repeated call does not depend on what the last one left
// there. kChargedTouch and kUpdateAndCollideB reach the same routine; the cells set by the test
// tell them apart.
void call(Entry e) {
    switch (e) {
        case Entry::kHitByType: return xr_obj_hit_by_type();
        case Entry::kHitStateByClass: return xr_obj_group_a_hit_state_by_class();
        case Entry::kTakeDamageA: return xr_obj_hit_test_take_damage();
        case Entry::kClassTakeDamageA: *reg_a.w = kTargetClass; return xr_obj_hit_test_class_take_damage();
        case Entry::kGuarded: return xr_obj_hit_test_guarded();
        case Entry::kKillOther: return xr_obj_hit_test_kill_other();
        case Entry::kClassKillOther: return xr_obj_hit_test_class_kill_other();
        case Entry::kChosenKillOther: *reg_a.w = 1; return xr_hit_test_kill_other();
        case Entry::kGroupAParent: return xr_obj_group_a_hit_parent();
        case Entry::kChargedTouch: return xr_obj_update_and_collide();
        case Entry::kTakeDamageB: return xr_obj_take_damage();
        case Entry::kCollideAndDie: return xr_obj_collide_and_die();
        case Entry::kClassCollideAndDie: return xr_obj_collide_class_and_die();
        case Entry::kGroupBParent: return xr_obj_group_b_hit_parent();
        case Entry::kUpdateAndCollideB: return xr_obj_update_and_collide();
    }
}

// The parent entries take the points off the object at kParent, so points, state and end code are
// read there and not from the part that was struck.
bool to_parent(Entry e) { return e == Entry::kGroupAParent || e == Entry::kGroupBParent; }

// Differs from every direction used in the rows, so 0x33 afterwards means the byte was left alone,
// while a fatal hit from direction 1 can be seen to leave 1.
constexpr uint8_t kOld = 0x33;  // the target's +0x11 before the hit
constexpr uint8_t kHit = kHitState, kRun = kRunning;

// The rows fill these fields by position, so a field added in the middle shifts every value after
// it.
struct Row {
    const char* what;
    Entry entry;
    Group group;
    Kind kind;
    // It decides the guarded rows at 4 points and damage 1: direction 0 leaves 3 and ends the
    // hitter with code 2, direction 1 leaves 4 but still ends it with 2, and direction 2 leaves 3
    // with code 0.
    uint8_t direction;  // the hitter's +0x12 (the target's is 0)
    // Doubling works on a byte: 0x81 becomes 0x102, of which 0x02 is kept, so 10 points drop to 8.
    // Points stop at 0: damage 7 against 6 leaves 0, not 0xFF.
    uint8_t damage;
    uint8_t difficulty;
    // The cheat doubles damage in the group A rows that take points, but not in the demo: 3
    // against 4 points kills with the cheat alone and leaves 1 with both. The group B parent row
    // doubles as well, 2 to 4, while B take damage stays at 3.
    bool cheat, demo;
    // Two calls with the same hitter show that a piercing one hurts a target once: 10 points less
    // 2 stay at 8, not 6.
    int calls;
    // What the hit leaves (of the parent for the parent entries).
    uint8_t points, state, end_code, facing, hitter_state, hitter_end;
    // A spark takes a group A slot like the hitter does, so the list's top falls from 18 to 16 for
    // the hitter and to 14 with one spark.
    int sparks = 0;  // hit sparks the piercing hits spawn
};

// Hit points before: 4, 6, 8, 10 at difficulties 0-3.
const Row kRows[] = {
    {"A by type, survives", Entry::kHitByType, kA, kPlain, 1, 3, 0, false, false, 1, 1, kHit, 0, kOld, kHit, 0},
    {"A by type, doubled kills", Entry::kHitByType, kA, kPlain, 1, 3, 0, true, false, 1, 0, kHit, 0, 1, kHit, 4},
    {"A by type, demo never doubles", Entry::kHitByType, kA, kPlain, 1, 3, 0, true, true, 1, 1, kHit, 0, kOld, kHit, 0},
    {"A by type, doubled keeps the low byte", Entry::kHitByType, kA, kPlain, 0, 0x81, 3, true, false, 1, 8, kHit, 0,
     kOld, kHit, 0},
    {"A by class, fatal", Entry::kHitStateByClass, kA, kPlain, 1, 5, 0, false, false, 1, 0, kHit, 0, 1, kHit, 4},
    {"A take damage, exactly its points", Entry::kTakeDamageA, kA, kPlain, 1, 6, 1, false, false, 1, 0, kRun, 0, kOld,
     kHit, 0},
    {"A take damage, one more", Entry::kTakeDamageA, kA, kPlain, 1, 7, 1, false, false, 1, 0, kHit, 0, 1, kHit, 4},
    {"A take damage, cheat doubles", Entry::kTakeDamageA, kA, kPlain, 0, 4, 2, true, false, 1, 0, kRun, 0, kOld, kHit, 0},
    {"A take damage, bursting", Entry::kTakeDamageA, kA, kBurst, 0, 2, 2, false, false, 1, 6, kRun, 0, kOld, kHit, 0},
    {"A take damage, piercing once", Entry::kTakeDamageA, kA, kPierce, 1, 2, 3, false, false, 2, 8, kRun, 0, kOld, kRun,
     0, 1},
    {"A class take damage", Entry::kClassTakeDamageA, kA, kPlain, 0, 1, 0, false, false, 1, 3, kRun, 0, kOld, kHit, 0},
    {"guarded, same direction", Entry::kGuarded, kA, kPlain, 0, 1, 0, false, false, 1, 3, kRun, 0, kOld, kHit, 2},
    {"guarded, other direction blocked", Entry::kGuarded, kA, kPlain, 1, 1, 0, true, false, 1, 4, kRun, 0, kOld, kHit, 2},
    {"guarded, direction 2", Entry::kGuarded, kA, kPlain, 2, 1, 0, false, false, 1, 3, kRun, 0, kOld, kHit, 0},
    {"guarded, piercing destroyed", Entry::kGuarded, kA, kPierce, 0, 1, 0, false, false, 1, 3, kRun, 0, kOld, kHit, 2,
     1},
    {"kill other", Entry::kKillOther, kA, kPierce, 1, 9, 1, true, false, 1, 6, kRun, 0, kOld, kHit, 2},
    {"class kill other", Entry::kClassKillOther, kA, kBurst, 0, 9, 2, false, false, 1, 8, kRun, 0, kOld, kHit, 2},
    {"chosen box kill other", Entry::kChosenKillOther, kA, kPlain, 1, 9, 3, false, false, 1, 10, kRun, 0, kOld, kHit, 2},
    {"A parent, doubled fatal", Entry::kGroupAParent, kA, kPlain, 1, 3, 0, true, false, 1, 0, kHit, 0, kOld, kHit, 0},
    {"A parent, survives", Entry::kGroupAParent, kA, kPlain, 1, 3, 1, false, false, 1, 3, kRun, 0, kOld, kHit, 0},
    {"charged touch", Entry::kChargedTouch, kA, kPlain, 1, 1, 0, false, false, 1, 4, kHit, 0xEE, kOld, kRun, 0},
    {"B take damage, never doubled", Entry::kTakeDamageB, kB, kPlain, 1, 3, 0, true, false, 1, 1, kRun, 0, kOld, kRun, 0},
    {"B take damage, fatal", Entry::kTakeDamageB, kB, kPlain, 1, 5, 0, false, false, 1, 0, kHit, 0, 1, kRun, 0},
    {"B take damage, piercing once", Entry::kTakeDamageB, kB, kPierce, 0, 2, 3, false, false, 2, 8, kRun, 0, kOld, kRun,
     0},
    {"B collide, hit state always", Entry::kCollideAndDie, kB, kPlain, 0, 1, 0, true, false, 1, 3, kHit, 0, kOld, kRun,
     0},
    {"B collide, held at 0", Entry::kCollideAndDie, kB, kBurst, 1, 9, 1, false, true, 1, 0, kHit, 0, kOld, kRun, 0},
    {"B class collide", Entry::kClassCollideAndDie, kB, kPierce, 1, 2, 2, false, false, 2, 4, kHit, 0, kOld, kRun, 0},
    {"B parent, doubled fatal", Entry::kGroupBParent, kB, kPlain, 1, 2, 0, true, false, 1, 0, kHit, 0, kOld, kRun, 0},
    {"B update and collide", Entry::kUpdateAndCollideB, kB, kPlain, 1, 1, 0, false, false, 1, 3, kHit, 0, kOld, kRun, 0},
    {"B entry with group B empty", Entry::kTakeDamageB, kA, kPlain, 1, 9, 0, false, false, 1, 4, kRun, 0, kOld, kRun, 0},
};

// Reads a free list as a set of slot addresses. The top cell holds the byte offset of the last
// 16-bit entry, so a top of 18 means ten entries.
std::vector<uint16_t> list_entries(uint32_t list, uint32_t top_cell) {
    std::vector<uint16_t> v;
    // The top must be read as signed: an empty list has 0xFE, which is -2 and ends the loop at
    // once, where an unsigned 254 would read far past the list.
    for (int i = static_cast<int8_t>(cells::b(top_cell)); i >= 0; i -= 2)
        v.push_back(cells::w(list + static_cast<uint32_t>(i)));
    // Slots come back in another order than they were taken, so sorting leaves just lost, foreign
    // or doubled entries to show as a difference.
    std::sort(v.begin(), v.end());
    return v;
}

class CombatTableTest : public CombatTest {};

TEST_F(CombatTableTest, EveryEntryAgainstEveryHitterKindLeavesItsOutcomeAndGivesEverySlotBack) {
    // Taken before the first object exists; each row has to return to these values.
    const std::vector<uint16_t> general = list_entries(kFreeSlots, kFreeSlotsTop);
    const std::vector<uint16_t> group_a = list_entries(kReservedSlots, kReservedSlotsTop);
    const std::vector<uint8_t> counts = ram_bytes(kTypeLiveCounts, 256);
    // The slots are not initialised again between rows, so a row that fails to give one back also
    // upsets the rows after it.
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.what);
        cheat4(r.cheat);
        cells::b(kDemoMode) = r.demo ? 2 : 0;
        cells::b(kDifficulty) = r.difficulty;
        // Form 4 with weapon code 0x0E selects the charged touch in the shared update routine, and
        // the in-flight flag below selects its group B side. The other rows clear all three so
        // that nothing carries over.
        cells::b(kPlayerForm) = r.entry == Entry::kChargedTouch ? 4 : 0;
        cells::b(kWeaponCode) = r.entry == Entry::kChargedTouch ? 0x0E : 0;
        cells::b(kGroupBAttackInFlight) = r.entry == Entry::kUpdateAndCollideB ? 1 : 0;
        cells::b(kFrameCounter) = 0;
        cells::b(kRunningSlot) = 0;
        // The parent first, then its part, the target (D).
        const uint32_t parent = target(0x0300, 0x0080);
        // Works on the object target() has just made, and reads the difficulty, which therefore
        // has to be set before this.
        xr_obj_init_hit_points();
        const uint32_t self = target(0x0100, 0x0080);
        xr_obj_init_hit_points();
        obj::at(self, obj::kDirection) = kOld;
        obj::at(self, obj::kFacing) = 0;
        obj::at(self, kCollisionClass) = kTargetClass;
        obj::set_at_w(self, kParent, parent);
        // Four pixels off the target on both axes: near enough to hit, yet different from the
        // target's position, so that a burst moved onto the target can be told from one left in
        // place. The parent, 0x200 pixels away, is out of reach.
        const uint16_t hx = 0x0104, hy = 0x0084;
        const uint32_t hitter = r.group == kA ? group_a_hitter(hx, hy, r.kind) : group_b_hitter(hx, hy, r.kind);
        obj::at(hitter, obj::kHitPoints) = r.damage;
        obj::at(hitter, obj::kFacing) = r.direction;
        obj::at(hitter, kHitId) = 0;  // a slot's id byte outlives its last object
        for (int i = 0; i < r.calls; ++i) {
            *reg_d = static_cast<uint16_t>(self);
            call(r.entry);
        }
        const uint32_t hurt = to_parent(r.entry) ? parent : self;
        EXPECT_EQ(obj::at(hurt, obj::kHitPoints), r.points);
        EXPECT_EQ(obj::at(hurt, obj::kState), r.state);
        EXPECT_EQ(obj::at(hurt, obj::kHitCode), r.end_code);
        EXPECT_EQ(obj::at(self, obj::kDirection), r.facing);
        EXPECT_EQ(obj::at(hitter, obj::kState), r.hitter_state);
        EXPECT_EQ(obj::at(hitter, obj::kHitCode), r.hitter_end);
        // An object struck directly goes out of play and loses its hook as it enters the hit
        // state.
        if (r.state == kHit && !to_parent(r.entry)) {
            EXPECT_NE(obj::at(hurt, obj::kDrawFlags) & kOutOfPlay, 0);
            EXPECT_EQ(obj::at(hurt, obj::kRunFlags) & kHookOn, 0);
        }
        // A parent that dies through its part has both flag bytes cleared completely instead, so
        // it does not carry the out-of-play bit.
        if (to_parent(r.entry) && r.state == kHit) {
            EXPECT_EQ(obj::at(parent, obj::kRunFlags), 0);
            EXPECT_EQ(obj::at(parent, obj::kDrawFlags), 0);
        }
        // End code 0 leaves out the burst destroyed by a kill-other entry, which ends with 2, and
        // the running state leaves out the group B burst.
        if (r.kind == kBurst && r.hitter_state == kHit && r.hitter_end == 0) {
            EXPECT_EQ(obj::at_w(hitter, obj::kX), 0x0100) << "burst at the target";
            EXPECT_EQ(obj::at_w(hitter, obj::kY), 0x0080);
        }
        // A piercing group A hit that lands spawns a spark in group A.
        EXPECT_EQ(cells::b(kReservedSlotsTop), 18 - (r.group == kA ? 2 : 0) - 2 * r.sparks);
        // The count rises on both calls although the points fall once: one spark and two calls
        // give 2. A kill-other hit by a piercing hitter counts nothing.
        EXPECT_EQ(cells::b(kPiercingHits), r.kind == kPierce && r.group == kA ? r.sparks * r.calls : 0);
        // Every object ends as its exit does: the group A ones back on their
        // list, the group B one counted free, the general ones released.
        for (int k = 1; k <= 10; ++k) {
            // Slots 1 to 10 are group A's, so this also returns the sparks. State 0 marks a slot
            // that holds no object and must not be handed back.
            if (obj::at(obj::slot(k), obj::kState) == 0) continue;
            *reg_a.w = static_cast<uint16_t>(obj::slot(k));
            xr_free_slot_to_group_a_list();
        }
        // Slots 11 to 18 are group B's eight. Their release takes the object in D, where the other
        // two take it in A.
        for (int k = 11; k <= 18; ++k) {
            if (obj::at(obj::slot(k), obj::kState) == 0) continue;
            *reg_d = static_cast<uint16_t>(obj::slot(k));
            xr_obj_free_counted();
        }
        for (uint32_t slot : {self, parent}) {
            *reg_a.w = static_cast<uint16_t>(slot);
            xr_delete_object_at();
        }
        // The contents and the top are checked separately; a top of 60 stands for 31 entries.
        EXPECT_EQ(list_entries(kFreeSlots, kFreeSlotsTop), general);
        EXPECT_EQ(cells::b(kFreeSlotsTop), 60);
        EXPECT_EQ(list_entries(kReservedSlots, kReservedSlotsTop), group_a);
        EXPECT_EQ(cells::b(kReservedSlotsTop), 18);
        EXPECT_EQ(cells::b(kGroupBFree), 8);
        EXPECT_EQ(ram_bytes(kTypeLiveCounts, 256), counts);
        // Releasing the objects does not reset this count, and the next row expects it to start
        // from 0.
        cells::b(kPiercingHits) = 0;
    }
}

}  // namespace
}  // namespace morevant::test
