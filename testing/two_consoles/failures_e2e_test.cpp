// What goes wrong between two PELLAM programs in a wireless game, and what
// each console then shows and does: a partner whose program is killed, the
// wireless switch turned off, streams that break, a corrupted unit, and
// delayed, split or coalesced writes. The faults come through the
// rendezvous (its faults file, console/net/faults.cpp) or the host (a
// killed process); the programs play the pad scripts of the lobby test.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testing/two_consoles/console_pair.h"

namespace two_consoles {
namespace {

constexpr double kWaitSeconds = 540;
constexpr int kNoticeFrames = 781;  // the notice closes after more than 780 frames fully open
// The partner's silence the exchange waits out: 35000 passes of at least
// 200 microseconds, 7 s: 420 frames.
constexpr uint32_t kReplyCountdownFrames = 420;
constexpr uint32_t kFaultFrame = 2200;  // about 610 frames into the game

// The notice window over the game (the lobby's window family): its white
// frame's top and bottom edges at rows 58 and 173, as wide as its message.
bool notice_shown(const Frame& f) {
    for (int y : {58, 173}) {
        int white = 0;
        for (int x = 0; x < f.width; ++x) white += f.at(x, y) == 0xFFFFFF;
        if (white < 200) return false;
    }
    return true;
}

struct Failure {
    const char* name;
    const char* fault;       // a line of the faults file for A, or null: B is killed
    const char* a_failure;   // the failure A's session reports
    const char* a_notice;
    const char* b_notice;    // the notice B shows, or null (B is gone)
};

const Failure kFailures[] = {
    {"APartnerKilled", nullptr, "net: frame sync 12: player 1 failed with 0x80410715",
     "net: notice 112 for 0x80410715", nullptr},
    {"TheWirelessSwitchTurnedOff", "00:01:02:0A:0B:0C 2200 switch-off\n",
     "net: frame sync 12: player 0 failed with 0x80410B03", "net: notice 92 for 0x80410B03",
     "net: notice 112 for 0x80410715"},
    {"BrokenStreams", "00:01:02:0A:0B:0C 2200 drop-streams\n", "net: frame sync 12: player 1 failed with 0x",
     "net: notice 101 for 0x", "net: notice 112 for 0x80410715"},
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class TwoConsolesFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(TwoConsolesFailure, TheSessionEndsWithItsNoticeAndPlayGoesOnAlone) {
    const Failure& f = GetParam();
    ConsolePair pair(f.name);
    if (f.fault != nullptr) pair.write_faults(f.fault);
    constexpr long kFrames = 3560;
    Console a = host_console("pellam_wireless_host.txt", kFrames);
    a.screenshot_every = 20;
    pair.start(0, a);
    pair.start(1, guest_console("pellam_wireless_guest.txt", kFrames));
    if (f.fault == nullptr) {
        ASSERT_TRUE(pair.wait_for_line(1, "net frame 600:", kWaitSeconds)) << pair.output(1);
        pair.kill(1);
    }
    ASSERT_EQ(pair.finish(0, kWaitSeconds), 0) << pair.output(0);
    EXPECT_NE(pair.output(0).find("ran 3560 frames"), std::string::npos) << pair.output(0);

    const std::vector<Line> lines = read_diagnostics(pair.diagnostics_file(0));
    const std::vector<NetFrame> frames = net_frames(lines);
    const Line* failed = find_line(lines, f.a_failure);
    const Line* notice = find_line(lines, f.a_notice);
    const Line* closed = find_line(lines, "net: notice closed after ");
    ASSERT_NE(failed, nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(closed, nullptr);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(notice->vblank, failed->vblank);
    if (f.fault == nullptr) {
        // The partner's silence lasts the reply countdown.
        EXPECT_GE(notice->vblank, frames.back().vblank + kReplyCountdownFrames);
        EXPECT_LE(notice->vblank, frames.back().vblank + kReplyCountdownFrames + 30);
    } else {
        EXPECT_LE(notice->vblank, kFaultFrame + 2);
    }
    EXPECT_EQ(closed->text, "net: notice closed after " + std::to_string(kNoticeFrames) + " open frames, game start -1");
    EXPECT_GE(closed->vblank, notice->vblank + kNoticeFrames);
    EXPECT_LE(closed->vblank, notice->vblank + kNoticeFrames + 30);
    const Line* ended = find_line(lines, "net: the wireless game has ended, play mode 2");
    ASSERT_NE(ended, nullptr);
    EXPECT_GE(ended->vblank, closed->vblank);
    EXPECT_NE(find_line(lines, "adhoc: group 030A0B0C left"), nullptr);

    // The notice is on A's screen while it is open, gone afterwards, and the
    // game it covered goes on.
    const uint32_t open_frame = (notice->vblank / 20 + 3) * 20, later = (closed->vblank / 20 + 3) * 20;
    EXPECT_TRUE(notice_shown(read_frame(pair.frames_folder(0), open_frame)));
    const Frame after = read_frame(pair.frames_folder(0), later), after2 = read_frame(pair.frames_folder(0), later + 60);
    ASSERT_FALSE(after.empty());
    ASSERT_FALSE(after2.empty());
    EXPECT_FALSE(notice_shown(after));
    EXPECT_NE(after.pixels, after2.pixels);

    if (f.b_notice != nullptr) {
        ASSERT_EQ(pair.finish(1, kWaitSeconds), 0) << pair.output(1);
        const std::vector<Line> b = read_diagnostics(pair.diagnostics_file(1));
        const Line* b_notice = find_line(b, f.b_notice);
        ASSERT_NE(b_notice, nullptr);
        EXPECT_GE(b_notice->vblank, kFaultFrame + kReplyCountdownFrames);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoConsoles, TwoConsolesFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& i) { return std::string(i.param.name); });

// The per-frame lines of a pair's game, without the frames' host times.
struct Game {
    std::vector<NetFrame> frames[2];
};
Game game_of(const ConsolePair& pair) {
    Game g;
    for (int i = 0; i < 2; ++i) g.frames[i] = net_frames(read_diagnostics(pair.diagnostics_file(i)));
    return g;
}

// Whether two games went the same, frame by frame: the players' buttons, the
// flow and the program's state.
::testing::AssertionResult same_game(const std::vector<NetFrame>& x, const std::vector<NetFrame>& y) {
    if (x.size() != y.size()) return ::testing::AssertionFailure() << x.size() << " frames against " << y.size();
    for (size_t k = 0; k < x.size(); ++k)
        if (x[k].number != y[k].number || x[k].pads != y[k].pads || x[k].flow != y[k].flow ||
            x[k].state != y[k].state)
            return ::testing::AssertionFailure() << "frame " << x[k].number << " differs";
    return ::testing::AssertionSuccess();
}

constexpr long kShortGame = 2700;  // the game's first 1100 frames or so

void play_short_game(ConsolePair& pair) {
    pair.start(0, host_console("pellam_wireless_host.txt", kShortGame));
    pair.start(1, guest_console("pellam_wireless_guest.txt", kShortGame));
}

TEST(TwoConsoles, DelayedSplitAndCoalescedWritesChangeNothingInTheGame) {
    // From the game's start: what A sends comes 20 ms late and up to 15 ms
    // more, B's 5 ms; A's sends take at most 5 bytes, B's 3; B's receives
    // give at most 5 bytes; A sees every 3 of B's writes as one.
    ConsolePair clean("clean"), faulty("delays");
    faulty.write_faults(
        "00:01:02:0A:0B:0C 1600 latency 20000 15000\n"
        "00:01:02:0D:0E:0F 1600 latency 5000\n"
        "00:01:02:0A:0B:0C 1600 split-sends 5\n"
        "00:01:02:0D:0E:0F 1600 split-sends 3\n"
        "00:01:02:0D:0E:0F 1600 split-receives 5\n"
        "00:01:02:0A:0B:0C 1600 coalesce 3\n");
    play_short_game(clean);
    play_short_game(faulty);
    for (ConsolePair* p : {&clean, &faulty})
        for (int i = 0; i < 2; ++i) ASSERT_EQ(p->finish(i, kWaitSeconds), 0) << p->output(i);
    EXPECT_EQ(find_lines(read_diagnostics(faulty.diagnostics_file(0)), "adhoc: fault from vblank 1600").size(), 3u);
    EXPECT_EQ(find_lines(read_diagnostics(faulty.diagnostics_file(1)), "adhoc: fault from vblank 1600").size(), 3u);

    const Game c = game_of(clean), d = game_of(faulty);
    EXPECT_GE(c.frames[0].size(), 1000u);
    EXPECT_TRUE(same_game(c.frames[0], c.frames[1]));
    EXPECT_TRUE(same_game(d.frames[0], d.frames[1]));
    EXPECT_TRUE(same_game(c.frames[0], d.frames[0]));
}

TEST(TwoConsoles, ACorruptedUnitIsDroppedAndTheExchangeRecovers) {
    // The fourth byte B receives from frame 2200 on comes inverted: a unit's
    // checksum or record no longer matches.
    ConsolePair pair("corrupt");
    pair.write_faults("00:01:02:0D:0E:0F 2200 corrupt 3\n");
    play_short_game(pair);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(pair.finish(i, kWaitSeconds), 0) << pair.output(i);
    const std::vector<Line> a = read_diagnostics(pair.diagnostics_file(0)), b = read_diagnostics(pair.diagnostics_file(1));
    const std::vector<const Line*> dropped = find_lines(b, "Waring : Receive Data Is Corrupted!");
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_GE(dropped[0]->vblank, kFaultFrame);
    EXPECT_LE(dropped[0]->vblank, kFaultFrame + 2);
    EXPECT_TRUE(find_lines(a, "Waring").empty());
    // Both go on together to the end of the run, every frame of the game kept.
    const Game g = game_of(pair);
    EXPECT_TRUE(same_game(g.frames[0], g.frames[1]));
    ASSERT_FALSE(g.frames[1].empty());
    EXPECT_GE(g.frames[1].back().vblank, static_cast<uint32_t>(kShortGame) - 3);
    EXPECT_EQ(find_line(a, "net: frame sync 12"), nullptr);
    EXPECT_EQ(find_line(b, "net: frame sync 12"), nullptr);
}

}  // namespace
}  // namespace two_consoles
