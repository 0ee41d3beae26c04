// The choice of a target player: the mask's single players at once, the
// nearest by X plus depth (ties to the higher number), the nearest in depth
// (ties to the lower), and the random choice by the mask's random words.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using TargetPlayer = MachineTest;

// Sets up three player records and one object, then checks which record address each choosing
// routine returns in A1. The nearest and random choices read the active player mask, while the
// choice by depth reads the first byte of each record, so the tests prepare different state for
// each. Registers and unused random words are filled with markers to show what a routine leaves
// alone.
uint32_t record(int n) { return a5_address(static_cast<uint16_t>(0x9400 + 0x100 * n)); }
uint32_t the_object() { return a5_address(0xBD00); }

void put(uint32_t o, uint16_t x, uint16_t depth) {
    obj_set_w(o, obj::x_pixel, x);
    obj_set_w(o, obj::z_pixel, depth);
}

TEST_F(TargetPlayer, NearestByXAndDepth) {
    // Bit n of the mask stands for record n. The last three numbers are the low words of D0 to D2:
    // a player's distance, 0xFFFF for one outside the mask, or the old marker when fewer than two
    // players are active. For (101, 49) the distance is 1 + 1 = 2; for X 0x8000 it is 0x8000 - 100
    // = 0x7F9C.
    struct Case {
        uint8_t mask;
        uint16_t x[3], depth[3];
        int chosen;
        uint16_t d0, d1, d2;
    } cases[] = {
        // The object stands at (100, 50).
        {3, {90, 110, 0}, {50, 50, 0}, 1, 10, 10, 0xFFFF},         // a tie: player 2
        {3, {95, 110, 0}, {50, 50, 0}, 0, 5, 10, 0xFFFF},
        {7, {90, 110, 100}, {50, 50, 60}, 2, 10, 10, 10},          // three-way tie: player 3
        {5, {90, 0, 100}, {50, 0, 61}, 0, 10, 0xFFFF, 11},
        {6, {0, 100, 90}, {0, 40, 50}, 2, 0xFFFF, 10, 10},
        {7, {101, 300, 300}, {49, 50, 50}, 0, 2, 200, 200},
        {3, {0x8000, 110, 0}, {50, 50, 0}, 1, 0x7F9C, 10, 0xFFFF},  // distances of 16-bit words
        {1, {500, 90, 100}, {50, 50, 50}, 0, 0x1111, 0x2222, 0x3333},  // one player: no distances
        {0, {500, 90, 100}, {50, 50, 50}, 0, 0x1111, 0x2222, 0x3333},
        {2, {500, 900, 100}, {50, 50, 50}, 1, 0x1111, 0x2222, 0x3333},
        {4, {100, 90, 900}, {50, 50, 50}, 2, 0x1111, 0x2222, 0x3333},
    };
    for (const Case& c : cases) {
        a5_wb(kActivePlayerMask, c.mask);
        for (int n = 0; n < 3; ++n) put(record(n), c.x[n], c.depth[n]);
        put(the_object(), 100, 50);
        M68kRegs.A0 = the_object();
        // Markers that survive show that the routine returned before measuring.
        M68kRegs.D0 = 0x1111, M68kRegs.D1 = 0x2222, M68kRegs.D2 = 0x3333;
        target_player_nearest();
        EXPECT_EQ(M68kRegs.A1, record(c.chosen)) << "mask " << int{c.mask} << " x " << c.x[0];
        EXPECT_EQ(M68kRegs.D0 & 0xFFFF, c.d0);
        EXPECT_EQ(M68kRegs.D1 & 0xFFFF, c.d1);
        EXPECT_EQ(M68kRegs.D2 & 0xFFFF, c.d2);
    }
}

TEST_F(TargetPlayer, NearestInDepth) {
    // Depths 45, 60 and 55 lie 5, 10 and 5 from the object's 50, so the tie goes to record 0. With
    // nobody active the answer is also record 0.
    struct Case {
        uint8_t active[3];
        uint16_t depth[3];
        int chosen;
    } cases[] = {
        {{1, 1, 0}, {40, 60, 0}, 0},   // a tie: player 1
        {{1, 1, 1}, {40, 60, 50}, 2},
        {{1, 1, 1}, {45, 60, 55}, 0},  // player 3 ties player 1: player 1
        {{0, 1, 1}, {50, 60, 30}, 1},
        {{0, 0, 1}, {50, 50, 300}, 2}, // no shortcut, but only player 3 is measured
        {{0, 0, 0}, {50, 50, 50}, 0},
    };
    for (const Case& c : cases) {
        for (int n = 0; n < 3; ++n) {
            a5_wb(static_cast<uint16_t>(0x9400 + 0x100 * n), c.active[n]);
            // X is spread 1000 apart to show that it is ignored: in the second case record 2 wins
            // at X 2000 because its depth matches.
            put(record(n), static_cast<uint16_t>(1000 * n), c.depth[n]);
        }
        put(the_object(), 0, 50);
        M68kRegs.A0 = the_object();
        target_player_nearest_z();
        EXPECT_EQ(M68kRegs.A1, record(c.chosen)) << c.depth[0] << " " << c.depth[1] << " " << c.depth[2];
    }
}

TEST_F(TargetPlayer, RandomByTheMasksWords) {
    // The old word chooses, and then the word steps. With two players bit 0 picks the lower or
    // higher one: 0x1000 gives record 0 although the stepped 0x7731 is odd. With three, the low
    // two bits pick, and 3 falls back to record 0. The sum wraps at 16 bits, as in 0x7000 + 0x9639
    // = 0x0639. Mask 0x0F acts as 7.
    struct Case {
        uint8_t mask;
        uint16_t word;  // the random word's cell
        uint16_t old;
        int chosen;
        uint16_t after;
        uint16_t bits;
    } cases[] = {
        {3, 0x8F18, 0x1000, 0, 0x7731, 0},  {3, 0x8F18, 0x1001, 1, 0x7732, 1},
        {5, 0x8F1A, 0x7000, 0, 0x0639, 0},  {5, 0x8F1A, 0x7001, 2, 0x063A, 1},
        {6, 0x8F1C, 0x0000, 1, 0x1659, 0},  {6, 0x8F1C, 0x0003, 2, 0x165C, 1},
        {7, 0x8F16, 0x0000, 0, 0x3987, 0},  {7, 0x8F16, 0x0001, 1, 0x3988, 1},
        {7, 0x8F16, 0x0002, 2, 0x3989, 2},  {7, 0x8F16, 0xFFFF, 0, 0x3986, 3},
        {0x0F, 0x8F16, 0x0002, 2, 0x3989, 2},
    };
    for (const Case& c : cases) {
        for (uint16_t w : {0x8F16, 0x8F18, 0x8F1A, 0x8F1C}) a5_ww(w, 0x5555);
        a5_wb(kActivePlayerMask, c.mask);
        // Has to follow the marker loop, which would overwrite it.
        a5_ww(c.word, c.old);
        M68kRegs.D0 = static_cast<int32_t>(0xAAAA0000u);
        target_player_random();
        EXPECT_EQ(M68kRegs.A1, record(c.chosen)) << int{c.mask} << " " << c.old;
        EXPECT_EQ(a5_rw(c.word), c.after);
        // Only the low word of D0 is replaced, by the bits used for the choice.
        EXPECT_EQ(static_cast<uint32_t>(M68kRegs.D0), 0xAAAA0000u | c.bits);
        EXPECT_TRUE(m68k_cc());
        for (uint16_t w : {0x8F16, 0x8F18, 0x8F1A, 0x8F1C})
            if (w != c.word) {
                EXPECT_EQ(a5_rw(w), 0x5555);
            }
    }
    // Single players: no word is used.
    for (uint8_t mask : {0, 1, 2, 4}) {
        a5_wb(kActivePlayerMask, mask);
        for (uint16_t w : {0x8F16, 0x8F18, 0x8F1A, 0x8F1C}) a5_ww(w, 0x5555);
        target_player_random();
        // An empty mask gives record 0, the same as mask 1.
        EXPECT_EQ(M68kRegs.A1, record(mask == 2 ? 1 : mask == 4 ? 2 : 0));
        for (uint16_t w : {0x8F16, 0x8F18, 0x8F1A, 0x8F1C}) EXPECT_EQ(a5_rw(w), 0x5555);
    }
}

}  // namespace
}  // namespace tallowmere
