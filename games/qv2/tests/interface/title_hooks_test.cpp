// Title 13's hooks: the title index and its two cheat switches, the
// checkpoint record of the QZ3 run through Init, Store, Restore and slot 4
// (the kept button masks and byte 38, the QZ3 ranges, the switches), and the
// key map with values past the eight the map has.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/interface/interface_block.h"
#include "games/galvo/engine/interface/save_block_impl.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/tests/interface/interface_fixture.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_block.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace qv2 {
namespace {

using namespace galvo;

constexpr int kRecordBytes = 304;
constexpr int kQz3 = 2;  // the edition whose records title 13 reads and writes
constexpr int kOptionByte38 = 38;
constexpr int kUnused[] = {73, 74, 75, 81, 107, 243, 302, 303};

// The engine's interface fixture (the settings store, records, run state and
// the fields the checkpoint keeps kept aside; the interface attached and
// reset) with title 13's save block made and initialised.
class TitleHooks : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        if (HasFatalFailure()) return;
        block.reset(static_cast<CSaveBlockImpl*>(game_save_block_create()));
        ASSERT_NE(block, nullptr);
        block->Init();
    }
    void TearDown() override {
        block.reset();
        InterfaceTest::TearDown();
    }

    uint8_t* bytes() { return block->Bytes(); }
    void put16(int at, int16_t v) { std::memcpy(bytes() + at, &v, 2); }
    int16_t i16(int at) {
        int16_t v;
        std::memcpy(&v, bytes() + at, 2);
        return v;
    }
    EngineOptionBlock& active() { return engine_records.stored[kQz3].options; }
    void cheat(int32_t index, uint8_t unlocked, uint8_t on) {
        sd->cheatUnlocks[static_cast<size_t>(index)] = unlocked;
        sd->cheatSwitches[index] = on;
    }

    // Hides the fixture's interface block: these tests work on the save block.
    std::unique_ptr<CSaveBlockImpl> block;
};

TEST_F(TitleHooks, TitleThirteenMapsCheatsZeroAndFourOntoSwitchesTwentyAndTwentyOne) {
    EXPECT_EQ(game_title_index(), 13);
    const struct {
        int32_t id, index;
    } cases[] = {{0, 20}, {4, 21}, {8, -1}, {1, -1}, {2, -1}, {3, -1}, {5, -1}, {-1, -1}, {20, -1}, {24, -1}};
    for (const auto& c : cases) EXPECT_EQ(gi->UnlockIndex(c.id), c.index) << c.id;
}

TEST_F(TitleHooks, SyncUnlocksTurnsOffALockedSwitchOfItsTwoAlone) {
    const struct {
        uint8_t unlocked20, unlocked21;
        uint8_t on20, on21;  // after
    } cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        cheat(20, c.unlocked20, 1);
        cheat(21, c.unlocked21, 1);
        cheat(24, 0, 1);  // another title's switches are not this title's to touch
        cheat(25, 0, 1);
        gi->SyncUnlocks();
        EXPECT_EQ(sd->CheatSwitch(20), c.on20);
        EXPECT_EQ(sd->CheatSwitch(21), c.on21);
        EXPECT_EQ(sd->CheatSwitch(24), 1);
        EXPECT_EQ(sd->CheatSwitch(25), 1);
    }
}

TEST_F(TitleHooks, InitGivesAZeroedRecordAndASecondInitKeepsIt) {
    EXPECT_EQ(block->Size(), kRecordBytes);
    for (int i = 0; i < kRecordBytes; ++i) ASSERT_EQ(bytes()[i], 0) << i;
    // A fresh record stored from a run leaves its unused bytes 0, not what the
    // memory held.
    EXPECT_EQ(block->Store(), kRecordBytes);
    for (int at : kUnused) EXPECT_EQ(bytes()[at], 0) << at;
    uint8_t* const record = bytes();
    for (int i = 0; i < kRecordBytes; ++i) record[i] = static_cast<uint8_t>(i * 7);
    block->Init();
    EXPECT_EQ(bytes(), record);
    EXPECT_EQ(block->Size(), kRecordBytes);
    for (int i = 0; i < kRecordBytes; ++i) EXPECT_EQ(bytes()[i], static_cast<uint8_t>(i * 7)) << i;
}

TEST_F(TitleHooks, StoreWritesTheQz3RunAndTheTitlesSwitches) {
    fighters[0].character = 5;
    fighters[0].score = 250000;
    fighters[0].colour = 1;
    run_state.stage = 10;
    run_state.order_position = 8;
    run_state.order_index = 29;  // character 7's second order
    run_state.special_index = 2;
    const int16_t order[16] = {-1, -1, 3, 4, 6, 5, 0, 2, 10, 11, 9, 8, 16, 16, 16, 16};
    std::memcpy(run_state.order_area.work, order, sizeof order);
    active().bytes[kOptionByte38] = 1;
    cheat(20, 1, 1);
    cheat(21, 1, 0);
    cheat(24, 1, 0);
    cheat(25, 1, 1);
    EXPECT_EQ(block->Store(), kRecordBytes);
    EXPECT_EQ(bytes()[72], 5);
    int32_t score;
    std::memcpy(&score, bytes() + 76, 4);
    EXPECT_EQ(score, 250000);
    EXPECT_EQ(bytes()[80], 1);
    EXPECT_EQ(i16(82), 10);
    EXPECT_EQ(i16(84), 8);
    EXPECT_EQ(bytes()[104], 2);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(i16(110 + 2 * i), order[i]) << i;
    EXPECT_EQ(bytes()[242], 29);
    EXPECT_EQ(std::memcmp(bytes() + 248, active().bytes, 52), 0);
    EXPECT_EQ(bytes()[300], 1) << "switch 20";
    EXPECT_EQ(bytes()[301], 0) << "switch 21";
}

// Both players' button masks (the table's first 32 bytes) and byte 38 are the
// console's own: neither Restore nor slot 4 takes them from a checkpoint.
TEST_F(TitleHooks, RestoreAndSlotFourKeepTheCurrentMasksAndByteThirtyEight) {
    for (int i = 0; i < 32; ++i) active().bytes[i] = static_cast<uint8_t>(0xA0 + i);
    active().bytes[kOptionByte38] = 1;
    active().bytes[kOptionDifficulty] = 1;
    const EngineOptionBlock current = active();
    ASSERT_EQ(block->Store(), kRecordBytes);
    // The checkpoint was taken with other masks and byte 38 at 0; its other
    // option bytes differ too.
    for (int i = 0; i < 32; ++i) bytes()[248 + i] = static_cast<uint8_t>(0x11 + i);
    bytes()[248 + kOptionByte38] = 0;
    bytes()[248 + kOptionDifficulty] = 3;
    ASSERT_NE(current.bytes[kOptionDifficulty], 3);

    EXPECT_EQ(block->Restore(), 0);
    EXPECT_EQ(std::memcmp(active().bytes, current.bytes, 32), 0) << "Restore took the record's masks";
    EXPECT_EQ(active().bytes[kOptionByte38], 1);
    EXPECT_EQ(active().bytes[kOptionDifficulty], 3) << "the rest of the table is the record's";

    engine_records.spare_options = current;
    engine_records.current_options = current;
    block->Apply();
    for (const EngineOptionBlock* t : {&active(), &engine_records.spare_options, &engine_records.current_options}) {
        EXPECT_EQ(std::memcmp(t->bytes, current.bytes, 32), 0) << "slot 4 took the record's masks";
        EXPECT_EQ(t->bytes[kOptionByte38], 1);
        EXPECT_EQ(t->bytes[kOptionDifficulty], 3);
    }
}

// A record from the memory stick is held to the ranges of what its fields
// index before the engine takes it: the stage order's 16 entries, the 32
// order rows of the first edition, the 12 characters, the bonus table.
TEST_F(TitleHooks, ARestoredRecordIsHeldToTheQz3Ranges) {
    struct Case {
        int at, width;
        int32_t stored;
        int32_t taken;
        const char* what;
    } cases[] = {
        {242, 1, 31, 31, "the last order row"},
        {242, 1, 32, 0, "an order row past the 32"},
        {242, 1, 255, 31, "order row 255"},
        {84, 2, 15, 15, "the order's last position"},
        {84, 2, 16, 0, "a position past the order"},
        {84, 2, -3, 0, "a negative position"},
        {82, 2, 14, 14, "the third bonus stage"},
        {82, 2, 200, 0, "a stage no table has"},
        {86, 2, -1, 0, "a negative stage to return to"},
        {72, 1, 11, 11, "the last character"},
        {72, 1, 12, 0, "a character past the twelve"},
        {104, 1, 100, 3, "a bonus counter past the table"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(block->Store(), kRecordBytes);
        if (c.width == 1) {
            bytes()[c.at] = static_cast<uint8_t>(c.stored);
        } else {
            put16(c.at, static_cast<int16_t>(c.stored));
        }
        block->Restore();
        int32_t taken = 0;
        switch (c.at) {
            case 242: taken = run_state.order_index; break;
            case 84: taken = run_state.order_position; break;
            case 82: taken = run_state.stage; break;
            case 86: taken = run_state.previous_stage; break;
            case 72: taken = fighters[0].character; break;
            case 104: taken = run_state.special_index; break;
        }
        EXPECT_EQ(taken, c.taken) << c.what;
    }
    // Order entries: a stage, an entry already fought (negative) or the end
    // mark 16.
    ASSERT_EQ(block->Store(), kRecordBytes);
    const int16_t order[16] = {2, -1, 15, 99, 10, 11, 9, 8, 16, 16, 16, 16, 16, 16, 16, 16};
    std::memcpy(bytes() + 110, order, sizeof order);
    block->Restore();
    const int16_t taken[16] = {2, -1, 16, 16, 10, 11, 9, 8, 16, 16, 16, 16, 16, 16, 16, 16};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(run_state.order_area.work[i], taken[i]) << i;
}

// The record's switches 20 and 21 come back where their cheats are unlocked;
// slot 4 applies them the same way, and keeps the computer level for slot 5.
TEST_F(TitleHooks, TheRecordsSwitchesComeBackWhereTheirCheatsAreUnlocked) {
    cheat(20, 1, 0);
    cheat(21, 0, 0);
    ASSERT_EQ(block->Store(), kRecordBytes);
    bytes()[300] = 1;
    bytes()[301] = 1;
    block->Restore();
    EXPECT_EQ(sd->CheatSwitch(20), 1);
    EXPECT_EQ(sd->CheatSwitch(21), 0) << "a locked cheat stays off";
    cheat(20, 1, 0);
    run_state.cpu_level_global = 9;
    block->Apply();
    EXPECT_EQ(sd->CheatSwitch(20), 1);
    EXPECT_EQ(sd->CheatSwitch(21), 0);
    run_state.cpu_level_global = 20;
    block->Revert();
    EXPECT_EQ(run_state.cpu_level_global, 9);
}

// The key record's values 1-8 pick a function mask; a value past 8 (from a
// damaged save or a peer) picks none and writes nothing past the masks.
TEST_F(TitleHooks, KeyValuesPastEightSetNoMaskAndWriteNothingOutside) {
    GameSettings& s = interface_block().settings;
    int32_t* words = s.Player(0) + GameSettings::kMainButtons;
    const int32_t values[8] = {9, 200, 1, 0, -1, 8, 12, 2};
    for (int i = 0; i < 8; ++i) words[i] = values[i];
    const EngineOptionBlock before = active();
    gi->ApplyKeyConfig(0);
    // Button bits b(i) = 8, 4, 2, 1, 128, 16, 32, 64; mask of value v: m(v) =
    // 0, 1, 2, 4, 5, 6, 3, 7 for v = 1 to 8.
    const int16_t expected[8] = {0x02, 0x40, 0, 0, 0, 0, 0, 0x10};
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(active().Mask(0, slot), expected[slot]) << slot;
    EXPECT_EQ(std::memcmp(active().bytes + 16, before.bytes + 16, sizeof before.bytes - 16), 0)
        << "nothing but player 0's masks changed";
    EXPECT_EQ(std::memcmp(engine_records.current_options.bytes, active().bytes, 32), 0);
}

// The settings slots move the QZ3 edition's copies of the engine's records,
// never another edition's: the options and the high-score table of the game
// level go into the settings block and come back.
TEST_F(TitleHooks, SettingsMoveTheQz3EditionsRecords) {
    GameInterfaceBlock& b = interface_block();
    b.settings.words[GameSettings::kGameLevel] = 1;
    active().bytes[kOptionDifficulty] = 5;
    engine_records.stored[kQz3].scores[0].score = 123456;
    engine_records.stored[0].options.bytes[kOptionDifficulty] = 2;
    engine_records.stored[0].scores[0].score = 777;
    gi->StoreSettings();
    EXPECT_EQ(b.options.bytes[kOptionDifficulty], 5);
    EXPECT_EQ(b.high_scores[1][0].score, 123456);
    b.options.bytes[kOptionDifficulty] = 6;
    b.high_scores[1][0].score = 654321;
    gi->LoadSettings();
    EXPECT_EQ(active().bytes[kOptionDifficulty], 6);
    EXPECT_EQ(engine_records.stored[kQz3].scores[0].score, 654321);
    EXPECT_EQ(engine_records.current_options.bytes[kOptionDifficulty], 6);
    EXPECT_EQ(engine_records.stored[0].options.bytes[kOptionDifficulty], 2) << "GALVO's copy is not title 13's";
    EXPECT_EQ(engine_records.stored[0].scores[0].score, 777);
}

// ResetKeyConfig: the player's eight entries 5, 2, 0, 0, 1, 3, 6, 4 and
// autofire 0; GetKeyConfigLayout: the rows 16, 17, 18, 13, 14, 15, 19, 20.
TEST_F(TitleHooks, KeyDefaultsAndTheKeyScreensRows) {
    GameSettings& s = interface_block().settings;
    for (int32_t player = 0; player < 2; ++player) {
        int32_t* words = s.Player(player);
        for (int i = 0; i < GameSettings::kWordsPerPlayer; ++i) words[i] = 9;
        gi->ResetKeyConfig(player);
        const int32_t expected[8] = {5, 2, 0, 0, 1, 3, 6, 4};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(words[GameSettings::kMainButtons + i], expected[i]) << player << " " << i;
        EXPECT_EQ(words[GameSettings::kAutofire], 0);
    }
    uint8_t rows[8] = {};
    int32_t flags = -1;
    EXPECT_EQ(gi->GetKeyConfigLayout(rows, &flags), 8);
    const uint8_t expected_rows[8] = {16, 17, 18, 13, 14, 15, 19, 20};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i], expected_rows[i]) << i;
    EXPECT_EQ(flags, 0);
}

// ExportHighScores: 3 modes x 5 entries of 28 bytes: the score's 8 digits,
// most significant first, three 16-bit name codes (letter - 64), a 16-bit 0.
TEST_F(TitleHooks, TheHighScoreExportLaysOutDigitsAndNameCodes) {
    GameInterfaceBlock& b = interface_block();
    b.high_scores[2][4] = {12345678, {'Q', 'Z', 'A'}, 0};
    b.high_scores[2][5] = {99999, {'N', 'O', 'T'}, 0};  // the sixth entry is not exported
    uint8_t out[3 * 5 * 28 + 8];
    std::memset(out, 0xEE, sizeof out);
    gi->ExportHighScores(out);
    const uint8_t* e = out + 2 * 140 + 4 * 28;
    const uint8_t digits[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(e[i], digits[i]) << i;
    const uint16_t codes[4] = {'Q' - 64, 'Z' - 64, 'A' - 64, 0};
    for (int i = 0; i < 4; ++i) {
        uint16_t v;
        std::memcpy(&v, e + 8 + 2 * i, 2);
        EXPECT_EQ(v, codes[i]) << i;
    }
    for (size_t i = 420; i < sizeof out; ++i) EXPECT_EQ(out[i], 0xEE) << "nothing past the 420 bytes";
}

TEST_F(TitleHooks, TheRecordTravelsAsTitleThirteensBlockOfTheCheckpointImage) {
    CheckpointRecord record{};
    bool restored = false;
    auto r = harness::run_console(harness::test_config(), [&] {
        game_interface_attach();
        fighters[0].character = 6;
        run_state.stage = 9;
        run_state.order_index = 27;
        CSharedRef<CSaveContent> content;
        ASSERT_TRUE(content->BuildImage());
        record = checkpoint_record(CheckpointBlock, 13);
        run_state = RunState{};
        fighters[0].character = 0;
        content->LoadImage(CheckpointBlock);
        save_content_restore_block();
        restored = run_state.stage == 9 && fighters[0].character == 6 && run_state.order_index == 27;
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(record.used, 1);
    EXPECT_EQ(record.size, 304);
    EXPECT_TRUE(restored);
}

}  // namespace
}  // namespace qv2
