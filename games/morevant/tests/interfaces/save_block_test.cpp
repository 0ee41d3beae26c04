// The 112-byte checkpoint block: the game's work-RAM cells, two option bytes
// and the three cheat switches stored in their places and brought back; the
// hooks around a resume keep and give back $7E:027B and $027C.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/interfaces/save_block.h"
#include "games/morevant/tests/interfaces/interfaces_fixture.h"
#include "shell/save/play_recorder.h"

namespace {

using namespace morevant;

// The work-RAM cells the block keeps, with their block offsets.
struct Cell {
    uint32_t address;
    int at;
};
const std::vector<Cell> kCells = [] {
    std::vector<Cell> v = {{0x0291, 72}, {0x028D, 73}, {0x028F, 74}, {0x0290, 75}};
    for (int i = 0; i < 8; ++i) v.push_back({0x0293u + i, 76 + i});
    for (int i = 0; i < 8; ++i) v.push_back({0x029Bu + i, 84 + i});
    v.insert(v.end(), {{0x02A3, 92}, {0x02A4, 93}, {0x027A, 94}, {0x027B, 95}, {0x027C, 96}, {0x0292, 97}});
    for (int i = 0; i < 4; ++i) v.push_back({0x02ADu + i, 98 + i});
    v.insert(v.end(), {{0x02B1, 102}, {0x1FD9, 103}, {0x1FDB, 104}});
    return v;
}();

class SaveBlockTest : public morevant_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        block = game_save_block_create();
        ASSERT_NE(block, nullptr);
        block->Init();
        ASSERT_EQ(block->Size(), 112);
    }
    void TearDown() override {
        block->Release();
        InterfacesTest::TearDown();
    }

    // The value a game in progress holds in cell i: 0x30 + i, but for the
    // carried companions, which are the pose overlay (27) and the guard (30).
    static uint8_t held(size_t i) {
        if (kCells[i].address == 0x02AF) return 27;
        if (kCells[i].address == 0x02B0) return 30;
        return static_cast<uint8_t>(0x30 + i);
    }
    void a_game_in_progress() {
        for (size_t i = 0; i < kCells.size(); ++i) *wram7e(kCells[i].address) = held(i);
        option_record[kOptSettingA] = 4;
        option_record[kOptSettingB] = 12;
        const uint8_t unlocked[3] = {1, 1, 1}, on[3] = {1, 0, 1};
        set_cheats(unlocked, on);
    }

    CSaveBlock* block = nullptr;
};

TEST_F(SaveBlockTest, StoreLaysTheCellsOutAndRestoreBringsThemBack) {
    a_game_in_progress();
    std::memset(block->Bytes(), 0xEE, 112);
    EXPECT_EQ(block->Store(), 112);
    const uint8_t* b = block->Bytes();
    for (size_t i = 0; i < kCells.size(); ++i)
        EXPECT_EQ(b[kCells[i].at], held(i)) << std::hex << kCells[i].address;
    EXPECT_EQ(b[105], 4);
    EXPECT_EQ(b[106], 12);
    EXPECT_EQ(b[107], 1);
    EXPECT_EQ(b[108], 0);
    EXPECT_EQ(b[109], 1);
    EXPECT_EQ(b[110], 0xEE) << "bytes 110-111 are not written";
    EXPECT_EQ(b[111], 0xEE);

    // Another game, then the checkpoint back.
    emu_memory_clear();
    option_record = {};
    const uint8_t unlocked[3] = {1, 1, 1}, off[3] = {0, 1, 0};
    set_cheats(unlocked, off);
    EXPECT_EQ(block->Restore(), 0);
    for (size_t i = 0; i < kCells.size(); ++i)
        EXPECT_EQ(*wram7e(kCells[i].address), held(i)) << std::hex << kCells[i].address;
    EXPECT_EQ(option_record[kOptSettingA], 4);
    EXPECT_EQ(option_record[kOptSettingB], 12);
    EXPECT_EQ(cheat_on(6), 1);
    EXPECT_EQ(cheat_on(7), 0);
    EXPECT_EQ(cheat_on(8), 1);
    EXPECT_EQ(*wram7e(0x028E), 0) << "a cell between the kept ones";
}

// A damaged block's carried companions: the stage start would put them in
// slots 50 and 51 by type, so only what those slots hold comes back (the pose
// overlay or the attachment in 50, the guard in 51); any other type is no
// companion, and slot 51's parameter goes with its type.
TEST_F(SaveBlockTest, ACarriedCompanionOfATypeItsSlotNeverHoldsIsDropped) {
    struct Case {
        uint8_t in_50, in_51, parameter, kept_50, kept_51, kept_parameter;
    } const cases[] = {{27, 30, 5, 27, 30, 5}, {28, 0, 0, 28, 0, 0}, {2, 0x84, 7, 0, 0, 0}, {30, 27, 1, 0, 0, 0}};
    for (const Case& c : cases) {
        a_game_in_progress();
        *wram7e(0x02AF) = c.in_50;
        *wram7e(0x02B0) = c.in_51;
        *wram7e(0x02B1) = c.parameter;
        block->Store();
        emu_memory_clear();
        block->Restore();
        EXPECT_EQ(*wram7e(0x02AF), c.kept_50) << int(c.in_50);
        EXPECT_EQ(*wram7e(0x02B0), c.kept_51) << int(c.in_51);
        EXPECT_EQ(*wram7e(0x02B1), c.kept_parameter) << int(c.in_51);
        EXPECT_EQ(*wram7e(0x028D), held(1)) << "the other cells as stored";
    }
}

TEST_F(SaveBlockTest, TheRecordersStateIsTheBlocksFirst72Bytes) {
    a_game_in_progress();
    block->Store();
    uint8_t state[72];
    PlayRecorderRef recorder;
    recorder->SaveState(state);
    EXPECT_EQ(std::memcmp(block->Bytes(), state, 72), 0);
}

TEST_F(SaveBlockTest, ApplyTakesOnlyTheOptionsAndSwitchesAndRevertGivesTheCellsBack) {
    a_game_in_progress();
    block->Store();
    emu_memory_clear();
    option_record = {};
    *wram7e(0x027B) = 0x11;
    *wram7e(0x027C) = 0x22;
    block->Apply();
    EXPECT_EQ(option_record[kOptSettingA], 4);
    EXPECT_EQ(option_record[kOptSettingB], 12);
    EXPECT_EQ(cheat_on(8), 1);
    EXPECT_EQ(*wram7e(0x0291), 0) << "no work-RAM cell from the block";
    EXPECT_EQ(*wram7e(0x027B), 0x11);
    *wram7e(0x027B) = 0x55;
    *wram7e(0x027C) = 0x66;
    block->Revert();
    EXPECT_EQ(*wram7e(0x027B), 0x11);
    EXPECT_EQ(*wram7e(0x027C), 0x22);
}

}  // namespace
