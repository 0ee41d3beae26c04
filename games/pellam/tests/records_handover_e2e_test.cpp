// PELLAM's records and settings come back: a game played at the pad by the
// player of pad_player.h, who reads the screen and answers with the pad, to
// its records screen and the quit with the automatic save; then a plain start
// of the program over the same stick with a new console state, to which the
// run, doing the front end's part, hands the saved system data, played again the
// same way whatever the play-mode menu's cursor kept from the first play.
// --cold starts from defaults, and a damaged "U000" is named, kept and not
// taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/pellam/tests/frame_text.h"
#include "games/pellam/tests/pad_player.h"
#include "games/pellam/tests/program_fixture.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"
#include "testing/player/programs.h"
#include "tools/testdisc/disc_messages.h"
#include "tools/testdisc/disc_results.h"

namespace {

using pellam_test::SeenScreens;

constexpr int kEvery = 2;

pellam_test::PadPlayer* g_player = nullptr;
SeenScreens* g_seen = nullptr;

int watch(uint32_t, void*) {
    for (;;) {
        console::display::WaitVblankStart();
        g_player->step(*g_seen);
    }
    return 0;
}

// A plain start of the module over the stick of `dir` (the run, doing the
// front end's part, hands the stick's system data over, as for the program started
// without start arguments and without --cold), with the console state and
// the kept frames of `name`, played by the pad player to the front end.
console::RunResult play(const std::string& dir, const std::string& name, bool change_layout, SeenScreens* seen) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = dir + "/ms";
    c.state_dir = dir + "/" + name;
    c.stand_in_front_end = true;
    c.frames = 9000;
    c.screenshot_every = kEvery;
    c.out_dir = dir + "/" + name + "_frames";
    std::filesystem::create_directories(c.memstick_dir);
    std::filesystem::create_directories(c.out_dir);
    pellam_test::PadPlayer player(change_layout);
    g_player = &player;
    g_seen = seen;
    // What the program holds as a new process loads it: its cells, the
    // static areas and the system data; only the stick carries the first
    // play to the second.
    pellam_test::machine_from_load();
    std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
    std::memset(CheckpointBlock, 0, sizeof CheckpointBlock);
    std::memset(SaveDataBuffer, 0, sizeof SaveDataBuffer);
    *CSharedRef<CSystemData>().get() = CSystemData();
    const console::RunResult r = harness::run_console(c, [] {
        const int id = console::CreateThread("player", watch, 8, 0x10000);
        ASSERT_GT(id, 0);
        console::StartThread(id);
        // No start arguments: the plain start.
        char* argv[] = {nullptr};
        module_main(0, argv);
    });
    g_player = nullptr;
    g_seen = nullptr;
    return r;
}

// The frame kept at the even blank at or after `vblank`.
console::Rgba kept(const std::string& frames, uint32_t vblank) {
    console::Rgba f;
    const uint32_t v = (vblank + kEvery - 1) / kEvery * kEvery;
    EXPECT_TRUE(harness::read_frame(frames, static_cast<int>(v), &f)) << frames << " " << v;
    return f;
}

// The columns the score line at the top of the picture lights (its first
// ten rows): where the screen layout puts the game's picture and how wide it
// draws it, as a person sees it, whatever the game shows below.
struct Span {
    int left = 480, right = -1;
    bool operator==(const Span& o) const { return left == o.left && right == o.right; }
};

std::ostream& operator<<(std::ostream& o, const Span& s) { return o << "x " << s.left << "-" << s.right; }

Span score_line(const console::Rgba& f) {
    Span s;
    for (int x = 0; x < f.width; ++x)
        if (harness::lit_pixels(f, x, 0, x + 1, 10) > 0) s.left = std::min(s.left, x), s.right = std::max(s.right, x);
    return s;
}

bool left_for_the_front_end(const console::RunResult& r) {
    return r.end == console::RunEnd::ProgramStart && r.program_start.path == "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX";
}

// The program `pellam` itself over the stick of `dir` on its attract side,
// with the console state `name` and every tenth frame kept.
constexpr int kLayoutAt = 100;  // a blank of the attract side, before the player's SELECT
harness::ProgramRun attract_run(const std::string& dir, const std::string& name, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--disc",   harness::test_disc_dir(), "--memstick", dir + "/ms", "--state",
                                     dir + "/" + name, "--frames", "120", "--screenshot-every", "10",
                                     "--out",    dir + "/" + name + "_frames"};
    args.insert(args.end(), more.begin(), more.end());
    return harness::run_program(build_paths::module_program, args);
}

// The first play on a new stick, with the layout changed once on the attract
// side: the records it left and the layout its frames show before and after.
struct FirstPlay {
    player::Records records;
    Span defaults, chosen;
    SeenScreens seen;
};

FirstPlay first_play(const std::string& dir) {
    SeenScreens seen;
    const console::RunResult r = play(dir, "one", true, &seen);
    EXPECT_TRUE(left_for_the_front_end(r)) << r.message;
    EXPECT_TRUE(seen.selected_new_game);
    EXPECT_TRUE(seen.played);
    EXPECT_NE(seen.records, 0u) << "the records screen showed";
    return {player::stick_records(dir + "/ms"), score_line(kept(dir + "/one_frames", 40)),
            score_line(kept(dir + "/one_frames", seen.play_started)), seen};
}

// What the frames show of the shell's screens, read back from the drawn
// glyphs through the test disc's font at the menus' text scale (0.7).
constexpr float kMenuTextScale = 0.7f;

int glyphs(const std::string& text) { return static_cast<int>(text.size()); }

// The pause menu's six items, messages 0-5 of "MENU.MES": bars 150 wide and
// 12 high at x 30 and y 30 + 20 n of the window centred at (240, 116),
// 216 x 160; the text read inside the bar's caps.
void expect_pause_menu_reads(const console::Rgba& f) {
    const std::vector<std::string> texts = testdisc::menu_texts();
    const pellam_test::FrameText reader(f, kMenuTextScale);
    const int left = 240 - 216 / 2, top = 116 - 160 / 2;
    for (int n = 0; n < 6; ++n) {
        const int x = left + 30, y = top + 30 + 20 * n;
        EXPECT_EQ(reader.read(x + 20, y, x + 150 - 20, y + 12, glyphs(texts[n])), texts[n]) << "item " << n;
    }
}

// Question 20 (the title's slot free: message 45 of "MENU.MES") in the
// message box: a window of at least 168 x 80 centred at (240, 116), the
// message at (16, 12) in it, the answers 116 and 117 in bars 60 wide at
// (width / 2 - 70, height - 24) and (width / 2 + 10, height - 24).
void expect_save_question_reads(const console::Rgba& f) {
    const std::vector<std::string> texts = testdisc::menu_texts();
    const pellam_test::FrameText reader(f, kMenuTextScale);
    const int width = 168, height = 80, left = 240 - width / 2, top = 116 - height / 2;
    EXPECT_EQ(reader.read(left + 8, top + 12 - 2, left + width - 8, top + 12 + 12, glyphs(texts[45])), texts[45]);
    const int yes = left + width / 2 - 70, no = left + width / 2 + 10, y = top + height - 24;
    EXPECT_EQ(reader.read(yes + 12, y, yes + 48, y + 12, glyphs(texts[116])), texts[116]);
    EXPECT_EQ(reader.read(no + 12, y, no + 48, y + 12, glyphs(texts[117])), texts[117]);
}

// A row of the results list, turned back upright: its value column (x 100)
// and coins column (x 190), "%8d" texts of pitch 8 at the caption's y - 1,
// the caption of row r at y 36 + 20 r on the test disc.
struct RecordRow {
    std::string value, coins;
};
RecordRow record_row(const console::Rgba& portrait, int row) {
    const pellam_test::FrameText reader(portrait, kMenuTextScale, 8);
    const int y = testdisc::kResultCaptionTop + testdisc::kResultCaptionPitch * row - 1;
    return {reader.read_from(100, y, 100 + 64, y + 12, 8), reader.read_from(190, y, 190 + 64, y + 12, 8)};
}

std::string right_aligned(uint64_t n) {
    std::string s = std::to_string(n);
    return std::string(8 - std::min<size_t>(8, s.size()), ' ') + s;
}

bool a_count(const std::string& s) {
    const size_t digits = s.find_first_not_of(' ');
    return s.size() == 8 && digits != std::string::npos &&
           s.find_first_not_of("0123456789", digits) == std::string::npos;
}

// The records screen: row 13 counts the plays (the stick's count once the
// play is saved) with the coins it awards; row 4 shows the play time as
// hours:minutes:seconds.
void expect_records_read(const console::Rgba& screen, uint32_t plays) {
    const console::Rgba portrait = pellam_test::FrameText::portrait(screen);
    const RecordRow count = record_row(portrait, 13);
    EXPECT_EQ(count.value, right_aligned(plays)) << "the plays counter";
    EXPECT_TRUE(a_count(count.coins)) << "'" << count.coins << "'";
    const RecordRow time = record_row(portrait, 4);
    EXPECT_EQ(time.value.size(), 8u);
    EXPECT_EQ(time.value.substr(2, 1) + time.value.substr(5, 1), "::") << "'" << time.value << "'";
    EXPECT_TRUE(a_count(time.coins)) << "'" << time.coins << "'";
}

TEST(PellamRecords, APlayToTheRecordsComesBackOnAPlainStartAndColdStartsFromDefaults) {
    const std::string dir = harness::temp_dir("pellam_records");
    const std::string ms = dir + "/ms";

    // The first play: a game, the quit keeping its record, the results with
    // their coins, the automatic save.
    const FirstPlay one = first_play(dir);
    EXPECT_EQ(one.records.plays, 1u);
    EXPECT_GT(one.records.coins, 0u) << "the results awarded coins";
    EXPECT_FALSE(one.chosen == one.defaults) << "SELECT changed the layout: " << one.chosen;

    // What its frames showed: the pause menu, the question to keep the play
    // and the records screen, read back from their glyphs.
    expect_pause_menu_reads(kept(dir + "/one_frames", one.seen.pause_menu_on_quit));
    expect_save_question_reads(kept(dir + "/one_frames", one.seen.save_question));
    expect_records_read(kept(dir + "/one_frames", one.seen.records), 1);

    // A plain start over the same stick with a new console state: the layout
    // is the one chosen from the first frames on, and the records go on from
    // the first play's, whatever the play-mode menu's cursor kept.
    SeenScreens two;
    const console::RunResult second = play(dir, "two", false, &two);
    ASSERT_TRUE(left_for_the_front_end(second)) << second.message;
    EXPECT_EQ(score_line(kept(dir + "/two_frames", kLayoutAt)), one.chosen);
    EXPECT_TRUE(two.selected_new_game) << "the player reached new game from cursor " << two.play_mode_cursor;
    EXPECT_NE(two.records, 0u);
    expect_records_read(kept(dir + "/two_frames", two.records), 2);
    const player::Records after_two = player::stick_records(ms);
    EXPECT_EQ(after_two.plays, 2u) << "the first play's count came back and grew";
    EXPECT_GT(after_two.coins, one.records.coins);
    EXPECT_EQ(player::handover_records(dir + "/two").coins, after_two.coins) << "and went on to the front end";
    EXPECT_EQ(player::handover_records(dir + "/two").plays, 2u);

    // --cold starts from defaults: the layout the first play started with.
    const harness::ProgramRun cold = attract_run(dir, "three", {"--cold"});
    EXPECT_EQ(cold.exit_code, 0) << cold.output;
    console::Rgba f;
    ASSERT_TRUE(harness::read_frame(dir + "/three_frames", kLayoutAt, &f));
    EXPECT_EQ(score_line(f), one.defaults);
    EXPECT_EQ(player::stick_records(ms).plays, 2u) << "a run that saves nothing leaves the stick as it was";
}

// A damaged "U000" (a byte of its settings store changed, so that its
// checksum does not hold) is named once on standard error, kept beside
// itself as it was, and the program starts from defaults.
TEST(PellamRecords, ADamagedSystemDataFileIsNamedKeptAndTheRunStartsCold) {
    const std::string dir = harness::temp_dir("pellam_records_damaged");
    const FirstPlay one = first_play(dir);
    ASSERT_EQ(one.records.plays, 1u);
    const std::string file = player::slot_file(dir + "/ms", "U000");
    std::vector<uint8_t> bytes = player::read_all(file);
    ASSERT_EQ(bytes.size(), player::kSettingsStore + player::kStream);
    bytes[100] ^= 0x5A;
    harness::write_file(file, bytes.data(), bytes.size());

    const harness::ProgramRun r = attract_run(dir, "two");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    const std::string line =
        "console: ms0:/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT: damaged: the settings store's checksum does not match it";
    const size_t at = r.output.find(line);
    EXPECT_NE(at, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(line, at + 1), std::string::npos) << "named once";
    EXPECT_NE(r.output.find("kept as " + file + ".damaged"), std::string::npos) << r.output;
    EXPECT_EQ(player::read_all(file + ".damaged"), bytes) << "the damaged file is kept as it was";
    console::Rgba f;
    ASSERT_TRUE(harness::read_frame(dir + "/two_frames", kLayoutAt, &f));
    EXPECT_EQ(score_line(f), one.defaults) << "the run started from defaults";
}

}  // namespace
