// Objects of every list living and dying over many frames, and the lists'
// order in a play frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/tests/lists/lists_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere {
namespace {

using ListLife = ListsTest;

struct Pool {
    int k;
    uint16_t first;
    int slots;
};
struct ListOps {
    ObjectList list;
    M68kRoutine run;
    void (*alloc[2])();
    void (*free)();
    Pool pools[2];
};
// In the framework's order: E, D, G, A, B, C, F.
const ListOps kOps[] = {
    {ObjectList::e, objects_run_e, {obj_alloc_e, obj_alloc_e}, obj_free_e, {{4, 0xA780, 32}, {-1, 0, 0}}},
    {ObjectList::d,
     objects_run_d,
     {obj_alloc_d_low, obj_alloc_d_high},
     obj_free_d,
     {{10, 0xE900, 10}, {11, 0xEE00, 10}}},
    {ObjectList::g, objects_run_g, {obj_alloc_g, obj_alloc_g}, obj_free_g, {{12, 0x0C00, 10}, {-1, 0, 0}}},
    {ObjectList::a, objects_run, {obj_alloc_a_low, obj_alloc_a_high}, obj_free_a, {{5, 0xBD00, 16}, {6, 0xC500, 16}}},
    {ObjectList::b, objects_run_b, {obj_alloc_b, obj_alloc_b}, obj_free_b, {{7, 0xCD00, 16}, {-1, 0, 0}}},
    {ObjectList::c, objects_run_c, {obj_alloc_c_low, obj_alloc_c_high}, obj_free_c, {{8, 0xD500, 20}, {9, 0xDF00, 20}}},
    {ObjectList::f, objects_f_run, {obj_alloc_f, obj_alloc_f}, obj_free_f, {{13, 0xF300, 50}, {-1, 0, 0}}},
};
constexpr int kListsInOrder = 7;
constexpr uint16_t kLiving = 4;
constexpr uint32_t kLife = 80, kGeneration = 81, kOps_ = 82, kTurn = 83;

int g_frame = 0;
int g_refusals = 0;
int g_made = 0;

// Makes an object of list `ops` (generation g); a full pool makes nothing.
void make(int ops, int generation) {
    const int32_t a1 = static_cast<int32_t>(M68kRegs.A1);
    const int turn = g_made++ & 1;
    kOps[ops].alloc[turn]();
    if (m68k_cs()) {
        ++g_refusals;
    } else {
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, kLiving);
        obj_set_b(o, kGeneration, generation);
        obj_set_b(o, kOps_, ops);
    }
    M68kRegs.A1 = static_cast<uint32_t>(a1);
}

// A life of 5 to 44 frames; every ninth frame of it, while spawning goes on,
// a child in the next list; at its end the object frees itself.
void living_run() {
    const uint32_t o = M68kRegs.A0;
    if (obj_b(o, obj::routine) == 0) {
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, kLife, 5 + (o / 128 + static_cast<uint32_t>(g_frame)) % 40);
    }
    const uint8_t life = static_cast<uint8_t>(obj_b(o, kLife) - 1);
    obj_set_b(o, kLife, life);
    const int ops = obj_b(o, kOps_);
    if (life % 9 == 0 && g_frame < 400 && obj_b(o, kGeneration) < 3)
        make((ops + 1) % kListsInOrder, obj_b(o, kGeneration) + 1);
    if (life == 0) kOps[ops].free();
    M68kRegs.D0 = -1, M68kRegs.A1 = 0, M68kRegs.A4 = 0;
}

TEST_F(ListLife, MixedObjectsOfEveryListRunAndEveryPoolIsFullAgainAtTheEnd) {
    for (const ListOps& l : kOps) install(l.list, kLiving, living_run);
    g_refusals = 0;
    g_made = 0;
    int most_alive = 0;
    for (g_frame = 0; g_frame < 600; ++g_frame) {
        if (g_frame < 400 && g_frame % 5 == 0)
            for (int ops = 0; ops < kListsInOrder; ++ops) make(ops, 0);
        for (const ListOps& l : kOps) l.run();
        int alive = 0;
        for (const ListOps& l : kOps)
            for (const Pool& p : l.pools)
                for (int i = 0; i < p.slots; ++i) alive += obj_b(slot_of(p.first, i), obj::active) != 0;
        most_alive = std::max(most_alive, alive);
    }
    // The lists filled up on the way (some makes were refused) ...
    EXPECT_GT(g_refusals, 0);
    EXPECT_GT(most_alive, 100);
    // ... and every pool holds all its slots again, each once, none live.
    for (const ListOps& l : kOps)
        for (const Pool& p : l.pools) {
            if (p.k < 0) continue;
            SCOPED_TRACE(p.k);
            EXPECT_EQ(pool_count(p.k), p.slots);
            const uint32_t top = a5_rl(static_cast<uint16_t>(0x111C + 4 * p.k));
            std::set<uint32_t> stacked;
            for (int i = 0; i < p.slots; ++i) stacked.insert(m68k_read_l(top + 4u * static_cast<uint32_t>(i)));
            std::set<uint32_t> own;
            for (int i = 0; i < p.slots; ++i) {
                own.insert(slot_of(p.first, i));
                EXPECT_EQ(obj_b(slot_of(p.first, i), obj::active), 0);
            }
            EXPECT_EQ(stacked, own);
        }
    EXPECT_TRUE(type_standin_log().empty());
}

// The play frame's order: lists E, D, G, A, B, C, F, then the cameras.
std::string g_order;
bool g_camera_set_up_before_f = true;
template <char L>
void order_note() {
    g_order += L;
    if (L == 'F') g_camera_set_up_before_f = a5_b(kCamera1) != 0;
}

TEST_F(ListLife, APlayFrameRunsTheListsInTheFrameworksOrderThenTheCameras) {
    const M68kRoutine notes[] = {order_note<'E'>, order_note<'D'>, order_note<'G'>, order_note<'A'>,
                                 order_note<'B'>, order_note<'C'>, order_note<'F'>};
    for (int ops = 0; ops < kListsInOrder; ++ops) {
        install(kOps[ops].list, kLiving, notes[ops]);
        kOps[ops].alloc[0]();
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kLiving);
    }
    a5_wb(kCamera1, 0);
    a5_wb(kCamera2, 0);
    g_order.clear();
    frame_objects_run();
    EXPECT_EQ(g_order, "EDGABCF");
    EXPECT_FALSE(g_camera_set_up_before_f);
    EXPECT_EQ(a5_b(kCamera1), 2);
    EXPECT_EQ(a5_b(kCamera2), 2);
}

}  // namespace
}  // namespace tallowmere
