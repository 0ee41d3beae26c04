// The hit-test dummy (list-A type 4) and the effect viewer's starter: off
// unless the debug aids are on; the overlay and its numbers, the edit of the
// values with the held-button repeat, the hit modes, the reactions (shake,
// defeat, sparks, knock-back slide, the item drop and its wait), the orb.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using HitDummy = EnemiesTest;

constexpr uint16_t kDummyType = 4;
constexpr uint16_t kSmallFont = 0xC080, kBlank = 0xC0A0;

uint16_t cell(int column, int row) {
    return m68k_read_w(image_address(kA5Bias + kTextPlane1) + kColumnBytes * column + 4u * row);
}
// The two cells of a number: a blank tens digit for values below 10.
std::pair<uint16_t, uint16_t> number_cells(int row) { return {cell(30, row), cell(31, row)}; }
std::pair<uint16_t, uint16_t> shown(int value) {
    return {static_cast<uint16_t>(value >= 10 ? kSmallFont + value / 10 : kBlank),
            static_cast<uint16_t>(kSmallFont + value % 10)};
}

// This frame's input bytes; last frame's move to the previous ones.
void input(uint8_t bits, uint8_t bits2 = 0) {
    a5_wb(kDummyInputBefore, a5_b(kDummyInput));
    a5_wb(kSystemBitsLast, a5_b(kSystemBits));
    a5_wb(kDummyInput, bits);
    a5_wb(kSystemBits, bits2);
}

class Dummy : public HitDummy {
protected:
    void SetUp() override {
        HitDummy::SetUp();
        g_debug_aids = true;
    }
    // A dummy past its set-up, in play in the hit mode (0-2).
    static uint32_t in_play(int mode, int16_t vitality = 50, int16_t attack = 20) {
        const uint32_t o = spawn_a(kDummyType, 0, 0, 0);
        input(0);
        frame();
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(vitality));
        obj_set_w(o, obj::attack, static_cast<uint16_t>(attack));
        input(1 << 5);
        frame();
        input(0);
        for (int m = 0; m < mode; ++m) {
            input(1 << 5);
            frame();
            input(0);
        }
        frame();
        return o;
    }
};

TEST_F(HitDummy, WithTheDebugAidsOffTheDummyIsFreedAndNoViewerStarts) {
    const uint32_t o = spawn_a(kDummyType, 0, 0, 0);
    frame();
    EXPECT_EQ(obj_b(o, obj::active), 0);
    ASSERT_EQ(type_standin_log().size(), 1u);
    EXPECT_EQ(type_standin_log()[0].list, 'A');
    EXPECT_EQ(type_standin_log()[0].type, kDummyType);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)), 16);
    spawn_d_type28_once();
    EXPECT_EQ(g_effect_viewer_flag, 0);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolDLow)), 10);
}

TEST_F(Dummy, SetUpStandsMidScreenAndPrintsTheOverlay) {
    a5_ww(kCameraX, 100);
    a5_ww(kCameraY, 20);
    const uint32_t o = spawn_a(kDummyType, 0, 0, 0);
    frame();
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 292);
    EXPECT_EQ(obj_ws(o, obj::z_pixel), 116);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
    EXPECT_EQ(obj_b(o, obj::routine), 0);
    EXPECT_EQ(obj_b(o, obj::sub_state), 2);
    EXPECT_EQ(obj_b(o, obj::shadow), 1);
    // The three lines of the text at column 19, row 7, each character + 0xC000.
    const char* lines[3] = {"VITALITY =", "ATTACK   =", "HIT_MODE ="};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; lines[row][i] != 0; ++i)
            EXPECT_EQ(cell(19 + i, 7 + row), 0xC000 + static_cast<uint8_t>(lines[row][i])) << row << " " << i;
    EXPECT_EQ(number_cells(7), shown(1));
    EXPECT_EQ(number_cells(8), shown(1));
    EXPECT_EQ(number_cells(9), shown(0));
}

// Held, a button changes the value on its first frame and every fourth after;
// the value stays between 1 and 99.
TEST_F(Dummy, TheEditKeepsTheValueIn1To99AndRepeatsEveryFourthFrame) {
    struct Case {
        const char* name;
        int16_t start;
        std::vector<uint8_t> inputs;  // bits of A5+0x8F02 frame by frame
        int16_t vitality, attack;
    } cases[] = {
        {"up 9 frames", 1, std::vector<uint8_t>(9, 8), 4, 1},
        {"up 8 frames", 1, std::vector<uint8_t>(8, 8), 3, 1},
        {"down at 1", 1, std::vector<uint8_t>(5, 4), 1, 1},
        {"down from 10", 10, std::vector<uint8_t>(5, 4), 8, 1},
        {"up at 99", 99, {8}, 99, 1},
        {"released between", 5, {8, 0, 8, 0, 8}, 8, 1},
        {"attack edited", 5, {16, 8, 8}, 5, 2},
        {"toggled back", 5, {16, 0, 16, 8}, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        input(0);
        const uint32_t o = spawn_a(kDummyType, 0, 0, 0);
        frame();
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(c.start));
        for (uint8_t bits : c.inputs) {
            input(bits);
            frame();
        }
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_ws(o, obj::attack), c.attack);
        EXPECT_EQ(number_cells(7), shown(c.vitality));
        EXPECT_EQ(number_cells(8), shown(c.attack));
        input(0);
        obj_set_b(o, obj::active, 0);
    }
}

// Bit 5 starts play (in hit mode 1 when the attack was being edited); a
// press of bit 5 moves to the next mode and applies its settings.
TEST_F(Dummy, BitFiveStartsPlayAndStepsTheHitModes) {
    struct Mode {
        uint8_t sub_state, index, damage_class, flags;
    } modes[] = {{2, 1, 4, 7}, {4, 2, 8, 3}, {0, 0, 0, 3}, {2, 1, 4, 7}};
    input(0);
    const uint32_t o = spawn_a(kDummyType, 0, 0, 0);
    frame();
    input(16);  // edit the attack
    frame();
    for (int i = 0; i < 6; ++i) input(8), frame();  // attack 1 -> 3
    input(32);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, obj::sub_state), 2);
    EXPECT_EQ(obj_w(o, dummy::attack), 3);
    input(0);
    frame();
    EXPECT_EQ(obj_b(o, obj::hit_flags), 7);
    EXPECT_EQ(obj_ws(o, obj::attack), 3);
    for (size_t i = 1; i < sizeof modes / sizeof modes[0]; ++i) {
        SCOPED_TRACE(i);
        input(32);
        frame();
        input(0);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), modes[i].sub_state);
        EXPECT_EQ(obj_b(o, dummy::edit), modes[i].index);
        EXPECT_EQ(obj_b(o, obj::hit_reaction), modes[i].damage_class);
        EXPECT_EQ(obj_b(o, obj::hit_flags), modes[i].flags);
        EXPECT_EQ(number_cells(9), shown(modes[i].damage_class));
    }
}

// The directions move it by a pixel a frame; bit 4 turns depth into height.
TEST_F(Dummy, TheDirectionsWalkItAbout) {
    struct Case {
        uint8_t bits;
        int dx, dy, dz;
        uint8_t flip;
    } cases[] = {{1, 4, 0, 0, 0}, {2, -4, 0, 0, 0x20}, {8, 0, 0, 4, 0}, {4 | 1, 4, 0, -4, 0},
                 {8 | 16, 0, 4, 0, 0}, {3, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.bits));
        obj_pools_init_all();
        const uint32_t o = in_play(0);
        const int16_t x = obj_ws(o, obj::x_pixel), z = obj_ws(o, obj::z_pixel);
        for (int i = 0; i < 4; ++i) input(c.bits), frame();
        EXPECT_EQ(obj_ws(o, obj::x_pixel) - x, c.dx);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), c.dy);
        EXPECT_EQ(obj_ws(o, obj::z_pixel) - z, c.dz);
        EXPECT_EQ(obj_b(o, obj::flip), c.flip);
        input(0);
        obj_set_b(o, obj::active, 0);
    }
}

// Mode 0: a shot takes its power from the vitality, the dummy shakes for its
// 12 ticks about its place and the text shows the new vitality; at 0 it plays
// its defeat and is freed.
TEST_F(Dummy, APlainHitShakesItAndTheTextShowsTheNewVitality) {
    player_in_play(0, 100, 0);
    const uint32_t o = in_play(0, 50);
    const int16_t x = obj_ws(o, obj::x_pixel);
    attack_at(x, obj_ws(o, obj::z_pixel), 1, 12);
    frame();
    attack_clear();
    EXPECT_EQ(obj_ws(o, obj::vitality), 38);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state3), 2);
    int n = 0;
    while (obj_b(o, obj::routine) == 4 && n < 40) {
        frame(), ++n;
        EXPECT_LE(std::abs(obj_ws(o, obj::x_pixel) - x), 3);
    }
    EXPECT_EQ(n, 13);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), x);
    EXPECT_EQ(number_cells(7), shown(38));

    attack_at(x, obj_ws(o, obj::z_pixel), 1, 40);
    frame();
    attack_clear();
    EXPECT_EQ(obj_ws(o, obj::vitality), 0);
    EXPECT_EQ(obj_b(o, obj::sub_state3), 4);
    frames(20);
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)), 16);
}

// Mode 1: a shot that does not touch throws five sparks; the body is tested
// against the players with the chosen attack.
TEST_F(Dummy, ModeOneThrowsSparksAndStrikesPlayerBodies) {
    const uint32_t o = in_play(1, 50, 20);
    attack_at(obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel), 1, 12);
    frame();
    attack_clear();
    EXPECT_EQ(objects_of_type(kListESlots, 32, 4), 5);
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_ws(o, obj::vitality), 50);

    const uint32_t p = player_in_play(0, obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel));
    frame();
    EXPECT_EQ(obj_ws(p, obj::vitality), 80);
    EXPECT_EQ(objects_of_type(kListESlots, 32, 4), 5) << "a touch throws no sparks";
    EXPECT_EQ(obj_b(o, obj::routine), 2);
}

// Mode 2: knocked back away from the striker, it slides until its speed and
// its braking agree, and returns to play only once nothing touches it.
TEST_F(Dummy, ModeTwoSlidesAwayAndReturnsOnlyOnceUntouched) {
    struct Case {
        int16_t player_dx;
        int16_t vx;
        uint8_t flip;
    } cases[] = {{-100, 512, 0x20}, {100, -512, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_dx);
        obj_pools_init_all();
        const uint32_t o = in_play(2);
        const int16_t x = obj_ws(o, obj::x_pixel);
        player_in_play(0, static_cast<int16_t>(x + c.player_dx), 0);
        attack_at(x, obj_ws(o, obj::z_pixel), 1, 12);
        frame();
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::sub_state3), 6);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::ax), -c.vx / 32);
        EXPECT_EQ(obj_b(o, obj::flip), c.flip);
        int n = 0;
        while (obj_b(o, obj::routine) == 4 && n < 100) frame(), ++n;
        EXPECT_EQ(n, 32);
        EXPECT_GT((obj_ws(o, obj::x_pixel) - x) * c.vx, 0);
        // Touched all along, it keeps sliding.
        attack_at(obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel), 1, 12);
        frame();
        for (int i = 0; i < 60; ++i) {
            attack_at(obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel), 1, 12);
            frame();
            ASSERT_EQ(obj_b(o, obj::routine), 4) << i;
        }
        attack_clear();
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        obj_set_b(o, obj::active, 0);
    }
}

// A hit of kind 4 or 5 drops item kind 0 or 3 after the shake; the dummy
// waits while the item lies there, then goes.
TEST_F(Dummy, AnItemHitDropsTheItemAndWaitsForIt) {
    struct Case {
        uint8_t code, kind;
    } cases[] = {{4, 0}, {5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        obj_pools_init_all();
        routine_log_keep(true);
        const uint32_t o = in_play(0);
        attack_at(obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel), 7, 5, 0, c.code);
        frame();
        attack_clear();
        frames(13);
        ASSERT_EQ(obj_b(o, obj::sub_state3), 8);
        const uint32_t item = obj_l(o, dummy::item);
        EXPECT_EQ(obj_w(item, obj::type), 4);
        EXPECT_EQ(obj_b(item, 54), c.kind);
        EXPECT_EQ(obj_ws(item, obj::y_pixel), 48);
        frames(100);
        EXPECT_EQ(obj_b(o, obj::active), 1);
        obj_set_b(item, obj::active, 0);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
    }
}

TEST_F(Dummy, InModeTwoBitSevenDropsAnOrbOfSpellThree) {
    const uint32_t o = in_play(2);
    obj_set_w(o, obj::z_pixel, 70);
    input(0, 0x80);
    frame();
    input(0, 0x80);
    frame();
    const uint32_t orb = a5_address(0x0C00 + 9 * 128);
    EXPECT_EQ(obj_b(orb, obj::active), 1);
    EXPECT_EQ(obj_w(orb, obj::type), 0);
    EXPECT_EQ(obj_b(orb, 54), 3);
    EXPECT_EQ(obj_ws(orb, obj::x_pixel), obj_ws(o, obj::x_pixel));
    EXPECT_EQ(obj_ws(orb, obj::z_pixel), 70);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolG)), 9) << "one orb for one press";
}

TEST_F(Dummy, TheEffectViewerStartsOnceWhileItsFlagAndOptionAllow) {
    struct Case {
        uint16_t flag;
        uint8_t option;
        bool starts;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {0, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag << " " << int(c.option));
        obj_pools_init_all();
        g_effect_viewer_flag = c.flag;
        g_debug_option_byte = c.option;
        spawn_d_type28_once();
        spawn_d_type28_once();
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolDLow)), c.starts ? 9 : 10);
        if (c.starts) {
            EXPECT_EQ(g_effect_viewer_flag, 1);
            EXPECT_EQ(obj_w(a5_address(0xE900 + 9 * 128), obj::type), 28);
        }
    }
}

}  // namespace
}  // namespace tallowmere_test
