// The pools' allocators: the lowest free slot (or run of free slots) of their
// pool, the bullet classes' limits and counts, the spawn tag; the frees and
// what they do to the counts and the spawn records.
#include <gtest/gtest.h>

#include <set>

#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::ObjectsTest;

using Mira2Pools = ObjectsTest;

// Every slot of the pool used but the listed ones.
void only_free(GameObject* pool, int slots, const std::set<int>& free) {
    // Writes only the state; the other fields of the slots stay. Each slot of the given range is
    // set, so nothing remains free from an earlier case.
    for (int i = 0; i < slots; ++i) pool[i].head.state = free.count(i) ? kObjFree : kObjActive;
}

std::set<int> every_slot(int slots) {
    std::set<int> s;
    for (int i = 0; i < slots; ++i) s.insert(i);
    return s;
}

// Gives -1 for a null result, so that finding nothing can be compared as a plain number. A result
// that is not null has to point into the given pool.
int index_in(const GameObject* pool, const GameObject* o) { return o ? static_cast<int>(o - pool) : -1; }

TEST_F(Mira2Pools, PoolAAllocatorsFindTheFirstFreeRunOfTheirLength) {
    struct Case {
        const char* name;
        GameObject* (*alloc)();
        std::set<int> free;
        int expected;  // -1 none
    };
    // A run must be unbroken and end inside the pool. Slots 3, 5 and 39 are three free slots but
    // no pair, and 39 has no neighbour after it. With 5 to 7 free, a search for four passes them
    // over and takes 36. A longer run gives its first slot: 12 to 16 holds four from 12 on.
    const Case cases[] = {
        {"alloc, all free", obj_alloc, every_slot(kPoolASlots), 0},
        {"alloc, 7 and 30 free", obj_alloc, {7, 30}, 7},
        {"alloc, full", obj_alloc, {}, -1},
        {"pair, 39 alone", obj_alloc_pair, {3, 5, 39}, -1},
        {"pair, 38 and 39", obj_alloc_pair, {3, 38, 39}, 38},
        {"pair, the first of two runs", obj_alloc_pair, {10, 11, 20, 21}, 10},
        {"three, 37 to 39", vehicle_place_free3, {1, 2, 37, 38, 39}, 37},
        {"three, 38 and 39", vehicle_place_free3, {1, 2, 38, 39}, -1},
        {"four, 36 to 39", vehicle_place_free4, {5, 6, 7, 36, 37, 38, 39}, 36},
        {"four, 37 to 39", vehicle_place_free4, {5, 6, 7, 37, 38, 39}, -1},
        {"four, a run of five", vehicle_place_free4, {12, 13, 14, 15, 16}, 12},
    };
    for (const Case& c : cases) {
        GameObject* pool = game_state.objects.pool_a;
        only_free(pool, kPoolASlots, c.free);
        // Any value but 0 would do: it shows that these allocators do not clear the tag, as those
        // of pools B and C do.
        game_state.objects.spawn_tag = 9;
        EXPECT_EQ(index_in(pool, c.alloc()), c.expected) << c.name;
        EXPECT_EQ(game_state.objects.spawn_tag, 9) << c.name << ": pool A leaves the tag";
    }
}

TEST_F(Mira2Pools, AFreeRunLiesInsideThePoolAndTheLimit) {
    // A small pool of its own, since the search takes the pool and its length as arguments and
    // does not depend on the game state.
    GameObject pool[10]{};
    struct Case {
        std::set<int> free;
        int k, limit, expected;
    };
    // A run of k slots from slot s fits when s + k is at most the smaller of the limit and the
    // pool's length. 4 + 2 = 6 is past 5, 3 + 2 = 5 just fits, 8 + 2 = 10 fits the pool and 8 + 3
    // = 11 does not. A k of 0 gives null and not slot 0.
    const Case cases[] = {
        {{4, 5}, 2, 5, -1},        // the run passes the limit
        {{3, 4}, 2, 5, 3},         // it ends at the limit's last slot
        {{8, 9}, 2, 99, 8},        // a limit past the pool is the pool
        {{8, 9}, 3, 99, -1},       // no room past the pool's end
        {{0, 1, 2}, 0, 10, -1},    // no run of nothing
        {{0, 1, 2}, 3, 10, 0},
    };
    for (const Case& c : cases) {
        only_free(pool, 10, c.free);
        EXPECT_EQ(index_in(pool, pool_free_run_find(pool, 10, c.k, c.limit)), c.expected)
            << "k " << c.k << " limit " << c.limit;
    }
}

TEST_F(Mira2Pools, BulletClassesTakePoolBSlotsUpToTheirLimits) {
    struct Case {
        const char* name;
        GameObject* (*alloc)();
        uint8_t count, limit;
        bool pool_full;
        int expected;         // slot of pool B, -1 none
        uint8_t count_after;
        uint8_t tag_after;    // from 7
    };
    // A count of 200 against a limit of 5 is refused too, so the test must be for at or above the
    // limit, not for equality. A limit of 255 can be reached without the count wrapping. When
    // nothing is given out, for either reason, both the count and the tag stay; only a success
    // counts up and clears the tag.
    const Case cases[] = {
        {"a below its limit", bullet_alloc_a, 2, 5, false, 4, 3, 0},
        {"a at its limit", bullet_alloc_a, 5, 5, false, -1, 5, 7},
        {"a past its limit", bullet_alloc_a, 200, 5, false, -1, 200, 7},
        {"a with the pool full", bullet_alloc_a, 0, 5, true, -1, 0, 7},
        {"a, limit 255", bullet_alloc_a, 254, 255, false, 4, 255, 0},
        {"b below its limit", bullet_alloc_b, 0, 1, false, 4, 1, 0},
        {"b at its limit", bullet_alloc_b, 1, 1, false, -1, 1, 7},
        {"b with the pool full", bullet_alloc_b, 0, 9, true, -1, 0, 7},
    };
    for (const Case& c : cases) {
        ObjectArea& a = game_state.objects;
        GameObject* pool = pool_b(a);
        if (c.pool_full)
            only_free(pool, kPoolBSlots, {});
        else
            only_free(pool, kPoolBSlots, {4, 11});
        // The allocator under test decides which class's words the case uses. The other class gets
        // a fixed count of 3, which must not move.
        const bool is_a = c.alloc == bullet_alloc_a;
        (is_a ? a.bullet_count_a : a.bullet_count_b) = c.count;
        (is_a ? a.bullet_limit_a : a.bullet_limit_b) = c.limit;
        (is_a ? a.bullet_count_b : a.bullet_count_a) = 3;
        // A success clears this, and obj_init copies the tag into the object, so a bullet set up
        // next carries tag 0 and marks no record.
        a.spawn_tag = 7;
        EXPECT_EQ(index_in(pool, c.alloc()), c.expected) << c.name;
        EXPECT_EQ(is_a ? a.bullet_count_a : a.bullet_count_b, c.count_after) << c.name;
        EXPECT_EQ(is_a ? a.bullet_count_b : a.bullet_count_a, 3) << c.name << ": the other class";
        EXPECT_EQ(a.spawn_tag, c.tag_after) << c.name;
    }
}

TEST_F(Mira2Pools, PoolsBAndCClearTheTagFoundOrNot) {
    ObjectArea& a = game_state.objects;
    struct Case {
        const char* name;
        GameObject* (*alloc)();
        GameObject* pool;
        int slots;
        bool clears_tag;
    };
    // pool_b_first_free only searches, so it leaves the tag alone. The other two clear it even
    // when they find nothing, unlike the bullet allocators, so a caller cannot count on the tag
    // after a failed call.
    const Case cases[] = {
        {"pool B", pool_b_alloc, pool_b(a), kPoolBSlots, true},
        {"pool B's search", pool_b_first_free, pool_b(a), kPoolBSlots, false},
        {"pool C", pool_c_alloc, pool_c(a), kPoolCSlots, true},
    };
    for (const Case& c : cases) {
        // Fills the whole run of 40 and not just the case's pool, because the case before left one
        // slot free.
        only_free(a.pool_b_run, kPoolBRunSlots, {});
        a.spawn_tag = 7;
        EXPECT_EQ(c.alloc(), nullptr) << c.name;
        EXPECT_EQ(a.spawn_tag, c.clears_tag ? 0 : 7) << c.name;
        // With only the last slot free, a search that stops one slot early gives null.
        only_free(c.pool, c.slots, {c.slots - 1});
        a.spawn_tag = 7;
        EXPECT_EQ(c.alloc(), &c.pool[c.slots - 1]) << c.name << ": its last slot";
        EXPECT_EQ(a.spawn_tag, c.clears_tag ? 0 : 7) << c.name;
    }
    // Pool C and the scene slots follow pool B in one run of 40.
    EXPECT_EQ(pool_c(a), &a.pool_b_run[20]);
    // Slots 0 to 19 are pool B, 20 to 36 pool C and 37 to 39 the scene slots. The pools share one
    // array, so a search that ran too far would hand out a neighbour's slot without any other
    // sign.
    EXPECT_EQ(scene_slots(a), &a.pool_b_run[37]);
    // A free scene slot is no slot of pool C.
    only_free(a.pool_b_run, kPoolBRunSlots, {37, 38, 39});
    EXPECT_EQ(pool_c_alloc(), nullptr);
    EXPECT_EQ(pool_b_alloc(), nullptr);
}

TEST_F(Mira2Pools, FreesLeaveTheirCountsNeverBelowZero) {
    struct Case {
        const char* name;
        uint8_t flags, class_b;
        uint8_t a, b, enemies;           // counts before
        uint8_t a_after, b_after, enemies_after;
    };
    // An object lowers one count at most. The bullet mark is looked at before the enemy mark, and
    // only kClassBBullet leads to the B count; any other class_b here goes to A. A count of 0
    // stays 0, as a byte would otherwise wrap to 255 and block later bullets at their limit.
    const Case cases[] = {
        {"class A bullet", kObjCountedBullet, 0, 4, 4, 4, 3, 4, 4},
        {"class B bullet", kObjCountedBullet, kClassBBullet, 4, 4, 4, 4, 3, 4},
        {"class_b 1 counts as A", kObjCountedBullet, 1, 4, 4, 4, 3, 4, 4},
        {"counted bullet and enemy: the bullet", kObjCountedBullet | kObjCountedEnemy, 0, 4, 4, 4, 3, 4, 4},
        {"counted enemy", kObjCountedEnemy, 0, 4, 4, 4, 4, 4, 3},
        {"uncounted bullet", kObjUncountedBullet, 0, 4, 4, 4, 4, 4, 4},
        {"class A already 0", kObjCountedBullet, 0, 0, 4, 4, 0, 4, 4},
        {"class B already 0", kObjCountedBullet, kClassBBullet, 4, 0, 4, 4, 0, 4},
        {"enemies already 0", kObjCountedEnemy, 0, 4, 4, 0, 4, 4, 0},
    };
    // For an active object both ways of freeing have to treat the counts alike; they differ only
    // in the spawn record and for destroyed objects, which the next test covers.
    for (bool offscreen : {false, true}) {
        for (const Case& c : cases) {
            ObjectArea& a = game_state.objects;
            // The slot is in pool A even for the bullet cases: the counts follow the object's
            // flags and class, not the pool it lies in.
            GameObject& o = a.pool_a[3];
            o.head.state = kObjActive;
            o.flags = c.flags;
            o.class_b = c.class_b;
            a.bullet_count_a = c.a, a.bullet_count_b = c.b, a.enemy_count = c.enemies;
            if (offscreen)
                obj_free_offscreen(o);
            else
                obj_free(o);
            const std::string what = std::string(c.name) + (offscreen ? " (off screen)" : "");
            EXPECT_EQ(o.head.state, kObjFree) << what;
            EXPECT_EQ(a.bullet_count_a, c.a_after) << what;
            EXPECT_EQ(a.bullet_count_b, c.b_after) << what;
            EXPECT_EQ(a.enemy_count, c.enemies_after) << what;
        }
    }
}

TEST_F(Mira2Pools, OnlyAnObjectLeavingTheScreenLetsItsRecordSpawnAgain) {
    ObjectArea& a = game_state.objects;
    GameObject& o = a.pool_a[0];
    struct Case {
        const char* name;
        bool offscreen;
        uint8_t state, tag;
        uint8_t state_after, entry_after;  // the tag's entry from 0x81
    };
    // Leaving the screen takes the bit 0x80 off the record again, 0x81 to 0x01, the bit that
    // obj_init put on. A plain free keeps it, so that record does not spawn again. A destroyed
    // object is not freed by obj_free_offscreen at all, and tag 0 has no record to clear.
    const Case cases[] = {
        {"script end", false, kObjActive, 12, kObjFree, 0x81},
        {"off screen", true, kObjActive, 12, kObjFree, 0x01},
        {"off screen, hit", true, kObjHit, 12, kObjFree, 0x01},
        {"off screen, destroyed", true, kObjDestroyed, 12, kObjDestroyed, 0x81},
        {"off screen, no tag", true, kObjActive, 0, kObjFree, 0x81},
    };
    for (const Case& c : cases) {
        // Marks every record as alive again, since a case before may have cleared entry 12.
        for (auto& entry : a.spawn_table) entry[1] = 0x81;
        o.head.state = c.state;
        o.spawn_tag = c.tag;
        // Counted as an enemy so that enemy_count tells whether the object really left: from 2 it
        // drops to 1 on a free and stays at 2 when the call does nothing.
        o.flags = kObjCountedEnemy;
        a.enemy_count = 2;
        if (c.offscreen)
            obj_free_offscreen(o);
        else
            obj_free(o);
        EXPECT_EQ(o.head.state, c.state_after) << c.name;
        EXPECT_EQ(a.spawn_table[12][1], c.entry_after) << c.name;
        // Entry 0 is checked in each case, since the case without a tag would clear it if 0 were
        // used as an index.
        EXPECT_EQ(a.spawn_table[0][1], 0x81) << c.name << ": entry 0 stays";
        // A destroyed object stays in its slot and in the count.
        EXPECT_EQ(a.enemy_count, c.state_after == kObjDestroyed ? 2 : 1) << c.name;
    }
}

}  // namespace
