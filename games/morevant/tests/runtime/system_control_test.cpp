// The system routines of a mode change and the display set-up helpers on a
// fresh machine: the sprite table's and the work area's clears, the tasks
// stopped, the enable image, forced blank, the scroll state; the display
// shadows, a stage's display modes, the tile expansion, the tile block, the
// area's words.
#include <gtest/gtest.h>

#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/tasks/display_setup.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class SystemControlTest : public RuntimeTest {};

TEST_F(SystemControlTest, TheSpriteTableIsHiddenAndTheHighTableCleared) {
    for (uint32_t a = 0xF0FF; a <= 0xF320; ++a) cells::b(a) = 0x33;
    xr_clear_sprite_table();
    for (uint32_t a = 0xF100; a <= 0xF2FF; ++a) ASSERT_EQ(cells::b(a), 0xE0) << std::hex << a;
    for (uint32_t a = 0xF300; a <= 0xF31F; ++a) ASSERT_EQ(cells::b(a), 0) << std::hex << a;
    EXPECT_EQ(cells::b(0xF0FF), 0x33);
    EXPECT_EQ(cells::b(0xF320), 0x33);
}

TEST_F(SystemControlTest, TheWorkAreaClearFreesEverySlotAndStopsAtItsBounds) {
    for (uint32_t a = 0x031D; a <= 0x1FB2; ++a) cells::b(a) = 0x44;
    xr_clear_game_ram();
    EXPECT_EQ(cells::b(0x031D), 0x44);
    EXPECT_EQ(cells::b(0x1FB2), 0x44);
    for (uint32_t a = 0x031E; a <= 0x1FB1; ++a) ASSERT_EQ(cells::b(a), 0) << std::hex << a;
}

TEST_F(SystemControlTest, StoppingTheTasksKeepsTaskZero) {
    for (int i = 0; i < kSystemTasks; ++i) system_task_slot(i)[kTaskState] = kTaskSleeping;
    xr_stop_system_tasks();
    EXPECT_EQ(system_task_slot(0)[kTaskState], kTaskSleeping);
    for (int i = 1; i < kSystemTasks; ++i) EXPECT_EQ(system_task_slot(i)[kTaskState], kTaskFree) << i;
}

// The enable image from $02F1, which the routines leave as it is; forced
// blank keeps the brightness bits; full brightness leaves the image.
TEST_F(SystemControlTest, TheEnableImageAndTheDisplayControl) {
    cells::b(0x02F1) = 0x31;
    xr_nmi_enable();
    xr_nmi_enable();
    EXPECT_EQ(*io_reg(0x4200), 0xB1);
    EXPECT_EQ(cells::b(0x02F1), 0x31);
    xr_nmi_disable();
    EXPECT_EQ(*io_reg(0x4200), 0x01);
    EXPECT_EQ(cells::b(0x02F1), 0x31);

    cells::b(0x02F2) = 0x0F;
    xr_force_blank();
    EXPECT_EQ(cells::b(0x02F2), 0x8F);
    EXPECT_EQ(*ppu_reg(0x2100), 0x8F);
    xr_set_full_brightness();
    EXPECT_EQ(cells::b(0x02F2), 0x0F);
    EXPECT_EQ(*ppu_reg(0x2100), 0x8F);
}

TEST_F(SystemControlTest, TheScrollStateClearReachesItsWords) {
    for (uint32_t a = 0x1500; a <= 0x1A00; ++a) cells::b(a) = 0x66;
    xr_clear_scroll_state();
    auto cleared = [](uint32_t a) {
        return (a >= 0x15DC && a <= 0x15E3) || (a >= 0x1732 && a <= 0x1739) || (a >= 0x1888 && a <= 0x188F) ||
               (a >= 0x19A4 && a <= 0x19E5);
    };
    for (uint32_t a = 0x1500; a <= 0x1A00; ++a) ASSERT_EQ(cells::b(a), cleared(a) ? 0 : 0x66) << std::hex << a;
}

TEST_F(SystemControlTest, TheDisplayShadowsClearLeavesTheCellsAroundThem) {
    for (uint32_t c = 0x10; c <= 0x7F; ++c) *direct_cell(c) = 0x77;
    for (uint32_t r = 0x2100; r <= 0x213F; ++r) *ppu_reg(r) = 0x77;
    *io_reg(0x420C) = 0x77;
    xr_clear_display_shadows();
    for (uint32_t c = 0x10; c <= 0x7F; ++c) EXPECT_EQ(*direct_cell(c), c >= 0x40 && c <= 0x69 ? 0 : 0x77) << c;
    for (uint32_t r = 0x2100; r <= 0x213F; ++r)
        EXPECT_EQ(*ppu_reg(r), (r >= 0x2126 && r <= 0x2129) || r == 0x2133 ? 0 : 0x77) << std::hex << r;
    EXPECT_EQ(*io_reg(0x420C), 0);
}

TEST_F(SystemControlTest, AStagesDisplayModesTakeBg2sMapByTheStage) {
    for (const uint8_t stage : {0, 2, 5}) {
        cells::b(0x028D) = stage;
        for (uint32_t c : {0x5Fu, 0x60u, 0x62u, 0x66u, 0x67u}) *direct_cell(c) = 0x55;
        *ppu_reg(0x2133) = 0x55;
        xr_set_stage_display_modes();
        EXPECT_EQ(*ppu_reg(0x2101), 3);
        EXPECT_EQ(*direct_cell(0x56), stage == 2 ? 0x10 : 0x11) << int{stage};
        const uint8_t want[][2] = {{0x64, 0x30}, {0x52, 1}, {0x55, 3}, {0x57, 0x19}, {0x59, 0x22}, {0x5A, 4},
                                   {0x5F, 0},    {0x60, 0}, {0x62, 0}, {0x66, 0},    {0x67, 0}};
        for (const auto& w : want) EXPECT_EQ(*direct_cell(w[0]), w[1]) << std::hex << int{w[0]};
        EXPECT_EQ(*ppu_reg(0x2133), 0);
    }
}

// 48 two-plane tiles from $7F:9800 become four-plane ones at $7F:9200, the
// upper planes 0, the last ending at $7F:97FF.
TEST_F(SystemControlTest, TheTileExpansionWidensEachTileWithZeros) {
    for (uint32_t i = 0; i < 768; ++i) *wram7f(0x9800 + i) = static_cast<uint8_t>(i * 7 + 1);
    *wram7f(0x9800 + 768) = 0xAB;
    *reg_d = 0x1234;
    xr_expand_2bpp_tiles();
    EXPECT_EQ(*reg_d, 0);
    for (uint32_t t = 0; t < 48; ++t)
        for (uint32_t b = 0; b < 32; ++b)
            ASSERT_EQ(*wram7f(0x9200 + 32 * t + b), b < 16 ? static_cast<uint8_t>((16 * t + b) * 7 + 1) : 0)
                << "tile " << t << " byte " << b;
    EXPECT_EQ(*wram7f(0x9800 + 768), 0xAB);
}

// A block of two rows: each row's eight words at $D000 + d and at $D010 + d,
// rows 64 bytes apart; a row count of 1 writes 16 words.
TEST_F(SystemControlTest, ATileBlockPaintsEachRowTwice) {
    rom_words(0x00, 0xABC0 + 6, {0x0010});              // entry at byte offset 6: the block at offset 0x10
    rom_words(0x00, 0xABC0 + 0x10, {0x0084, 2});        // destination byte 0x84, two rows
    for (uint16_t w = 0; w < 16; ++w) rom_word(0x00, 0xABC0 + 0x14 + 2 * w, 0x1000u + w);
    *reg_a.w = 6;
    xr_paint_tile_block();
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t w = 0; w < 8; ++w) {
            const uint16_t want = static_cast<uint16_t>(0x1000 + 8 * row + w);
            EXPECT_EQ(cells::w(0xD000 + 0x84 + 64 * row + 2 * w), want) << row << " " << w;
            EXPECT_EQ(cells::w(0xD010 + 0x84 + 64 * row + 2 * w), want) << row << " " << w;
        }
    EXPECT_EQ(cells::w(0xD000 + 0x84 + 128), 0) << "no third row";
}

TEST_F(SystemControlTest, TheAreasWordsComeFromItsEntries) {
    rom_words(0x00, 0xB984, {0x1111, 0x2222, 0x3333});
    rom_words(0x00, 0xB9A4, {0x4444, 0x5555, 0x6666});
    cells::b(0x14D3) = 2;
    xr_load_area_params();
    EXPECT_EQ(cells::w(0x1F25), 0x3333);
    EXPECT_EQ(cells::w(0x1F27), 0x6666);
}

}  // namespace
}  // namespace morevant::test
