// The host front stands in for the front end: a program started without
// start arguments over a memory stick that holds system data gets them handed
// over (the records of the play before it come back), --cold starts from defaults, and a damaged "U000" or "U001" file is
// never taken and never lost: it is named on standard error, kept beside
// itself as "SAVE.DAT.damaged", and the module starts without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/kernel/run.h"
#include "testing/player/programs.h"

namespace {

using namespace player;

// Plays and quits `name` over the stick of `dir` with a new state folder.
harness::ProgramRun play(const std::string& name, const std::string& dir, const std::string& state,
                         std::vector<std::string> more = {}, const char* script = nullptr) {
    const Program& p = program(name);
    std::vector<std::string> args = {"--disc", harness::test_disc_dir(), "--memstick", dir + "/ms", "--state",
                                     dir + "/" + state, "--pad-script",
                                     source(script != nullptr ? script : p.quit_script), "--frames",
                                     std::to_string(p.quit_frames)};
    args.insert(args.end(), more.begin(), more.end());
    return harness::run_program(p.path, args);
}

bool left_for_the_front_end(const harness::ProgramRun& r) {
    return r.exit_code == 0 &&
           r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'") != std::string::npos;
}

TEST(PlayerHandOver, APlainStartTakesTheSticksSystemDataAndColdStartsFromDefaults) {
    const std::string dir = harness::temp_dir("stick_handover");
    const std::string ms = dir + "/ms";

    // A play to the results on a new stick: the first records.
    const harness::ProgramRun first = play("fakegame", dir, "one");
    ASSERT_TRUE(left_for_the_front_end(first)) << first.output;
    const Records one = stick_records(ms);
    EXPECT_EQ(one.plays, 1u);
    ASSERT_GT(one.coins, 0u);

    // A plain start over the same stick: the records come back and grow.
    const harness::ProgramRun second = play("fakegame", dir, "two");
    ASSERT_TRUE(left_for_the_front_end(second)) << second.output;
    EXPECT_EQ(second.output.find("'Reboot'"), std::string::npos) << "the stand-in's block was accepted";
    const Records two = stick_records(ms);
    EXPECT_EQ(two.plays, 2u);
    EXPECT_GT(two.coins, one.coins);

    // The hand-over the program then left for the front end holds them too.
    EXPECT_EQ(handover_records(dir + "/two").coins, two.coins);
    EXPECT_EQ(handover_records(dir + "/two").plays, 2u);

    // --cold starts from defaults, and its save writes them.
    const harness::ProgramRun cold = play("fakegame", dir, "three", {"--cold"});
    ASSERT_TRUE(left_for_the_front_end(cold)) << cold.output;
    EXPECT_EQ(stick_records(ms).plays, 1u) << "one play from defaults";
    EXPECT_EQ(stick_records(ms).coins, one.coins);
}

// The 16-bit ones'-complement sum of little-endian words, complemented: the
// settings store's checksum over its bytes before the checksum's own two.
uint16_t checksum(const uint8_t* p, size_t n) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < n; i += 2) sum += static_cast<uint32_t>(p[i] | p[i + 1] << 8);
    if (n % 2 != 0) sum += p[n - 1];
    while (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

TEST(PlayerHandOver, ADamagedSaveFileIsNamedKeptAndNotTaken) {
    constexpr size_t kChecksumAt = 14212;
    struct Case {
        const char* what;
        const char* slot;
        void (*damage)(std::vector<uint8_t>&);
        const char* says;
        uint32_t plays_after;  // the next play's count: 1 when it started cold
    };
    const Case cases[] = {
        {"a settings byte changed", "U000", [](std::vector<uint8_t>& f) { f[100] ^= 0x5A; },
         "damaged: the settings store's checksum does not match it", 1},
        {"the file cut", "U000", [](std::vector<uint8_t>& f) { f.resize(9000); }, "damaged: 9000 bytes", 1},
        {"the stream longer than itself", "U000",
         [](std::vector<uint8_t>& f) { f.insert(f.end(), {1, 2, 3}); },
         "damaged: the system-data stream does not read back whole", 1},
        {"the checkpoint's checksum broken", "U001", [](std::vector<uint8_t>& f) { f[840] ^= 0xFF; },
         "damaged: its checksum, length or records do not hold", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = harness::temp_dir("stick_damaged");
        const std::string ms = dir + "/ms";
        ASSERT_TRUE(left_for_the_front_end(play("fakegame", dir, "one")));
        const std::string file = slot_file(ms, c.slot);
        std::vector<uint8_t> bytes = read_all(file);
        if (std::string(c.slot) == "U001" && bytes.empty()) {
            // No checkpoint yet: an empty one of 844 bytes, checksum and all.
            bytes.assign(844, 0);
            const uint16_t sum = checksum(bytes.data(), 840);
            bytes[840] = static_cast<uint8_t>(sum & 0xFF);
            bytes[841] = static_cast<uint8_t>(sum >> 8);
        }
        c.damage(bytes);
        if (std::string(c.slot) == "U000" && std::string(c.what) != "a settings byte changed" && bytes.size() > kChecksumAt + 2) {
            const uint16_t sum = checksum(bytes.data(), kChecksumAt);  // the store itself stays whole
            bytes[kChecksumAt] = static_cast<uint8_t>(sum & 0xFF);
            bytes[kChecksumAt + 1] = static_cast<uint8_t>(sum >> 8);
        }
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        harness::write_file(file, bytes.data(), bytes.size());

        // Damaged checkpoint data: the checkpoint save asks before it makes
        // them anew, and the play answers yes.
        const harness::ProgramRun r =
            play("fakegame", dir, "two", {},
                 std::string(c.slot) == "U001" ? "testing/pad_scripts/play_and_quit_damaged_checkpoint.txt" : nullptr);
        ASSERT_TRUE(left_for_the_front_end(r)) << r.output;
        const std::string line = std::string("console: ms0:/PSP/SAVEDATA/ULUS47206") + c.slot + "/SAVE.DAT: " + c.says;
        const size_t at = r.output.find(line);
        EXPECT_NE(at, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find(line, at + 1), std::string::npos) << "named once";
        EXPECT_NE(r.output.find("kept as " + file + ".damaged"), std::string::npos) << r.output;
        EXPECT_EQ(read_all(file + ".damaged"), bytes) << "the damaged file is kept as it was";
        EXPECT_EQ(stick_records(ms).plays, c.plays_after);
    }
}

// Every damage of a save file, the ones the file's own checks cannot see
// among them (an even run of bytes turned to FF over zeros leaves the settings
// store's and the checkpoint's 16-bit checksums as they were; the system-data
// stream and the checkpoint file past its blocks have none): the save-data
// utility's record of the file refuses it, and the start-up's hand-over
// names it once, keeps it beside itself and does not take it. The files are
// those of a play of the fake module; the next start quits at once with the
// automatic save, so what it took shows in the save it writes and in the
// hand-over to the front end.
TEST(PlayerHandOver, EveryDamageOfASaveFileIsNamedKeptAndNotTaken) {
    using Damage = std::function<void(std::vector<uint8_t>&, const std::string& ms)>;
    const auto set = [](size_t at, size_t n, uint8_t value) -> Damage {
        return [=](std::vector<uint8_t>& f, const std::string&) {
            ASSERT_LE(at + n, f.size());
            for (size_t i = 0; i < n; ++i) f[at + i] = value;
        };
    };
    const auto other_slot = [](const char* slot) -> Damage {
        return [slot](std::vector<uint8_t>& f, const std::string& ms) { f = read_all(slot_file(ms, slot)); };
    };
    struct Case {
        const char* what;
        const char* slot;
        Damage damage;
    };
    // The system data: the settings store from byte 0 (zeros from byte 13 on
    // in the fake module's), its checksum at 14212, the stream from 14216 (the
    // coin balance its first 8 bytes). The checkpoint: its header's 844
    // bytes, the blocks to byte 932 (zeros at 856-875), nothing past them.
    const Case cases[] = {
        {"a settings byte changed", "U000", [](std::vector<uint8_t>& f, const std::string&) { f[20] ^= 0x5A; }},
        {"two bytes turned to FF", "U000", set(16, 2, 0xFF)},
        {"four bytes turned to FF", "U000", set(16, 4, 0xFF)},
        {"sixteen bytes turned to FF at an odd byte", "U000", set(17, 16, 0xFF)},
        {"the coin balance turned to 00", "U000", set(kSettingsStore, 8, 0x00)},
        {"cut short", "U000", [](std::vector<uint8_t>& f, const std::string&) { f.resize(9000); }},
        {"longer", "U000", [](std::vector<uint8_t>& f, const std::string&) { f.insert(f.end(), {1, 2, 3}); }},
        {"the checkpoint file in its place", "U000", other_slot("U001")},
        {"a block byte changed", "U001", [](std::vector<uint8_t>& f, const std::string&) { f[900] ^= 0x5A; }},
        {"two bytes turned to FF", "U001", set(856, 2, 0xFF)},
        {"sixteen bytes turned to FF", "U001", set(858, 16, 0xFF)},
        {"two block bytes turned to 00", "U001", set(844, 2, 0x00)},
        {"sixteen bytes turned to FF past the blocks", "U001", set(2000, 16, 0xFF)},
        {"cut short", "U001", [](std::vector<uint8_t>& f, const std::string&) { f.resize(900); }},
        {"longer", "U001", [](std::vector<uint8_t>& f, const std::string&) { f.push_back(0); }},
        {"the system-data file in its place", "U001", other_slot("U000")},
    };
    const std::string made = harness::temp_dir("stick_every_damage");
    ASSERT_TRUE(left_for_the_front_end(play("fakegame", made, "one")));
    ASSERT_EQ(read_all(slot_file(made + "/ms", "U001")).size(), 4096u) << "the play left a checkpoint file";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + ": " + c.what);
        const std::string dir = harness::temp_dir("stick_damage");
        const std::string ms = dir + "/ms";
        std::filesystem::copy(made + "/ms", ms, std::filesystem::copy_options::recursive);
        const std::string file = slot_file(ms, c.slot);
        std::vector<uint8_t> bytes = read_all(file);
        c.damage(bytes, ms);
        harness::write_file(file, bytes.data(), bytes.size());

        const harness::ProgramRun r =
            play("fakegame", dir, "two", {}, "testing/pad_scripts/quit_and_save.txt");
        ASSERT_TRUE(left_for_the_front_end(r)) << r.output;
        const std::string named = std::string("console: ms0:/PSP/SAVEDATA/ULUS47206") + c.slot + "/SAVE.DAT: damaged";
        const size_t at = r.output.find(named);
        EXPECT_NE(at, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find(named, at + 1), std::string::npos) << "named once";
        EXPECT_NE(r.output.find("kept as " + file + ".damaged"), std::string::npos) << r.output;
        EXPECT_EQ(read_all(file + ".damaged"), bytes) << "the damaged file is kept as it was";
        if (std::string(c.slot) == "U000") {
            // A cold start: the play before is not in the save, nor handed over.
            EXPECT_EQ(stick_records(ms).plays, 0u);
            EXPECT_EQ(handover_records(dir + "/two").plays, 0u);
        } else {
            // The system data are taken; the checkpoint is not: the front end
            // is handed an empty checkpoint file (no length, no block).
            EXPECT_EQ(handover_records(dir + "/two").plays, 1u);
            const std::vector<uint8_t> handed = handover_checkpoint(dir + "/two");
            ASSERT_EQ(handed.size(), 4096u);
            EXPECT_EQ(le(&handed[836], 4), 0u) << "the checkpoint file's length";
        }
    }
}

}  // namespace
