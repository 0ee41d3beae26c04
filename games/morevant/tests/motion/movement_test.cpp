// Velocities, acceleration and movement: the set-ups from zero, the presets
// and the velocity tables; the single and combined moves by a table of
// cases (the axis the direction mirrors, 24-bit wrapping, the acceleration
// carried into the pixel bytes, the borrow chain's C); the fall cap.
#include "games/morevant/program/motion/movement.h"

#include <gtest/gtest.h>

#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class MovementTest : public RuntimeTest {
protected:
    // The base set-up comes first; use_slot then picks the object that the fields named without a
    // slot belong to.
    void SetUp() override {
        RuntimeTest::SetUp();
        use_slot(9);
    }
};

TEST_F(MovementTest, SetUpsComeFromZeroThePresetsAndTheTables) {
    // Filled with a value other than zero, so that the zeros read back show that all six bytes
    // were cleared.
    for (uint32_t i = 0; i < 6; ++i) obj::f(obj::kVelX + i) = 0x5A;
    *reg_a.w = 0x1240;
    // Only A's low byte becomes the acceleration: 0x1240 gives 0x40.
    xr_obj_stop_set_accel();
    EXPECT_EQ(obj::l(obj::kVelX), 0u);
    EXPECT_EQ(obj::l(obj::kVelY), 0u);
    EXPECT_EQ(obj::f(obj::kAccel), 0x40);

    // Preset 5: velocity x 0x01_0280 and y 0xFE_FF40 byte by byte, accel 9.
    const uint32_t tables[7] = {0xB2CE, 0xB284, 0xB23A, 0xB3AC, 0xB362, 0xB318, 0xB3F6};
    // Each byte of a preset has its own table: low, middle and high byte of x, the same for y,
    // then the acceleration. The preset's number is the offset into all seven.
    const uint8_t bytes[7] = {0x80, 0x02, 0x01, 0x40, 0xFF, 0xFE, 0x09};
    for (int i = 0; i < 7; ++i) rom_byte(0, tables[i] + 5, bytes[i]);
    *reg_a.w = 0x0105;  // the low byte
    // The high byte of A is 1 here, so using the whole word would read entry 0x105 instead of 5.
    xr_obj_set_motion_from_table();
    EXPECT_EQ(obj::l(obj::kVelX), 0x010280u);
    EXPECT_EQ(obj::l(obj::kVelY), 0xFEFF40u);
    EXPECT_EQ(obj::f(obj::kAccel), 9);

    // In these tables the three bytes of a velocity lie together, low byte first, and A is a byte
    // offset, not an entry number: 6 reads the bytes at 0xA561 + 6.
    rom_bytes(0, 0xA561 + 6, {0x11, 0x22, 0x33});
    rom_bytes(0, 0xA5FD + 9, {0x44, 0x55, 0x66});
    *reg_a.w = 6;
    xr_obj_set_vel_x_from_table();
    *reg_a.w = 9;
    xr_obj_set_vel_y_from_table();
    EXPECT_EQ(obj::l(obj::kVelX), 0x332211u);
    EXPECT_EQ(obj::l(obj::kVelY), 0x665544u);
}

TEST_F(MovementTest, MovesAddTheVelocityOnTheAxisTheDirectionMirrors) {
    // The velocity is expected back as well as the position, because mirroring subtracts it from
    // the position without changing its stored sign.
    struct Row {
        const char* what;
        void (*move)();
        uint8_t direction, accel;
        uint32_t vx, vy, x, y;
        uint32_t vx_out, vy_out, x_out, y_out;
        // In the single-axis rows this is the top byte of the new position: 0x11FE00 leaves 0x11.
        // A starts as 0xFFFF, so the cleared high byte is tested too.
        uint16_t a_out;
    };
    // Positions and velocities count 1/256 pixels. The acceleration is applied before the move:
    // 0xE0 + 0x40 = 0x120, and the position moves by 0x120, not 0xE0. Two similar names mirror
    // different axes with direction 1: xr_obj_decel_x_and_move mirrors y (0x1000 - 0x200 = 0xE00),
    // while xr_obj_decel_x_then_move mirrors x (0x500 - 0xF0 = 0x410).
    const Row rows[] = {
        {"move x: 1.5 pixels", xr_obj_move_x, 0, 0, 0x000180, 0, 0x001000, 0, 0x000180, 0, 0x001180, 0, 0x00},
        {"move x back", xr_obj_move_x_back, 0, 0, 0x000180, 0, 0x001000, 0, 0x000180, 0, 0x000E80, 0, 0x00},
        {"x wraps", xr_obj_move_x, 0, 0, 0x000100, 0, 0xFFFF80, 0, 0x000100, 0, 0x000080, 0, 0x00},
        {"x dir forward", xr_obj_move_x_dir, 0, 0, 0x000200, 0, 0x120000, 0, 0x000200, 0, 0x120200, 0, 0x12},
        {"x dir mirrored by 0x80", xr_obj_move_x_dir, 0x80, 0, 0x000200, 0, 0x120000, 0, 0x000200, 0, 0x11FE00, 0, 0x11},
        {"x signed", xr_obj_move_x_signed, 1, 0, 0x000200, 0, 0x120000, 0, 0x000200, 0, 0x11FE00, 0, 0x11},
        {"move y", xr_obj_move_y, 1, 0, 0, 0x000300, 0, 0x340000, 0, 0x000300, 0, 0x340300, 0x34},
        {"y signed mirrored", xr_obj_move_y_signed, 1, 0, 0, 0x000300, 0, 0x340000, 0, 0x000300, 0, 0x33FD00, 0x33},
        {"move: x mirrored, y not", xr_obj_move, 1, 0, 0x000100, 0x000100, 0x000500, 0x000500, 0x000100, 0x000100, 0x000400, 0x000600, 0x00},
        {"flip y: y mirrored, x not", xr_obj_move_flip_y, 1, 0, 0x000100, 0x000100, 0x000500, 0x000500, 0x000100, 0x000100, 0x000600, 0x000400, 0x00},
        {"accel x carries into the pixel bytes", xr_obj_accel_x_and_move, 0, 0x40, 0x0000E0, 0, 0, 0, 0x000120, 0, 0x000120, 0, 0x00},
        {"decel x from 0", xr_obj_decel_x_and_move, 0, 0x40, 0, 0, 0x001000, 0, 0xFFFFC0, 0, 0x000FC0, 0, 0x00},
        {"decel x, then y mirrored", xr_obj_decel_x_and_move, 1, 0x40, 0x000100, 0x000200, 0, 0x001000, 0x0000C0, 0x000200, 0x0000C0, 0x000E00, 0x00},
        {"accel y, x mirrored", xr_obj_accel_y_and_move, 1, 0x80, 0x000100, 0x0000C0, 0x000500, 0x000500, 0x000100, 0x000140, 0x000400, 0x000640, 0x00},
        {"decel y", xr_obj_decel_y_and_move, 0, 0x80, 0, 0x000040, 0, 0x000500, 0, 0xFFFFC0, 0, 0x0004C0, 0x00},
        {"decel x then move", xr_obj_decel_x_then_move, 1, 0x10, 0x000100, 0x000100, 0x000500, 0x000500, 0x0000F0, 0x000100, 0x000410, 0x000600, 0x00},
    };
    // Each row writes every input again, so no row depends on the results of the one before.
    for (const Row& row : rows) {
        obj::f(obj::kDirection) = row.direction;
        obj::f(obj::kAccel) = row.accel;
        obj::set_l(obj::kVelX, row.vx);
        obj::set_l(obj::kVelY, row.vy);
        obj::set_l(obj::kPosX, row.x);
        obj::set_l(obj::kPosY, row.y);
        *reg_a.w = 0xFFFF;
        row.move();
        EXPECT_EQ(obj::l(obj::kVelX), row.vx_out) << row.what;
        EXPECT_EQ(obj::l(obj::kVelY), row.vy_out) << row.what;
        EXPECT_EQ(obj::l(obj::kPosX), row.x_out) << row.what;
        EXPECT_EQ(obj::l(obj::kPosY), row.y_out) << row.what;
        EXPECT_EQ(*reg_a.w, row.a_out) << row.what;
    }
}

TEST_F(MovementTest, TheBorrowChainLeavesItsNoBorrowInC) {
    obj::f(obj::kAccel) = 0x10;
    obj::set_l(obj::kVelX, 0x000100);
    *reg_p = 0;
    // 0x100 - 0x10 needs no borrow from the top byte, so C ends set, although all flags were
    // cleared before the call.
    xr_obj_decel_x_then_move();
    EXPECT_TRUE(flag(kFlagC));
    obj::set_l(obj::kVelX, 0x000008);
    // 0x08 - 0x10 borrows through all three bytes and wraps to 0xFFFFF8, so C ends clear. It was
    // set before this call, so the call itself must have cleared it.
    xr_obj_decel_x_then_move();
    EXPECT_EQ(obj::l(obj::kVelX), 0xFFFFF8u);
    EXPECT_FALSE(flag(kFlagC));
}

TEST_F(MovementTest, TheFallWordIsCappedAt0x0600) {
    struct Row {
        uint16_t word;
        uint16_t out;
        uint8_t accel_out;
    };
    // The limit itself passes unchanged and keeps the acceleration; one above it is cut and the
    // acceleration becomes 0. The comparison is unsigned, so 0xFF00 counts as large and is cut as
    // well.
    for (const Row& row : {Row{0x0600, 0x0600, 7}, Row{0x0601, 0x0600, 0}, Row{0xFF00, 0x0600, 0}, Row{0x0100, 0x0100, 7}}) {
        obj::set_w(0x1A, row.word);
        // A marker value: the cap must leave this byte alone even when it replaces the word.
        obj::f(obj::kVelY) = 0x33;
        obj::f(obj::kAccel) = 7;
        *reg_a.w = 0x1234;
        xr_obj_cap_fall_word();
        EXPECT_EQ(obj::w(0x1A), row.out) << row.word;
        EXPECT_EQ(obj::f(obj::kAccel), row.accel_out) << row.word;
        EXPECT_EQ(obj::f(obj::kVelY), 0x33) << row.word;
        // A ends as 0 whether or not the word was cut, so a caller cannot tell from A which case
        // occurred.
        EXPECT_EQ(*reg_a.w, 0) << row.word;
    }
}

}  // namespace
}  // namespace morevant::test
