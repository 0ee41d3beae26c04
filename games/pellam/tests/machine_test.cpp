// The machine of the translated program: the reset state of its memory, the
// accumulator views, BCD adjust, the 10-byte copy, the stacks and the command
// dispatcher.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/program/core/commands.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/instructions.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;
using pellam_test::queue_entry;

bool all_bytes(const uint8_t* p, size_t n, uint8_t v) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != v) return false;
    return true;
}

TEST(PellamMachine, ResetFillsTheAreas) {
    machine_after_reset();
    // Dirty every area, then reset again: the routine must set, not assume.
    std::memset(mem.tile_memory, 0x33, sizeof mem.tile_memory);
    std::memset(mem.sprite_ram, 0x33, sizeof mem.sprite_ram);
    std::memset(mem.work_ram, 0x33, sizeof mem.work_ram);
    std::memset(mem.command_queue, 0x33, sizeof mem.command_queue);
    std::memset(mem.column_list, 0x33, sizeof mem.column_list);
    cpu.sp = 3;
    cpu.bsp = 5;
    mem.scroll_x = 9;
    tr_reset();

    struct Area {
        const char* name;
        const uint8_t* p;
        size_t n;
        uint8_t v;
    };
    const Area areas[] = {
        {"tile codes", tile_codes(), kTileCells, 0x10},
        {"tile colours", tile_colours(), kTileCells, 0x00},
        {"sprite memory", mem.sprite_ram, kSpriteEntries * kSpriteEntryBytes, 0xF8},
        {"work RAM", mem.work_ram, kWorkRamBytes, 0x00},
        {"command queue", mem.command_queue, sizeof mem.command_queue, 0xFF},
        {"column codes", mem.column_list, 32, 0x10},
        {"column colours", mem.column_list + 32, 32, 0x00},
    };
    for (const Area& a : areas) EXPECT_TRUE(all_bytes(a.p, a.n, a.v)) << a.name;

    EXPECT_EQ(cpu.sp, 16);
    EXPECT_EQ(cpu.bsp, 16);
    EXPECT_EQ(mem.scroll_x, 0);
    EXPECT_EQ(mem.video_reg_a, 1);
    EXPECT_EQ(mem.video_reg_b, 0);
    EXPECT_EQ(mem.command_read.get(), mem.command_queue);
    EXPECT_EQ(mem.command_write.get(), mem.command_queue);
    EXPECT_EQ(mem.user_stack_ref_a.get(), mem.user_stack_area + kUserStackBytes);
    EXPECT_EQ(mem.user_stack_ref_b.get(), mem.user_stack_area + kUserStackBytes);
    EXPECT_EQ(mem.system_stack_ref.get(), mem.system_stack_area + kSystemStackBytes);
}

TEST(PellamMachine, ResetDecodesTheSwitches) {
    machine_after_reset();
    mem.switches_a_port = static_cast<uint8_t>(~0x0F);
    mem.switches_b_port = static_cast<uint8_t>(~0x30);
    tr_reset();
    EXPECT_EQ(mem.switches_a, 0x0F);
    EXPECT_EQ(mem.switches_b, 0x30);
    EXPECT_EQ(mem.free_play, 1);
}

TEST(PellamMachine, AccumulatorViewsShareOneWord) {
    machine_after_reset();
    cpu.d = 0x1234;
    EXPECT_EQ(cpu.a, 0x12);
    EXPECT_EQ(cpu.b, 0x34);
    cpu.a = 0xAB;
    EXPECT_EQ(cpu.d, 0xAB34);
    set_be16(mem.work_ram, cpu.d);
    EXPECT_EQ(mem.work_ram[0], 0xAB);
    EXPECT_EQ(mem.work_ram[1], 0x34);
}

TEST(PellamMachine, DecimalAdjust) {
    struct Case {
        uint8_t a_in, carry_in, a_out, carry_out;
    };
    const Case cases[] = {
        {0x1A, 1, 0x20, 0},  // low digit above 9
        {0x9A, 0, 0x00, 1},  // 0x9A + 6 = 0xA0, then + 0x60 wraps
        {0x45, 1, 0x45, 0},  // already decimal: unchanged, carry cleared
        {0x09, 0, 0x09, 0},
        {0xA3, 0, 0x03, 1},  // high digit above 9
        {0x99, 0, 0x99, 0},
        {0xFF, 1, 0x05, 0},  // 0xFF + 6 wraps to 0x05 in the 8-bit register
    };
    for (const Case& c : cases) {
        machine_after_reset();
        cpu.a = c.a_in;
        cpu.carry = c.carry_in;
        tr_decimal_adjust();
        EXPECT_EQ(cpu.a, c.a_out) << std::hex << int(c.a_in);
        EXPECT_EQ(cpu.carry != 0, c.carry_out != 0) << std::hex << int(c.a_in);
    }
}

// Shifts and rotates keep the carry in the bit position the next one reads.
TEST(PellamMachine, ShiftsAndRotatesCarryTheirBit) {
    enum Op { kShl, kRol, kShr, kRor };
    struct Case {
        Op op;
        uint8_t v, carry_in, out, carry_out;
    };
    const Case cases[] = {
        {kRor, 0x01, 1, 0x80, 1},     // carry in at bit 7, old bit 0 out
        {kRor, 0x02, 1, 0x81, 0},
        {kRor, 0x01, 0x80, 0x00, 1},  // a left shift's carry (0x80) is no carry to the right
        {kShl, 0x81, 0, 0x02, 0x80},
        {kRol, 0x00, 0x80, 0x01, 0},  // the 0x80 a left shift left behind
        {kRol, 0x80, 1, 0x00, 0x80},  // a right shift's carry (1) is no carry to the left
        {kShr, 0x03, 0, 0x01, 1},
        {kShr, 0x02, 1, 0x01, 0},
    };
    for (const Case& c : cases) {
        machine_after_reset();
        cpu.carry = c.carry_in;
        uint8_t r = 0;
        switch (c.op) {
        case kShl: r = tr_shift_left(c.v); break;
        case kRol: r = tr_rotate_left(c.v); break;
        case kShr: r = tr_shift_right(c.v); break;
        case kRor: r = tr_rotate_right(c.v); break;
        }
        EXPECT_EQ(r, c.out) << "op " << c.op << " of " << std::hex << int(c.v);
        EXPECT_EQ(cpu.carry, c.carry_out) << "op " << c.op << " of " << std::hex << int(c.v);
    }
    // A 16-bit addition's carry runs into a following add-with-carry.
    machine_after_reset();
    EXPECT_EQ(tr_add16(0xFF80, 0x0100), 0x0080);
    EXPECT_EQ(cpu.carry, 1);
    EXPECT_EQ(tr_add_with_carry(0x01, 0x02), 0x04);
    EXPECT_EQ(tr_add16(0x1000, 0x0100), 0x1100);
    EXPECT_EQ(cpu.carry, 0);
    cpu.a = 0x12;
    cpu.b = 0x34;
    tr_multiply();
    EXPECT_EQ(cpu.d, 0x03A8);
}

TEST(PellamMachine, CopyTenMovesTenBytesAndAdvancesBoth) {
    struct Case {
        int from, to;
    };
    // Apart, and overlapping forwards (each byte read before it is overwritten
    // only when the copy runs ahead of the source).
    const Case cases[] = {{0, 100}, {20, 25}, {40, 35}};
    for (const Case& c : cases) {
        machine_after_reset();
        for (int i = 0; i < 64; ++i) mem.work_ram[i] = static_cast<uint8_t>(0x40 + i);
        uint8_t expect[128];
        std::memcpy(expect, mem.work_ram, sizeof expect);
        for (int i = 0; i < 10; ++i) expect[c.to + i] = expect[c.from + i];
        cpu.x = mem.work_ram + c.from;
        cpu.y = mem.work_ram + c.to;
        tr_copy10();
        EXPECT_EQ(cpu.x, mem.work_ram + c.from + 10);
        EXPECT_EQ(cpu.y, mem.work_ram + c.to + 10);
        EXPECT_EQ(std::memcmp(mem.work_ram, expect, sizeof expect), 0) << c.from << " -> " << c.to;
    }
}

TEST(PellamMachine, PushedIndexRegistersPullBackInReverseOrder) {
    machine_after_reset();
    uint8_t* x = mem.wave_a;
    uint8_t* y = mem.items + 52;
    uint8_t* u = mem.work_ram + 7;
    // A multi-register push stores U, then Y, then X; the pull takes X first.
    tr_push_ref(u);
    tr_push_ref(y);
    tr_push_ref(x);
    tr_push_byte(0x12);
    EXPECT_EQ(cpu.sp, 13);
    EXPECT_EQ(cpu.bsp, 15);
    EXPECT_EQ(tr_pull_byte(), 0x12);
    EXPECT_EQ(tr_pull_ref(), x);
    EXPECT_EQ(tr_pull_ref(), y);
    EXPECT_EQ(tr_pull_ref(), u);
    EXPECT_EQ(cpu.sp, 16);
}

TEST(PellamMachineDeathTest, StackOverflowStopsWithADiagnostic) {
    machine_after_reset();
    EXPECT_DEATH(
        {
            for (int i = 0; i < 17; ++i) tr_push_word(static_cast<uint32_t>(i));
        },
        "word stack overflow");
    EXPECT_DEATH(tr_pull_byte(), "byte stack underflow");
}

TEST(PellamMachine, CommandDrainFreesTheEntryAndWraps) {
    machine_after_reset();
    // Fill the ring, with the read reference on the last entry.
    for (int i = 0; i < kCommandEntries; ++i) {
        cpu.a = 19;  // the empty command
        cpu.b = static_cast<uint8_t>(i);
        tr_queue_command();
    }
    mem.command_read = mem.command_queue + 2 * (kCommandEntries - 1);
    tr_command_drain_one();
    EXPECT_EQ(queue_entry(kCommandEntries - 1), kCommandFree);
    EXPECT_EQ(mem.command_read.get(), mem.command_queue);  // wrapped to the first
    EXPECT_EQ(cpu.count2, 0xFFFF);
    EXPECT_EQ(queue_entry(0), 0x1300u);  // the next entry is untouched
}

TEST(PellamMachine, CommandEntries) {
    struct Case {
        unsigned entry;
        bool consumed;
    };
    const Case cases[] = {
        {0x1305, true},   // command 19: nothing, entry freed
        {0x1400, true},   // command 20: outside the table, ignored but freed
        {0x7F00, true},   // command 127: outside the table
        {0x8000, false},  // bit 7 set: not run, the read reference stays
        {0xFFFF, false},  // a free entry
    };
    for (const Case& c : cases) {
        machine_after_reset();
        set_be16(mem.command_queue, static_cast<uint16_t>(c.entry));
        tr_command_drain_one();
        EXPECT_EQ(mem.command_read.get(), mem.command_queue + (c.consumed ? 2 : 0)) << std::hex << c.entry;
        EXPECT_EQ(queue_entry(0), c.consumed ? kCommandFree : c.entry) << std::hex << c.entry;
    }
}

TEST(PellamMachine, SpriteClearsStayInsideTheSpriteArea) {
    machine_after_reset();
    // The bytes just around the area keep their values through every clear.
    mem.tile_memory[sizeof mem.tile_memory - 1] = 0x5A;
    mem.work_ram[0] = 0xA5;
    tr_sprites_clear();
    EXPECT_TRUE(all_bytes(mem.sprite_ram, kSpriteRamBytes, kSpriteHidden));
    EXPECT_EQ(mem.tile_memory[sizeof mem.tile_memory - 1], 0x5A);
    EXPECT_EQ(mem.work_ram[0], 0xA5);
    static_assert(sizeof mem.sprite_ram == kSpriteRamBytes);
    static_assert(kSpriteEntries * kSpriteEntryBytes <= kSpriteRamBytes);
}

TEST(PellamMachine, ReferenceFieldsHoldFourBytes) {
    machine_after_reset();
    uint8_t* rec = mem.wave_b + 52;
    set_ref_field(rec + 20, mem.items + 3);
    EXPECT_EQ(ref_field(rec + 20), mem.items + 3);
    EXPECT_EQ(rec[24], 0);  // the field does not spill into the next byte
    set_ref_field(rec + 20, nullptr);
    EXPECT_EQ(ref_field(rec + 20), nullptr);
}

}  // namespace
