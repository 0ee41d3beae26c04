// Two PELLAM programs, headless, meet over one loopback rendezvous as two
// people would bring their consoles together: console A hosts a wireless game
// (testing/pad_scripts/pellam_wireless_host.txt), console B joins it
// (pellam_wireless_guest.txt). What their screens show on the way (the host
// list, the request to join, the options, the communication curtain), what
// crosses between them before play (options, settings, key and score records)
// and how the game begins on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "testing/two_consoles/console_pair.h"
#include "tools/testdisc/disc_wireless.h"

namespace two_consoles {
namespace {

constexpr double kWaitSeconds = 540;
constexpr long kFrames = 1640;  // the game begins near frame 1590

// Pixels of a rectangle that differ from its most common colour: the marks
// (text, pictures) drawn on a plain bar or panel.
int marks(const Frame& f, int x0, int y0, int x1, int y1) {
    std::map<uint32_t, int> count;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++count[f.at(x, y)];
    int most = 0;
    for (const auto& [c, n] : count) most = std::max(most, n);
    return (x1 - x0) * (y1 - y0) - most;
}

// A shown colour against a picture's 0xAABBGGRR texel (the display keeps 5
// bits a channel).
bool shows(uint32_t rgb, uint32_t abgr) {
    for (int c = 0; c < 3; ++c) {
        const int shown = static_cast<int>(rgb >> (16 - 8 * c) & 0xFF);
        const int texel = static_cast<int>(abgr >> (8 * c) & 0xFF);
        if (std::abs(shown - texel) > 8) return false;
    }
    return true;
}

// The communication curtain in a frame (the test disc's pictures): 0 not
// shown, 1-5 the frame picture shown over the base, 6 the base alone.
int curtain_step(const Frame& f) {
    if (!shows(f.at(testdisc::kCurtainBaseX + 10, testdisc::kCurtainBaseY + 35), testdisc::kCurtainBase)) return 0;
    for (int k = 1; k <= 5; ++k)
        if (shows(f.at(testdisc::curtain_frame_x(k) + 8, testdisc::kCurtainFrameY + 8),
                  testdisc::curtain_frame_colour(k)))
            return k;
    return 6;
}

// All the bytes of one stream in one direction, in order.
std::vector<uint8_t> joined(const std::vector<StreamWrite>& writes, int stream, bool sent) {
    std::vector<uint8_t> out;
    for (const StreamWrite& w : writes)
        if (w.stream == stream && w.sent == sent) out.insert(out.end(), w.bytes.begin(), w.bytes.end());
    return out;
}

// The writes of one stream of `length` bytes that its console sent.
std::vector<std::vector<uint8_t>> sent_blocks(const std::vector<StreamWrite>& writes, int stream, size_t length) {
    std::vector<std::vector<uint8_t>> out;
    for (const StreamWrite& w : writes)
        if (w.stream == stream && w.sent && w.bytes.size() == length) out.push_back(w.bytes);
    return out;
}

bool contains(const std::vector<uint8_t>& hay, const std::vector<uint8_t>& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// One run of the pair, which every check below reads (a run costs host time:
// the checks share it).
struct LobbyRun {
    ConsolePair pair{"lobby"};
    std::vector<Line> lines[2];
    Frame frame(int i, uint32_t vblank) const { return read_frame(pair.frames_folder(i), vblank); }
};

void BothJoinTheGroupNamedFromTheHostsMacAndConnect(const LobbyRun& run) {
    SCOPED_TRACE("BothJoinTheGroupNamedFromTheHostsMacAndConnect");
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(find_line(run.lines[i], "adhoc: group 030A0B0C joined"), nullptr) << "console " << i;
    const Line* accepted = find_line(run.lines[0], "accepted from 00:01:02:0d:0e:0f");
    const Line* connected = find_line(run.lines[1], "connected to 00:01:02:0a:0b:0c");
    ASSERT_NE(accepted, nullptr);
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(accepted->vblank, connected->vblank);
}

void TheRecordsBeforePlayCrossBothWays(const LobbyRun& run) {
    SCOPED_TRACE("TheRecordsBeforePlayCrossBothWays");
    int stream[2] = {0, 0};
    const Line* accepted = find_line(run.lines[0], "accepted from");
    const Line* connected = find_line(run.lines[1], "connected to");
    ASSERT_TRUE(accepted != nullptr && connected != nullptr);
    ASSERT_EQ(std::sscanf(accepted->text.c_str(), "adhoc: stream %d", &stream[0]), 1);
    ASSERT_EQ(std::sscanf(connected->text.c_str(), "adhoc: stream %d", &stream[1]), 1);
    const std::vector<StreamWrite> writes[2] = {stream_writes(run.lines[0]), stream_writes(run.lines[1])};

    // Every block is a 2-byte checksum and its data: A's 12-byte options
    // record (its first byte the game level, Custom: 2) reaches B; each
    // console's 88-byte key record and 104-byte score record reach the other.
    const auto pack = sent_blocks(writes[0], stream[0], 2 + 12);
    ASSERT_EQ(pack.size(), 1u);
    EXPECT_EQ(pack[0][2], 2);
    EXPECT_TRUE(contains(joined(writes[1], stream[1], false), pack[0]));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "from A" : "from B");
        const auto key = sent_blocks(writes[i], stream[i], 2 + 88);
        const auto score = sent_blocks(writes[i], stream[i], 2 + 104);
        ASSERT_EQ(key.size(), 1u);
        ASSERT_EQ(score.size(), 1u);
        const std::vector<uint8_t> arrived = joined(writes[1 - i], stream[1 - i], false);
        EXPECT_TRUE(contains(arrived, key[0]));
        EXPECT_TRUE(contains(arrived, score[0]));
    }
}

void BothStartTheGameWithTheHostsLevelOneSessionNumberAndOneScoreTable(const LobbyRun& run) {
    SCOPED_TRACE("BothStartTheGameWithTheHostsLevelOneSessionNumberAndOneScoreTable");
    unsigned session[2] = {0, 0};
    int player[2] = {-1, -1};
    std::string table[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "A" : "B");
        const Line* start = find_line(run.lines[i], "net: game start");
        ASSERT_NE(start, nullptr);
        ASSERT_EQ(std::sscanf(start->text.c_str(), "net: game start 1, 1 entrants, session number %x, local player %d",
                              &session[i], &player[i]),
                  2)
            << start->text;
        // B's script never touches the level: it plays the host's.
        const Line* game = find_line(run.lines[i], "net game: level ");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->text.rfind("net game: level 2, score table ", 0), 0u) << game->text;
        table[i] = game->text.substr(game->text.rfind(' ') + 1);
    }
    EXPECT_EQ(session[0], session[1]);
    EXPECT_GE(session[0], 0x1111u);
    EXPECT_EQ(player[0], 0);
    EXPECT_EQ(player[1], 1);
    EXPECT_EQ(table[0], table[1]);
    EXPECT_EQ(table[0].size(), 2u * 104);
}

// The rows of the lobby's list panels: row 0 and row 1 of the names.
constexpr int kNameX0 = 200, kNameX1 = 280, kRow0Y = 88, kRow1Y = 115, kRowHeight = 10;

void TheGuestsHostListShowsTheOpenGameByItsHostsNickname(const LobbyRun& run) {
    SCOPED_TRACE("TheGuestsHostListShowsTheOpenGameByItsHostsNickname");
    const Frame before = run.frame(1, 600), after = run.frame(1, 640);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(marks(before, kNameX0, kRow0Y, kNameX1, kRow0Y + kRowHeight), 0);
    EXPECT_GT(marks(after, kNameX0, kRow0Y, kNameX1, kRow0Y + kRowHeight), 40);
    // The host's own list has its name in row 0 in the same letters.
    EXPECT_EQ(marks(run.frame(0, 640), kNameX0, kRow0Y, kNameX1, kRow0Y + kRowHeight),
              marks(after, kNameX0, kRow0Y, kNameX1, kRow0Y + kRowHeight));
}

void TheHostIsAskedByNameAndItsListTakesTheEntrant(const LobbyRun& run) {
    SCOPED_TRACE("TheHostIsAskedByNameAndItsListTakesTheEntrant");
    const Frame open = run.frame(0, 640), asked = run.frame(0, 700), joined_list = run.frame(0, 850);
    ASSERT_FALSE(open.empty());
    ASSERT_FALSE(asked.empty());
    ASSERT_FALSE(joined_list.empty());
    // Waiting: the host alone in its list.
    EXPECT_GT(marks(open, kNameX0, kRow0Y, kNameX1, kRow0Y + kRowHeight), 40);
    EXPECT_EQ(marks(open, kNameX0, kRow1Y, kNameX1, kRow1Y + kRowHeight), 0);
    // The request: a message with the entrant's nickname above its question.
    EXPECT_GT(marks(asked, 190, 76, 290, 92), 40);
    // Accepted: the entrant in row 1.
    EXPECT_GT(marks(joined_list, kNameX0, kRow1Y, kNameX1, kRow1Y + kRowHeight), 40);
}

void TheHostsOptionsShowEachChange(const LobbyRun& run) {
    SCOPED_TRACE("TheHostsOptionsShowEachChange");
    // The game level's value changes with each RIGHT (frames 450 and 456).
    const Frame normal = run.frame(0, 446), next = run.frame(0, 452), custom = run.frame(0, 460);
    ASSERT_FALSE(normal.empty());
    ASSERT_FALSE(custom.empty());
    auto same_value = [](const Frame& x, const Frame& y) {
        for (int py = 66; py < 80; ++py)
            for (int px = 200; px < 290; ++px)
                if (x.at(px, py) != y.at(px, py)) return false;
        return true;
    };
    EXPECT_FALSE(same_value(normal, next));
    EXPECT_FALSE(same_value(next, custom));
    EXPECT_FALSE(same_value(normal, custom));
}

void TheCurtainStepsWhileAConsoleWaitsAndStopsWhenTheHostIsFull(const LobbyRun& run) {
    SCOPED_TRACE("TheCurtainStepsWhileAConsoleWaitsAndStopsWhenTheHostIsFull");
    // B searches from its join (frame 410) to its choice (650); A waits for
    // entrants once its game is open until the entrant's request.
    std::map<uint32_t, int> step;
    for (uint32_t v = 500; v <= 648; v += 2) {
        const Frame f = run.frame(1, v);
        ASSERT_FALSE(f.empty()) << v;
        step[v] = curtain_step(f);
        EXPECT_NE(step[v], 0) << "no curtain at frame " << v;
    }
    // Steps 1, 2, 3, 4, 5, base alone, again, 8 frames each.
    std::map<int, int> seen;
    for (const auto& [v, s] : step) {
        ++seen[s];
        if (step.count(v + 8)) {
            EXPECT_EQ(step[v + 8], s % 6 + 1) << "frame " << v;
        }
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_NE(curtain_step(run.frame(0, 640)), 0);
    EXPECT_EQ(curtain_step(run.frame(0, 850)), 0);
}

TEST(TwoConsoles, TheLobbyTakesBothConsolesIntoOneGame) {
    LobbyRun run;
    Console a = host_console("pellam_wireless_host.txt", kFrames);
    Console b = guest_console("pellam_wireless_guest.txt", kFrames);
    a.screenshot_every = b.screenshot_every = 2;
    run.pair.start(0, a);
    run.pair.start(1, b);
    ASSERT_EQ(run.pair.finish(0, kWaitSeconds), 0) << run.pair.output(0);
    ASSERT_EQ(run.pair.finish(1, kWaitSeconds), 0) << run.pair.output(1);
    for (int i = 0; i < 2; ++i) run.lines[i] = read_diagnostics(run.pair.diagnostics_file(i));
    BothJoinTheGroupNamedFromTheHostsMacAndConnect(run);
    TheRecordsBeforePlayCrossBothWays(run);
    BothStartTheGameWithTheHostsLevelOneSessionNumberAndOneScoreTable(run);
    TheGuestsHostListShowsTheOpenGameByItsHostsNickname(run);
    TheHostIsAskedByNameAndItsListTakesTheEntrant(run);
    TheHostsOptionsShowEachChange(run);
    TheCurtainStepsWhileAConsoleWaitsAndStopsWhenTheHostIsFull(run);
}

}  // namespace
}  // namespace two_consoles
