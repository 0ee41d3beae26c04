// Two real `tallowmere` programs, headless, over one loopback rendezvous, as
// two people bring their consoles together: during the attract sequence A
// opens the shell's play-mode menu and hosts a wireless game, B joins it from
// the host list; both start the wireless game on the same frame, and from
// then on both run the same program: the same input ports, flow and work RAM
// digest frame by frame, from the random words the start cleared, for the
// whole game (more than 3600 frames); both let the stage's time take their
// lives, quit in the status window at the continue's last count, and the
// game ends on both through the leave handshake.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "testing/two_consoles/console_pair.h"

namespace two_consoles {
namespace {

constexpr double kWaitSeconds = 300;
constexpr size_t kLockstepFrames = 3600;
constexpr long kFrames = 17500;
// One step of the random words from eight words of 0 (the start clears them).
constexpr unsigned kFirstWords[8] = {0x923A, 0x923D, 0x9242, 0x9249, 0x9254, 0x9261, 0x9272, 0x9285};

TEST(TallowmereWireless, TwoConsolesMeetStartTogetherRunInLockstepAndLeaveThroughTheHandshake) {
    ConsolePair pair("tallowmere", build_paths::module_program);
    pair.start(0, host_console("tallowmere_wireless_host.txt", kFrames));
    pair.start(1, guest_console("tallowmere_wireless_guest.txt", kFrames));
    std::vector<Line> lines[2];
    std::vector<NetFrame> frames[2];
    for (int i = 0; i < 2; ++i) ASSERT_EQ(pair.finish(i, kWaitSeconds), 0) << pair.output(i);
    for (int i = 0; i < 2; ++i) {
        lines[i] = read_diagnostics(pair.diagnostics_file(i));
        frames[i] = net_frames(lines[i]);
    }
    // The lobby: both in the game group the host's MAC names, one session,
    // the local players 0 and 1, the game's start on the same frame.
    unsigned session[2] = {};
    uint32_t start[2] = {};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("console " + std::to_string(i));
        EXPECT_NE(find_line(lines[i], "adhoc: group 030A0B0C joined"), nullptr);
        const Line* s = find_line(lines[i], "net: game start 1, ");
        ASSERT_NE(s, nullptr);
        int entrants = -1, player = -1;
        ASSERT_EQ(std::sscanf(s->text.c_str(), "net: game start 1, %d entrants, session number %x, local player %d",
                              &entrants, &session[i], &player),
                  3)
            << s->text;
        EXPECT_EQ(entrants, 1);
        EXPECT_EQ(player, i);
        start[i] = s->vblank;
    }
    EXPECT_EQ(session[1], session[0]);
    EXPECT_EQ(start[1], start[0]) << "the wireless game starts on the same frame";
    // Lockstep from the start: frames numbered from 1 on the start's frame,
    // the same ports, flow and digest on both, the digest moving with the
    // program.
    for (int i = 0; i < 2; ++i) ASSERT_GE(frames[i].size(), kLockstepFrames) << "console " << i;
    ASSERT_EQ(frames[1].size(), frames[0].size()) << "the game ends on the same frame";
    EXPECT_EQ(frames[0][0].vblank, start[0]);
    std::set<uint32_t> digests;
    for (size_t k = 0; k < frames[0].size(); ++k) {
        const NetFrame& a = frames[0][k];
        const NetFrame& b = frames[1][k];
        ASSERT_EQ(a.number, k + 1);
        ASSERT_EQ(b.number, a.number);
        ASSERT_EQ(b.pads, a.pads) << "frame " << a.number;
        ASSERT_EQ(b.flow, a.flow) << "frame " << a.number;
        ASSERT_EQ(b.state, a.state) << "frame " << a.number;
        digests.insert(a.state);
    }
    EXPECT_GT(digests.size(), frames[0].size() / 2) << "the digest follows the program";
    // The random words the start left, the same on both: the start cleared
    // them and the next frame's step drew the first words of the sequence.
    const Line* words[2] = {find_line(lines[0], "net game: random words"), find_line(lines[1], "net game: random words")};
    ASSERT_NE(words[0], nullptr);
    ASSERT_NE(words[1], nullptr);
    EXPECT_EQ(words[1]->text, words[0]->text);
    unsigned w[8];
    EXPECT_EQ(std::sscanf(words[0]->text.c_str(), "net game: random words %x %x %x %x %x %x %x %x", &w[0], &w[1], &w[2],
                          &w[3], &w[4], &w[5], &w[6], &w[7]),
              8)
        << words[0]->text;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(w[k], kFirstWords[k]) << "word " << k;
    EXPECT_EQ(words[0]->vblank, start[0] + 1);

    // The end: both players quit at the continue; each console leaves through
    // the handshake's markers, the session closes, and the game's frames end
    // before the handshake is done.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("the end on console " + std::to_string(i));
        expect_leave_markers(lines[i], i, true);
        expect_session_closed(lines[i]);
        const Line* done = find_line(lines[i], "net: the leave handshake is done, the session has ended");
        ASSERT_NE(done, nullptr);
        EXPECT_LT(frames[i].back().vblank, done->vblank);
        EXPECT_EQ(find_line(lines[i], "net: frame sync 12"), nullptr) << "no failure ended it";
    }
}

}  // namespace
}  // namespace two_consoles
