// The list runners: the slots each visits and the registers its handlers see,
// objects made during a pass, the pools' order, and type words with no
// handler or past the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/lists/lists_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere {
namespace {

using ObjectRunners = ListsTest;

struct ListCase {
    ObjectList list;
    M68kRoutine run;
    uint16_t first;
    int slots;
    uint16_t last_type;  // the table's last type word
};
// The seven lists: first slot, slots and type words in use.
const ListCase kLists[] = {
    {ObjectList::a, objects_run, 0xBD00, 32, 136},  {ObjectList::b, objects_run_b, 0xCD00, 16, 40},
    {ObjectList::c, objects_run_c, 0xD500, 40, 92}, {ObjectList::d, objects_run_d, 0xE900, 20, 84},
    {ObjectList::e, objects_run_e, 0xA780, 32, 40}, {ObjectList::f, objects_f_run, 0xF300, 50, 244},
    {ObjectList::g, objects_run_g, 0x0C00, 10, 8},
};

struct Seen {
    uint32_t a0, a1;
    int32_t d0;
    uint16_t d7;
};
std::vector<Seen> g_seen;
void note_registers() {
    g_seen.push_back({M68kRegs.A0, M68kRegs.A1, M68kRegs.D0, m68k_low_w(M68kRegs.D7)});
    // Everything but A0 and D7 is the handler's to change.
    M68kRegs.A1 = 0, M68kRegs.D0 = -1, M68kRegs.D1 = -1, M68kRegs.A4 = 0;
}

TEST_F(ObjectRunners, EachRunnerVisitsItsLiveSlotsInOrderWithTheCountDown) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(object_list(c.list).letter);
        g_seen.clear();
        install(c.list, c.last_type, note_registers);
        // Every slot live but the second, whose type word would name nothing.
        for (int i = 0; i < c.slots; ++i) {
            obj_set_b(slot_of(c.first, i), obj::active, i == 1 ? 0 : 1);
            obj_set_w(slot_of(c.first, i), obj::type, i == 1 ? 0xFFFF : c.last_type);
        }
        c.run();
        ASSERT_EQ(g_seen.size(), static_cast<size_t>(c.slots - 1));
        EXPECT_EQ(g_seen.front().a0, a5_address(c.first));
        EXPECT_EQ(g_seen.front().d7, c.slots - 1);
        EXPECT_EQ(g_seen[1].a0, slot_of(c.first, 2));
        EXPECT_EQ(g_seen[1].d7, c.slots - 3);
        // The last slot: first + (slots - 1) x 128, D7 = 0.
        EXPECT_EQ(g_seen.back().a0, slot_of(c.first, c.slots - 1));
        EXPECT_EQ(g_seen.back().d7, 0);
        for (const Seen& s : g_seen) {
            EXPECT_EQ(s.d0, c.last_type);
            EXPECT_EQ(s.a1, m68k_routine_address(note_registers));
        }
        // Left one slot past the last, D7's word at -1.
        EXPECT_EQ(M68kRegs.A0, slot_of(c.first, c.slots));
        EXPECT_EQ(m68k_low_w(M68kRegs.D7), 0xFFFF);
    }
    // List F's last slot lies past the 16-bit window.
    EXPECT_EQ(slot_of(0xF300, 49) - m68k_a5_value(), 0xF300u + 49u * 128u);
    EXPECT_GT(slot_of(0xF300, 49) - m68k_a5_value(), 0xFFFFu);
}

TEST_F(ObjectRunners, WithNothingLiveARunChangesOnlyA0AndD7) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(object_list(c.list).letter);
        std::vector<uint8_t> before(M68kWorkRam, M68kWorkRam + kM68kImageBytes);
        M68kRegisterFile regs = M68kRegs;
        c.run();
        EXPECT_TRUE(std::equal(before.begin(), before.end(), M68kWorkRam));
        regs.A0 = M68kRegs.A0, regs.D7 = M68kRegs.D7;
        EXPECT_EQ(std::memcmp(&regs, &M68kRegs, sizeof regs), 0);
    }
}

// The pools after a reset: the highest slot first, then down; a slot freed
// and taken again at once comes back first.
TEST_F(ObjectRunners, APoolResetHandsOutTheHighestSlotThenTheNextAndAFreedSlotFirst) {
    struct PoolCase {
        void (*alloc)();
        void (*free)();
        uint16_t first;
        int slots;
    } pools[] = {{obj_alloc_a_low, obj_free_a, 0xBD00, 16}, {obj_alloc_f, obj_free_f, 0xF300, 50}};
    for (const PoolCase& p : pools) {
        pools_init();
        p.alloc();
        ASSERT_TRUE(m68k_cc());
        EXPECT_EQ(M68kRegs.A1, slot_of(p.first, p.slots - 1));
        p.alloc();
        EXPECT_EQ(M68kRegs.A1, slot_of(p.first, p.slots - 2));
        M68kRegs.A0 = M68kRegs.A1;
        p.free();
        p.alloc();
        EXPECT_EQ(M68kRegs.A1, slot_of(p.first, p.slots - 2));
        p.alloc();
        EXPECT_EQ(M68kRegs.A1, slot_of(p.first, p.slots - 3));
    }
    // List A's lower pool: slot 15 is A5+0xC480.
    pools_init();
    obj_alloc_a_low();
    EXPECT_EQ(M68kRegs.A1, a5_address(0xC480));
}

// A spawner in the second-highest slot takes two slots of its own pool: the
// first (the highest, after it) runs in the same pass, the second (below it)
// from the next pass on.
void (*g_alloc)();
std::vector<uint32_t> g_children;  // the child slots in the order they ran
constexpr uint16_t kSpawner = 4, kChild = 8;
void child_run() { g_children.push_back(M68kRegs.A0); }
void spawner_run() {
    if (obj_b(M68kRegs.A0, obj::routine) != 0) return;
    obj_set_b(M68kRegs.A0, obj::routine, 2);
    for (int n = 0; n < 2; ++n) {
        g_alloc();
        if (!m68k_cc()) continue;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kChild);
    }
}

TEST_F(ObjectRunners, AnObjectMadeInALaterSlotRunsThisPassOneInAnEarlierSlotTheNext) {
    struct SpawnCase {
        ObjectList list;
        M68kRoutine run;
        void (*alloc)();
        void (*free)();
        uint16_t first;
        int slots;
    } cases[] = {{ObjectList::a, objects_run, obj_alloc_a_low, obj_free_a, 0xBD00, 16},
                 {ObjectList::f, objects_f_run, obj_alloc_f, obj_free_f, 0xF300, 50}};
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(object_list(c.list).letter);
        pools_init();
        install(c.list, kSpawner, spawner_run);
        install(c.list, kChild, child_run);
        g_alloc = c.alloc;
        g_children.clear();
        c.alloc();
        const uint32_t top = M68kRegs.A1;
        c.alloc();
        const uint32_t spawner = M68kRegs.A1;
        M68kRegs.A0 = top;
        c.free();
        obj_set_b(spawner, obj::active, 1);
        obj_set_w(spawner, obj::type, kSpawner);
        c.run();
        const uint32_t later = slot_of(c.first, c.slots - 1), earlier = slot_of(c.first, c.slots - 3);
        EXPECT_EQ(g_children, std::vector<uint32_t>{later});
        g_children.clear();
        c.run();
        EXPECT_EQ(g_children, (std::vector<uint32_t>{earlier, later}));
    }
}

// A handler that frees its own slot: the walk goes on, the slot is not
// visited again in the pass.
int g_self_free_runs = 0;
void self_free_run() {
    ++g_self_free_runs;
    obj_free_f();
}

TEST_F(ObjectRunners, AnObjectFreedByItsOwnHandlerIsNotRunAgain) {
    install(ObjectList::f, kSpawner, self_free_run);
    install(ObjectList::f, kChild, note_registers);
    g_seen.clear();
    g_self_free_runs = 0;
    for (int i : {10, 11}) {
        obj_alloc_f();
        obj_set_b(slot_of(0xF300, i), obj::active, 1);
    }
    obj_set_w(slot_of(0xF300, 10), obj::type, kSpawner);
    obj_set_w(slot_of(0xF300, 11), obj::type, kChild);
    objects_f_run();
    objects_f_run();
    EXPECT_EQ(g_self_free_runs, 1);
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].a0, slot_of(0xF300, 11));
    EXPECT_EQ(g_seen[0].d7, 49 - 11);
}

// A type word past its list's table, or not a multiple of 4: the slot is freed into its own pool (its half for A,
// C and D) and noted; the runner goes on with the next slot.
TEST_F(ObjectRunners, TypeWordsWithNoHandlerFreeTheirSlotAndAreNoted) {
    struct Refused {
        ObjectList list;
        M68kRoutine run;
        void (*alloc)();
        int pool;
        uint16_t type;
    } cases[] = {
        {ObjectList::a, objects_run, obj_alloc_a_high, 6, 140},
        {ObjectList::a, objects_run, obj_alloc_a_low, 5, 6},
        {ObjectList::a, objects_run, obj_alloc_a_low, 5, 0xFFFC},
        {ObjectList::b, objects_run_b, obj_alloc_b, 7, 44},
        {ObjectList::c, objects_run_c, obj_alloc_c_high, 9, 96},
        {ObjectList::c, objects_run_c, obj_alloc_c_low, 8, 97},
        {ObjectList::d, objects_run_d, obj_alloc_d_high, 11, 88},
        {ObjectList::e, objects_run_e, obj_alloc_e, 4, 44},
        {ObjectList::f, objects_f_run, obj_alloc_f, 13, 248},
        {ObjectList::f, objects_f_run, obj_alloc_f, 13, 2},
        {ObjectList::g, objects_run_g, obj_alloc_g, 12, 12},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(testing::Message() << object_list(c.list).letter << " type " << c.type);
        pools_init();
        type_standin_log_keep(true);
        a5_ww(kFrameCounter, 77);
        const uint16_t full = pool_count(c.pool);
        c.alloc();
        const uint32_t slot = M68kRegs.A1;
        obj_set_b(slot, obj::active, 1);
        obj_set_w(slot, obj::type, c.type);
        obj_set_l(slot, obj::x, 0x12345678u);
        c.run();
        EXPECT_EQ(obj_b(slot, obj::active), 0);
        EXPECT_EQ(obj_l(slot, obj::x), 0u);
        EXPECT_EQ(pool_count(c.pool), full);
        c.alloc();
        EXPECT_EQ(M68kRegs.A1, slot);
        ASSERT_EQ(type_standin_log().size(), 1u);
        EXPECT_EQ(type_standin_log()[0].list, object_list(c.list).letter);
        EXPECT_EQ(type_standin_log()[0].type, c.type);
        EXPECT_EQ(type_standin_log()[0].slot, slot);
        EXPECT_EQ(type_standin_log()[0].frame, 77);
    }
}

TEST_F(ObjectRunners, TheTablesLastTypeWordsRunTheirOwnHandlers) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(object_list(c.list).letter);
        install(c.list, c.last_type, note_registers);
        EXPECT_EQ(type_handler(c.list, c.last_type), note_registers);
        EXPECT_EQ(type_handler(c.list, c.last_type + 4), object_list(c.list).unhandled);
        EXPECT_EQ(type_handler(c.list, c.last_type + 2), object_list(c.list).unhandled);
        EXPECT_EQ(object_list(c.list).entries, c.last_type / 4 + 1);
        EXPECT_EQ(object_list(c.list).first_slot, c.first);
        EXPECT_EQ(object_list(c.list).slots, c.slots);
    }
}

}  // namespace
}  // namespace tallowmere
