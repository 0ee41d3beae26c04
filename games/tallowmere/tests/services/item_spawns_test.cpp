// Group spawns and random drops: the group's list for the number of active
// players handed to the list-F spawner in order at the caller's position;
// a drop table's byte at the random word's low five bits giving nothing, an
// item or a treasure, the word stepping by 30009.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"

namespace tallowmere {
namespace {

class ItemSpawns : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        routine_log_keep(true);
    }
    void TearDown() override {
        routine_log_keep(false);
        MachineTest::TearDown();
    }
    static void players_active(int n) {
        for (int p = 0; p < 3; ++p) a5_wb(static_cast<uint16_t>(0x9400 + 0x100 * p), p < n ? 1 : 0);
    }
    // The objects of a list in the order a fresh pool hands them out (from
    // its last slot down).
    static std::vector<uint32_t> spawned(uint16_t first, int slots) {
        std::vector<uint32_t> out;
        for (int i = slots - 1; i >= 0; --i) {
            const uint32_t o = image_address(kA5Bias + first + 128u * static_cast<uint32_t>(i));  // list F runs past A5+0xFFFF
            if (obj_b(o, obj::active) != 0) out.push_back(o);
        }
        return out;
    }
};

TEST_F(ItemSpawns, GroupsByTheNumberOfPlayers) {
    struct Case {
        uint16_t group;
        int players;
        std::vector<uint8_t> parameters;
    } cases[] = {
        {0, 1, {12, 12, 12, 12, 13}},
        {0, 2, {12, 12, 12, 12, 12, 13}},
        {0, 3, {12, 12, 12, 12, 13, 13, 13}},
        {2, 1, {1, 2}},
        {2, 2, {1, 2, 3}},
        {2, 3, {1, 1, 2, 3}},
        {2, 0, {}},
        {6, 1, {}},  // no such group
    };
    for (const Case& c : cases) {
        std::memset(a5_ptr(kListFSlots), 0, 50 * 128);
        obj_pool_init_f();
        players_active(c.players);
        M68kRegs.D0 = 0x00AA0123, M68kRegs.D1 = 0x00BB0045, M68kRegs.D2 = 0x00CC0067;
        M68kRegs.D3 = c.group;
        spawn_f212_group();
        const std::vector<uint32_t> objects = spawned(kListFSlots, 50);
        ASSERT_EQ(objects.size(), c.parameters.size()) << c.group << " " << c.players;
        for (size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(obj_w(objects[i], obj::type), 212);
            EXPECT_EQ(obj_b(objects[i], 54), c.parameters[i]) << c.group << " " << c.players << " #" << i;
            EXPECT_EQ(obj_w(objects[i], obj::x_pixel), 0x0123);
            EXPECT_EQ(obj_w(objects[i], obj::y_pixel), 0x0045);
            EXPECT_EQ(obj_w(objects[i], obj::z_pixel), 0x0067);
        }
        EXPECT_EQ(M68kRegs.D0, 0x00AA0123);
        EXPECT_EQ(M68kRegs.D1, 0x00BB0045);
        EXPECT_EQ(M68kRegs.D2, 0x00CC0067);
    }
}

TEST_F(ItemSpawns, DropsByTheRandomWord) {
    struct Case {
        uint16_t table, word;
        int kind;        // -1 nothing
        bool treasure;
    } cases[] = {
        {0, 0x0000, 2, false},  {0, 0x0007, 2, false},  {0, 0x0008, -1, false}, {0, 0xFFE7, 2, false},
        {0, 0x001F, -1, false}, {2, 0x0000, 1, false},  {2, 0x0009, 2, false},  {2, 0x0017, 3, false},
        {2, 0x003F, 13, false},
        // Our last table holds the edges: 31 an item, 32 and 39 treasures 0
        // and 7, 254 treasure 6, 255 nothing.
        {22, 0, 31, false},     {22, 1, 0, true},       {22, 2, 7, true},       {22, 3, 6, true},
        {22, 4, -1, false},     {23, 0, -1, false},
    };
    const uint32_t o = a5_address(0xBD00);
    for (const Case& c : cases) {
        std::memset(a5_ptr(kListGSlots), 0, 10 * 128);
        obj_pool_init_g();
        obj_set_w(o, obj::x_pixel, 300);
        obj_set_w(o, obj::y_pixel, 20);
        obj_set_w(o, obj::z_pixel, 70);
        a5_ww(kRandom18, c.word);
        M68kRegs.A0 = o;
        M68kRegs.D3 = c.table;
        obj_drop_random();
        const std::string what = std::to_string(c.table) + " " + std::to_string(c.word);
        const std::vector<uint32_t> objects = spawned(kListGSlots, 10);
        ASSERT_EQ(objects.size(), c.kind < 0 ? 0u : 1u) << what;
        EXPECT_EQ(a5_rw(kRandom18), c.table < 23 ? static_cast<uint16_t>(c.word + 30009) : c.word) << what;
        if (c.kind < 0) continue;
        EXPECT_EQ(obj_w(objects[0], obj::type), c.treasure ? 0 : 4) << what;
        EXPECT_EQ(obj_b(objects[0], 54), c.kind) << what;
        EXPECT_EQ(obj_w(objects[0], obj::x_pixel), 300) << what;
        EXPECT_EQ(obj_w(objects[0], obj::y_pixel), 20) << what;
        EXPECT_EQ(obj_w(objects[0], obj::z_pixel), 70) << what;
        if (c.treasure) {
            EXPECT_EQ(M68kRegs.D4, 0) << what;
        }
    }
}

}  // namespace
}  // namespace tallowmere
