// Packed data: the groups by their control bits, the stream's bank carry and
// its end at the emulated block, the entries of the unpack table (lengths in
// whole groups, entry 0 under the built-in tile block, the second round's
// remaps for stages 8 and 9), the stages' block lists and the system task of
// the further blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/data/builtin_tiles.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/tests/data/reference_unpack.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

class PackedDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        init_constant_tables();
        port_unpack_started = 0;
    }
    void TearDown() override {
        port_unpack_started = 0;
        RuntimeTest::TearDown();
    }
};

// The stream bytes at EmuMemory offset `offset`.
void put_stream(uint32_t offset, const std::vector<uint8_t>& bytes) {
    std::memcpy(emu_at(offset, static_cast<uint32_t>(bytes.size())), bytes.data(), bytes.size());
}
// A stream of `groups` all-fill groups of the byte `fill`.
std::vector<uint8_t> fill_stream(uint32_t groups, uint8_t fill) {
    std::vector<uint8_t> s;
    for (uint32_t g = 0; g < groups; ++g) s.push_back(0), s.push_back(fill);
    return s;
}
// The stream cells pointing at EmuMemory offset `offset` with `groups` to go.
void point_stream_at(uint32_t offset, uint16_t groups) {
    const uint32_t address = long_address_of_offset(offset);
    cells::set_w(kStreamAddress, 0);
    cells::b(kStreamBank) = static_cast<uint8_t>(address >> 16);
    cells::set_w(kGroupsLeft, groups);
    *reg_y.w = static_cast<uint16_t>(address);
}
std::vector<uint8_t> bank7f(uint32_t address, uint32_t count) {
    std::vector<uint8_t> v(count);
    std::memcpy(v.data(), wram7f(address), count);
    return v;
}

// One group of each form: the output, the bytes it takes, X and the count.
TEST_F(PackedDataTest, AGroupTakesAStreamByteForEachSetBitAndTheFillForTheOthers) {
    struct Case {
        std::vector<uint8_t> stream;
        std::vector<uint8_t> out;
    };
    const Case cases[] = {
        {{0x00, 0x5A}, {0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}},
        {{0xFF, 0x5A, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{0xA1, 0x00, 0x11, 0x22, 0x33}, {0x11, 0x00, 0x22, 0x00, 0x00, 0x00, 0x00, 0x33}},
        {{0x01, 0xEE, 0x77}, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0x77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << int(c.stream[0]));
        std::vector<uint8_t> bytes = c.stream;
        bytes.push_back(0xC3);  // the next group's first byte, not taken
        put_stream(0x1DB000, bytes);
        point_stream_at(0x1DB000, 3);
        const uint16_t y0 = *reg_y.w;
        *reg_x.w = 0x0FF8;
        xr_unpack_group();
        EXPECT_EQ(bank7f(0x0FF8, 8), c.out);
        EXPECT_EQ(*reg_y.w, y0 + c.stream.size()) << "the group takes its own bytes";
        EXPECT_EQ(*reg_x.w, 0x1000);
        EXPECT_EQ(cells::w(kGroupsLeft), 2);
        EXPECT_EQ(*wram7f(0x1000), 0) << "8 bytes a group";
    }
}

// The index passing 0xFFFF takes the next bank's bytes and raises the bank
// byte; a stream that runs past the emulated block's end reads 0 there.
TEST_F(PackedDataTest, TheStreamCarriesIntoTheNextBankAndReadsZeroPastTheBlock) {
    put_stream(0x1EFFFE, {0xFF, 0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80});
    point_stream_at(0x1EFFFE, 1);
    const uint8_t bank = cells::b(kStreamBank);
    *reg_x.w = 0;
    xr_unpack_group();
    EXPECT_EQ(bank7f(0, 8), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}));
    EXPECT_EQ(cells::b(kStreamBank), static_cast<uint8_t>(bank + 1));
    EXPECT_EQ(*reg_y.w, 8);

    // The block's last two bytes: a control of eight literals and its fill;
    // the literals lie past the block.
    put_stream(kEmuMemoryBytes - 2, {0xFF, 0x99});
    std::memset(wram7f(0x100), 0xAB, 8);
    point_stream_at(kEmuMemoryBytes - 2, 2);
    const uint8_t last_bank = cells::b(kStreamBank);
    *reg_x.w = 0x100;
    xr_unpack_group();
    xr_unpack_group();
    EXPECT_EQ(bank7f(0x100, 16), std::vector<uint8_t>(16, 0)) << "8 literals, then a group of 0 control and fill";
    EXPECT_EQ(cells::b(kStreamBank), static_cast<uint8_t>(last_bank + 1));
    const ReferenceUnpack ref = reference_unpack(last_bank, 0xFFFE, 2);
    EXPECT_EQ(ref.out, bank7f(0x100, 16));
}

// Entry 0 unpacks its 0x600 groups and then lies under the built-in tile
// block: only $7F:2000-$2FFF keeps what it unpacked. D and the status come
// back.
TEST_F(PackedDataTest, EntryZeroEndsWithTheBuiltInTileBlockOverItsFirst8K) {
    std::vector<uint8_t> stream;
    for (uint32_t g = 0; g < 0x600; ++g) stream.push_back(0), stream.push_back(static_cast<uint8_t>(0x80 | g >> 4));
    put_stream(0x1F88A0, stream);
    EXPECT_EQ(builtin_tile_block()[0], 0);
    *reg_d = 0x0581;
    regs(0, 0x1234, 0, kFlagC | kFlagN);
    xr_unpack_entry();
    EXPECT_EQ(0, std::memcmp(wram7f(0), builtin_tile_block(), kBuiltinTileBytes));
    EXPECT_EQ(bank7f(0, 32), std::vector<uint8_t>(32, 0)) << "the block's first 32 bytes are zero";
    for (uint32_t g = 0x400; g < 0x600; ++g) ASSERT_EQ(*wram7f(8 * g + 5), 0x80 | g >> 4) << "group " << g;
    EXPECT_EQ(*wram7f(0x3000), 0) << "0x3000 bytes";
    EXPECT_EQ(*reg_d, 0x0581);
    EXPECT_EQ(*reg_p, kFlagC | kFlagN);
    EXPECT_EQ(cells::w(kGroupsLeft), 0);

    // Entry 1 (offset 7, by number): no tile block after it.
    put_stream(0x1DB000, fill_stream(0x440, 0x3C));
    *reg_y.w = 1;
    xr_unpack_entry_by_index();
    EXPECT_EQ(bank7f(0, 4), std::vector<uint8_t>(4, 0x3C));
    EXPECT_EQ(*wram7f(0x21FF), 0x3C);
    EXPECT_EQ(*wram7f(0x2200), 0x80 | 0x440 >> 4) << "0x2200 bytes";
}

// Lengths become whole groups ((n + 7) / 8): the set-up's count.
TEST_F(PackedDataTest, AnEntrysLengthBecomesWholeGroups) {
    struct Case {
        uint16_t offset;
        uint16_t groups;
    };
    const Case cases[] = {{203, 0xE4}, {105, 0x20}, {21, 0xB28}, {119, 0x30}};  // 0x0720, 0x0100, 0x5940, 0x0180
    for (const Case& c : cases) {
        *reg_y.w = c.offset;
        xr_unpack_entry_setup();
        EXPECT_EQ(cells::w(kGroupsLeft), c.groups) << "offset " << c.offset;
        EXPECT_EQ(*reg_a.b, (c.groups | c.groups >> 8) & 0xFF);
        EXPECT_EQ(*reg_d, 0);
    }
    // An offset whose entry lies past the table: nothing to decode.
    *reg_y.w = 385;
    xr_unpack_entry_setup();
    EXPECT_EQ(cells::w(kGroupsLeft), 0);
    EXPECT_EQ(*reg_a.b, 0);
    EXPECT_TRUE(flag(kFlagZ));
}

// The second round (game mode 4) unpacks entries 44 and 45 for entry 39 in
// stages 8 and 9; entry 29 becomes 47 or 46 in those stages whatever the
// mode. Each candidate's stream fills its destination with its own number.
TEST_F(PackedDataTest, TheSecondRoundsStagesRemapTheirEntries) {
    struct Entry {
        uint8_t number;
        uint32_t source;
        uint32_t groups;
    };
    const Entry entries[] = {{39, 0x1F38A0, 0x700}, {44, 0x1F5200, 0x700}, {45, 0x1EFE40, 0x700},
                             {29, 0x1E5A80, 0xE4},  {46, 0x1E9800, 0xE4},  {47, 0x1F9300, 0xE4}};
    struct Case {
        uint16_t offset;
        uint8_t stage, mode;
        uint32_t destination;
        uint8_t unpacked;
    };
    const Case cases[] = {
        {0x111, 8, 4, 0xA000, 44}, {0x111, 9, 4, 0xA000, 45}, {0x111, 8, 3, 0xA000, 39}, {0x111, 7, 4, 0xA000, 39},
        {0xCB, 8, 4, 0x0000, 47},  {0xCB, 9, 0, 0x0000, 46},  {0xCB, 7, 4, 0x0000, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " stage " << int(c.stage) << " mode " << int(c.mode));
        for (const Entry& e : entries) put_stream(e.source, fill_stream(e.groups, e.number));
        std::memset(wram7f(0), 0, kWramBankBytes);
        cells::b(kStageNumber) = c.stage;
        cells::b(kGameMode) = c.mode;
        *reg_y.w = c.offset;
        xr_unpack_entry();
        EXPECT_EQ(*wram7f(c.destination), c.unpacked);
        const uint32_t bytes = c.offset == 0x111 ? 0x3800 : 0x0720;
        EXPECT_EQ(*wram7f(c.destination + bytes - 1), c.unpacked);
        EXPECT_EQ(*wram7f(c.destination + bytes), 0);
    }
}

// Stage 3's three blocks land one after the other from destination 0; a stage
// past 9 has no list.
TEST_F(PackedDataTest, AStagesBlocksUnpackOneAfterTheOther) {
    put_stream(0x1E2500, fill_stream(0x174, 0xA1));  // 0x0BA0 bytes
    put_stream(0x1E30A0, fill_stream(0xE4, 0xA2));   // 0x0720
    put_stream(0x1E37C0, fill_stream(0x340, 0xA3));  // 0x1A00
    cells::b(kStageNumber) = 3;
    *reg_d = 0x0581;
    xr_unpack_stage_list();
    EXPECT_EQ(*reg_d, 0);
    const uint32_t ends[3] = {0x0BA0, 0x12C0, 0x2CC0};
    uint32_t from = 0;
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(*wram7f(from), 0xA1 + b) << "block " << b;
        EXPECT_EQ(*wram7f(ends[b] - 1), 0xA1 + b) << "block " << b;
        from = ends[b];
    }
    EXPECT_EQ(*wram7f(0x2CC0), 0);

    std::memset(wram7f(0), 0, kWramBankBytes);
    cells::b(kStageNumber) = 10;
    xr_unpack_stage_list();
    EXPECT_EQ(bank7f(0, 16), std::vector<uint8_t>(16, 0));
}

// The further-block task (system task 92) in a run, started through the
// dispatcher in task slot 1: the host flag set, the entry at offset 336 +
// $00E5 unpacked (49 for 7), the task ended; with an offset past the table
// nothing is written.
class UnpackTaskTest : public TaskRunTest {};

TEST_F(UnpackTaskTest, TheFurtherBlockTaskSetsTheFlagUnpacksItsEntryAndEnds) {
    struct Case {
        uint8_t k;
        bool unpacks;
    };
    for (const Case c : {Case{7, true}, Case{210, false}}) {
        static uint8_t k_asked;
        k_asked = c.k;
        port_unpack_started = 0;
        test_program().arm = [] {
            init_constant_tables();
            put_stream(0x1EB9A0, fill_stream(0x220, 0x49));  // entry 49: 0x1100 bytes at $7F:5000
            cells::b(kFurtherBlock) = k_asked;
            system_task_start(92, 0, 0x18);
        };
        run(4);
        EXPECT_EQ(port_unpack_started, 1u);
        EXPECT_EQ(*wram7f(0x5000), c.unpacks ? 0x49 : 0) << "k " << int(c.k);
        EXPECT_EQ(*wram7f(0x60FF), c.unpacks ? 0x49 : 0);
        EXPECT_EQ(*wram7f(0x6100), 0);
        EXPECT_EQ(*wram7e(0x004E + 0x18), 0) << "task slot 1 is free: the task ended";
    }
    port_unpack_started = 0;
}

}  // namespace
}  // namespace morevant::test
