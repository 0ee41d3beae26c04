// Two and three real `mira2` programs, headless, over one loopback rendezvous,
// as two or three people bring their consoles together: A hosts a wireless
// game two levels above its own default, B (and C) join it from the host
// list, the host's 12-byte pack reaches every entrant, and from the game's
// first exchanged frame on every console runs the same game: the same players'
// control words and the same GameState digest frame by frame for a minute of
// play (3600 frames). And the wireless switch turned off on the host in the
// middle of play: the session step records 0x80410B03, gives 12, shows the
// notice and leaves the wireless game; the guest loses its partner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "testing/two_consoles/console_pair.h"

namespace two_consoles {
namespace {

constexpr double kWaitSeconds = 120;
constexpr size_t kLockstepFrames = 3600;  // a minute of play
constexpr size_t kPackBlock = 2 + 12;     // a block's 2-byte checksum and the pack record
// The pack the host sends: play mode 0, the level of its script (the default
// 3 stepped twice), the display mode of a wireless game (1) and screen size 0.
constexpr uint8_t kHostLevel = 3 + 2;
constexpr uint32_t kWirelessDisplayMode = 1, kScreenSize = 0;

std::string mira2_program() { return build_paths::module_program; }

// A run of two or three consoles to the end of their budgets.
struct Ring {
    ConsolePair pair;
    int consoles;
    std::vector<Line> lines[ConsolePair::kMaxConsoles];
    std::vector<NetFrame> frames[ConsolePair::kMaxConsoles];

    Ring(const std::string& tag, int n) : pair(tag, mira2_program(), n), consoles(n) {}
    void finish_all() {
        for (int i = 0; i < consoles; ++i) ASSERT_EQ(pair.finish(i, kWaitSeconds), 0) << pair.output(i);
        for (int i = 0; i < consoles; ++i) {
            lines[i] = read_diagnostics(pair.diagnostics_file(i));
            frames[i] = net_frames(lines[i]);
        }
    }
};

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// All the bytes console i received on its streams.
std::vector<uint8_t> received(const std::vector<Line>& lines) {
    std::vector<uint8_t> out;
    for (const StreamWrite& w : stream_writes(lines))
        if (!w.sent) out.insert(out.end(), w.bytes.begin(), w.bytes.end());
    return out;
}

// The lobby: every console in the game group named from the host's MAC, one
// session number, the local players 0, 1 (and 2); the host's pack block (its
// only 14-byte write) carries its level and reaches each entrant whole.
void expect_lobby_and_pack(const Ring& r) {
    SCOPED_TRACE("the lobby and the pack");
    unsigned session[ConsolePair::kMaxConsoles] = {};
    for (int i = 0; i < r.consoles; ++i) {
        SCOPED_TRACE("console " + std::to_string(i));
        EXPECT_NE(find_line(r.lines[i], "adhoc: group 030A0B0C joined"), nullptr);
        const Line* start = find_line(r.lines[i], "net: game start 1, ");
        ASSERT_NE(start, nullptr);
        int entrants = -1, player = -1;
        ASSERT_EQ(std::sscanf(start->text.c_str(), "net: game start 1, %d entrants, session number %x, local player %d",
                              &entrants, &session[i], &player),
                  3)
            << start->text;
        EXPECT_EQ(entrants, r.consoles - 1);
        EXPECT_EQ(player, i);
        EXPECT_EQ(session[i], session[0]);
    }
    std::vector<std::vector<uint8_t>> packs;
    for (const StreamWrite& w : stream_writes(r.lines[0]))
        if (w.sent && w.bytes.size() == kPackBlock) packs.push_back(w.bytes);
    ASSERT_EQ(packs.size(), static_cast<size_t>(r.consoles - 1)) << "one pack for each entrant";
    for (const std::vector<uint8_t>& p : packs) {
        EXPECT_EQ(p[2], 0) << "play mode";
        EXPECT_EQ(p[3], kHostLevel) << "game level";
        EXPECT_EQ(le32(p, 6), kWirelessDisplayMode);
        EXPECT_EQ(le32(p, 10), kScreenSize);
    }
    for (int i = 1; i < r.consoles; ++i) {
        const std::vector<uint8_t> got = received(r.lines[i]);
        EXPECT_NE(std::search(got.begin(), got.end(), packs[0].begin(), packs[0].end()), got.end())
            << "console " << i << " received the host's pack";
        // The entrant sends no pack of its own.
        for (const StreamWrite& w : stream_writes(r.lines[i])) EXPECT_FALSE(w.sent && w.bytes.size() == kPackBlock);
    }
}

// Lockstep: the same frames on every console, numbered from 1, each with the
// same control words, flow and GameState digest; the digest moves with the
// game, each console's player enters and moves, and each console names its
// own player.
void expect_lockstep(const Ring& r) {
    SCOPED_TRACE("lockstep");
    for (int i = 0; i < r.consoles; ++i) ASSERT_GE(r.frames[i].size(), kLockstepFrames) << "console " << i;
    std::set<uint32_t> digests;
    uint32_t seen_controls = 0;
    for (size_t k = 0; k < kLockstepFrames; ++k) {
        const NetFrame& a = r.frames[0][k];
        ASSERT_EQ(a.number, k + 1);
        for (int i = 1; i < r.consoles; ++i) {
            const NetFrame& b = r.frames[i][k];
            ASSERT_EQ(b.number, a.number) << "console " << i;
            ASSERT_EQ(b.pads, a.pads) << "console " << i << ", frame " << a.number;
            ASSERT_EQ(b.flow, a.flow) << "console " << i << ", frame " << a.number;
            ASSERT_EQ(b.state, a.state) << "console " << i << ", frame " << a.number;
        }
        for (int i = 0; i < r.consoles; ++i) ASSERT_EQ(r.frames[i][k].local, static_cast<uint32_t>(i));
        digests.insert(a.state);
        seen_controls |= a.pads;
    }
    EXPECT_GT(digests.size(), kLockstepFrames / 2) << "the digest follows the game";
    // Every player of the ring has entered the game through its START mark
    // (continue state 128, in play) and stays in it for the minute: a player
    // who runs out of energy waits for the continue offer (32) and the
    // script's START takes it, so no one is out for good (16) and no game
    // ends; a ring of two has no third player.
    int entered = 0;
    for (size_t k = 0; k < kLockstepFrames; ++k) {
        const std::string& flow = r.frames[0][k].flow;
        const std::string states = flow.substr(flow.rfind('.') + 1);
        if (states == (r.consoles == 3 ? "128/128/128" : "128/128/0")) entered = 1;
        if (!entered) continue;
        unsigned s[3] = {};
        ASSERT_EQ(std::sscanf(states.c_str(), "%u/%u/%u", &s[0], &s[1], &s[2]), 3) << flow;
        for (int i = 0; i < 3; ++i) {
            const bool expected_state = i < r.consoles ? s[i] == 128 || s[i] == 32 : s[i] == 0;
            ASSERT_TRUE(expected_state) << "player " << i + 1 << " at frame " << k + 1 << ": " << flow;
        }
    }
    EXPECT_TRUE(entered) << "every player entered";
    const std::string& last = r.frames[0][kLockstepFrames - 1].flow;
    EXPECT_EQ(last.rfind("128.0.", 0), 0u) << "a game on the first stage: " << last;
    for (int i = 0; i < r.consoles; ++i) EXPECT_NE(seen_controls >> (8 * i) & 0xFF, 0u) << "player " << i + 1 << " moved";
    if (r.consoles < 3) {
        EXPECT_EQ(seen_controls >> 16 & 0xFF, 0u) << "no third player";
    }
}

TEST(Mira2Wireless, TwoConsolesMeetTakeTheHostsPackAndPlayInLockstep) {
    Ring r("mira2-two", 2);
    constexpr long kFrames = 8600;  // the game's exchange begins near frame 4936
    r.pair.start(0, host_console("mira2_wireless_host.txt", kFrames));
    r.pair.start(1, guest_console("mira2_wireless_guest.txt", kFrames));
    r.finish_all();
    if (HasFatalFailure()) return;
    expect_lobby_and_pack(r);
    expect_lockstep(r);
}

TEST(Mira2Wireless, ThreeConsolesInARingPlayInLockstep) {
    Ring r("mira2-three", 3);
    constexpr long kFrames = 8750;  // the game's exchange begins near frame 5086
    r.pair.start(0, host_console("mira2_wireless_host_of_three.txt", kFrames));
    r.pair.start(1, guest_console("mira2_wireless_guest.txt", kFrames));
    r.pair.start(2, third_console("mira2_wireless_third.txt", kFrames));
    r.finish_all();
    if (HasFatalFailure()) return;
    expect_lobby_and_pack(r);
    expect_lockstep(r);
}

TEST(Mira2Wireless, TheWirelessSwitchTurnedOffEndsTheSessionWithItsError) {
    constexpr uint32_t kFault = 6000;  // about 1060 frames into the game
    constexpr int kEvery = 20;
    Ring r("mira2-switch", 2);
    r.pair.write_faults("00:01:02:0A:0B:0C 6000 switch-off\n");
    constexpr long kFrames = 7400;
    Console host = host_console("mira2_wireless_host.txt", kFrames);
    host.screenshot_every = kEvery;
    r.pair.start(0, host);
    r.pair.start(1, guest_console("mira2_wireless_guest.txt", kFrames));
    r.finish_all();
    if (HasFatalFailure()) return;
    const std::vector<Line>& a = r.lines[0];
    const Line* fault = find_line(a, "adhoc: fault from vblank 6000: switch-off");
    const Line* failed = find_line(a, "net: session step ");
    const Line* notice = find_line(a, "net: notice ");
    const Line* ended = find_line(a, "net: the wireless game has ended, play mode 2");
    const Line* left = find_line(a, "adhoc: group 030A0B0C left");
    ASSERT_NE(fault, nullptr);
    ASSERT_NE(failed, nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(left, nullptr);
    // The step that meets the switch records the error against the local
    // player, gives 12 and shows the notice of kind 0 (message 92) at once.
    EXPECT_EQ(failed->text, "net: session step 12: player 0 failed with 0x80410B03");
    EXPECT_EQ(notice->text, "net: notice 92 for 0x80410B03");
    EXPECT_GE(failed->vblank, kFault);
    EXPECT_LE(failed->vblank, kFault + 2);
    EXPECT_EQ(notice->vblank, failed->vblank);
    // The wireless game is left: no frame is exchanged after the failure, and
    // the session ends once the notice has closed.
    ASSERT_FALSE(r.frames[0].empty());
    EXPECT_GE(r.frames[0].size(), 1000u);
    EXPECT_LT(r.frames[0].back().vblank, failed->vblank);
    EXPECT_GT(ended->vblank, notice->vblank);
    EXPECT_GE(left->vblank, ended->vblank);
    EXPECT_EQ(find_lines(a, "net: session step ").size(), 1u) << "the session fails once";
    // The leave ends the cycle of play and the next one begins: the host's
    // screen shows the attract again, not a still picture.
    const uint32_t after = (ended->vblank / kEvery + 10) * kEvery;
    const Frame f1 = read_frame(r.pair.frames_folder(0), after), f2 = read_frame(r.pair.frames_folder(0), after + 400);
    ASSERT_FALSE(f1.empty());
    ASSERT_FALSE(f2.empty());
    EXPECT_NE(f1.pixels, f2.pixels) << "frames " << after << " and " << after + 400;
    for (const Frame* f : {&f1, &f2})
        EXPECT_GT(std::set<uint32_t>(f->pixels.begin(), f->pixels.end()).size(), 1u) << "a blank screen";
    // The guest loses its partner: its own step fails on the broken stream.
    const Line* b_failed = find_line(r.lines[1], "net: session step 12: player 0 failed with 0x80410715");
    ASSERT_NE(b_failed, nullptr);
    EXPECT_GT(b_failed->vblank, failed->vblank);
}

}  // namespace
}  // namespace two_consoles
