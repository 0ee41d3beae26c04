// The translated vertical-blank routine: the frame counter, the scroll latch
// (the registers show last frame's camera), the input latch (last frame's
// bytes kept, the ports inverted, player 3's bits 7 and 6 into the system
// byte), the video and layer words, the sleep count-down, nothing at all
// while switch bit 3 is clear, and every register kept.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere_test {
namespace {

class VblankTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramState::clear();
        m68k_load_a5();
        // The sound ring empty, as the reset leaves it: no code to play.
        sound_ring_reset();
        M68kRegs = M68kRegisterFile{};
        m68k_load_a5();
        M68kIo.dip_c = 0x18;
    }
    ProgramState kept_;
};

TEST_F(VblankTest, ScrollRegistersShowLastFramesCamera) {
    a5_ww(0x9382, 100), a5_ww(0x938A, 200), a5_ww(0x9392, 300);
    a5_ww(0x9386, 16), a5_ww(0x938E, 32), a5_ww(0x9396, 48);
    a5_wl(0x9208, 0x01110000), a5_wl(0x9288, 0x02220000), a5_wl(0x9308, 0x03330000);
    a5_wl(kLayer1CameraY, 0x00440000), a5_wl(0x928C, 0x00550000), a5_wl(0x930C, 0x00660000);
    a5_ww(kSlideOffset, 77);
    vblank_irq();
    EXPECT_EQ(M68kIo.scroll1_x, 100 - 64);
    EXPECT_EQ(M68kIo.scroll2_x, 200 - 64);
    EXPECT_EQ(M68kIo.scroll3_x, 300 - 64);
    EXPECT_EQ(M68kIo.scroll1_y, 0x100 - 16);
    EXPECT_EQ(M68kIo.scroll2_y, 0x300 - 32);
    EXPECT_EQ(M68kIo.scroll3_y, 0x700 - 48);
    EXPECT_EQ(M68kIo.scroll2_row, 77);
    // The cameras' longs are now the latch's sources: the next frame shows them.
    vblank_irq();
    EXPECT_EQ(M68kIo.scroll1_x, 0x0111 - 64);
    EXPECT_EQ(M68kIo.scroll2_x, 0x0222 - 64);
    EXPECT_EQ(M68kIo.scroll3_x, 0x0333 - 64);
    EXPECT_EQ(M68kIo.scroll1_y, 0x100 - 0x44);
    EXPECT_EQ(M68kIo.scroll2_y, 0x300 - 0x55);
    EXPECT_EQ(M68kIo.scroll3_y, 0x700 - 0x66);
    EXPECT_EQ(a5_rw(kFrameCounter), 2);
}

TEST_F(VblankTest, InputLatchTable) {
    const struct {
        uint8_t p1, p2, p3, system;
        uint8_t want[4];
    } cases[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, {0x00, 0x00, 0x00, 0x00}},  // nothing pressed
        {0xFE, 0xFD, 0xFF, 0xFE, {0x01, 0x02, 0x00, 0x01}},
        {0xFF, 0xFF, 0x7F, 0xFF, {0x00, 0x00, 0x80, 0x80}},  // player 3's bit 7 into the system byte
        {0xFF, 0xFF, 0xBF, 0xFF, {0x00, 0x00, 0x40, 0x08}},  // its bit 6 as bit 3
        {0x00, 0x00, 0x00, 0x00, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    uint8_t previous[4] = {0, 0, 0, 0};
    for (const auto& c : cases) {
        M68kIo.port_1p = c.p1, M68kIo.port_2p = c.p2, M68kIo.port_3p = c.p3, M68kIo.system_port = c.system;
        vblank_irq();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(a5_b(static_cast<uint16_t>(0x8F00 + i)), c.want[i]) << "byte " << i;
            EXPECT_EQ(a5_b(static_cast<uint16_t>(0x8F04 + i)), previous[i]) << "previous byte " << i;
            previous[i] = c.want[i];
        }
    }
}

TEST_F(VblankTest, VideoWordsSleepsAndTheSwitchGate) {
    a5_ww(kVideoControlCopy, 0x000F), a5_ww(kLayerControlCopy, 0x1234);
    a5_wl(kSpriteTableDone, image_address(kImageSpriteTable1));
    task_slot(0x10) = {kTaskSleeping, 2, 0, 0, 0, 0};
    task_slot(0x20) = {kTaskSleeping, 1, 0, 0, 0, 0};
    task_slot(0x30) = {kTaskSuspended, 0, 0, 0, 0, 0};
    M68kIo.port_1p = 0xFF;  // nothing pressed
    M68kIo.dip_c = 0x08;    // bit 4 clear: video_control's bit 15 inverted
    vblank_irq();
    EXPECT_EQ(M68kIo.video_control, 0x800F);
    EXPECT_EQ(M68kIo.layer_control, 0x1234);
    EXPECT_EQ(M68kIo.sprite_table, image_address(kImageSpriteTable1));
    EXPECT_EQ(M68kIo.palette_ram, image_address(kImagePalette));
    EXPECT_EQ(task_slot(0x10).state, kTaskSleeping);
    EXPECT_EQ(task_slot(0x10).count, 1);
    EXPECT_EQ(task_slot(0x20).state, kTaskReady);
    EXPECT_EQ(task_slot(0x30).state, kTaskSuspended);
    M68kIo.dip_c = 0x18;
    vblank_irq();
    EXPECT_EQ(M68kIo.video_control, 0x000F);
    EXPECT_EQ(task_slot(0x10).state, kTaskReady);
    // Switch bit 3 clear: no count, no latch, no count-down.
    M68kIo.dip_c = 0x10;
    task_slot(0x40) = {kTaskSleeping, 1, 0, 0, 0, 0};
    M68kIo.port_1p = 0x00;  // everything pressed, but not latched
    vblank_irq();
    EXPECT_EQ(a5_rw(kFrameCounter), 2);
    EXPECT_EQ(a5_b(kLatchInputs), 0x00);
    EXPECT_EQ(task_slot(0x40).state, kTaskSleeping);
}

TEST_F(VblankTest, KeepsEveryRegister) {
    for (int i = 0; i < 8; ++i) M68kRegs.d(i) = 0x01020300 + i;
    for (int i = 0; i < 7; ++i) M68kRegs.a(i) = 0x0A0B0C00u + static_cast<uint32_t>(i);
    vblank_irq();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(M68kRegs.d(i), 0x01020300 + i) << "D" << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(M68kRegs.a(i), 0x0A0B0C00u + static_cast<uint32_t>(i)) << "A" << i;
    EXPECT_EQ(M68kRegs.A6, 0x0A0B0C06u);
}

}  // namespace
}  // namespace tallowmere_test
