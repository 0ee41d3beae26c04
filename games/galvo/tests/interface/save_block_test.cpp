// The 304-byte checkpoint record: its layout as stored, the round trip of the
// engine's fields, the local button masks and sound choice kept, a record
// from outside held to the ranges of the engine's tables, and the option
// apply with its computer-level revert.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/galvo/engine/interface/save_block_impl.h"
#include "games/galvo/tests/interface/interface_fixture.h"
#include "shell/platform/static_areas.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/save_block.h"
#include "shell/save/save_content.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

// Fills the engine's global state with one known run, stores it as a 304-byte record, and checks
// both the raw bytes and what the engine holds once the record is taken back. Tests change the
// engine or the record between the store and the restore, so a field that was never carried over
// shows up as a leftover. Restore, Apply and Revert work on the same globals but reach different
// option copies. The last test sends the record through the shell's checkpoint image instead of
// calling the block directly. Because the state is global, each test builds the run it needs
// before storing.
class SaveBlockTest : public InterfaceTest {
protected:
    // The base fixture comes up before the block is created, and TearDown releases the block
    // before the base goes down, so the block lives wholly inside the engine state it reads and
    // writes.
    void SetUp() override {
        InterfaceTest::SetUp();
        // The factory's result is cast down without a run-time check, since the tests need the
        // implementation's Bytes(); the unique_ptr owns it from here.
        block.reset(static_cast<CSaveBlockImpl*>(game_save_block_create()));
        ASSERT_NE(block, nullptr);
        block->Init();
    }
    void TearDown() override {
        block.reset();
        InterfaceTest::TearDown();
    }
    uint8_t* bytes() { return block->Bytes(); }
    // Copies the two bytes out instead of casting the pointer, so the read depends on neither
    // alignment nor aliasing.
    int16_t i16(int at) {
        int16_t v;
        std::memcpy(&v, bytes() + at, 2);
        return v;
    }
    void put16(int at, int16_t v) { std::memcpy(bytes() + at, &v, 2); }

    // An engine in the middle of a run.
    void run_in_progress() {
        fighters[0].character = 9;
        fighters[0].score = 1234567;
        fighters[0].colour = 1;
        RunState& s = run_state;
        s.stage = 12;
        s.order_position = 5;
        s.previous_stage = 3;
        s.cpu_level_global = 17;
        // Even entries get 0 and odd ones 1, so an array shifted by one byte fails; entry 11 ends
        // up as 1.
        for (int i = 0; i < 12; ++i) s.beaten[i] = static_cast<uint8_t>(i % 2);
        s.wins = 3;
        s.special_stage = 1;
        s.special_index = 1;
        // A negative value in a one-byte field: it is stored as 0xFB, and the layout test reads it
        // back through int8_t to see -5 and not 251.
        s.further_a = -5;
        s.matches_won = 4;
        s.further_b = 6;
        s.defeat_count = 11;
        s.points = -40;
        s.band_row = 2;
        // Entry 5 is -1, the mark a beaten opponent leaves, and 16 is the end mark, so both
        // special values pass through the record. With the area at byte 110, entry 5 lies at 110 +
        // 2 * 5 = 120.
        const int16_t order[16] = {5, 6, 7, 0, 1, -1, 3, 4, 10, 11, 9, 8, 16, 16, 16, 16};
        std::memcpy(s.order_area.work, order, sizeof order);
        s.order_area.rest[63] = 0x77;  // the area's last byte
        // The screen style is stored from the current options, while the record's 52 option bytes
        // come from galvo_options(), so the two blocks are filled separately.
        engine_records.current_options.bytes[kOptionScreenStyle] = 1;
        run_last_stage = 0;
        flow_extra = 2;
        s.order_index = 5;
        galvo_options().bytes[kOptionDifficulty] = 6;
        // One cheat on and one off, so record bytes 300 and 301 differ and a swap of the two would
        // show.
        unlock_cheat(24, 1);
        unlock_cheat(25, 0);
    }

    std::unique_ptr<CSaveBlockImpl> block;
};

TEST_F(SaveBlockTest, StoreWritesEveryFieldAtItsOffsetAndLeavesTheSpareBytes) {
    EXPECT_EQ(block->Size(), 304);
    run_in_progress();
    // Fills the record with a pattern before the store: a spare byte that Store wrote to would no
    // longer read 0xEE.
    std::memset(bytes(), 0xEE, 304);
    EXPECT_EQ(block->Store(), 304);
    EXPECT_EQ(bytes()[72], 9);
    int32_t score;
    std::memcpy(&score, bytes() + 76, 4);
    EXPECT_EQ(score, 1234567);
    EXPECT_EQ(bytes()[80], 1);
    EXPECT_EQ(i16(82), 12);
    EXPECT_EQ(i16(84), 5);
    EXPECT_EQ(i16(86), 3);
    EXPECT_EQ(i16(88), 17);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(bytes()[90 + i], i % 2);
    EXPECT_EQ(bytes()[102], 3);
    EXPECT_EQ(bytes()[103], 1);
    EXPECT_EQ(bytes()[104], 1);
    EXPECT_EQ(int8_t(bytes()[105]), -5);
    EXPECT_EQ(bytes()[106], 4);
    EXPECT_EQ(i16(108), 11);
    EXPECT_EQ(i16(110), 5);
    EXPECT_EQ(i16(110 + 2 * 5), -1);
    EXPECT_EQ(bytes()[110 + 127], 0x77);
    EXPECT_EQ(bytes()[238], 1);
    EXPECT_EQ(bytes()[239], 0);
    EXPECT_EQ(bytes()[240], 2);
    EXPECT_EQ(bytes()[241], 6);
    EXPECT_EQ(bytes()[242], 5);
    EXPECT_EQ(i16(244), -40);
    EXPECT_EQ(i16(246), 2);
    // The option block starts at 248 and its first 32 bytes are the button masks, which puts the
    // difficulty at record byte 280. The block's 52 bytes end at 300, where the cheat switches
    // follow.
    EXPECT_EQ(bytes()[248 + 32], 6);
    EXPECT_EQ(std::memcmp(bytes() + 248, galvo_options().bytes, 52), 0);
    EXPECT_EQ(bytes()[300], 1);
    EXPECT_EQ(bytes()[301], 0);
    // These are the gaps between fields, such as 73 to 75 ahead of the four-byte score at 76 and
    // 107 ahead of the two-byte defeat count at 108.
    for (int spare : {73, 74, 75, 81, 107, 243, 302, 303}) EXPECT_EQ(bytes()[spare], 0xEE) << spare;
}

// The byte that marks the order's last stage (the next entry is the end
// mark) is the record's run-end byte: a run restored at its last opponent
// still leads to the ending, and one restored earlier does not.
TEST_F(SaveBlockTest, TheLastStageMarkTravelsWithTheRecord) {
    for (const uint8_t last : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(last));
        run_in_progress();
        run_last_stage = last;
        ASSERT_EQ(block->Store(), 304);
        EXPECT_EQ(bytes()[239], last);
        // Turned to the opposite value, so the check passes only if Restore really writes the
        // mark.
        run_last_stage = uint8_t(1 - last);
        EXPECT_EQ(block->Restore(), 0);
        EXPECT_EQ(run_last_stage, last);
    }
}

TEST_F(SaveBlockTest, RestoreGivesTheRunBackAndKeepsTheLocalKeysAndRemix) {
    run_in_progress();
    recorder->continues = 4;
    recorder->bestScore = 4321;
    ASSERT_EQ(block->Store(), 304);

    // A different engine, then the record back.
    const EngineOptionBlock local_before = [&] {
        // The local options differ from the record on purpose: the masks and the remix must
        // survive the restore, while the difficulty and byte 35 must be replaced.
        EngineOptionBlock o = kOptionResetTemplate;
        o.SetMask(0, 0, 0x08);
        o.SetMask(1, 7, 0x40);
        o.bytes[kOptionRemix] = 1;
        o.bytes[kOptionDifficulty] = 1;
        o.bytes[35] = 0;  // time limit off here, on in the record
        return o;
    }();
    galvo_options() = local_before;
    // Every value cleared from here on was non-zero in the stored run, so the expectations below
    // cannot be met by leftovers.
    fighters[0].character = 0;
    fighters[0].score = 0;
    fighters[0].colour = 0;
    run_state = RunState{};
    engine_records.current_options.bytes[kOptionScreenStyle] = 0;
    flow_extra = 0;
    run_state.order_index = 0;
    sd->cheatSwitches[24] = 0;
    recorder->continues = 0;
    recorder->bestScore = 0;

    EXPECT_EQ(block->Restore(), 0);
    EXPECT_EQ(fighters[0].character, 9);
    EXPECT_EQ(fighters[0].score, 1234567u);
    EXPECT_EQ(fighters[0].colour, 1);
    EXPECT_EQ(run_state.stage, 12);
    EXPECT_EQ(run_state.order_position, 5);
    EXPECT_EQ(run_state.previous_stage, 3);
    EXPECT_EQ(run_state.cpu_level_global, 17);
    EXPECT_EQ(run_state.beaten[11], 1);
    EXPECT_EQ(run_state.wins, 3);
    EXPECT_EQ(run_state.special_stage, 1);
    EXPECT_EQ(run_state.further_a, -5);
    EXPECT_EQ(run_state.matches_won, 4);
    EXPECT_EQ(run_state.further_b, 6);
    EXPECT_EQ(run_state.defeat_count, 11);
    EXPECT_EQ(run_state.points, -40);
    EXPECT_EQ(run_state.band_row, 2);
    EXPECT_EQ(run_state.order_area.rest[63], 0x77);
    EXPECT_EQ(engine_records.current_options.bytes[kOptionScreenStyle], 1);
    EXPECT_EQ(flow_extra, 2);
    EXPECT_EQ(run_state.order_index, 5);
    EXPECT_EQ(sd->cheatSwitches[24], 1);
    // The recorder's two counts are not among the offsets checked by the layout test; their return
    // from 0 to 4 and 4321 is what shows that they travel with the checkpoint.
    EXPECT_EQ(recorder->continues, 4);
    EXPECT_EQ(recorder->bestScore, 4321);
    // The record's options, but the local masks and sound remix.
    EXPECT_EQ(galvo_options().bytes[kOptionDifficulty], 6);
    EXPECT_EQ(galvo_options().bytes[35], 1);
    // Compares the whole 32-byte mask area, not just the two masks set above, so a single mask
    // taken from the record would fail.
    EXPECT_EQ(std::memcmp(galvo_options().bytes, local_before.bytes, 32), 0);
    EXPECT_EQ(galvo_options().bytes[kOptionRemix], 1);
    // Restore writes the edition's block only.
    EXPECT_NE(engine_records.current_options.bytes[kOptionDifficulty], 6);
}

// One damaged field: the low `size` bytes of `value` overwrite the record at `offset`, and `read`
// fetches what the engine holds after Restore. The reader is a plain function pointer, so its
// lambda captures nothing and reads globals.
struct BoundCase {
    const char* name;
    int offset;
    int size;       // 1, 2 or 4 bytes
    int32_t value;  // written into a stored record
    int32_t (*read)();
    int32_t expected;  // what the engine takes
};

TEST_F(SaveBlockTest, ARecordFromOutsideIsHeldToTheRangesOfTheTables) {
    // Out-of-range values are handled in different ways. Stages, the order position and the
    // character fall back to 0; the computer level, score, special index and difficulty go to the
    // nearest limit, as 40 becomes 31; the defeat count wraps at 16, so 17 becomes 1. The cases
    // marked as kept pin the last value allowed.
    const BoundCase cases[] = {
        {"stage past the last", 82, 2, 16, [] { return int32_t(run_state.stage); }, 0},
        {"stage 15", 82, 2, 15, [] { return int32_t(run_state.stage); }, 0},
        {"negative stage", 82, 2, -3, [] { return int32_t(run_state.stage); }, 0},
        {"stage 14 kept", 82, 2, 14, [] { return int32_t(run_state.stage); }, 14},
        {"previous stage", 86, 2, 200, [] { return int32_t(run_state.previous_stage); }, 0},
        {"order position past 15", 84, 2, 16, [] { return int32_t(run_state.order_position); }, 0},
        {"computer level past 31", 88, 2, 40, [] { return int32_t(run_state.cpu_level_global); }, 31},
        {"negative computer level", 88, 2, -2, [] { return int32_t(run_state.cpu_level_global); }, 0},
        {"special index past the table", 104, 1, 9, [] { return int32_t(run_state.special_index); }, 3},
        {"defeat counter wraps", 108, 2, 17, [] { return int32_t(run_state.defeat_count); }, 1},
        {"negative band row", 246, 2, -1, [] { return int32_t(run_state.band_row); }, 0},
        {"band row 4 kept", 246, 2, 4, [] { return int32_t(run_state.band_row); }, 4},
        {"order index past 7", 242, 1, 9, [] { return int32_t(run_state.order_index); }, 1},
        {"character past 11", 72, 1, 12, [] { return int32_t(fighters[0].character); }, 0},
        {"negative score", 76, 4, -5, [] { return int32_t(fighters[0].score); }, 0},
        {"score past the cap", 76, 4, 10000000, [] { return int32_t(fighters[0].score); }, 9999999},
        {"score at the cap kept", 76, 4, 9999999, [] { return int32_t(fighters[0].score); }, 9999999},
        {"alternate colour past 1", 80, 1, 7, [] { return int32_t(fighters[0].colour); }, 1},
        {"screen style", 238, 1, 5, [] { return int32_t(engine_records.current_options.bytes[kOptionScreenStyle]); }, 1},
        {"difficulty", 248 + 32, 1, 9, [] { return int32_t(engine_records.stored[0].options.bytes[kOptionDifficulty]); }, 7},
        {"order entry past the end mark", 110 + 2 * 3, 2, 40, [] {
             int16_t e;
             std::memcpy(&e, &run_state.order_area.work[3], 2);
             return int32_t(e);
         }, 16},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the run before each store, so an out-of-range value tried in one case cannot
        // reach the next through Store.
        run_state = RunState{};
        ASSERT_EQ(block->Store(), 304);
        // Copying the first bytes of a four-byte value relies on little-endian order: -3 with size
        // 2 writes FD FF, which is -3 again as a 16-bit field.
        std::memcpy(bytes() + c.offset, &c.value, static_cast<size_t>(c.size));
        // The copy is taken after the damage, so the last check shows that Restore corrects the
        // engine's values and not the record's bytes.
        const std::vector<uint8_t> stored(bytes(), bytes() + 304);
        EXPECT_EQ(block->Restore(), 0);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(std::vector<uint8_t>(bytes(), bytes() + 304), stored) << "the record itself stays as it came";
    }
}

TEST_F(SaveBlockTest, ApplyOptionsThenRestoreCpuLevelKeepsTheLevelAndTheLocalBytes) {
    run_in_progress();
    ASSERT_EQ(block->Store(), 304);
    EngineOptionBlock& local = galvo_options();
    local.SetMask(0, 1, 0x20);
    local.bytes[kOptionRemix] = 1;
    local.bytes[kOptionDifficulty] = 0;
    // The record's remix is set against the local 1, so the result tells which side won; the
    // difficulty of 5 must replace the local 0.
    bytes()[248 + kOptionRemix] = 0;
    bytes()[248 + kOptionDifficulty] = 5;
    bytes()[300] = 1;
    bytes()[301] = 1;
    sd->cheatUnlocks[25] = 0;  // cheat 25 is locked here
    sd->cheatSwitches[24] = 0;
    // The record holds level 17 from the run above, so getting 23 back after Revert proves that
    // the level comes from the moment of Apply and not from the record.
    run_state.cpu_level_global = 23;

    // Calls go through the base class, the way the shell reaches the block.
    CSaveBlock* base = block.get();
    base->Apply();  // the shell's slot 4
    // Apply reaches all three option copies, whereas Restore leaves the difficulty of the current
    // options alone.
    for (const EngineOptionBlock* copy : {&engine_records.stored[0].options, &engine_records.spare_options,
                                          &engine_records.current_options}) {
        EXPECT_EQ(copy->bytes[kOptionDifficulty], 5);
        EXPECT_EQ(copy->bytes[kOptionRemix], 1);
        EXPECT_EQ(copy->Mask(0, 1), 0x20);
    }
    EXPECT_EQ(sd->cheatSwitches[24], 1);
    // The record asks for both cheats, but the locked one stays off.
    EXPECT_EQ(sd->cheatSwitches[25], 0);
    run_state.cpu_level_global = 2;  // the play changes it
    base->Revert();           // slot 5
    EXPECT_EQ(run_state.cpu_level_global, 23);
}

// The record through the shell's checkpoint data: stored as title 15's block
// of the checkpoint image, taken back from the image after the engine moved
// on, and restored.
TEST_F(SaveBlockTest, TheRecordTravelsAsTitleFifteensBlockOfTheCheckpointImage) {
    CheckpointRecord record{};
    // Set inside the console run and checked after it. If the ASSERT in the lambda fails, it
    // leaves only the lambda, and this flag then stays false and fails the test.
    bool restored = false;
    auto r = harness::run_console(harness::test_config(), [&] {
        game_interface_attach();
        run_in_progress();
        CSharedRef<CSaveContent> content;
        ASSERT_TRUE(content->BuildImage());
        // Copies the block's entry out while the console runs, so its used flag and size can be
        // checked afterwards.
        record = checkpoint_record(CheckpointBlock, 15);
        run_state = RunState{};
        fighters[0].character = 0;
        // The image has to be loaded first; the next call then hands the stored block to the
        // engine.
        content->LoadImage(CheckpointBlock);
        save_content_restore_block();
        restored = run_state.stage == 12 && run_state.order_position == 5 && fighters[0].character == 9 &&
                   run_state.order_index == 5 && galvo_options().bytes[kOptionDifficulty] == 6;
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(record.used, 1);
    EXPECT_EQ(record.size, 304);
    EXPECT_TRUE(restored);
}

}  // namespace
}  // namespace galvo
