// The module's start-up in console runs: a cold start gives the engine the
// reset settings; a hand-over from the edition program (sender title index
// 32) sets the boot task's return mark, one from any other sender does not;
// a damaged block, or one whose system-data stream is not of the length the
// block gives it, starts the front end with "Reboot" and nothing of it is used.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/memory.h"
#include "console/kernel/program.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/startup/module_startup.h"
#include "games/galvo/tests/startup/handover_sender.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

// Runs the shell's start-up inside console runs and checks what it leaves in the engine and in the
// system data. The hand-over cases need two runs over one state folder: the first leaves a block
// in video memory and returns its start arguments, and the second starts with those arguments.
// Values that belong to a run are copied into locals before it ends and compared afterwards. The
// start-up also writes engine globals that outlive the run, so the fixture saves them before a
// test and puts them back after it.
class ModuleStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        records_ = engine_records;
        mark_ = return_mark;
        high_ = high_score;
    }
    void TearDown() override {
        high_score = high_;
        return_mark = mark_;
        engine_records = records_;
    }

private:
    EngineRecords records_;
    uint8_t mark_;
    int32_t high_;
};

TEST_F(ModuleStartupTest, AHandOverFromTheEditionProgramSetsTheReturnMark) {
    const struct {
        const char* name;
        int32_t sender;
        uint8_t mark;
    } cases[] = {{"edition program", 32, 1}, {"front end", 19, 0}, {"another title", 13, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string state = harness::temp_dir("state");
        // The arguments and the block belong together, so the run below must get this same state
        // folder as well as these arguments.
        const std::vector<uint8_t> args = block_from(c.sender, Damage::None, state);
        int kind = -1;
        uint64_t coins = 0;
        // 7 is neither expected result, so a start-up that leaves the mark alone fails for the
        // senders that expect 0 as well as for the one that expects 1.
        return_mark = 7;
        auto r = harness::run_console(config_with(&args, state), [&] {
            start_with_run_arguments();
            kind = static_cast<int>(shell_start_kind());
            coins = SystemDataRef()->coinBalance;
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
        EXPECT_EQ(kind, static_cast<int>(StartKind::Handover));
        // 777 is the balance block_from() writes into the sender's system data, so reading it here
        // shows that the block's stream reached this run.
        EXPECT_EQ(coins, 777u) << "the block was taken";
        EXPECT_EQ(return_mark, c.mark);
    }
}

TEST_F(ModuleStartupTest, ADamagedBlockStartsTheFrontEndWithReboot) {
    // The two kinds of damage are caught differently. The flipped byte leaves the arguments as
    // they were made for the whole block, while the short stream gets a new checksum written into
    // its arguments, so only its length can give it away.
    const struct {
        const char* name;
        Damage damage;
        bool reboot_refused;
    } cases[] = {
        {"flipped byte", Damage::FlippedByte, false},
        {"the sender's stream one byte short", Damage::StreamOneByteShort, false},
        {"flipped byte, the reboot refused", Damage::FlippedByte, true},
        {"short stream, the reboot refused", Damage::StreamOneByteShort, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string state = harness::temp_dir("state");
        // The sender is the title whose intact block would set the mark to 1, so a mark of 0
        // further down also shows that the damaged block was not taken.
        const std::vector<uint8_t> args = block_from(kEditionProgramTitle, c.damage, state);
        bool went_on = false;
        uint64_t coins = 1;
        return_mark = 7;
        auto r = harness::run_console(config_with(&args, state), [&] {
            // This must come before the start-up, which makes the program start that is to be
            // refused. With the refusal the start-up returns, and the system data can be looked
            // at.
            if (c.reboot_refused) console::test::refuse_next_load_exec();
            start_with_run_arguments();
            // A program start that goes through ends the run inside the call above, so this line
            // is reached only after a refusal.
            went_on = true;
            coins = SystemDataRef()->coinBalance;
        });
        if (c.reboot_refused) {
            EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
            EXPECT_TRUE(went_on);
            EXPECT_EQ(coins, 0u) << "nothing of the block was used";
            EXPECT_EQ(return_mark, 0);
        } else {
            EXPECT_EQ(r.end, console::RunEnd::ProgramStart);
            EXPECT_FALSE(went_on);
            EXPECT_EQ(r.program_start.path, kFrontEndPath);
            // Seven bytes are the six letters and the closing zero. The cold-start test below
            // feeds the same bytes in and expects fromFrontEnd to be 1.
            EXPECT_EQ(r.program_start.arguments, bytes("Reboot", 7));
        }
    }
}

TEST_F(ModuleStartupTest, ColdStartsGiveTheEngineTheResetSettings) {
    const struct {
        const char* name;
        bool has_args;
        std::vector<uint8_t> args;
        int32_t from_front_end;
    } cases[] = {
        {"no argument", false, {}, 0},
        {"Reboot", true, bytes("Reboot", 7), 1},
        {"other", true, bytes("Hello", 6), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t from = -1;
        bool attached = false;
        std::vector<uint8_t> checkpoint;
        // Each case starts from fresh records and a zero high score, so neither the previous
        // case's settings nor its 50000 can satisfy the checks.
        engine_records_init();
        high_score = 0;
        return_mark = 7;
        auto r = harness::run_console(config_with(c.has_args ? &c.args : nullptr, ""), [&] {
            // The block is filled with a non-zero pattern before the start-up, so the comparison
            // with zeros proves that all of it was cleared.
            std::memset(CheckpointBlock, 0xA5, kCheckpointBlockSize);
            start_with_run_arguments();
            from = SystemDataRef()->fromFrontEnd;
            attached = game_interface() != nullptr;
            checkpoint.assign(CheckpointBlock, CheckpointBlock + kCheckpointBlockSize);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
        EXPECT_EQ(from, c.from_front_end);
        EXPECT_TRUE(attached);
        EXPECT_EQ(return_mark, 0);
        EXPECT_EQ(checkpoint, std::vector<uint8_t>(kCheckpointBlockSize, 0));
        // The shell's reset of the interface block, loaded into the engine,
        // then the key words of player 0 applied.
        const EngineOptionBlock& cur = engine_records.current_options;
        EXPECT_EQ(std::memcmp(cur.bytes + 32, kOptionResetTemplate.bytes + 32, 20), 0);
        // One pad bit for each slot of player 0; slots 3 and 7 must end up with no button at all.
        const int16_t masks[8] = {0x80, 0x04, 0x10, 0, 0x40, 0x08, 0x20, 0};
        for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(cur.Mask(0, slot), masks[slot]) << slot;
        EXPECT_EQ(high_score, 50000);
    }
}

}  // namespace
}  // namespace galvo
