// The module's wireless-play hooks over the shell's session words: a player's
// quit (the local one's ports and quit mark), the quit's completion only for
// the local player, and the frame loop's step outside and inside a game that
// goes on.
#include "games/tallowmere/port/net_play_hooks.h"

#include <gtest/gtest.h>

#include "console/graphics/display.h"

#include "games/tallowmere/tests/records_fixture.h"
#include "console/net/net_testhooks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_peers.h"
#include "shell/wireless/net_session.h"
#include "testing/harness/run_console.h"

namespace tallowmere_test {
namespace {

// The session words the hooks change, kept and put back around each test.
class NetPlayHooksTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        lobby_ = net_lobby();
        session_ = net_session;
        for (int i = 0; i < kNetPeers; ++i) peers_[i] = net_peers[i];
    }
    void TearDown() override {
        net_lobby() = lobby_;
        net_session = session_;
        for (int i = 0; i < kNetPeers; ++i) net_peers[i] = peers_[i];
        input_bridge_forget();
        input_ports_forget();
        RecordsTest::TearDown();
    }
    NetLobbyState lobby_;
    NetSession session_;
    NetPeer peers_[kNetPeers];
};

TEST_F(NetPlayHooksTest, APlayerLeavingSetsThePlayStateAndOnlyTheLocalOneTheMarkAndPorts) {
    struct Case {
        const char* what;
        int32_t player, end_state, play_mode;
        int32_t result, play_state, quit_mark;
        uint8_t port;  // the leaver's port afterwards (0 untouched, 0xFF updated idle)
    };
    const Case cases[] = {
        {"the local player leaves", 0, 12, 1, 1, 3, 0, 0xFF},
        {"the other console's player leaves", 1, 12, 1, 0, 4, -1, 0},
        {"a halted player does not leave", 1, 13, 1, 0, 1, -1, 0},
        {"outside a wireless game nobody leaves", 0, 12, 2, 0, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const console::RunResult r = harness::run_console([&] {
            sd->localPlayer = 0;
            sd->playMode = c.play_mode;
            for (int32_t& s : sd->playerState) s = 1;
            net_peers[1].state = kPeerConnected;
            net_lobby().quit_player = -1;
            for (int32_t& e : net_lobby().end_state) e = 0;
            net_lobby().end_state[c.player] = c.end_state;
            input_ports_register(&M68kIo.port_1p, &M68kIo.port_2p, &M68kIo.port_3p);
            M68kIo.port_1p = M68kIo.port_2p = M68kIo.port_3p = 0;
            EXPECT_EQ(tallowmere::net_player_quit(c.player), c.result);
            EXPECT_EQ(sd->playerState[c.player], c.play_state);
            EXPECT_EQ(net_lobby().quit_player, c.quit_mark);
            EXPECT_EQ(c.player == 0 ? M68kIo.port_1p : M68kIo.port_2p, c.port);
            sd->playMode = 0;
        });
        ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
        input_bridge_forget();
        input_ports_forget();
    }
}

TEST_F(NetPlayHooksTest, AQuitFinishesOnlyWhenTheMarkIsTheLocalPlayer) {
    struct Case {
        const char* what;
        int32_t local, mark;
        int32_t mark_after, quit_flag;
    };
    const Case cases[] = {
        {"the local player's mark", 1, 1, -1, 1},
        {"another player's mark", 1, 0, 0, 0},
        {"no mark", 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const console::RunResult r = harness::run_console([&] {
            sd->localPlayer = c.local;
            net_take_menu_lock_request();
            tallowmere::net_quit_mark_set(c.mark);
            EXPECT_EQ(net_lobby().quit_player, c.mark);
            tallowmere::net_quit_finish();
            EXPECT_EQ(net_lobby().quit_player, c.mark_after);
            EXPECT_EQ(net_take_menu_lock_request(), c.quit_flag);
            tallowmere::net_quit_finish();  // a second time: nothing more
            EXPECT_EQ(net_take_menu_lock_request(), 0);
        });
        ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

TEST_F(NetPlayHooksTest, TheFrameHookReportsNothingWhileNoGameEndsAndTheWaitsReturn) {
    const console::RunResult r = harness::run_console([&] {
        sd->localPlayer = 0;
        net_lobby().quit_player = 0;
        // No wireless game: nothing happens, the session wait returns at once.
        sd->playMode = 0;
        EXPECT_EQ(tallowmere::net_frame_hook(), tallowmere::kNetHookNone);
        tallowmere::net_session_wait();
        EXPECT_EQ(sd->playMode, 0);
        EXPECT_EQ(net_lobby().quit_player, 0) << "no quit was finished";
        // A wireless game whose exchange is held: the frame goes on, the game stays.
        sd->playMode = 1;
        for (int32_t& s : sd->playerState) s = 1;
        net_session.suspended = 1;
        EXPECT_EQ(tallowmere::net_frame_hook(), tallowmere::kNetHookNone);
        EXPECT_EQ(sd->playMode, 1);
        EXPECT_EQ(net_lobby().quit_player, 0);
        EXPECT_EQ(tallowmere::net_join_step(), 0) << "every player plays: nobody holds the frame";
        sd->playMode = 0;
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The frame hook's two ends of a wireless game: the other console's leave
// handshake completed (11) and a session that failed (12, here the wireless
// switch turned off); both finish the local player's quit, which asks the
// game for its menu lock and clears the mark.
TEST_F(NetPlayHooksTest, TheFrameHookEndsTheGameOnACompletedLeaveAndOnAFailure) {
    struct Case {
        const char* what;
        bool switch_off;
        int32_t result;
    };
    const Case cases[] = {
        {"the other console's leave is done", false, tallowmere::kNetHookLeft},
        {"the wireless switch is turned off", true, tallowmere::kNetHookFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const console::RunResult r = harness::run_console([&] {
            sd->localPlayer = 0;
            sd->playMode = 1;
            for (int32_t& s : sd->playerState) s = 1;
            net_take_menu_lock_request();
            // Player 1 left: its console was told and has finished, the
            // handshake's last wait runs out this frame.
            net_peers[1] = NetPeer{};
            net_peers[1].state = kPeerLeaving;
            net_peers[1].finished = 1;
            net_session = NetSession{};
            net_session.mode = 2;
            net_session.phase = kPhaseLeaveWait;
            net_session.leave_count = 1;
            net_error = NetError{};
            if (c.switch_off) console::test::set_wlan_switch(0);
            tallowmere::net_quit_mark_set(0);
            EXPECT_EQ(tallowmere::net_frame_hook(), c.result);
            EXPECT_EQ(net_lobby().quit_player, -1) << "the local player's quit was finished";
            EXPECT_EQ(net_take_menu_lock_request(), 1);
            console::test::set_wlan_switch(1);
            net_error = NetError{};
            sd->playMode = 0;
        });
        ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

// The wait at the end of an input exchange: with the network error's notice
// open it runs the module's frames until the notice has stood its 780 frames,
// then closes it and ends the session; with no notice open it ends the
// session at once. Either way the lobby is left taken, with no game to start.
TEST_F(NetPlayHooksTest, TheExchangeWaitHoldsTheNoticeItsFramesThenEndsTheSession) {
    for (const bool notice : {false, true}) {
        SCOPED_TRACE(notice ? "a notice open" : "no notice");
        uint32_t waited = 0;
        int32_t state = -1, start = 0;
        const console::RunResult r = harness::run_console([&] {
            net_lobby().lobby_state = 0;
            net_lobby().game_start = 0;
            if (notice) net_notice_open(0);
            const uint32_t from = console::display::GetVcount();
            tallowmere::net_wait_exchange();
            waited = console::display::GetVcount() - from;
            state = net_lobby().lobby_state;
            start = net_lobby().game_start;
        });
        ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
        if (notice) {
            EXPECT_GT(waited, static_cast<uint32_t>(kNetNoticeOpenFrames));
            EXPECT_LT(waited, static_cast<uint32_t>(kNetNoticeOpenFrames) + 120) << "closed soon after its time";
        } else {
            EXPECT_LE(waited, 2u);
        }
        EXPECT_EQ(state, kLobbyTaken);
        EXPECT_EQ(start, -1);
    }
}

}  // namespace
}  // namespace tallowmere_test
