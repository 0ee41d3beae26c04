// The frame interrupt routine called as the scheduler calls it, with the
// frame hook it ends with replaced by the test's look at the machine: the
// system tasks' countdown, the brightness the hook sees, the counters and
// the enable image; the shadow latch by its table; the mode-7 matrix latch
// with and without its scaling; the object rotation and its multiply; the
// palette rows; the raster-interrupt handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/compose.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/frame_interrupt.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

uint8_t g_seen_2100 = 0;
void look() { g_seen_2100 = *ppu_reg(0x2100); }

class FrameInterruptTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        frame_interrupt_hook = look;
    }
    void TearDown() override {
        frame_interrupt_hook = frame_hook;
        video_state_reset();
        RuntimeTest::TearDown();
    }
};

// A sleeping task is due (state 4) after as many interrupts as its count; a
// count of 0 runs down through 255 first. Other states are not touched.
TEST_F(FrameInterruptTest, ASleepingTaskIsDueAfterItsCountOfInterrupts) {
    struct Case {
        uint8_t count;
        int due_after;
    } const cases[] = {{1, 1}, {3, 3}, {200, 200}, {0, 256}};
    for (const Case& c : cases) {
        uint8_t* slot = system_task_slot(2);
        slot[kTaskState] = kTaskSleeping;
        slot[kTaskSleepCount] = c.count;
        for (int i = 0; i < 7; ++i)
            if (i != 2) system_task_slot(i)[kTaskState] = static_cast<uint8_t>(i == 0 ? 8 : i == 1 ? 2 : 12);
        int interrupts = 0;
        while (slot[kTaskState] == kTaskSleeping && interrupts < 300) {
            game_frame_interrupt();
            ++interrupts;
        }
        EXPECT_EQ(interrupts, c.due_after) << int{c.count};
        EXPECT_EQ(slot[kTaskState], kTaskReady);
        EXPECT_EQ(system_task_slot(0)[kTaskState], 8);
        EXPECT_EQ(system_task_slot(1)[kTaskState], 2);
        EXPECT_EQ(system_task_slot(3)[kTaskState], 12);
    }
}

// The hook sees $2100 = $02F2; the counters $02C4 and $02B6 count the calls;
// the HDMA enable image is 0 and the interrupt enable image $02F1 | $80; the
// registers and the status come back as they were.
TEST_F(FrameInterruptTest, TheHookSeesTheBrightnessAndTheCountersCountTheCalls) {
    cells::b(0x02F2) = 0x0B;
    cells::b(0x02F1) = 0x01;
    *io_reg(0x420C) = 0x55;
    regs(0x1234, 0x5678, 0x9ABC, 0xC3);
    *reg_d = 0x043C;
    for (int n = 1; n <= 3; ++n) {
        game_frame_interrupt();
        EXPECT_EQ(g_seen_2100, 0x0B);
        EXPECT_EQ(cells::b(0x02C4), n);
        EXPECT_EQ(cells::b(0x02B6), n);
    }
    EXPECT_EQ(*ppu_reg(0x2100), 0x0B);
    EXPECT_EQ(*io_reg(0x420C), 0);
    EXPECT_EQ(*io_reg(0x4200), 0x81);
    EXPECT_EQ(*reg_a.w, 0x1234);
    EXPECT_EQ(*reg_x.w, 0x5678);
    EXPECT_EQ(*reg_y.w, 0x9ABC);
    EXPECT_EQ(*reg_d, 0x043C);
    EXPECT_EQ(*reg_p, 0xC3);
}

TEST_F(FrameInterruptTest, TheShadowsGoIntoTheirImages) {
    struct Pair {
        uint32_t image, shadow;
    } const table[] = {
        {0x2105, 0x52}, {0x2107, 0x55}, {0x2108, 0x56}, {0x2109, 0x57}, {0x210B, 0x59}, {0x210C, 0x5A},
        {0x2123, 0x5F}, {0x2124, 0x60}, {0x2125, 0x61}, {0x2130, 0x64}, {0x2131, 0x65}, {0x2126, 0x5B},
        {0x2127, 0x5C}, {0x2128, 0x5D}, {0x2129, 0x5E}, {0x212A, 0x62}, {0x212B, 0x63}, {0x212C, 0x4E},
        {0x212D, 0x4F}, {0x212E, 0x40}, {0x212F, 0x41}, {0x2132, 0x67},
    };
    for (uint32_t c = 0x40; c <= 0x67; ++c) *direct_cell(c) = static_cast<uint8_t>(c + 0x80);
    for (uint32_t r = 0x2100; r <= 0x213F; ++r) *ppu_reg(r) = 0x01;
    latch_ppu_shadows();
    std::vector<bool> latched(0x40, false);
    for (const Pair& p : table) {
        EXPECT_EQ(*ppu_reg(p.image), p.shadow + 0x80) << std::hex << p.image;
        latched[p.image - 0x2100] = true;
    }
    for (uint32_t r = 0; r < 0x40; ++r)
        if (!latched[r]) { EXPECT_EQ(*ppu_reg(0x2100 + r), 0x01) << std::hex << 0x2100 + r << " is no shadow's"; }
}

// The multiply: A signed 16 bits times X's low byte signed; X = bits 16-23, Y
// = bits 8-15, the same into $2136/$2135 and bits 16-23 into $211C.
TEST_F(FrameInterruptTest, TheMultiplyGivesTheProductsMiddleAndHighBytes) {
    struct Case {
        uint16_t a, x;
        int32_t product;
    } const cases[] = {
        {0x0100, 0x007F, 0x7F00}, {0xFF00, 0x0002, -0x200}, {0x1234, 0x00FF, -0x1234}, {0x8000, 0x0080, 0x400000},
        {0x7FFF, 0x1281, 0x7FFF * -127},  // X's high byte is not used
    };
    for (const Case& c : cases) {
        regs(c.a, c.x, 0);
        xr_mul16x8();
        const auto p = static_cast<uint32_t>(c.product);
        EXPECT_EQ(*reg_x.w, p >> 16 & 0xFF) << std::hex << c.a << " x " << c.x;
        EXPECT_EQ(*reg_y.w, p >> 8 & 0xFF) << std::hex << c.a << " x " << c.x;
        EXPECT_EQ(*ppu_reg(0x2136), p >> 16 & 0xFF);
        EXPECT_EQ(*ppu_reg(0x2135), p >> 8 & 0xFF);
        EXPECT_EQ(*ppu_reg(0x211C), p >> 16 & 0xFF);
    }
}

// Mode 7: unscaled, each matrix image keeps the word's high byte (the byte
// written last); scaled, the high byte of bits 8-23 of word x scale; the
// centre words either way. Another BG mode leaves the images alone.
TEST_F(FrameInterruptTest, TheMode7MatrixIsLatchedOnlyInMode7) {
    const uint16_t words[6] = {0x0123, 0x0456, 0xFE00, 0x0100, 0x0A0B, 0x0C0D};
    for (int i = 0; i < 6; ++i) wr16(direct_cell(0x42 + 2u * i), words[i]);
    for (uint32_t r = 0x211B; r <= 0x2120; ++r) *ppu_reg(r) = 0x99;
    *direct_cell(0x52) = 0x01;
    xr_latch_mode7_matrix();
    for (uint32_t r = 0x211B; r <= 0x2120; ++r) EXPECT_EQ(*ppu_reg(r), 0x99);

    *direct_cell(0x52) = 0x07;
    xr_latch_mode7_matrix();
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(*ppu_reg(0x211B + i), words[i] >> 8) << i;

    cells::b(0x1FB0) = 1;
    const int8_t scales[4] = {2, -1, 64, -128};
    for (int i = 0; i < 4; ++i) cells::b(0x1FA0 + static_cast<uint32_t>(i)) = static_cast<uint8_t>(scales[i]);
    xr_latch_mode7_matrix();
    for (uint32_t i = 0; i < 4; ++i) {
        const int32_t product = static_cast<int16_t>(words[i]) * scales[i];
        EXPECT_EQ(*ppu_reg(0x211B + i), static_cast<uint32_t>(product) >> 16 & 0xFF) << i;
    }
    EXPECT_EQ(*ppu_reg(0x211F), 0x0A);
    EXPECT_EQ(*ppu_reg(0x2120), 0x0C);
}

// The rotation of slots 19-49 about the centre: with the table's c = $7F and
// s = 0, dx = 256 gives x = centre + 254 and y = centre; a quarter turn (c =
// 0, s = $7F) takes dx to y. Only slots with +9 bit 2 and bit 6 (or any on
// stage 4) move, and nothing moves while $1F2F is 0.
TEST_F(FrameInterruptTest, RotatableObjectsTurnAboutTheCentre) {
    rom_bytes(0x09, 0xFD00, {0x7F, 0x00});         // angle 0
    rom_bytes(0x09, 0xFD00 + 2 * 32, {0x00, 0x7F});  // angle 32
    cells::set_w(0x1F33, 0x0400), cells::set_w(0x1F35, 0x0200);
    auto put = [](int k, uint8_t flags, uint16_t x, uint16_t y) {
        obj::at(obj::slot(k), obj::kRunFlags) = flags;
        obj::set_at_w(obj::slot(k), 0x39, x);
        obj::set_at_w(obj::slot(k), 0x3B, y);
        obj::set_at_w(obj::slot(k), obj::kX, 0x1111);
        obj::set_at_w(obj::slot(k), obj::kY, 0x2222);
    };
    put(19, 0x44, 0x0500, 0x0200);  // rotatable, active
    put(30, 0x04, 0x0500, 0x0200);  // rotatable, not active
    put(49, 0x40, 0x0500, 0x0200);  // active, not rotatable
    put(18, 0x44, 0x0500, 0x0200);  // outside the slots turned
    xr_rotate_objects();
    EXPECT_EQ(obj::at_w(obj::slot(19), obj::kX), 0x1111) << "the rotation is off";

    cells::b(0x1F2F) = 1;
    *reg_d = 0x1234;
    xr_rotate_objects();
    EXPECT_EQ(*reg_d, 0x1234);
    EXPECT_EQ(obj::at_w(obj::slot(19), obj::kX), 0x0400 + 254);
    EXPECT_EQ(obj::at_w(obj::slot(19), obj::kY), 0x0200);
    for (int k : {30, 49, 18}) EXPECT_EQ(obj::at_w(obj::slot(k), obj::kX), 0x1111) << k;

    cells::b(0x028D) = 4;  // stage 4: every rotatable object
    cells::b(0x1F2B) = 30, cells::b(0x1F2E) = 2;
    xr_rotate_objects();
    EXPECT_EQ(obj::at_w(obj::slot(19), obj::kX), 0x0400);
    EXPECT_EQ(obj::at_w(obj::slot(19), obj::kY), 0x0200 + 254);
    EXPECT_EQ(obj::at_w(obj::slot(30), obj::kY), 0x0200 + 254);
    EXPECT_EQ(obj::at_w(obj::slot(49), obj::kX), 0x1111);
}

TEST_F(FrameInterruptTest, ThePaletteRowsAreEightOnScreenSixElseSixteen) {
    for (uint8_t screen : {0, 5, 6, 7}) {
        cells::b(0x0332) = screen;
        xr_set_palette_rows();
        EXPECT_EQ(video.palette_count, screen == 6 ? 8 : 16) << int{screen};
    }
}

// The raster handler, which nothing raises: with horizontal blank in $4212
// it copies shadow $69 into $420C and writes $81 into $4200; without it, it
// ends at once (the image would never change).
TEST_F(FrameInterruptTest, TheRasterHandlerWaitsForHorizontalBlankInItsImage) {
    *direct_cell(0x69) = 0x24;
    *io_reg(0x4212) = 0x00;
    xr_irq_handler();
    EXPECT_EQ(*io_reg(0x420C), 0);
    EXPECT_EQ(*io_reg(0x4200), 0);
    *io_reg(0x4212) = 0x40;
    xr_irq_handler();
    EXPECT_EQ(*io_reg(0x420C), 0x24);
    EXPECT_EQ(*io_reg(0x4200), 0x81);
}

}  // namespace
}  // namespace morevant::test
