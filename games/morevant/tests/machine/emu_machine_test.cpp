// The emulated machine's records: the register file's layout and pointers,
// the regions of EmuMemory, long addresses (host banks, also across a 16 MB
// line) and paged addresses (65816 banks), every access bounded to the block.
#include "games/morevant/port/machine/emu_machine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace morevant {
namespace {

class EmuMachineTest : public ::testing::Test {
protected:
    void SetUp() override { machine_state_attach(true); }
    void TearDown() override { machine_state_attach(true); }
};

TEST_F(EmuMachineTest, RegistersLieAtTheProgramsOffsets) {
    EXPECT_EQ(offsetof(CpuRegs, a), 0u);
    EXPECT_EQ(offsetof(CpuRegs, x), 2u);
    EXPECT_EQ(offsetof(CpuRegs, y), 4u);
    EXPECT_EQ(offsetof(CpuRegs, s), 6u);
    EXPECT_EQ(offsetof(CpuRegs, d), 8u);
    EXPECT_EQ(offsetof(CpuRegs, db), 10u);
    EXPECT_EQ(offsetof(CpuRegs, pb), 12u);
    EXPECT_EQ(offsetof(CpuRegs, saved_p), 13u);
    EXPECT_EQ(offsetof(CpuRegs, p), 14u);
    auto* base = reinterpret_cast<uint8_t*>(machine_state);
    EXPECT_EQ(direct_cell(0x10), base + 0x10);
    EXPECT_EQ(direct_cell(0x7F), base + 0x7F);
    EXPECT_EQ(direct_cell(0x0F), nullptr);
    EXPECT_EQ(direct_cell(0x80), nullptr);
    EXPECT_EQ(ppu_reg(0x2100), base + 0x80);
    EXPECT_EQ(ppu_reg(0x213F), base + 0xBF);
    EXPECT_EQ(ppu_reg(0x2140), nullptr);
}

TEST_F(EmuMachineTest, RegisterPointersViewTheRecordAndTheSetUpKeepsAXYAndD) {
    CpuRegs& r = machine_state->regs;
    r.a = 0x1234, r.x = 0x5678, r.y = 0x9ABC, r.d = 0x043C;
    r.p = 0xFF, r.s = 0, r.db = 0;
    init_register_pointers();
    EXPECT_EQ(r.a, 0x1234);
    EXPECT_EQ(r.x, 0x5678);
    EXPECT_EQ(r.y, 0x9ABC);
    EXPECT_EQ(r.d, 0x043C);
    EXPECT_EQ(r.p, 4);
    EXPECT_EQ(r.s, 0x1FF);
    EXPECT_EQ(r.db, static_cast<uint8_t>((reinterpret_cast<uintptr_t>(emu_base()) + 0x108000) >> 16));
    *reg_a.b = 0x77;
    EXPECT_EQ(r.a, 0x1277) << "the byte view is the low byte";
    *reg_x.w = 0x0102;
    *reg_d = 0x047D;
    *reg_p = 0x81;
    EXPECT_EQ(r.x, 0x0102);
    EXPECT_EQ(r.d, 0x047D);
    EXPECT_EQ(r.p, 0x81);
    EXPECT_EQ(reg_pb, &r.pb);
    EXPECT_EQ(reg_saved_p, &r.saved_p);
    EXPECT_EQ(reg_y.w, &r.y);
    EXPECT_EQ(reg_s, &r.s);
}

TEST_F(EmuMachineTest, TheBaseIs64KBAlignedAndTheRegionsAreOffsetsFromIt) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(emu_base()) % 0x10000, 0u);
    EXPECT_EQ(wram7e(0x004E), emu_base() + 0x190000 + 0x4E);
    EXPECT_EQ(wram7f(0x9412), emu_base() + 0x1A0000 + 0x9412);
    EXPECT_EQ(io_reg(0x4200), emu_base() + 0x1FF400);
    EXPECT_EQ(io_reg(0x42FF), emu_base() + 0x1FF4FF);
    EXPECT_EQ(dma_reg(0x4300), emu_base() + 0x1FF500);
    EXPECT_EQ(dma_reg(0x4375), emu_base() + 0x1FF575);
    EXPECT_EQ(io_reg(0x4300), nullptr);
    EXPECT_EQ(dma_reg(0x4200), nullptr);
    EXPECT_NE(emu_at(kEmuMemoryBytes - 1), nullptr);
    EXPECT_EQ(emu_at(kEmuMemoryBytes), nullptr);
    EXPECT_EQ(emu_at(kEmuMemoryBytes - 1, 2), nullptr);
}

TEST_F(EmuMachineTest, BBusBytesAreTheLowBytesOfTheRegisterImages) {
    for (uint32_t reg : {0x2100u, 0x2116u, 0x2118u, 0x213Fu}) {
        EXPECT_EQ(ppu_bbus_byte(reg), static_cast<uint8_t>(reinterpret_cast<uintptr_t>(ppu_reg(reg)))) << reg;
        EXPECT_EQ(ppu_reg_of_bbus_byte(ppu_bbus_byte(reg)), reg);
    }
    EXPECT_EQ(ppu_reg_of_bbus_byte(0x18), 0u);
    EXPECT_EQ(ppu_reg_of_bbus_byte(0xC0), 0u);
}

// The long-address rule for a base given: offsets (L - base24) mod 2^24.
TEST(LongAddress, MapsForwardFromTheBaseAlsoAcrossA16MBLine) {
    struct Case {
        uint32_t base24, long_address, offset;
    } const cases[] = {
        {0xA30000, 0xA30000, 0x000000},
        {0xA30000, 0xB38000, 0x108000},
        {0xA30000, 0xA3004E, 0x00004E},
        // The block crosses a 16 MB line: a bank byte below the base's maps
        // to the base plus its offset, not 16 MB lower.
        {0xF80000, 0x010000, 0x090000},
        {0xF80000, 0x00FFFF, 0x08FFFF},
        {0xFF0000, 0x000000, 0x010000},
        // A bank byte below the base's that is not past the line lies 16 MB on.
        {0xA30000, 0xA2FFFF, 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(long_offset_from(c.base24, c.long_address), c.offset) << std::hex << c.base24 << " " << c.long_address;
}

TEST_F(EmuMachineTest, LongAddressesOfTheBlockRoundTripAndOthersReachNothing) {
    for (uint32_t offset : {0u, 0x108000u, 0x190000u, 0x1FF4FFu, kEmuMemoryBytes - 2}) {
        const uint32_t l = long_address_of_offset(offset);
        EXPECT_EQ(l, long_address_of(emu_base() + offset));
        EXPECT_EQ(host_bank_of_offset(offset), l >> 16);
        EXPECT_EQ(long_ptr(l, 0, 2), emu_base() + offset) << std::hex << offset;
    }
    // The index carries into the next bank.
    const uint32_t l = long_address_of_offset(0x19FFFF);
    EXPECT_EQ(long_ptr(l, 1), emu_base() + 0x1A0000);
    // Bank bytes the program makes up land past the block: no byte.
    EXPECT_EQ(long_ptr(long_address_of_offset(kEmuMemoryBytes)), nullptr);
    EXPECT_EQ(long_ptr(long_address_of_offset(kEmuMemoryBytes - 1), 0, 2), nullptr);
    EXPECT_EQ(long_ptr(long_address_of_offset(0), 0xFFFF, 1), emu_base() + 0xFFFF);
    EXPECT_EQ(long_ptr((emu_base24() - 1) & 0xFFFFFF), nullptr) << "16 MB on, past the block";
}

TEST_F(EmuMachineTest, PagedAccessesUse65816Banks) {
    struct Case {
        uint8_t bank;
        uint32_t address, index, offset;
    } const cases[] = {
        {0x7E, 0x004E, 0, 0x190000 + 0x4E},
        {0x7F, 0x0000, 0, 0x1A0000},
        {0x7F, 0x9412, 2, 0x1A0000 + 0x9414},
        {0x00, 0x8000, 0, 0x110000},            // ROM bank 0
        {0x05, 0xFFFF, 0, 0x110000 + 5 * 0x8000 + 0x7FFF},
        {0x1E, 0x8000, 0, 0x110000 + 1 * 0x8000},  // image bank 1
        {0x1F, 0x8000, 0, 0x110000 + 2 * 0x8000},  // image bank 2
        {0x01, 0xFFFF, 1, 0x108000 + 0x8000 + 0x10000},  // the index carries on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paged_offset(c.bank, c.address, c.index), c.offset) << int{c.bank};
        EXPECT_EQ(paged_ptr(c.bank, c.address, c.index), emu_base() + c.offset) << int{c.bank};
    }
    EXPECT_EQ(rom_ptr(0, 0x8000), emu_base() + 0x110000);
    // Banks past the block's pages reach nothing.
    EXPECT_EQ(paged_ptr(0xC0, 0x8000), nullptr);
    EXPECT_EQ(paged_ptr(0xFF, 0xFFFF, 0xFFFF), nullptr);
    EXPECT_EQ(paged_ptr(0x7F, 0xFFFF, 0, 1), emu_base() + 0x1AFFFF);
}

}  // namespace
}  // namespace morevant
