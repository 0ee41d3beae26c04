// The hand-over: the checksum and its accept test, the block below byte
// 0x1E0000 of video memory, the start classes, the refusal through "Reboot" and
// the start-up that goes on when the console refuses the "Reboot" start.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/memory.h"
#include "console/kernel/program.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/static_areas.h"
#include "shell/save/archive.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "testing/fake_game/fake_game.h"
#include "testing/harness/run_console.h"

namespace {

TEST(Checksum16, KnownSumsAndTheAcceptTest) {
    const uint8_t abc[] = {0x61, 0x62, 0x63};
    EXPECT_EQ(checksum16(abc, 3), 0x9D3B);
    EXPECT_EQ(checksum16_check(abc, 3, 0x9D3B), 1);
    EXPECT_EQ(checksum16_check(abc, 3, 0xFFFF), 0);
    EXPECT_EQ(checksum16(abc, 0), 0xFFFF);
    EXPECT_EQ(checksum16_check(abc, 3, 0), 1);  // a checksum of 0 passes every block
    // Carries fold back: 0xFFFF + 0x0001 sums to 0x10000 -> 0x0001.
    const uint8_t carry[] = {0xFF, 0xFF, 0x01, 0x00};
    EXPECT_EQ(checksum16(carry, 4), 0xFFFE);
}

TEST(Checksum16, EverySingleBitFlipOfABlockIsRefused) {
    std::vector<uint8_t> block(1021);  // an odd length: the last byte counts as a word of its own
    uint32_t x = 0x12345678;
    for (uint8_t& b : block) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    const auto n = static_cast<uint32_t>(block.size());
    const uint16_t sum = checksum16(block.data(), n);
    ASSERT_NE(sum, 0);
    // What the front end sends: the block's checksum, or none (0).
    EXPECT_EQ(checksum16_check(block.data(), n, sum), 1);
    EXPECT_EQ(checksum16_check(block.data(), n, 0), 1);
    int refused = 0;
    for (uint32_t bit = 0; bit < 8 * n; ++bit) {
        block[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        refused += checksum16_check(block.data(), n, sum) == 0 ? 1 : 0;
        block[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    }
    EXPECT_EQ(refused, static_cast<int>(8 * n));
    // A checksum that is neither 0 nor the block's own is refused, even one
    // that shares no bit with the block's folded sum (the bits of the
    // checksum less its lowest one).
    const auto subset = static_cast<uint16_t>(sum & (sum - 1));
    ASSERT_NE(subset, 0);
    EXPECT_EQ(checksum16_check(block.data(), n, subset), 0);
}

console::RunConfig config_with(const std::vector<uint8_t>* args, const std::string& state = "") {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.state_dir = state;
    if (args != nullptr) {
        c.has_start_arguments = true;
        c.start_arguments = *args;
    }
    return c;
}

std::vector<uint8_t> bytes(const char* s, size_t n) { return {s, s + n}; }

// A second console run in the same process: the disc access and the pack must
// not keep the first run's descriptors and semaphores.
void next_run() {
    disc_access_reset();
    pack_reset();
}

// Memory as a previous program might have left it: nothing of it may survive a
// cold start.
void dirty_static_areas() {
    std::memset(SettingsStoreBlock, 0x5A, kSettingsStoreSize);
    std::memset(CheckpointBlock, 0xA5, kCheckpointBlockSize);
}

struct StartCase {
    const char* name;
    bool has_args;
    std::vector<uint8_t> args;
    int32_t from_front_end;
};

TEST(ShellStartup, ColdStartsGiveDefaultsAndAnEmptyCheckpoint) {
    const StartCase cases[] = {
        {"no argument", false, {}, 0},
        {"Reboot", true, bytes("Reboot", 7), 1},
        {"other", true, bytes("Hello", 6), 0},
        {"empty block", true, {}, 0},
    };
    for (const StartCase& k : cases) {
        SCOPED_TRACE(k.name);
        console::RunConfig c = config_with(k.has_args ? &k.args : nullptr);
        int32_t flag = -1;
        StartKind kind = StartKind::Handover;
        std::vector<uint8_t> checkpoint;
        auto r = harness::run_console(c, [&] {
            dirty_static_areas();
            CSharedRef<CSystemData> sd;
            sd->fromFrontEnd = 7;
            console::StartArguments a = console::start_arguments();
            std::vector<char*> argv;
            std::vector<std::string> words;
            for (uint32_t i = 0; i < a.length;) {
                words.emplace_back(reinterpret_cast<const char*>(a.data + i));
                i += static_cast<uint32_t>(words.back().size()) + 1;
            }
            for (auto& w : words) argv.push_back(w.data());
            shell_startup(static_cast<int>(argv.size()), argv.data());
            flag = sd->fromFrontEnd;
            kind = shell_start_kind();
            checkpoint.assign(CheckpointBlock, CheckpointBlock + kCheckpointBlockSize);
            EXPECT_EQ(settings_auto_save(), 1);
            EXPECT_EQ(settings_bgm_master_volume(), 1.0f);
            EXPECT_EQ(settings_se_master_volume(), 1.0f);
            EXPECT_EQ(settings_display_mode(), 3);
            EXPECT_EQ(settings_screen_size(), 2);
            EXPECT_EQ(settings_game_level(), 0);
            EXPECT_GT(pack_load("data/loading/loading.aim", nullptr, 0), 0);  // the pack is open
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
        EXPECT_EQ(flag, k.from_front_end);
        EXPECT_EQ(kind, StartKind::Cold);
        EXPECT_EQ(checkpoint, std::vector<uint8_t>(kCheckpointBlockSize, 0));
    }
}

// Run one: changes everything a hand-over carries and hands over. Returns the
// recorded start and leaves the video memory in the state folder.
console::ProgramStartRecord hand_over(const std::string& state) {
    auto r = harness::run_console(config_with(nullptr, state), [] {
        shell_startup(0, nullptr);
        CSharedRef<CSystemData> sd;
        sd->coinBalance = 4242;
        sd->artUnlocks[3] = 1;
        sd->cheatUnlocks[0] = 1;  // the cheat behind switch 50
        sd->cheatSwitches[50] = 1;
        sd->relayCount = 2;
        sd->lastTitle = 7;
        sd->frontEndWords[5] = -9;
        settings_set_display_mode(2);
        settings_set_se_master_volume(0.5f);
        fake_game::game().lives = 4;
        for (size_t i = 844; i < 900; ++i) CheckpointBlock[i] = static_cast<uint8_t>(i);
        int length = 0;
        uint8_t* args = handover_build(&length);
        const console::LoadExecParam p{16, length, args, nullptr};
        console::LoadExec(kFrontEndPath, &p);
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart);
    return r.program_start;
}

TEST(ShellStartup, HandoverBlockIsWrittenBelowTheEndWithItsChecksumInTheArguments) {
    const std::string state = harness::temp_dir("state");
    const console::ProgramStartRecord start = hand_over(state);
    ASSERT_EQ(start.arguments.size(), 10u);
    EXPECT_EQ(std::memcmp(start.arguments.data(), "Return", 7), 0);
    EXPECT_EQ(start.arguments[9], 0);
    // The next program reads the block from the same video memory.
    auto r = harness::run_console(config_with(nullptr, state), [&] {
        next_run();
        const uint8_t* e = console::edram();
        const uint32_t total = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;
        const uint8_t* block = e + kHandoverEnd - total;
        const uint16_t sum = static_cast<uint16_t>(start.arguments[7] | (start.arguments[8] << 8));
        EXPECT_EQ(checksum16(block, total), sum);
        int32_t header[2];
        std::memcpy(header, e + kHandoverEnd - kSystemDataStreamSize - 18372, 8);
        EXPECT_EQ(header[0], 7);  // title index of the sender
        EXPECT_EQ(header[1], 0);
        for (uint32_t i = kHandoverEnd; i < console::kEdramSize; ++i) ASSERT_EQ(e[i], 0) << i;
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
}

TEST(ShellStartup, ReturnWithAGoodBlockRestoresEverything) {
    const std::string state = harness::temp_dir("state");
    const console::ProgramStartRecord start = hand_over(state);
    auto r = harness::run_console(config_with(&start.arguments, state), [] {
        next_run();
        // Nothing of run one may still be in memory.
        dirty_static_areas();
        CSharedRef<CSystemData> sd;
        *sd = CSystemData();
        fake_game::reset();
        char ret[] = "Return";
        char* argv[] = {ret};
        shell_startup(1, argv);
        EXPECT_EQ(shell_start_kind(), StartKind::Handover);
        EXPECT_EQ(sd->fromFrontEnd, 1);
        EXPECT_EQ(sd->coinBalance, 4242u);
        EXPECT_EQ(sd->artUnlocks[3], 1);
        EXPECT_EQ(sd->cheatSwitches[50], 1);
        EXPECT_EQ(sd->relayCount, 2);
        EXPECT_EQ(sd->lastTitle, 7);
        EXPECT_EQ(sd->frontEndWords[5], -9);
        EXPECT_EQ(settings_display_mode(), 2);
        EXPECT_EQ(settings_se_master_volume(), 0.5f);
        EXPECT_EQ(fake_game::game().lives, 4);  // applied to the game
        for (size_t i = 844; i < 900; ++i) ASSERT_EQ(CheckpointBlock[i], static_cast<uint8_t>(i));
        EXPECT_GT(pack_load("DATA/LOADING/LOADING.AIM", nullptr, 0), 0);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// Changes the video memory that the state folder keeps for the next program.
void patch_edram(const std::string& state, const std::function<void(uint8_t* edram)>& change) {
    std::vector<uint8_t> image(console::kEdramSize);
    FILE* f = std::fopen(console::state_edram_path(state).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fread(image.data(), 1, image.size(), f), image.size());
    std::fclose(f);
    change(image.data());
    harness::write_file(console::state_edram_path(state), image.data(), image.size());
}

constexpr uint32_t kBlockLength = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;

struct Damage {
    const char* name;
    uint32_t offset;       // byte of the block to change
    bool zero_whole_block;
    bool cut_arguments;
};

TEST(ShellStartup, DamagedHandoverRebootsTheFrontEndAtOnce) {
    const Damage cases[] = {
        {"flipped stream byte", 20, false, false},
        {"flipped settings byte", 1744 + 28 + 4904, false, false},
        {"flipped checkpoint byte", kBlockLength - 100, false, false},
        {"zeroed block", 0, true, false},
        {"arguments cut before the checksum", 0, false, true},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        const std::string state = harness::temp_dir("state");
        console::ProgramStartRecord start = hand_over(state);
        if (d.cut_arguments) start.arguments.resize(7);
        patch_edram(state, [&](uint8_t* e) {
            uint8_t* block = e + kHandoverEnd - kBlockLength;
            if (d.zero_whole_block) std::memset(block, 0, kBlockLength);
            if (d.offset > 0) block[d.offset] ^= 0x10;
        });
        bool went_on = false;
        auto r = harness::run_console(config_with(&start.arguments, state), [&] {
            next_run();
            char ret[] = "Return";
            char* argv[] = {ret};
            shell_startup(1, argv);
            went_on = true;
        });
        EXPECT_FALSE(went_on);
        EXPECT_EQ(r.end, console::RunEnd::ProgramStart);
        EXPECT_EQ(r.program_start.path, kFrontEndPath);
        EXPECT_EQ(r.program_start.arguments, bytes("Reboot", 7));
    }
}

TEST(ShellStartup, BlockWithAValidChecksumButADamagedStreamIsRefused) {
    const uint32_t counts[] = {0x7FFFFFF0, 413, 415};  // far too long; one short; one long
    for (uint32_t count : counts) {
        SCOPED_TRACE(count);
        const std::string state = harness::temp_dir("state");
        console::ProgramStartRecord start = hand_over(state);
        patch_edram(state, [&](uint8_t* e) {
            // The art-unlock count follows the stream's 240 fixed bytes.
            uint8_t* block = e + kHandoverEnd - kBlockLength;
            std::memcpy(block + 240, &count, 4);
            const uint16_t sum = checksum16(block, kBlockLength);
            start.arguments[7] = static_cast<uint8_t>(sum & 0xFF);
            start.arguments[8] = static_cast<uint8_t>(sum >> 8);
        });
        auto r = harness::run_console(config_with(&start.arguments, state), [] {
            next_run();
            char ret[] = "Return";
            char* argv[] = {ret};
            shell_startup(1, argv);
        });
        EXPECT_EQ(r.end, console::RunEnd::ProgramStart);
        EXPECT_EQ(r.program_start.arguments, bytes("Reboot", 7));
    }
}

// The console refuses the "Reboot" start: the start-up goes on with the system
// data, settings store and checkpoint block it had, and nothing of the refused
// block is taken (not even a stream that reads but is one byte short).
TEST(ShellStartup, ARefusedRebootGoesOnWithWhatTheModuleHas) {
    const struct { const char* name; bool short_stream; } cases[] = {
        {"checksum refused", false},
        {"stream one byte short", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string state = harness::temp_dir("state");
        console::ProgramStartRecord start = hand_over(state);
        patch_edram(state, [&](uint8_t* e) {
            uint8_t* block = e + kHandoverEnd - kBlockLength;
            if (!k.short_stream) {
                block[20] ^= 0x10;
                return;
            }
            // One art unlock fewer (its count follows the stream's 240 fixed
            // bytes) and the rest moved up: a whole stream, one byte short.
            const uint32_t n = static_cast<uint32_t>(kSystemDataStreamSize);
            uint32_t count = 0;
            std::memcpy(&count, block + 240, 4);
            --count;
            std::memcpy(block + 240, &count, 4);
            std::memmove(block + 244 + count, block + 244 + count + 1, n - (244 + count + 1));
            block[n - 1] = 0;
            const uint16_t sum = checksum16(block, kBlockLength);
            start.arguments[7] = static_cast<uint8_t>(sum & 0xFF);
            start.arguments[8] = static_cast<uint8_t>(sum >> 8);
        });
        bool went_on = false;
        auto r = harness::run_console(config_with(&start.arguments, state), [&] {
            next_run();
            CSharedRef<CSystemData> sd;
            *sd = CSystemData();
            sd->coinBalance = 17;
            fake_game::reset();
            fake_game::game().lives = 1;
            settings_set_display_mode(1);
            settings_set_se_master_volume(0.25f);
            std::memset(CheckpointBlock + 844, 0x3C, 56);
            console::test::refuse_next_load_exec();
            char ret[] = "Return";
            char* argv[] = {ret};
            shell_startup(1, argv);
            went_on = true;
            EXPECT_EQ(shell_start_kind(), StartKind::Handover);
            EXPECT_EQ(sd->fromFrontEnd, 1);
            EXPECT_EQ(sd->coinBalance, 17u);  // not the block's 4242
            EXPECT_EQ(sd->frontEndWords[5], 0);
            EXPECT_EQ(settings_display_mode(), 1);
            EXPECT_EQ(settings_se_master_volume(), 0.25f);
            EXPECT_EQ(fake_game::game().lives, 1);  // nothing applied to the game
            for (size_t i = 844; i < 900; ++i) ASSERT_EQ(CheckpointBlock[i], 0x3C) << i;
            EXPECT_GT(pack_load("DATA/LOADING/LOADING.AIM", nullptr, 0), 0);  // the session began
        });
        EXPECT_TRUE(went_on);
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
        EXPECT_TRUE(r.program_start.path.empty());
    }
}

}  // namespace
