// The leave handshake with a scripted partner: both consoles leave at the end
// of play and the marker words run 0x0EEE, the seen-markers, 0x0FFF, the
// exchange gives 11 and the session is closed; the partner leaves alone and
// this console stays until it has gone; a partner that never answers ends the
// handshake on its time-out instead of holding the game.
#include "console/net/ptp.h"
#include "shell/wireless/tests/net_exchange_support.h"

namespace {

using namespace nettest;

constexpr int kLeaveWaitFrames = 100;  // phase 15's wait before it closes

// The words in order, each run of repeats counted once.
std::vector<uint16_t> runs(const std::vector<uint16_t>& words) {
    std::vector<uint16_t> out;
    for (uint16_t w : words)
        if (out.empty() || out.back() != w) out.push_back(w);
    return out;
}

// The marker words of the control records this console sent on `socket`.
std::vector<uint16_t> sent_markers(int socket) {
    std::vector<uint8_t> bytes;
    for (const auto& t : console::test::net_traffic(socket))
        if (t.sent) bytes.insert(bytes.end(), t.bytes.begin(), t.bytes.end());
    std::vector<uint16_t> out;
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8)
        if (bytes[i + 7] == kRecordControl && (bytes[i + 4] | bytes[i + 5]) != 0)
            out.push_back(static_cast<uint16_t>(bytes[i + 4] | bytes[i + 5] << 8));
    return out;
}

struct Leave {
    ScriptedPeer peer{kEntrantMac, "ENTRANT"};
    int ps = 0;
    std::optional<Partner> partner;

    int socket = -1;
    void up() {
        console::test::keep_net_logs(true);
        connect_entrant(peer, &ps);
        socket = net_peers[1].socket;
        ASSERT_EQ(net_session_start(), 1);
        static uint8_t buffers[2][32];
        psx_pad_init_buffers(buffers[0], buffers[1]);
        partner.emplace(peer, ps);
    }
    int32_t frame() {
        const int32_t r = net_frame_sync();
        psx_pad_update();
        return r;
    }
    void closed() {
        SystemDataRef sd;
        EXPECT_EQ(sd->playMode, 2);
        EXPECT_EQ(net_peers[1].socket, -1);
        EXPECT_EQ(net_session.listen_socket, -1);
        EXPECT_EQ(net_session.thread_running, 0);
        EXPECT_EQ(net_session.leaving, 0);
        EXPECT_EQ(net_session.handshake, 0);
        EXPECT_LT(peer.send(ps, {1, 2, 3, 4, 5, 6, 7, 8}), 0);  // our end of the link is gone
        EXPECT_EQ(frame(), kSyncNoGame);
    }
};

TEST(NetLeave, BothConsolesLeaveAtTheEndOfPlay) {
    harness::run_console([] {
        Leave g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->start();
        for (int f = 0; f < 50; ++f) ASSERT_EQ(g.frame(), kSyncFrame) << f;
        // The end-of-play point: both players leave in the same frame.
        net_player_leave(0);
        net_player_leave(1);
        EXPECT_EQ(net_session.phase, kPhaseLeaveStart);
        EXPECT_EQ(net_peers[1].control_only, 1);
        // Our 0x0EEE shows seven frames on; from then on the handshake runs
        // whole frames inside one call, its 100-frame wait included.
        int32_t r = kSyncFrame;
        int calls = 0;
        while (r == kSyncFrame && calls < 40) {
            ++calls;
            r = g.frame();
        }
        EXPECT_EQ(r, kSyncLeft);
        EXPECT_LE(calls, 9);
        g.partner->stop();
        // What we sent, and what the partner took of it.
        EXPECT_EQ(runs(sent_markers(g.socket)), (std::vector<uint16_t>{kMarkerLeave, net_marker_seen(0), kMarkerEnd}));
        EXPECT_EQ(runs(g.partner->markers_seen()), (std::vector<uint16_t>{kMarkerLeave, net_marker_seen(0), kMarkerEnd}));
        EXPECT_EQ(runs(g.partner->markers_sent()),
                  (std::vector<uint16_t>{kMarkerLeave, net_marker_seen(1), kMarkerEnd}));
        EXPECT_EQ(net_peers[0].state, kPeerFree);
        EXPECT_EQ(net_session.records_per_pass, 2);
        g.closed();
    });
}

TEST(NetLeave, EndOfPlayLeaveRunsToItsEndInOneCall) {
    harness::run_console([] {
        Leave g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->start();
        for (int f = 0; f < 50; ++f) ASSERT_EQ(g.frame(), kSyncFrame) << f;
        net_player_leave(0);
        net_player_leave(1);
        EXPECT_EQ(g.frame(), kSyncFrame);
        // The shell's end-of-play update.
        net_game_finish();
        g.partner->stop();
        // What we sent, and what the partner took of it.
        EXPECT_EQ(runs(sent_markers(g.socket)), (std::vector<uint16_t>{kMarkerLeave, net_marker_seen(0), kMarkerEnd}));
        EXPECT_EQ(runs(g.partner->markers_seen()), (std::vector<uint16_t>{kMarkerLeave, net_marker_seen(0), kMarkerEnd}));
        g.closed();
    });
}

TEST(NetLeave, PartnerLeavesAndThisConsoleStaysUntilItHasGone) {
    harness::run_console([] {
        Leave g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->follows_leave = false;
        g.partner->leave_at = 60;
        g.partner->start();
        int32_t r = kSyncFrame;
        int f = 0;
        for (; f < 400 && r == kSyncFrame; ++f) {
            // Its quit command, as the session's bookkeeping turns it into a leave.
            if (f == 58) net_player_leave(1);
            r = g.frame();
        }
        g.partner->stop();
        EXPECT_EQ(r, kSyncLeft) << f;
        EXPECT_TRUE(g.partner->finished());
        EXPECT_EQ(runs(g.partner->markers_seen()), (std::vector<uint16_t>{net_marker_seen(0)}));
        g.closed();
    });
}

TEST(NetLeave, PartnerThatNeverAnswersEndsTheHandshakeOnItsTimeOut) {
    harness::run_console([] {
        Leave g;
        ASSERT_NO_FATAL_FAILURE(g.up());
        g.partner->follows_leave = false;
        g.partner->start();
        for (int f = 0; f < 20; ++f) ASSERT_EQ(g.frame(), kSyncFrame) << f;
        net_player_leave(0);
        const uint64_t t = console::now_us();
        int32_t r = kSyncFrame;
        for (int calls = 0; r == kSyncFrame && calls < 40; ++calls) r = g.frame();
        EXPECT_EQ(r, kSyncFailed);
        g.partner->stop();
        const uint64_t took = console::now_us() - t;
        EXPECT_GT(took, static_cast<uint64_t>(kLeaveHandshakeFrames) * 16000u);
        EXPECT_LT(took, 60000000u);
        SystemDataRef sd;
        EXPECT_EQ(sd->playerState[0], 4);
        EXPECT_EQ(net_session.mode, 0);
        EXPECT_EQ(net_session.handshake, 0);
        g.closed();
    });
}

// Phase 15 past its 100-frame wait: a connection that will not close (here
// its stream is already gone underneath, so every close of it is refused)
// is tried again each frame only until the handshake's time-out; then the
// session fails as this console's time-out and both roads end it.
TEST(NetLeave, CloseThatKeepsFailingEndsOnTheHandshakesTimeOut) {
    struct Road {
        const char* name;
        std::function<void()> run;
    };
    const Road roads[] = {
        {"frame sync", [] { EXPECT_EQ(net_frame_sync(), kSyncFailed); }},
        {"end-of-play leave", [] { net_game_finish(); }},
    };
    for (const Road& road : roads) {
        harness::run_console([&] {
            Leave g;
            ASSERT_NO_FATAL_FAILURE(g.up());
            // The local console leaves and has sent its end marker.
            net_player_leave(0);
            net_peers[1].finished = 1;
            net_set_handshake(1);
            net_session.phase = kPhaseLeaveWait;
            net_session.leave_count = kLeaveWaitFrames;
            ASSERT_EQ(console::net::PtpClose(net_peers[1].socket, 0), 0);
            int calls = 0;
            while (net_error.code == 0 && calls < kLeaveWaitFrames + kLeaveHandshakeFrames + 10) {
                EXPECT_EQ(net_sync_step(), 0) << road.name;
                ++calls;
            }
            ASSERT_EQ(net_error.code, kNetTimedOut) << road.name << ": no time-out after " << calls << " frames";
            EXPECT_EQ(net_error.player, 0) << road.name;
            EXPECT_GT(calls, kLeaveWaitFrames + kLeaveHandshakeFrames - 2) << road.name;
            EXPECT_EQ(net_session.phase, kPhaseLeaveWait) << road.name;
            road.run();
            SystemDataRef sd;
            EXPECT_EQ(sd->playerState[0], 4) << road.name;
            EXPECT_EQ(net_session.mode, 0) << road.name;
            EXPECT_EQ(net_error.code, 0) << road.name;
            g.closed();
        });
    }
}

TEST(NetLeave, LeaveOfAnUnknownOrOutOfRangePlayerDoesNothing) {
    harness::run_console([] {
        game_up();
        net_session_block_reset();
        net_session.phase = kPhaseRunning;
        for (int n : {-1, 4, 2}) {
            net_player_leave(n);
            EXPECT_EQ(net_session.phase, kPhaseRunning) << n;
            EXPECT_EQ(net_session.leaving, 0) << n;
        }
        EXPECT_EQ(net_marker_seen(0), 0x0DDC);
        EXPECT_EQ(net_marker_seen(1), 0x0DDF);
        EXPECT_EQ(net_marker_seen(2), 0x0DD9);
    });
}

}  // namespace
