// Two real programs on the fighting engine (`galvo` or `qv2`: the test
// program's module), headless, over one loopback rendezvous, as two people
// play a versus match (testing/pad_scripts/galvo_wireless_host.txt and
// galvo_wireless_guest.txt, or the scripts a module's test names): A hosts
// the wireless game from the title's play-mode menu, B joins it, both choose on the versus grid and fight the
// match with the same pad words, flow (both vitalities among it) and
// game-state digest frame by frame; on the records screen A's START starts
// both players, the screen waits for player 0's status code, A quits with
// code 12, and both consoles leave the records screen for the front while
// the leave handshake runs: A leaves, B stays, both pass its markers, the
// 100-frame wait follows the end marker, and each ends the session. Both
// consoles fight on the stage's battle screen: its sky fills the picture
// behind the fighters, as in a one-player fight.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/harness/frames.h"
#include "testing/two_consoles/console_pair.h"

namespace two_consoles {

inline constexpr double kWaitSeconds = 400;
inline constexpr long kFrames = 8970;
inline constexpr uint32_t kStartButton = 0x0008;  // the console's START in the local pad word
inline constexpr int kScreenshotEvery = 100;
// The screen's band under the status display and above the fighters' feet,
// which the stage's sky and scenery fill in every fight.
inline constexpr int kSkyTop = 60, kSkyBottom = 150;

// The flow words' prefix of a frame's flow ("mode.phase.step.").
inline bool in(const NetFrame& f, const std::string& prefix) { return f.flow.rfind(prefix, 0) == 0; }

// Side `side`'s vitality of a frame's flow ("1.1.5.144/120").
inline int vitality(const NetFrame& f, int side) {
    const size_t slash = f.flow.rfind('/');
    const size_t dot = f.flow.rfind('.', slash);
    return std::stoi(side == 0 ? f.flow.substr(dot + 1, slash - dot - 1) : f.flow.substr(slash + 1));
}

// The last lines of a console's output.
inline std::string tail(const std::string& out) { return out.size() > 4000 ? out.substr(out.size() - 4000) : out; }

// The match of the two consoles, run under `tag`, with every check the
// header names; the match's rounds are `rounds`, each ended by a
// knock-out; A plays `host_script`, B `guest_script`.
inline void versus_match_in_lockstep(const char* tag, int rounds, const char* host_script = "galvo_wireless_host.txt",
                                     const char* guest_script = "galvo_wireless_guest.txt") {
    ConsolePair pair(tag, build_paths::module_program);
    Console host = host_console(host_script, kFrames), guest = guest_console(guest_script, kFrames);
    host.screenshot_every = guest.screenshot_every = kScreenshotEvery;
    pair.start(0, host);
    pair.start(1, guest);
    ASSERT_EQ(pair.finish(0, kWaitSeconds), 0) << pair.output(0);
    ASSERT_EQ(pair.finish(1, kWaitSeconds), 0) << pair.output(1);
    const std::vector<Line> lines[2] = {read_diagnostics(pair.diagnostics_file(0)),
                                        read_diagnostics(pair.diagnostics_file(1))};
    const std::vector<NetFrame> frames[2] = {net_frames(lines[0]), net_frames(lines[1])};

    {
        SCOPED_TRACE("lockstep: the select, the match and the records screen frame by frame alike");
        ASSERT_GE(frames[0].size(), 5000u) << tail(pair.output(0)) << tail(pair.output(1));
        ASSERT_EQ(frames[0].size(), frames[1].size());
        bool locals_differ = false, select = false, fight = false, records = false;
        int lowest[2] = {144, 144}, knock_outs = 0;
        for (size_t k = 0; k < frames[0].size(); ++k) {
            const NetFrame &a = frames[0][k], &b = frames[1][k];
            ASSERT_EQ(a.number, k + 1);
            ASSERT_EQ(b.number, k + 1);
            ASSERT_EQ(a.pads, b.pads) << "frame " << a.number;
            ASSERT_EQ(a.flow, b.flow) << "frame " << a.number;
            ASSERT_EQ(a.state, b.state) << "frame " << a.number;
            locals_differ = locals_differ || a.local != b.local;
            select = select || in(a, "1.0.");
            fight = fight || in(a, "1.1.5.");
            if (in(a, "1.1.5."))
                for (int side = 0; side < 2; ++side) lowest[side] = std::min(lowest[side], vitality(a, side));
            // A knock-out: a side's vitality falls below 0 in the match.
            if (k > 0 && in(a, "1.1.") && in(frames[0][k - 1], "1.1.") && (vitality(a, 0) < 0 || vitality(a, 1) < 0) &&
                vitality(frames[0][k - 1], 0) >= 0 && vitality(frames[0][k - 1], 1) >= 0)
                ++knock_outs;
            records = records || in(a, "1.2.2.");
        }
        EXPECT_TRUE(locals_differ) << "each console played its own pad";
        EXPECT_TRUE(select);
        EXPECT_TRUE(fight);
        EXPECT_TRUE(records);
        EXPECT_LT(lowest[1], 100) << "A's punches lower B's vitality";
        EXPECT_LT(lowest[0], 100) << "B's punches lower A's vitality";
        EXPECT_EQ(knock_outs, rounds) << "the match's rounds, each ended by a knock-out";
    }

    {
        SCOPED_TRACE("the match is fought on the stage's battle screen on both consoles");
        for (int i = 0; i < 2; ++i) {
            int fight_frames = 0;
            for (const NetFrame& f : frames[i]) {
                // A kept frame of the fight, past the round's opening fade.
                if (!in(f, "1.1.5.") || f.vblank % kScreenshotEvery != 0) continue;
                console::Rgba picture;
                if (!harness::read_frame(pair.frames_folder(i), int(f.vblank), &picture)) continue;
                ++fight_frames;
                const int band = (kSkyBottom - kSkyTop) * picture.width;
                EXPECT_GT(harness::lit_pixels(picture, 0, kSkyTop, picture.width, kSkyBottom), band * 9 / 10)
                    << "console " << i << ", frame " << f.vblank << ": the stage is not drawn behind the fighters";
            }
            EXPECT_GT(fight_frames, 10) << "console " << i;
        }
    }

    {
        SCOPED_TRACE("the records screen is left only through player 0's status code");
        const std::vector<NetFrame>& a = frames[0];
        size_t start = a.size();
        for (size_t k = 0; k < a.size(); ++k)
            if (in(a[k], "1.2.2.") && (a[k].local & kStartButton)) {
                start = k;
                break;
            }
        ASSERT_LT(start, a.size()) << "A's START on the records screen";
        // From the START to the session's last exchanged frame the screen
        // stays: the START alone leaves nothing.
        for (size_t k = start; k < a.size(); ++k) EXPECT_TRUE(in(a[k], "1.2.2.")) << "frame " << a[k].number;
        for (int i = 0; i < 2; ++i) {
            const Line* left = find_line(lines[i], "versus: the records screen is left with status 12");
            const Line* done = find_line(lines[i], "net: frame sync 11: the leave handshake is done");
            ASSERT_NE(left, nullptr) << "console " << i;
            ASSERT_NE(done, nullptr) << "console " << i;
            EXPECT_GT(left->vblank, a[start].vblank);
            EXPECT_GE(left->vblank, done->vblank) << "console " << i << ": left once the handshake let the frame go";
        }
    }

    {
        SCOPED_TRACE("the leave handshake: A leaves, B stays, both end the session after the wait");
        expect_leave_markers(lines[0], 0, true);
        expect_leave_markers(lines[1], 1, false);
        // The vertical blank of A's first write of the end marker (word B of
        // an 8-byte unit: bytes 4-5).
        uint32_t end_vblank = 0;
        for (const StreamWrite& w : stream_writes(lines[0])) {
            if (!w.sent || w.stream != 2) continue;
            for (size_t at = 0; at + 8 <= w.bytes.size(); at += 8)
                if ((w.bytes[at + 4] | w.bytes[at + 5] << 8) == 0x0FFF && end_vblank == 0) end_vblank = w.vblank;
        }
        ASSERT_GT(end_vblank, 0u);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "A, who leaves" : "B, who stays");
            expect_session_closed(lines[i]);
            const Line* ended = find_line(lines[i], "net: the wireless game has ended, play mode 2");
            const Line* done = find_line(lines[i], "net: the leave handshake is done, the session has ended");
            ASSERT_NE(ended, nullptr);
            ASSERT_NE(done, nullptr);
            EXPECT_GE(ended->vblank, end_vblank + 100) << "the 100-frame wait after the end marker";
            EXPECT_GE(done->vblank, ended->vblank);
            // No wireless frame after the session's end.
            EXPECT_LT(frames[i].back().vblank, done->vblank);
        }
    }
}

}  // namespace two_consoles
