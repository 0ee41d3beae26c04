// Spawning, placement, the free-slot stacks and the tile pools: the reset's
// stacks and ordinals; 31 spawns taking slots 19-49 and the 32nd finding
// none, a deleted slot handed out next; free and live slots adding up to 31
// through spawns and releases; a child's place and facing from its parent;
// placing from a reference by mode; the pools' set-up inside their area and
// their takes, an empty kind deleting the object that asked.
#include "games/morevant/program/objects/spawning.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kStage = 0x028D;

class SpawningTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Spawn offsets: entry 4 (byte offset 4) is (+24, -8), entry 6 (-4, +16).
        rom_words(0, 0xEA5F + 4, {24, static_cast<uint16_t>(-4)});
        rom_words(0, 0xEB3F + 4, {static_cast<uint16_t>(-8), 16});
        // Pools: bases 0, 8, 0x58 for kinds 0-2; stage 2's description at 12:
        // one entry for kind 0, three for kind 1, then the end.
        rom_bytes(0, 0xA6A4, {0x00, 0x08, 0x58});
        rom_byte(0, 0xA6AE + 2, 12);
        rom_byte(0, 0xA6AE + 12, 1);
        rom_word(0, 0xA6AE + 13, 0x0110);
        rom_byte(0, 0xA6AE + 15, 3);
        rom_words(0, 0xA6AE + 16, {0x0120, 0x0124, 0x0128});
        rom_byte(0, 0xA6AE + 22, 0);
        cells::b(kStage) = 2;
        // The parent, slot 0.
        use_slot(0);
        obj::set_w(obj::kX, 0x0500);
        obj::set_w(obj::kY, 0x0100);
        obj::f(obj::kParameter) = 0x33;
    }
};

TEST_F(SpawningTest, TheResetFillsBothStacksAndTheOrdinals) {
    for (uint32_t a = 0x043C; a < 0x11B1; ++a) cells::b(a) = 0x77;
    for (uint32_t t = 0; t < 256; ++t) cells::b(kTypeLiveCounts + t) = 3;
    xr_init_object_slots();
    EXPECT_EQ(cells::b(kReservedSlotsTop), 18);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(cells::w(kReservedSlots + 18 - 2 * (k - 1)), obj::slot(k)) << k;
    EXPECT_EQ(cells::b(kFreeSlotsTop), 60);
    for (int k = 19; k <= 49; ++k) {
        EXPECT_EQ(cells::w(kFreeSlots + 60 - 2 * (k - 19)), obj::slot(k)) << k;
        EXPECT_EQ(obj::at(obj::slot(k), obj::kOrdinal), k - 18) << k;
    }
    EXPECT_EQ(obj::at(obj::slot(18), obj::kOrdinal), 0);
    EXPECT_EQ(obj::at(obj::slot(50), obj::kOrdinal), 0);
    EXPECT_EQ(cells::b(kGroupBFree), 8);
    EXPECT_EQ(ram_bytes(kTypeLiveCounts, 256), std::vector<uint8_t>(256, 0));
    EXPECT_EQ(cells::b(0x043C + 5), 0);
    EXPECT_EQ(cells::b(0x11B0), 0);
}

TEST_F(SpawningTest, ThirtyOneSpawnsTakeSlots19To49TheNextFindsNoneAndADeletedSlotIsNext) {
    xr_init_object_slots();
    use_slot(0);
    for (int k = 19; k <= 49; ++k) {
        regs(0x0021, 0, 0);
        xr_spawn_object();
        ASSERT_FALSE(flag(kFlagN)) << k;
        EXPECT_EQ(obj::at(obj::slot(k), obj::kState), 12) << k;
        EXPECT_EQ(obj::at(obj::slot(k), obj::kType), 0x21) << k;
    }
    EXPECT_EQ(cells::b(kFreeSlotsTop), 0xFE);
    const std::vector<uint8_t> before = ram_bytes(0x043C, 0x11B1 - 0x043C);
    regs(0x0022, 0x1234, 0);
    xr_spawn_object();
    EXPECT_TRUE(flag(kFlagN));
    EXPECT_EQ(ram_bytes(0x043C, 0x11B1 - 0x043C), before);
    EXPECT_EQ(cells::b(kFreeSlotsTop), 0xFE);
    regs(0x0022, 0, 0);
    xr_spawn_object_ex();
    EXPECT_TRUE(flag(kFlagN));
    EXPECT_EQ(ram_bytes(0x043C, 0x11B1 - 0x043C), before);

    // Slot 30 deleted: it is the next one handed out.
    use_slot(30);
    xr_obj_release();
    EXPECT_EQ(cells::b(kFreeSlotsTop), 0);
    use_slot(0);
    regs(0x0023, 0, 0);
    xr_spawn_object();
    EXPECT_FALSE(flag(kFlagN));
    EXPECT_EQ(obj::at(obj::slot(30), obj::kType), 0x23);
    EXPECT_EQ(obj::at(obj::slot(30), obj::kState), 12);
}

TEST_F(SpawningTest, FreeAndLiveSlotsAddUpTo31ThroughSpawnsAndReleases) {
    xr_init_object_slots();
    uint32_t seed = 7;
    std::vector<int> live;
    for (int op = 0; op < 400; ++op) {
        seed = seed * 1103515245u + 12345u;
        const bool spawn = live.empty() || ((seed >> 16) % 3 != 0 && live.size() < 31);
        if (spawn) {
            use_slot(0);
            regs(0x0010 + (seed >> 24) % 8, 0, 0);
            xr_spawn_object();
            ASSERT_FALSE(flag(kFlagN));
            live.push_back(object_slot_of_address(*reg_x.w));
        } else {
            const size_t i = (seed >> 8) % live.size();
            use_slot(live[i]);
            xr_obj_release();
            live.erase(live.begin() + static_cast<long>(i));
        }
        ASSERT_EQ(free_entries() + live_in_19_to_49(), 31) << "operation " << op;
        std::set<uint16_t> entries;
        for (int e = 0; e < free_entries(); ++e) entries.insert(cells::w(kFreeSlots + 2 * e));
        ASSERT_EQ(entries.size(), static_cast<size_t>(free_entries())) << "a slot twice on the stack";
        for (uint16_t a : entries) ASSERT_EQ(obj::at(a, obj::kState), 0) << "a live slot on the stack";
    }
}

TEST_F(SpawningTest, AChildTakesItsPlaceAndFacingFromItsParent) {
    xr_init_object_slots();
    use_slot(0);
    obj::set_w(obj::kX, 0x0500);
    obj::set_w(obj::kY, 0x0100);
    obj::f(obj::kParameter) = 0x33;
    obj::f(obj::kSpawnPoint) = 4;
    obj::set_w(obj::kFacing, 1);
    obj::at(obj::slot(19), obj::kProbeTable) = 0x9C;
    regs(0x0044, 0, 0);
    xr_spawn_object();
    const uint32_t child = obj::slot(19);
    EXPECT_EQ(obj::at(child, obj::kProbeTable), 0x9C);  // the facing's byte alone is copied
    EXPECT_EQ(obj::at_w(child, obj::kX), 0x0500 - 24);
    EXPECT_EQ(obj::at_w(child, obj::kY), 0x0100 - 8);
    EXPECT_EQ(obj::at(child, obj::kDirection), 1);
    EXPECT_EQ(obj::at(child, obj::kFacing), 1);
    EXPECT_EQ(obj::at(child, obj::kParameter), 0x33);
    EXPECT_EQ(*reg_a.w, 0x0100 - 8);  // the new y

    // Facing right, with the arguments' direction and parameter; +0x12 kept.
    obj::set_w(obj::kFacing, 0x0100);  // only bit 0 counts
    obj::at(obj::slot(20), obj::kFacing) = 0x5A;
    regs(0x0045, 0x0080, 0x0007);
    xr_spawn_object_ex();
    const uint32_t second = obj::slot(20);
    EXPECT_EQ(obj::at_w(second, obj::kX), 0x0500 + 24);
    EXPECT_EQ(obj::at(second, obj::kDirection), 0x80);
    EXPECT_EQ(obj::at(second, obj::kParameter), 7);
    EXPECT_EQ(obj::at(second, obj::kFacing), 0x5A);
    EXPECT_EQ(obj::at(second, obj::kType), 0x45);
    EXPECT_EQ(cells::scratch_b(0x20), 0x45);
    EXPECT_EQ(cells::scratch_b(0x21), 0x80);
    EXPECT_EQ(cells::scratch_b(0x22), 7);
}

TEST_F(SpawningTest, PlacingFromAReferenceFollowsTheMode) {
    const uint32_t reference = obj::slot(12);
    obj::set_at_w(reference, obj::kX, 0x0300);
    obj::set_at_w(reference, obj::kY, 0x0040);
    struct Row {
        uint8_t mode;
        uint8_t facing;
        uint16_t x, y;
    };
    // Y = 6 (entry (-4, +16)); the object's own +0x1D = 4 (entry (+24, -8)).
    const Row rows[] = {
        {0, 0, 0x0300 + 24, 0x0040 - 8},  {0, 1, 0x0300 - 24, 0x0040 - 8}, {1, 0, 0x0300 + 4, 0x0040 + 16},
        {2, 1, 0x0999, 0x0040 + 16},      {3, 1, 0x0300 - 24, 0x0040 - 8}, {0x81, 0, 0x0300 + 24, 0x0040 - 8},
    };
    for (const Row& row : rows) {
        use_slot(25);
        obj::f(obj::kSpawnPoint) = 4;
        obj::f(obj::kFacing) = row.facing;
        obj::set_w(obj::kX, 0x0999);
        regs(row.mode, static_cast<uint16_t>(reference), 6);
        xr_obj_place_at_offset_from();
        EXPECT_EQ(obj::w(obj::kX), row.x) << "mode " << int(row.mode) << " facing " << int(row.facing);
        EXPECT_EQ(obj::w(obj::kY), row.y) << "mode " << int(row.mode);
    }
}

TEST_F(SpawningTest, PoolsAreSetUpFromTheStagesDescriptionAndTaken) {
    xr_init_object_slots();
    EXPECT_EQ(cells::b(kPoolTops + 0), 0);  // n = 1
    EXPECT_EQ(cells::b(kPoolTops + 1), 4);  // n = 3
    EXPECT_EQ(cells::w(kPoolLists + 0), 0x0110);
    EXPECT_EQ(cells::w(kPoolLists + 8), 0x0120);
    EXPECT_EQ(cells::w(kPoolLists + 12), 0x0128);

    // A slot taken from the free-slot stack, as a spawn takes it.
    uint16_t taken = 0;
    xr_alloc_object_slot(taken);
    *reg_d = taken;
    obj::f(obj::kState) = 8;
    *reg_a.w = 0x0101;  // kind 1 (the low byte)
    xr_obj_take_pool_entry();
    EXPECT_EQ(obj::w(obj::kTileSlot), 0x0128);
    EXPECT_EQ(obj::f(obj::kPoolKind), 2);
    EXPECT_EQ(cells::b(kPoolTops + 1), 2);
    *reg_a.w = 0;
    xr_obj_take_pool_entry();
    EXPECT_EQ(obj::w(obj::kTileSlot), 0x0110);
    EXPECT_EQ(cells::b(kPoolTops + 0), 0xFE);  // one take empties it

    // The release gives the entry back on top.
    xr_obj_release();
    EXPECT_EQ(cells::b(kPoolTops + 0), 0);
    EXPECT_EQ(cells::w(kPoolLists + 0), 0x0110);
}

TEST_F(SpawningTest, ThePoolSetUpKeepsToTenKindsAndTheirArea) {
    for (uint32_t a = 0x1448; a < 0x14C0; ++a) cells::b(a) = 0x99;
    // Kind 2's base 0x58 leaves room for 4 of its 8 entries; then 9 more
    // groups of one entry (kinds 3-11), of which kinds 3-9 are taken.
    rom_bytes(0, 0xA6A4 + 3, {0, 2, 4, 6, 8, 10, 12, 14, 16});
    rom_byte(0, 0xA6AE + 22, 8);
    for (int i = 0; i < 8; ++i) rom_word(0, 0xA6AE + 23 + 2 * i, 0x0200 + i);
    for (int g = 0; g < 9; ++g) {
        rom_byte(0, 0xA6AE + 39 + 3 * g, 1);
        rom_word(0, 0xA6AE + 40 + 3 * g, 0x0300 + g);
    }
    rom_byte(0, 0xA6AE + 39 + 27, 0);
    xr_init_pool_lists();
    EXPECT_EQ(cells::b(kPoolTops + 2), 6);  // its last entry at 0x5E
    EXPECT_EQ(cells::w(kPoolLists + 0x5E), 0x0203);
    for (int k = 3; k < 10; ++k) EXPECT_EQ(cells::b(kPoolTops + k), 0) << k;
    EXPECT_EQ(ram_bytes(0x14B2, 0x0E), std::vector<uint8_t>(0x0E, 0x99));  // past the ten kinds' bytes
}

// An empty pool kind deletes the object that asked; the pass goes on with the
// next slot in the same frame.
std::vector<std::string> g_seen;
void asker_start() {
    g_seen.push_back("ask");
    *reg_a.w = 0;
    xr_obj_take_pool_entry();
    g_seen.push_back("not reached");
    for (;;) object_task_wait(0, 0);
}
void next_start() {
    g_seen.push_back("next " + std::to_string(cells::b(0x02C3)));
    for (;;) object_task_wait(0, 0);
}
void pool_arm() {
    system_task_start(0, 0, 0);
    cells::b(kStage) = 2;
    xr_init_object_slots();
    cells::b(kPoolTops + 0) = 0xFE;  // kind 0 empty
    uint16_t slot = 0;
    for (uint8_t type : {uint8_t{1}, uint8_t{2}}) {
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kState) = 12;
        obj::at(slot, obj::kType) = type;
        ++cells::b(kTypeLiveCounts + type);
    }
}
void pass_body() {
    for (;;) {
        object_tasks_run(0);
        g_seen.push_back("top " + std::to_string(cells::b(kFreeSlotsTop)) + " state " +
                         std::to_string(obj::at(obj::slot(19), obj::kState)) + " count " +
                         std::to_string(cells::b(kTypeLiveCounts + 1)));
        system_task_wait(1, 1);
    }
}

class PoolTaskTest : public TaskRunTest {};

TEST_F(PoolTaskTest, AnEmptyPoolKindDeletesTheObjectThatAsked) {
    g_seen.clear();
    test_program().arm = pool_arm;
    test_program().bodies[0] = pass_body;
    test_program().types[1].start = asker_start;
    test_program().types[2].start = next_start;
    run(2);
    // Slot 19 asked and was deleted (back on the stack, count lowered), slot 20
    // ran in the same pass.
    ASSERT_GE(g_seen.size(), 3u);
    EXPECT_EQ(g_seen[0], "ask");
    EXPECT_EQ(g_seen[1].rfind("next ", 0), 0u);
    EXPECT_EQ(g_seen[2], "top 58 state 0 count 0");
    for (const std::string& s : g_seen) EXPECT_NE(s, "not reached");
}

}  // namespace
}  // namespace morevant::test
