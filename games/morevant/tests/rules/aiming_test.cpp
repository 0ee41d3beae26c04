// Target side, aiming and range tests: the side tests (unsigned, and shifted
// by 256), the 32- and 64-sector indexes by a table of target points (the
// octant bits, the swap on steep lines, the sub-sectors and the corners of
// the table: straight above, the diagonal, the same point), the range and box
// tests at their edges, the placement at a table height with its fall speed.
#include "games/morevant/program/rules/aiming.h"

#include <gtest/gtest.h>

#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPlayer = 0x043C;

class AimingTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The direction tables hold their own index, so the word read at
        // index i is i | (i + 1) << 8.
        for (uint32_t i = 0; i < 33; ++i) rom_byte(0, 0xA7F2 + i, static_cast<uint8_t>(i));
        for (uint32_t i = 0; i < 64; ++i) rom_byte(0, 0xA812 + i, static_cast<uint8_t>(i));
        use_slot(30);
        place(obj::slot(30), 0x0400, 0x0200);
    }
    static void place(uint32_t slot, int x, int y) {
        obj::set_at_w(slot, obj::kX, static_cast<uint16_t>(x));
        obj::set_at_w(slot, obj::kY, static_cast<uint16_t>(y));
    }
};

TEST_F(AimingTest, TheSideTestsCompareTheXWords) {
    place(kPlayer, 0x0400, 0);
    regs(0x7777, 0xAB00, 0);
    xr_obj_side_of_target();
    EXPECT_EQ(*reg_x.w, 0xAB00);
    EXPECT_EQ(*reg_a.w, 0);
    EXPECT_TRUE(flag(kFlagZ));

    place(obj::slot(30), 0xFFF0, 0);
    place(kPlayer, 0x0010, 0);
    regs(0x7777, 0xAB00, 0);
    xr_obj_side_of_target();
    EXPECT_EQ(*reg_x.w, 0xAB01);  // the player to the left, as unsigned words
    EXPECT_EQ(*reg_a.w, 1);
    EXPECT_FALSE(flag(kFlagZ));
    EXPECT_EQ(xr_obj_target_side_wide(), 0);  // 0x0110 against 0x00F0
    EXPECT_EQ(cells::scratch_w(0x20), 0x00F0);

    place(obj::slot(30), 0x0300, 0);
    place(kPlayer, 0x0200, 0);
    EXPECT_EQ(xr_obj_target_side_wide(), 1);
    EXPECT_EQ(*reg_a.w, 1);
}

TEST_F(AimingTest, SectorsComeFromTheOctantAndTheSubSector) {
    struct Row {
        const char* what;
        int dx, dy;  // target - object
        uint32_t index32, index64;
    };
    const Row rows[] = {
        {"right", 50, 0, 0, 0},
        {"shallow right-down", 40, 12, 1, 1},
        {"the diagonal", 40, 40, 2, 4},
        {"steep right-down", 12, 40, 4 + 1, 8 + 1},
        {"straight below", 0, 40, 4, 8},
        {"left", -50, 0, 8, 16},
        {"shallow left-up", -40, -25, 24 + 1, 48 + 2},
        {"straight above", 0, -40, 20, 40},
        {"steep left-up", -10, -40, 28, 57},
        {"the same point", 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        place(kPlayer, 0x0400 + row.dx, 0x0200 + row.dy);
        *reg_a.w = 0x5555;
        EXPECT_EQ(xr_obj_direction_to_player(0), row.index32 | (row.index32 + 1) << 8) << row.what;
        EXPECT_EQ(*reg_a.w, 0x5555) << row.what;  // returned, A untouched
        EXPECT_EQ(xr_obj_aim_at_slot0(), row.index64 | (row.index64 + 1) << 8) << row.what;
        const uint32_t other = obj::slot(40);
        place(other, 0x0400 + row.dx, 0x0200 + row.dy);
        EXPECT_EQ(xr_obj_aim_at(static_cast<uint16_t>(other)), row.index64 | (row.index64 + 1) << 8) << row.what;
    }
    place(kPlayer, 0x0400 - 40, 0x0200 - 25);
    xr_obj_aim_at_slot0();
    EXPECT_EQ(cells::scratch_w(0x20), 25);  // the smaller distance
    EXPECT_EQ(cells::scratch_w(0x22), 40 >> 3);
    EXPECT_EQ(cells::scratch_w(0x24), 0x0400 - 40);
}

TEST_F(AimingTest, RangeTestsTakeMinusHUpToButNotH) {
    rom_word(0, 0xA88E + 4, 16);
    rom_word(0, 0xA8C6 + 2, 8);
    rom_words(0, 0xA852 + 8, {16, 8});
    struct Row {
        const char* what;
        int ox, oy;  // object - player
        bool x_in, y_in;
    };
    const Row rows[] = {
        {"16 right", 16, 0, false, true}, {"16 left", -16, 0, true, true}, {"15 right", 15, 7, true, true},
        {"17 left", -17, -8, false, true}, {"8 below", 0, 8, true, false},
    };
    for (const Row& row : rows) {
        place(kPlayer, 0x0400 - row.ox, 0x0200 - row.oy);
        *reg_a.w = 0x0304;  // cut to 4
        xr_obj_near_target_x();
        EXPECT_EQ(flag(kFlagC), !row.x_in) << row.what;
        EXPECT_EQ(cells::scratch_w(0x20), 16) << row.what;
        EXPECT_EQ(cells::scratch_w(0x22), 32) << row.what;
        *reg_a.w = 2;
        xr_obj_near_target_y();
        EXPECT_EQ(flag(kFlagC), !row.y_in) << row.what;
        *reg_a.w = 8;
        xr_obj_in_target_box();
        EXPECT_EQ(flag(kFlagC), !(row.x_in && row.y_in)) << row.what;
        EXPECT_EQ(cells::scratch_w(0x20), row.x_in ? 8 : 16) << row.what;  // y tested only when x is inside
    }
}

TEST_F(AimingTest, APlacementAtATableHeightTakesTheCameraAndTheFallSpeed) {
    rom_words(0, 0xA8CA + 4, {static_cast<uint16_t>(-24), 0x0180});
    cells::set_w(0x15E1, 0x0300);
    regs(0x12AB, 4, 0);
    xr_obj_set_y_and_fall();
    EXPECT_EQ(cells::b(0x1F32), 0xAB);
    EXPECT_EQ(obj::w(obj::kY), 0x0300 - 24);
    EXPECT_EQ(obj::w(obj::kFallSpeed), 0x0180);
}

}  // namespace
}  // namespace morevant::test
