// The reset on a machine whose work RAM, register images and bank $7F hold
// what an earlier run left: what the first task finds when it starts (work
// RAM $0000-$DFFF cleared but for the reset's own cells, the images cleared
// or kept by their ranges, $7F:0000 kept).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/program/rules/option_block.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/runtime/frame_interrupt.h"
#include "games/morevant/program/runtime/reset.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

std::vector<uint8_t> g_ram, g_ram7f, g_io, g_ppu;
uint16_t g_stack = 0;

void left_by_an_earlier_run() {
    std::memset(wram7e(0), 0xA5, kWramBankBytes);
    *wram7e(0x02F3) = 0x77, *wram7e(0x02F4) = 0x77, *wram7e(0x02F5) = 0x3C;
    *wram7f(0x0000) = 0x5A;
    for (uint32_t r = 0x4200; r <= 0x420D; ++r) *io_reg(r) = 0xEE;
    for (uint32_t r = 0x2100; r <= 0x213F; ++r) *ppu_reg(r) = 0x11;
}

void first_task_sees() {
    g_stack = *reg_s;
    g_ram.assign(wram7e(0), wram7e(0) + kWramBankBytes);
    g_ram7f.assign(wram7f(0), wram7f(0) + 16);
    g_io.clear(), g_ppu.clear();
    for (uint32_t r = 0x4200; r <= 0x420D; ++r) g_io.push_back(*io_reg(r));
    for (uint32_t r = 0x2100; r <= 0x213F; ++r) g_ppu.push_back(*ppu_reg(r));
    abort_game();
}

class ResetTest : public TaskRunTest {};

TEST_F(ResetTest, TheFirstTaskFindsTheMachineAsAfterPowerOn) {
    test_program().arm = first_task_sees;
    run(0, left_by_an_earlier_run);
    ASSERT_EQ(g_ram.size(), kWramBankBytes);
    EXPECT_EQ(g_stack, 0x0275) << "the reset's own stack, above task 6's area";

    // The cells the reset, the arming of task 0, the option check and the
    // scheduler's pick of task 0 leave; every other byte below $E000 is 0.
    std::map<uint32_t, uint8_t> cells;
    const uint32_t vector = code_address_of(xr_irq_handler);
    cells[0x0030] = static_cast<uint8_t>(vector), cells[0x0031] = static_cast<uint8_t>(vector >> 8);
    cells[0x0040] = 0xFF;
    for (int i = 0; i < 7; ++i) {
        const uint32_t top = 0x0125 + 0x30u * static_cast<uint32_t>(i);
        cells[0x004E + 24u * i + 4] = static_cast<uint8_t>(top), cells[0x004E + 24u * i + 5] = static_cast<uint8_t>(top >> 8);
    }
    cells[0x004E] = 8;                      // task 0 running
    cells[0x0050] = 0x25, cells[0x0051] = 0x01;  // its word +2 from +4 at the arming
    cells[0x0055] = 0xFF;                   // entry 0, parameter $FF
    cells[0x0289] = 0xC3, cells[0x028A] = 0x01;
    cells[0x02B5] = 7;                      // the scan found slot 0 with all seven left
    cells[0x02C3] = 1;                      // task 0 picked once
    cells[0x02F1] = 1;                      // the enable copy; the image has bit 7 too
    cells[0x02F5] = 0x3C;                   // kept; $02F3/$02F4 cleared by run_game
    for (int i = 0; i < kOptionBlockBytes; ++i) cells[kOptionBlock + static_cast<uint32_t>(i)] = kDefaultOptionBlock[i];
    int wrong = 0;
    for (uint32_t a = 0; a < 0xE000; ++a) {
        const auto it = cells.find(a);
        const uint8_t want = it == cells.end() ? 0 : it->second;
        if (g_ram[a] != want && ++wrong <= 8) ADD_FAILURE() << std::hex << "$" << a << ": " << int{g_ram[a]};
    }
    EXPECT_EQ(wrong, 0);
    // $E000-$FFFF and bank $7F are not cleared.
    EXPECT_EQ(g_ram[0xE000], 0xA5);
    EXPECT_EQ(g_ram[0xFFFF], 0xA5);
    EXPECT_EQ(g_ram7f[0], 0x5A);

    // I/O images: $4200 = $81 (the enable with the per-frame interrupt),
    // $4201 = $FF, $4202-$420D cleared.
    EXPECT_EQ(g_io[0], 0x81);
    EXPECT_EQ(g_io[1], 0xFF);
    for (uint32_t r = 2; r <= 0xD; ++r) EXPECT_EQ(g_io[r], 0) << std::hex << 0x4200 + r;
    // PPU images: $2100 forced blank at full brightness; $2101-$210C,
    // $2115-$211A and $2123-$2133 cleared; the rest kept.
    for (uint32_t r = 0; r < 0x40; ++r) {
        const bool cleared = (r >= 0x01 && r <= 0x0C) || (r >= 0x15 && r <= 0x1A) || (r >= 0x23 && r <= 0x33);
        const uint8_t want = r == 0 ? 0x8F : cleared ? 0 : 0x11;
        EXPECT_EQ(g_ppu[r], want) << std::hex << 0x2100 + r;
    }
}

TEST(ResetRoutines, ThePpuImageClearTakesCountPlusOneBytes) {
    machine_state_attach(true);
    for (uint32_t r = 0x2100; r <= 0x213F; ++r) *ppu_reg(r) = 0x11;
    xr_clear_ppu_images(21, 5);
    for (uint32_t r = 0x2100; r <= 0x213F; ++r)
        EXPECT_EQ(*ppu_reg(r), r >= 0x2115 && r <= 0x211A ? 0 : 0x11) << std::hex << r;
    xr_clear_ppu_images(0, 0);
    EXPECT_EQ(*ppu_reg(0x2100), 0);
    EXPECT_EQ(*ppu_reg(0x2101), 0x11);
    machine_state_attach(true);
}

}  // namespace
}  // namespace morevant::test
