// Direction step tables: the entry from the group's base and the direction;
// the plain step and its correction while the flag is 1 (by the player's
// height, consumed once); the scaled steps (the second product's low byte
// alone) added to the position or to the centre in the velocity fields; the
// steps loaded into the velocity fields; the signed 24-bit heights.
#include "games/morevant/program/motion/direction_steps.h"

#include <gtest/gtest.h>

#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kX[3] = {0xE000, 0xE375, 0xE6EA}, kY[3] = {0xEA5F, 0xEDD4, 0xF149};

void put_step(uint32_t e, uint32_t x, uint32_t y) {
    for (int i = 0; i < 3; ++i) {
        rom_byte(2, kX[i] + e, static_cast<uint8_t>(x >> (8 * i)));
        rom_byte(2, kY[i] + e, static_cast<uint8_t>(y >> (8 * i)));
    }
}

class DirectionStepsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        rom_words(0, 0xA648, {0x0100, 0x01F0, 0x0000});
        // Entry e's x step names it: e in 1/256 pixels; y step 0x000100.
        for (uint32_t e = 0x100; e < 0x210; ++e) put_step(e, e, 0x000100);
        use_slot(12);
    }
};

TEST_F(DirectionStepsTest, APlainStepTakesTheEntryOfBasePlusDirection) {
    obj::f(obj::kDirection) = 0x10;
    obj::set_l(obj::kPosX, 0x001000);
    obj::set_l(obj::kPosY, 0x12FF80);
    *reg_a.w = 0;  // base offset 0: word 0x0100, entry 0x110
    xr_obj_step_by_table();
    EXPECT_EQ(obj::l(obj::kPosX), 0x001110u);
    EXPECT_EQ(obj::l(obj::kPosY), 0x130080u);
    EXPECT_EQ(*reg_a.w, 0x0013);  // A's low byte = the new +0x23
}

TEST_F(DirectionStepsTest, TheCorrectionTurnsTheEntryByThePlayersHeightOnce) {
    struct Row {
        const char* what;
        uint8_t flag;
        uint32_t entry;
        int32_t own_y, player_y;
        uint32_t used;
        uint8_t flag_after;
    };
    // Base offset 2: word 0x01F0; the direction gives the entry.
    const Row rows[] = {
        {"below the player: 510 to 516", 1, 510, 0x200, 0x100, 516, 0},
        {"below the player: 511 to 515", 1, 511, 0x200, 0x100, 515, 0},
        {"below the player: 512 to 514", 1, 512, 0x200, 0x100, 514, 0},
        {"below the player: 514 kept", 1, 514, 0x200, 0x100, 514, 0},
        {"above the player: 516 to 510", 1, 516, 0x100, 0x200, 510, 0},
        {"above the player: 515 to 511", 1, 515, 0x100, 0x200, 511, 0},
        {"above the player: 514 to 512", 1, 514, 0x100, 0x200, 512, 0},
        {"above the player: 510 kept", 1, 510, 0x100, 0x200, 510, 0},
        {"level: kept", 1, 510, 0x100, 0x100, 510, 0},
        {"signed heights: -1 below 0", 1, 516, -1, 0, 510, 0},
        {"no flag", 0, 510, 0x200, 0x100, 510, 0},
    };
    for (const Row& row : rows) {
        port_step_correction = row.flag;
        obj::f(obj::kDirection) = static_cast<uint8_t>(row.entry - 0x1F0);
        obj::set_l(obj::kPosX, 0);
        obj::set_l(obj::kPosY, static_cast<uint32_t>(row.own_y) & 0xFFFFFF);
        obj::set_at_l(obj::slot(0), obj::kPosY, static_cast<uint32_t>(row.player_y) & 0xFFFFFF);
        *reg_a.w = 2;
        xr_obj_step_by_table();
        EXPECT_EQ(obj::l(obj::kPosX), row.used) << row.what;
        EXPECT_EQ(port_step_correction, row.flag_after) << row.what;
    }
    // The flag consumed: the next step takes the entry as it is.
    port_step_correction = 1;
    obj::f(obj::kDirection) = 510 - 0x1F0;
    obj::set_l(obj::kPosY, 0x200);
    obj::set_at_l(obj::slot(0), obj::kPosY, 0x100);
    for (uint32_t used : {516u, 510u}) {
        obj::set_l(obj::kPosX, 0);
        *reg_a.w = 2;
        xr_obj_step_by_table();
        EXPECT_EQ(obj::l(obj::kPosX), used);
    }
}

TEST_F(DirectionStepsTest, ScaledStepsTakeTheSecondProductsLowByteAlone) {
    // Entry 0x100 (direction 0, base offset 4 of word 0): b0 0x90, b1 0x01,
    // b2 0x02; entry 0x101: b1 0x81.
    rom_word(0, 0xA648 + 4, 0x0100);
    put_step(0x100, 0x020190, 0xFF0190);
    put_step(0x101, 0x000190 | 0x8000, 0x000190);
    struct Row {
        uint8_t direction;
        uint32_t x_out, y_out;
    };
    for (const Row& row : {Row{0, 0x020320, 0xFF0320}, Row{1, 0x000320, 0x000320}}) {
        obj::f(obj::kDirection) = row.direction;
        obj::set_l(obj::kPosX, 0x000100);
        obj::set_l(obj::kPosY, 0x000100);
        regs(2, 4, 0);
        xr_obj_move_by_table();
        EXPECT_EQ(obj::l(obj::kPosX), (0x000100 + row.x_out) & 0xFFFFFF) << int(row.direction);
        EXPECT_EQ(obj::l(obj::kPosY), (0x000100 + row.y_out) & 0xFFFFFF) << int(row.direction);
        EXPECT_EQ(*io_reg(0x4202), 2);
        EXPECT_EQ(cells::scratch_w(0x24), 0x0320);

        // From the centre in the velocity fields.
        obj::set_l(obj::kVelX, 0x100000);
        obj::set_l(obj::kVelY, 0x200000);
        regs(2, 4, 0);
        xr_obj_step_by_table_scaled();
        EXPECT_EQ(obj::l(obj::kPosX), (0x100000 + row.x_out) & 0xFFFFFF) << int(row.direction);
        EXPECT_EQ(obj::l(obj::kPosY), (0x200000 + row.y_out) & 0xFFFFFF) << int(row.direction);
        EXPECT_EQ(obj::l(obj::kVelX), 0x100000u);
    }
}

TEST_F(DirectionStepsTest, StepsLoadIntoTheVelocityFieldsAndHeightsAreSigned) {
    obj::f(obj::kDirection) = 0x77;  // not used
    regs(0x0320, 0, 0);              // entry 0x20 + 0x100
    put_step(0x120, 0xFFFE80, 0x000280);
    xr_obj_set_steps_from_table();
    EXPECT_EQ(obj::l(obj::kVelX), 0xFFFE80u);
    EXPECT_EQ(obj::l(obj::kVelY), 0x000280u);

    obj::set_l(obj::kPosY, 0xFFFF00);
    obj::set_at_l(obj::slot(0), obj::kPosY, 0x012345);
    EXPECT_EQ(xr_obj_get_y24(), -256);
    EXPECT_EQ(xr_get_player_y24(), 0x012345);
}

}  // namespace
}  // namespace morevant::test
