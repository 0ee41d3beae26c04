// The effect pool's runner: slot order, the rules edition, children spawned
// in the same pass, records that free themselves, a full pool, and the type
// table's entries.
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/effects/effects_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {
namespace {

using EffectsRunTest = EffectsGuard;

constexpr uint8_t kForwarded = 58;  // the watch table's routine of this type hands the object to `watch`
constexpr uint8_t kIdle = 19;      // a type without behaviour

// Taken on entry to `watch`, before it raises the state, so `state` is the value the record
// started its turn with: 10 for a child spawned with state 10, though its record reads 11
// afterwards.
struct Seen {
    int slot;
    uint8_t edition;
    uint8_t state;
};
// The routines in the table take no argument, so what they see is handed to the tests through
// globals. Entries stand in the order in which the runner made its calls.
std::vector<Seen> g_seen;
// Optional hook for what a record does in its turn. It is a plain function pointer, so only
// lambdas without captures fit.
void (*g_then)(EffectObject*) = nullptr;

int slot_of(const EffectObject* o) { return int(o - effect_pool); }

// The order matters: the entry is stored first, then the state goes up, then the hook runs. The
// hook may free the record and fill it again, so nothing here reads `o` after it. A hook that
// looks for state 1 acts on the first turn of a record that began at 0.
void watch(EffectObject* o) {
    EXPECT_EQ(current_effect(), o) << "the runner sets current_effect to the record it runs";
    g_seen.push_back({slot_of(o), o->edition, o->state});
    ++o->state;
    if (g_then) g_then(o);
}

void watch_current() { watch(current_effect()); }

// The runner over a table of the program's routines with `watch` at type
// `kForwarded`.
void run_watched() {
    // Built once, on the first call, from a copy of the real table. The shared table stays as it
    // is, and the other types keep their real routines.
    static const EffectTypes table = [] {
        EffectTypes t = EffectTypeTable;
        t.routines[kForwarded] = watch_current;
        return t;
    }();
    effects_run_table(table);
}

class EffectsRunWatch : public EffectsGuard {
protected:
    void SetUp() override {
        EffectsGuard::SetUp();
        g_seen.clear();
        g_then = nullptr;
    }
    void TearDown() override {
        g_seen.clear();
        // A hook left behind would spawn or free records in whichever test uses `watch` next.
        g_then = nullptr;
        EffectsGuard::TearDown();
    }
    static std::vector<int> slots() {
        std::vector<int> s;
        for (const Seen& v : g_seen) s.push_back(v.slot);
        return s;
    }
};

TEST_F(EffectsRunWatch, LiveSlotsRunInAscendingOrderWithTheEffectsRulesEdition) {
    // The two editions set by hand differ, so whichever value the rules hold, one of them has to
    // be overwritten. The slots are filled out of order to show that the order of spawning has no
    // effect.
    spawn_at(70, kForwarded).edition = 0;
    spawn_at(3, kForwarded).edition = 1;
    spawn_at(85, kForwarded);
    spawn_at(0, kForwarded);
    effect_pool[40].type = kForwarded;  // not in use: skipped
    effects_rules() = 1;
    run_watched();
    EXPECT_EQ(slots(), (std::vector<int>{0, 3, 70, 85}));
    for (const Seen& s : g_seen) EXPECT_EQ(s.edition, 1) << "slot " << s.slot;
    effects_rules() = 0;
    run_watched();
    // The list was not cleared between the passes: four records run twice make eight entries, and
    // the last is slot 85 of the second pass.
    EXPECT_EQ(g_seen.size(), 8u);
    EXPECT_EQ(g_seen.back().edition, 0) << "the copy is refreshed before every call";
    EXPECT_EQ(effect_pool[40].state, 0);
}

TEST_F(EffectsRunWatch, AChildInAHigherSlotRunsInItsParentsPassOneInALowerSlotNextFrame) {
    // Only slots 50 and 20 are free besides the parent's neighbours: the
    // allocator hands out the highest free slot.
    for (int i = 0; i < kEffectCount; ++i)
        if (i != 50 && i != 20) spawn_at(i, kIdle);
    // Slot 30 is already live from the loop, so only its type changes and the free count still
    // matches the pool.
    effect_pool[30].type = kForwarded;
    g_then = [](EffectObject* o) {
        // `watch` has already raised the state, so 1 means the parent's first turn. The children
        // come from 10 and the parent has 2 on the next frame, so the spawning happens once.
        if (slot_of(o) != 30 || o->state != 1) return;
        for (int k = 0; k < 2; ++k) {
            // The first call gets slot 50 and the second slot 20. The runner stands at 30, so 50
            // is still ahead of it and 20 is already behind.
            EffectObject* child = obj_alloc();
            ASSERT_NE(child, nullptr);
            child->in_use = 1;
            child->type = kForwarded;
            child->state = 10;  // the child's turns are told apart by this
        }
    };
    run_watched();
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].slot, 30);
    EXPECT_EQ(g_seen[1].slot, 50) << "the child above its parent ran in the same pass";
    EXPECT_EQ(g_seen[1].state, 10) << "its start step came in the frame of its birth";
    // Had it run, `watch` would have left 11 here.
    EXPECT_EQ(effect_pool[20].state, 10) << "the child below its parent waits for the next frame";
    g_seen.clear();
    run_watched();
    EXPECT_EQ(slots(), (std::vector<int>{20, 30, 50}));
}

TEST_F(EffectsRunWatch, ARecordThatFreesItselfAsTheCurrentOneEndsItsTurnAndItsSlotCanBeTakenAgain) {
    for (int i = 0; i < kEffectCount; ++i) spawn_at(i, i == 10 || i == 12 ? kForwarded : kIdle);
    g_then = [](EffectObject* o) {
        if (slot_of(o) != 10 || o->state != 1) return;
        // With the pool full, this makes slot 10 the only one the allocator can give back. From
        // here on `o` and `again` are the same record.
        obj_free_current();
        EffectObject* again = obj_alloc();  // the only free slot
        ASSERT_EQ(again, &effect_pool[10]);
        again->in_use = 1;
        again->type = kForwarded;
        // Also keeps the hook from firing again: the next turn takes the state from 10 to 11, not
        // to 1.
        again->state = 10;
    };
    run_watched();
    EXPECT_EQ(slots(), (std::vector<int>{10, 12})) << "the runner goes on with the next slot";
    // A second call for slot 10 in the same pass would show as 11 here and as an extra 10 in the
    // slot list.
    EXPECT_EQ(effect_pool[10].state, 10) << "the new record waits for the next pass";
    g_seen.clear();
    run_watched();
    EXPECT_EQ(slots(), (std::vector<int>{10, 12}));
    EXPECT_EQ(g_seen[0].state, 10);
}

TEST_F(EffectsRunTest, WithAllRecordsInUseEverySpawnFailsAndNothingChanges) {
    for (int i = 0; i < kEffectCount; ++i) spawn_at(i, kIdle);
    // `spawn_at` lowers the count itself without going through the allocator, so zero means that
    // every slot was counted once.
    EXPECT_EQ(effect_free, 0);
    EXPECT_EQ(obj_alloc(), nullptr);
    EXPECT_EQ(spawn(32), nullptr);
    EXPECT_EQ(effect_free, 0);
}

TEST_F(EffectsRunTest, TypesWithoutBehaviourAndTypeBytesPastTheTableRunNothing) {
    const uint8_t kTitleTypes[] = {18, 41, 47, 48, 85, 86, 112, 113};
    EffectObject& t = spawn_at(5, kTitleTypes[0]);
    // This record lives through all eight passes below, so a type byte beyond the table is met in
    // each of them and must not be used as an index.
    EffectObject& past = spawn_at(6, 200);
    for (uint8_t type : kTitleTypes) {
        t.type = type;
        effects_run();
        EXPECT_EQ(t.state, 0) << "type " << int(type);
        EXPECT_EQ(t.in_use, 1);
    }
    EXPECT_EQ(past.in_use, 1);
    EXPECT_EQ(past.state, 0);
}

TEST_F(EffectsRunTest, TheTableHoldsTheBattleEffectsAndTheEmptyRoutineElsewhere) {
    struct Row {
        int type;
        EffectRoutine routine;
    };
    const Row kRows[] = {{32, effect_type32}, {33, effect_type33}, {35, effect_type35}, {53, effect_type53},
                         {54, effect_type54}, {56, effect_type56}, {58, effect_type58}, {40, knocked_item_routine},
                         {180, item_follow_routine},
                         // The flow screens' objects.
                         {30, effect_type30}, {46, effect_type46}, {59, effect_type59}, {72, effect_type72},
                         {63, result_token_run}, {64, bonus_tally_run}};
    for (const Row& r : kRows) EXPECT_EQ(EffectTypeTable.routines[r.type], r.routine) << "type " << r.type;
    // The types the table leaves empty.
    std::vector<int> none = {18, 19, 20, 36, 37, 38, 39, 41, 42, 43, 45, 47, 48, 52, 55, 62, 66, 67, 70, 71, 73, 75,
                             76, 78, 165, 177, 181};
    for (int t = 85; t <= 97; ++t) none.push_back(t);
    for (int t = 99; t <= 145; ++t) none.push_back(t);
    for (int t = 147; t <= 157; ++t) none.push_back(t);
    for (int t = 168; t <= 175; ++t) none.push_back(t);
    for (int t = 183; t <= 185; ++t) none.push_back(t);
    for (int t = 190; t <= 191; ++t) none.push_back(t);
    // Checks the list itself, so that a slip in a range is noticed: 27 single types and ranges of
    // 13, 47, 11, 8, 3 and 2 make 111.
    EXPECT_EQ(none.size(), 111u) << "the table's empty entries";
    // An empty entry holds a routine that does nothing, not a null pointer.
    for (int t : none) EXPECT_EQ(EffectTypeTable.routines[t], effect_none) << "type " << t;
}

}  // namespace
}  // namespace galvo
