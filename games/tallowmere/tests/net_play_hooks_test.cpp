// The module's wireless-play hooks over the shell's session words: a player's
// quit (the local one's ports and quit mark), the quit's completion only for
// the local player, and the frame loop's step outside and inside a game that
// goes on.
#include "games/tallowmere/port/net_play_hooks.h"

#include <gtest/gtest.h>

#include "games/tallowmere/tests/records_fixture.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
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

}  // namespace
}  // namespace tallowmere_test
