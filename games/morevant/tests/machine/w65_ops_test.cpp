// The operation primitives: one table of cases, each a member with its
// operands, the status byte before, and the register (or memory) and status
// byte after. Each member writes only the bits it names; the "status in"
// column sets the other bits so that a member touching one shows.
#include "games/morevant/port/machine/w65_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace morevant {
namespace {

class W65OpsTest : public ::testing::Test {
protected:
    void SetUp() override { machine_state_attach(true); }
    void TearDown() override { machine_state_attach(true); }
};

// A register op: r and an operand in (the operand is a value, or a memory
// word at an odd address when `mem`), r and p out.
struct RegCase {
    const char* name;
    std::function<void(uint16_t*, uint32_t, uint8_t*)> op;
    uint16_t r;
    uint32_t v;
    uint8_t p_in;
    uint16_t r_out;
    uint8_t p_out;
};

TEST_F(W65OpsTest, RegisterMembersWriteTheirValueAndOnlyTheirStatusBits) {
    using M = uint8_t*;
    const auto adc8 = [](uint16_t* r, uint32_t v, M) { w65_adc8(r, v); };
    const auto adc16 = [](uint16_t* r, uint32_t v, M) { w65_adc16(r, v); };
    const auto adc16m = [](uint16_t* r, uint32_t, M m) { w65_adc16_mem(r, m); };
    const auto sbc8 = [](uint16_t* r, uint32_t v, M) { w65_sbc8(r, v); };
    const auto sbc16 = [](uint16_t* r, uint32_t v, M) { w65_sbc16(r, v); };
    const auto sbc16m = [](uint16_t* r, uint32_t, M m) { w65_sbc16_mem(r, m); };
    const auto ora8 = [](uint16_t* r, uint32_t v, M) { w65_ora8(r, v); };
    const auto and8 = [](uint16_t* r, uint32_t v, M) { w65_and8(r, v); };
    const auto eor8 = [](uint16_t* r, uint32_t v, M) { w65_eor8(r, v); };
    const auto ora16m = [](uint16_t* r, uint32_t, M m) { w65_ora16_mem(r, m); };
    const auto and16m = [](uint16_t* r, uint32_t, M m) { w65_and16_mem(r, m); };
    const auto eor16m = [](uint16_t* r, uint32_t, M m) { w65_eor16_mem(r, m); };
    const auto cmp8 = [](uint16_t* r, uint32_t v, M) { w65_cmp8(r, v); };
    const auto cmp16 = [](uint16_t* r, uint32_t v, M) { w65_cmp16(r, v); };
    const auto cmp16m = [](uint16_t* r, uint32_t, M m) { w65_cmp16_mem(r, m); };
    const auto bit8 = [](uint16_t* r, uint32_t v, M) { w65_bit8(r, v); };
    const auto bit16 = [](uint16_t* r, uint32_t v, M) { w65_bit16(r, v); };
    const auto bit16m = [](uint16_t* r, uint32_t, M m) { w65_bit16_mem(r, m); };
    const auto xba = [](uint16_t* r, uint32_t, M) { w65_xba(r); };
    const auto load16 = [](uint16_t* r, uint32_t, M m) { w65_load16(r, m); };
    const RegCase cases[] = {
        // adc8: 0xFF + 1 + C = 0x01, C out; the high byte, Z, N and V stay.
        {"adc8 carry out", adc8, 0xAAFF, 0x01, 0x01, 0xAA01, 0x01},
        {"adc8 keeps Z N V", adc8, 0x12FF, 0x01, 0xC3, 0x1201, 0xC3},
        {"adc8 no carry", adc8, 0x0010, 0x120, 0xFE, 0x0030, 0xFE},
        {"adc16 carry out", adc16, 0xFFFF, 0x0001, 0x00, 0x0000, 0x01},
        {"adc16 carry in", adc16, 0x1000, 0x0234, 0x01, 0x1235, 0x00},
        {"adc16 mem", adc16m, 0x8000, 0x8001, 0x82, 0x0001, 0x83},
        // sbc16: 0 - 1 with C set borrows (C clear); with C clear it gives 0xFFFE.
        {"sbc16 borrow", sbc16, 0x0000, 0x0001, 0x01, 0xFFFF, 0x00},
        {"sbc16 carry clear", sbc16, 0x0000, 0x0001, 0x00, 0xFFFE, 0x00},
        {"sbc16 no borrow", sbc16, 0x0005, 0x0003, 0xC1, 0x0002, 0xC1},
        // sbc16 leaves N as it was even where the result's bit 15 is set.
        {"sbc16 leaves N", sbc16, 0x8001, 0x0001, 0x01, 0x8000, 0x01},
        {"sbc16 mem sets N", sbc16m, 0x8001, 0x0001, 0x01, 0x8000, 0x81},
        {"sbc16 mem clears N", sbc16m, 0x0005, 0x0003, 0xC1, 0x0002, 0x41},
        {"sbc8 borrow", sbc8, 0x3400, 0x01, 0x01, 0x34FF, 0x00},
        {"sbc8 no borrow", sbc8, 0x3410, 0x01, 0x01, 0x340F, 0x01},
        {"ora8", ora8, 0x1210, 0x0F01, 0xFF, 0x1211, 0xFF},
        {"and8", and8, 0x12F0, 0x3C, 0x00, 0x1230, 0x00},
        {"eor8", eor8, 0x12F0, 0xFF, 0x5A, 0x120F, 0x5A},
        {"ora16 mem", ora16m, 0x1200, 0x0034, 0x00, 0x1234, 0x00},
        {"and16 mem", and16m, 0xFF0F, 0x0FFF, 0xFF, 0x0F0F, 0xFF},
        {"eor16 mem", eor16m, 0xFFFF, 0x1234, 0x00, 0xEDCB, 0x00},
        // cmp8 0x80 against 0x7F: C set, Z clear, N = bit 7 of 0x01 = 0; V kept.
        {"cmp8 above", cmp8, 0x0080, 0x7F, 0x42, 0x0080, 0x41},
        {"cmp8 equal", cmp8, 0x0080, 0x80, 0x40, 0x0080, 0x43},
        {"cmp8 equal V clear", cmp8, 0x0080, 0x80, 0x00, 0x0080, 0x03},
        {"cmp8 below", cmp8, 0x0001, 0x02, 0x3D, 0x0001, 0xBC},
        {"cmp8 low byte only", cmp8, 0xFF05, 0x1205, 0x00, 0xFF05, 0x03},
        {"cmp16 below", cmp16, 0x0003, 0x0004, 0x01, 0x0003, 0x80},
        {"cmp16 above", cmp16, 0x9000, 0x1000, 0xFF, 0x9000, 0xFD},  // N = bit 15 of 0x8000
        {"cmp16 above N clear", cmp16, 0x2000, 0x1000, 0x82, 0x2000, 0x01},
        {"cmp16 mem equal", cmp16m, 0x1234, 0x1234, 0x80, 0x1234, 0x03},
        // bit8 with v 0xC0 and r 0x3F: N, V and Z set, C kept.
        {"bit8 NVZ", bit8, 0x003F, 0xC0, 0x01, 0x003F, 0xC3},
        {"bit8 clears NVZ", bit8, 0x0001, 0x01, 0xC2, 0x0001, 0x00},
        {"bit8 keeps bits 2-5", bit8, 0xFF00, 0x80, 0x3C, 0xFF00, 0xBE},
        {"bit16", bit16, 0x00FF, 0x4000, 0x80, 0x00FF, 0x42},
        {"bit16 mem", bit16m, 0x8001, 0x8001, 0x00, 0x8001, 0x80},
        {"xba", xba, 0x12AB, 0, 0xFF, 0xAB12, 0xFF},
        {"load16", load16, 0x0000, 0xBEEF, 0x55, 0xBEEF, 0x55},
    };
    // The memory operand at an odd address of work RAM, read byte by byte.
    uint8_t* const m = wram7e(0x0301);
    for (const RegCase& c : cases) {
        uint16_t r = c.r;
        wr16(m, c.v);
        *reg_p = c.p_in;
        c.op(&r, c.v, m);
        EXPECT_EQ(r, c.r_out) << c.name;
        EXPECT_EQ(*reg_p, c.p_out) << c.name;
        EXPECT_EQ(rd16(m), c.v & 0xFFFF) << c.name << ": the memory operand is not changed";
    }
}

// Shifts and rotates of a register cell or a memory word (odd address).
struct ShiftCase {
    const char* name;
    void (*op)(void*);
    bool byte;
    uint16_t x;
    uint8_t p_in;
    uint16_t x_out;
    uint8_t p_out;
};

TEST_F(W65OpsTest, ShiftsAndRotatesPutTheBitShiftedOutInTheCarry) {
    const ShiftCase cases[] = {
        {"asl8", w65_asl8, true, 0x1281, 0xC2, 0x1202, 0xC3},
        {"asl8 no carry", w65_asl8, true, 0x0041, 0x01, 0x0082, 0x00},
        {"asl16", w65_asl16, false, 0x8001, 0x00, 0x0002, 0x01},
        {"lsr8", w65_lsr8, true, 0xFF03, 0x80, 0xFF01, 0x81},
        {"lsr16", w65_lsr16, false, 0x8002, 0x01, 0x4001, 0x00},
        {"rol8", w65_rol8, true, 0x0080, 0x01, 0x0001, 0x01},
        {"rol16", w65_rol16, false, 0x4000, 0x01, 0x8001, 0x00},
        {"rol16 carry out", w65_rol16, false, 0x8000, 0x00, 0x0000, 0x01},
        // ror16 of 0x0001 with C set: 0x8000, C set.
        {"ror16", w65_ror16, false, 0x0001, 0x01, 0x8000, 0x01},
        {"ror16 carry clear", w65_ror16, false, 0x0002, 0x7E, 0x0001, 0x7E},
    };
    for (const ShiftCase& c : cases) {
        for (bool in_memory : {false, true}) {
            const std::string what = std::string(c.name) + (in_memory ? " (memory)" : " (register)");
            // A register cell (the byte forms get its low byte), or a memory
            // word at an odd address.
            uint16_t cell = c.x;
            uint8_t* m = wram7e(0x0401);
            wr16(m, c.x);
            *reg_p = c.p_in;
            c.op(in_memory ? static_cast<void*>(m) : static_cast<void*>(&cell));
            const uint16_t out = in_memory ? rd16(m) : cell;
            EXPECT_EQ(out, c.x_out) << what << ": a byte form keeps the high byte";
            EXPECT_EQ(*reg_p, c.p_out) << what;
        }
    }
}

// The 8-bit shifts on a register's byte view keep its high byte.
TEST_F(W65OpsTest, ByteShiftsOfARegisterKeepItsHighByte) {
    *reg_a.w = 0xA581;
    *reg_p = 0;
    w65_asl8(reg_a.b);
    EXPECT_EQ(*reg_a.w, 0xA502);
    EXPECT_EQ(*reg_p, kFlagC);
}

TEST_F(W65OpsTest, MemoryWordMembersReadAndWriteByteByByteAtAnyAddress) {
    uint8_t* m = wram7e(0x1FFF);
    *reg_p = 0xFF;
    w65_store16(0x12345, m);
    EXPECT_EQ(m[0], 0x45);
    EXPECT_EQ(m[1], 0x23);
    w65_inc16(m);
    EXPECT_EQ(rd16(m), 0x2346);
    wr16(m, 0xFFFF);
    w65_inc16(m);
    EXPECT_EQ(rd16(m), 0x0000);
    w65_dec16(m);
    EXPECT_EQ(rd16(m), 0xFFFF);
    w65_stz16(m);
    EXPECT_EQ(rd16(m), 0);
    EXPECT_EQ(*reg_p, 0xFF) << "no status bit is written";
}

TEST_F(W65OpsTest, LongLoadsAndStoresMapTheHostBankAndBoundTheBlock) {
    // A two-byte address and a host bank naming work RAM $7E:1234.
    const uint32_t l = long_address_of(wram7e(0x1234));
    uint8_t address[2] = {static_cast<uint8_t>(l), static_cast<uint8_t>(l >> 8)};
    const auto bank = static_cast<uint8_t>(l >> 16);
    wr16(wram7e(0x1236), 0xCAFE);
    uint16_t r = 0x5500;
    *reg_p = 0x3C;
    w65_load8_long(&r, address, bank, 2);
    EXPECT_EQ(r, 0x55FE) << "the byte goes into the low byte";
    w65_load16_long(&r, address, bank, 2);
    EXPECT_EQ(r, 0xCAFE);
    r = 0x1177;
    w65_store8_long(&r, address, bank, 5);
    EXPECT_EQ(*wram7e(0x1239), 0x77);
    EXPECT_EQ(*wram7e(0x123A), 0x00) << "one byte";
    // The index carries into the next bank: $7E:FFFF + 1 is $7F:0000.
    const uint32_t end = long_address_of(wram7e(0xFFFF));
    uint8_t end_address[2] = {static_cast<uint8_t>(end), static_cast<uint8_t>(end >> 8)};
    *wram7f(0x0000) = 0x9C;
    w65_load8_long(&r, end_address, static_cast<uint8_t>(end >> 16), 1);
    EXPECT_EQ(r & 0xFF, 0x9C);
    // A bank the block does not reach: nothing is read or written.
    const uint32_t past = long_address_of_offset(kEmuMemoryBytes);
    uint8_t past_address[2] = {static_cast<uint8_t>(past), static_cast<uint8_t>(past >> 8)};
    r = 0x1234;
    w65_load16_long(&r, past_address, static_cast<uint8_t>(past >> 16), 0);
    EXPECT_EQ(r, 0);
    r = 0x00AA;
    w65_store8_long(&r, past_address, static_cast<uint8_t>(past >> 16), 0);
    EXPECT_EQ(*reg_p, 0x3C);
}

TEST_F(W65OpsTest, PagedLoadsUseThe65816Banks) {
    wr16(wram7e(0x004E), 0x0C01);
    wr16(emu_base() + 0x110000 + 0x8000 + 0x10, 0xB0B1);  // image bank 1 ($1E), $8010
    uint8_t a7e[3] = {0x4C, 0x00, 0x7E};
    uint8_t a1e[3] = {0x00, 0x80, 0x1E};
    uint8_t far[3] = {0xFF, 0xFF, 0xFF};
    uint16_t r = 0;
    w65_load16_long_paged(&r, a7e, 2);
    EXPECT_EQ(r, 0x0C01);
    w65_load16_long_paged(&r, a1e, 0x10);
    EXPECT_EQ(r, 0xB0B1);
    r = 0x7777;
    w65_load16_long_paged(&r, far, 0xFFFF);
    EXPECT_EQ(r, 0) << "a bank past the block reads 0";
}

}  // namespace
}  // namespace morevant
