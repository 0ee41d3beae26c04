// A two-player wireless game of PELLAM between two real programs over one
// loopback rendezvous, as two people play it: both start from their own
// hand-over (each console with high scores of its own), meet in the lobby,
// play with different pads in lockstep, halt at their last continue and leave
// through the leave handshake; both keep the new high score on their memory
// sticks. And the other road out: one player quits in the status window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "testing/two_consoles/console_pair.h"
#include "testing/two_consoles/pellam_seed.h"

namespace two_consoles {
namespace {

constexpr double kWaitSeconds = 540;
constexpr int kCustom = 2;       // the level the host's script chooses
constexpr int kInputDelay = 7;   // frames from a press to the frame it acts in

std::vector<uint32_t> rank_scores(const pellam::ScoreTable& t) {
    std::vector<uint32_t> v;
    for (const auto& e : t.rank) v.push_back(score_value(e.score));
    return v;
}

// The table of the game's start line ("net game: level L, score table HEX").
bool start_table(const std::vector<Line>& lines, int* level, pellam::ScoreTable* t) {
    const Line* l = find_line(lines, "net game: level ");
    char hex[2 * sizeof *t + 1] = {};
    if (l == nullptr || std::sscanf(l->text.c_str(), "net game: level %d, score table %208s", level, hex) != 2)
        return false;
    auto* p = reinterpret_cast<uint8_t*>(t);
    for (size_t k = 0; k < sizeof *t; ++k) {
        unsigned b = 0;
        if (std::sscanf(hex + 2 * k, "%2x", &b) != 1) return false;
        p[k] = static_cast<uint8_t>(b);
    }
    return true;
}

// A press on a console's pad at frame F of the game changes that player's
// buttons, as both consoles take them, at frame F + 7 and at no other time,
// in the play before a player's START (the status window then takes the pad).
void expect_presses_act_seven_frames_later(const std::vector<NetFrame> frames[2], int player) {
    SCOPED_TRACE("player " + std::to_string(player));
    constexpr uint32_t kStart = 0x0008;  // the console's START button
    uint32_t until = UINT32_MAX;
    for (int i = 0; i < 2; ++i)
        for (const NetFrame& f : frames[i])
            if (f.local & kStart) until = std::min(until, f.number);
    std::set<uint32_t> pressed, acted;
    const std::vector<NetFrame>& mine = frames[player];
    for (size_t k = 1; k < mine.size(); ++k)
        if (mine[k].local != mine[k - 1].local && mine[k].number + kInputDelay < until)
            pressed.insert(mine[k].number + kInputDelay);
    for (size_t k = 1; k < mine.size() && mine[k].number < until; ++k) {
        const uint32_t was = mine[k - 1].pads >> (16 * player) & 0xFFFF, now = mine[k].pads >> (16 * player) & 0xFFFF;
        if (was != now) acted.insert(mine[k].number);
    }
    EXPECT_GT(pressed.size(), 20u);
    EXPECT_EQ(acted, pressed);
}

TEST(TwoConsoles, AWirelessGameStaysInLockstepAndBothKeepTheNewHighScore) {
    ConsolePair pair("game");
    Seed seed;
    std::string output;
    ASSERT_TRUE(play_one_game(pair.scratch("seed"), &seed, &output)) << output;
    // A's own best scores and B's, all below what A's play makes.
    const Seed seeds[2] = {with_scores(seed, pair.scratch("seed-A"), kCustom, {140, 120, 100, 80, 60}),
                           with_scores(seed, pair.scratch("seed-B"), kCustom, {130, 110, 90, 70, 50})};
    Console consoles[2] = {host_console("pellam_wireless_host.txt", 7180),
                           guest_console("pellam_wireless_guest.txt", 7180)};
    for (int i = 0; i < 2; ++i) {
        consoles[i].state_seed = seeds[i].state;
        consoles[i].memstick_seed = seeds[i].memstick;
        consoles[i].start_words = seeds[i].start_words;
        pair.start(i, consoles[i]);
    }
    ASSERT_EQ(pair.finish(0, kWaitSeconds), 0) << pair.output(0);
    ASSERT_EQ(pair.finish(1, kWaitSeconds), 0) << pair.output(1);
    const std::vector<Line> lines[2] = {read_diagnostics(pair.diagnostics_file(0)),
                                        read_diagnostics(pair.diagnostics_file(1))};

    {
        SCOPED_TRACE("the game begins with the merged tables of the host's level");
        for (int i = 0; i < 2; ++i) {
            int level = -1;
            pellam::ScoreTable t{};
            ASSERT_TRUE(start_table(lines[i], &level, &t));
            EXPECT_EQ(level, kCustom);
            EXPECT_EQ(rank_scores(t), (std::vector<uint32_t>{140, 130, 120, 110, 100}));
        }
    }

    const std::vector<NetFrame> frames[2] = {net_frames(lines[0]), net_frames(lines[1])};
    {
        SCOPED_TRACE("lockstep");
        ASSERT_GE(frames[0].size(), 3600u);
        ASSERT_EQ(frames[0].size(), frames[1].size());
        bool pads_differ = false;
        for (size_t k = 0; k < frames[0].size(); ++k) {
            const NetFrame &a = frames[0][k], &b = frames[1][k];
            ASSERT_EQ(a.number, k + 1);
            ASSERT_EQ(b.number, k + 1);
            ASSERT_EQ(a.pads, b.pads) << "frame " << a.number;
            ASSERT_EQ(a.flow, b.flow) << "frame " << a.number;
            ASSERT_EQ(a.state, b.state) << "frame " << a.number;
            pads_differ = pads_differ || a.local != b.local;
        }
        EXPECT_TRUE(pads_differ);
        expect_presses_act_seven_frames_later(frames, 0);
        expect_presses_act_seven_frames_later(frames, 1);
    }

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "the end on A" : "the end on B");
        expect_leave_markers(lines[i], i, true);  // both leave at the end of play
        expect_session_closed(lines[i]);
        const Line* handshake = find_line(lines[i], "net: the leave handshake is done, the session has ended");
        const Line* local = find_line(lines[i], "net: the local settings are back, game level 0");
        ASSERT_NE(handshake, nullptr);
        ASSERT_NE(local, nullptr);
        EXPECT_GT(local->vblank, handshake->vblank);
    }

    {
        SCOPED_TRACE("both memory sticks keep A's new best score in one table");
        pellam::ScoreTable kept[2];
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(saved_score_table(pair.memstick(i), kCustom, &kept[i]));
        EXPECT_EQ(rank_scores(kept[0]), (std::vector<uint32_t>{150, 140, 130, 120, 110}));
        EXPECT_EQ(score_value(kept[0].top_score), 150u);
        EXPECT_EQ(std::memcmp(&kept[0], &kept[1], sizeof kept[0]), 0);
    }
}

TEST(TwoConsoles, AQuitInTheStatusWindowEndsTheSessionOnBothThroughTheLeaveHandshake) {
    ConsolePair pair("quit");
    pair.start(0, host_console("pellam_wireless_host_quits.txt", 5000));
    pair.start(1, guest_console("pellam_wireless_guest.txt", 5000));
    ASSERT_EQ(pair.finish(0, kWaitSeconds), 0) << pair.output(0);
    ASSERT_EQ(pair.finish(1, kWaitSeconds), 0) << pair.output(1);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "A, who quits" : "B");
        const std::vector<Line> lines = read_diagnostics(pair.diagnostics_file(i));
        expect_leave_markers(lines, i, i == 0);
        expect_session_closed(lines);
        const Line* left = find_line(lines, "net: frame sync 11: the leave handshake is done");
        ASSERT_NE(left, nullptr);
        const std::vector<NetFrame> frames = net_frames(lines);
        ASSERT_FALSE(frames.empty());
        EXPECT_LT(frames.back().vblank, left->vblank);
        EXPECT_EQ(find_line(lines, "net: frame sync 12"), nullptr);
    }
}

}  // namespace
}  // namespace two_consoles
