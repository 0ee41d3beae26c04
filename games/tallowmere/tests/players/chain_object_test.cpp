// The chain: one link per letter of its row, walked from the last letter
// back, as far as list F has slots; the link's start, its spreading behind
// the link before it, the second phase's random flight, its end, and a
// routine byte outside its table; the chain spawned by an object's animation
// call and run by list F's runner through its type word to the end.
#include <gtest/gtest.h>

#include "games/tallowmere/data/animations/anim_call_ids.h"
#include "games/tallowmere/data/animations/player_animations.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/chain_object.h"
#include "games/tallowmere/tests/players/players_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using ChainObject = PlayersTest;

uint32_t spawner() {
    const uint32_t s = a5_address(kListASlots);
    obj_set_b(s, obj::active, 1);
    obj_set_b(s, 54, 3);  // its kind
    return s;
}

// The chain's links among list F's 50 slots.
std::vector<uint32_t> links() {
    std::vector<uint32_t> out;
    for (int i = 0; i < 50; ++i) {
        const uint32_t o = a5_address(kListFSlots) + kObjectBytes * static_cast<uint32_t>(i);  // past A5+0xFFFF
        if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == kChainType) out.push_back(o);
    }
    return out;
}

TEST_F(ChainObject, TheChainHasOneLinkPerLetterOfItsRowLastLetterFirst) {
    obj_pool_init_f();
    const uint32_t s = spawner();
    M68kRegs.A0 = s;
    chain_spawn();
    EXPECT_EQ(obj_w(s, 72), 1);
    std::vector<uint32_t> all = links();
    ASSERT_EQ(all.size(), 4u);  // row 1: four letters
    // Walk the chain from the link with no previous link.
    uint32_t first = 0;
    for (uint32_t o : all)
        if (obj_l(o, 96) == 0) first = o;
    ASSERT_NE(first, 0u);
    std::vector<int> letters;
    uint32_t at = first;
    for (size_t i = 0; i < all.size(); ++i) {
        letters.push_back(obj_b(at, 100));
        EXPECT_EQ(obj_w(at, obj::x_pixel), 192);
        EXPECT_EQ(obj_w(at, obj::y_pixel), 112);
        EXPECT_EQ(obj_w(at, 72), 1);
        EXPECT_EQ(obj_b(at, 54), 3);
        uint32_t next = 0;
        for (uint32_t o : all)
            if (obj_l(o, 96) == at) next = o;
        at = next;
    }
    std::vector<int> row;
    for (int i = 7; i >= 0; --i)
        if (kChainLetters[1][i] >= 0) row.push_back(kChainLetters[1][i]);
    EXPECT_EQ(letters, row);
}

TEST_F(ChainObject, APoolWithTwoFreeSlotsGivesTwoLinks) {
    obj_pool_init_f();
    for (int i = 0; i < 48; ++i) obj_alloc_f();
    M68kRegs.A0 = spawner();
    chain_spawn();
    EXPECT_EQ(links().size(), 2u);
}

TEST_F(ChainObject, ALinkStartsSpreadsBehindThePreviousOneAndFliesApartOnTheSignal) {
    obj_pool_init_f();
    M68kRegs.A0 = spawner();
    chain_spawn();
    std::vector<uint32_t> all = links();
    uint32_t first = 0, second = 0;
    for (uint32_t o : all)
        if (obj_l(o, 96) == 0) first = o;
    for (uint32_t o : all)
        if (obj_l(o, 96) == first) second = o;
    ASSERT_NE(second, 0u);
    obj_set_w(second, 72, 0);  // not mirrored: it spreads to the right
    sounds();
    M68kRegs.A0 = second;
    chain_object();
    EXPECT_EQ(obj_b(second, obj::routine), 2);
    EXPECT_EQ(obj_b(second, 101), 15);  // the delay of 16, lowered in the start's frame
    EXPECT_EQ(obj_w(second, 20), 80);
    EXPECT_EQ(obj_w(second, 22), 128);
    EXPECT_EQ(sounds(), std::vector<int>{108});
    for (int i = 0; i < 15; ++i) {
        M68kRegs.A0 = second;
        chain_object();
    }
    EXPECT_EQ(obj_w(second, 20), 80);
    M68kRegs.A0 = second;
    chain_object();
    EXPECT_EQ(obj_w(second, 20), 208);
    EXPECT_EQ(static_cast<int32_t>(obj_l(second, obj::x)), static_cast<int32_t>(obj_l(first, obj::x)) + 208 * 256);
    // The signal: the second phase, the velocities from two random words.
    obj_set_b(second, 54, 0);
    a5_ww(kRandom16, 0x1234);
    a5_ww(kRandom18, 0x00F7);
    a5_wb(kChainBreakOrder, 1);
    M68kRegs.A0 = second;
    chain_object();
    EXPECT_EQ(obj_b(second, obj::routine), 2);
    EXPECT_EQ(obj_b(second, 5), 2);
    EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(0x1234 + 18417));
    EXPECT_EQ(a5_rw(kRandom18), static_cast<uint16_t>(0x00F7 + 4159));
    EXPECT_EQ(obj_ws(second, obj::vx), -(0x1234 & 31));
    EXPECT_EQ(obj_ws(second, obj::vy), (0xF7 & 31) - 16);
}

TEST_F(ChainObject, TheEndFreesTheLinkAndAnUnknownRoutineDoesNothing) {
    obj_pool_init_f();
    obj_alloc_f();
    const uint32_t o = M68kRegs.A1;
    const uint16_t free_before = a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolF));
    obj_set_b(o, obj::active, 1);
    obj_set_b(o, obj::routine, 9);
    M68kRegs.A0 = o;
    chain_object();
    EXPECT_EQ(obj_b(o, obj::active), 1);
    obj_set_b(o, obj::routine, 6);
    M68kRegs.A0 = o;
    chain_object();
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolF)), free_before + 1);
}

// An object whose animation calls the chain's spawner (call id
// kAnimCallChainSpawn, A0 = the object) makes the chain; list F's runner
// takes the links by their type word 244 in the same frame (they lie after
// nothing it has run yet), each starting with its sound; on the signal they
// fly, leave the screen and end, and list F is whole again, no stand-in run.
TEST_F(ChainObject, AnAnimationCallSpawnsTheChainAndListFRunsItsLinksToTheirEnd) {
    obj_pool_init_f();
    type_standin_log_keep(true);
    // Sequence 0: a frame of one tick whose end calls the spawner, then the end.
    const uint32_t table = image_address(0x1E100);
    m68k_write_l(table, 0);
    m68k_write_b(table + 4, 1);
    m68k_write_b(table + 5, 0xFD);
    m68k_write_w(table + 6, 0);
    m68k_write_l(table + 8, kAnimCallChainSpawn);
    m68k_write_l(table + 12, 0);
    m68k_write_b(table + 16, 1);
    m68k_write_b(table + 17, 0xFE);
    m68k_write_w(table + 18, 0);
    const uint32_t s = spawner();
    obj_set_b(s, 54, 0);
    M68kRegs.A0 = s;
    M68kRegs.A4 = table;
    M68kRegs.D0 = 0;
    obj_anim_set();
    obj_anim_step();
    EXPECT_TRUE(links().empty());
    obj_anim_step();  // the call
    EXPECT_EQ(M68kRegs.A0, s);
    ASSERT_EQ(links().size(), 4u);
    sounds();
    objects_f_run();
    for (uint32_t o : links()) {
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_b(o, 101), 15);
    }
    EXPECT_EQ(sounds(), (std::vector<int>{108, 108, 108, 108}));
    // The signal, and the camera moved away: the links fly, find themselves
    // off the screen and end the frame after.
    a5_wb(kChainBreakOrder, 1);
    a5_ww(kCameraX, 2000);
    objects_f_run();
    for (uint32_t o : links()) EXPECT_EQ(obj_b(o, obj::routine), 6);
    objects_f_run();
    EXPECT_TRUE(links().empty());
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolF)), 50);
    EXPECT_TRUE(type_standin_log().empty());
    type_standin_log_keep(false);
    a5_wb(kChainBreakOrder, 0);
}

}  // namespace
}  // namespace tallowmere_test
