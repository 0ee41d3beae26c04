// The session bookkeeping the game and the shell see: the lobby's result
// taken by the game's frame, the START check of a player's record, quits and
// halts of the player-state step, the end of a session and the local
// settings put back afterwards.
#include "shell/graphics/option_menu.h"
#include "shell/save/play_recorder.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_peers.h"
#include "shell/wireless/net_session.h"
#include "shell/wireless/tests/net_test_support.h"

namespace {

using namespace nettest;

// net_game_frame acts only in kLobbyResult. A result other than 0 is returned, sets game_start to
// 1 and resumes the clock; a result of 0 sets game_start to -1 and leaves the clock paused. Either
// way the state moves to kLobbyTaken, which is what makes the result count once.
TEST(NetSession, TheGameTakesTheLobbysResultOnce) {
    struct Case {
        int32_t lobby_state, lobby_result;
        int32_t returned, game_start, state_after;
        bool clock_resumed;
    };
    // The last two rows hold a result of 2 in a state other than kLobbyResult, so it must be
    // ignored and nothing may change.
    const Case cases[] = {
        {kLobbyResult, 2, 2, 1, kLobbyTaken, true},
        {kLobbyResult, 1, 1, 1, kLobbyTaken, true},
        {kLobbyResult, 0, 0, -1, kLobbyTaken, false},  // the lobby ended without a game
        {kLobbyRequested, 2, 0, 0, kLobbyRequested, false},
        {kLobbyTaken, 2, 0, 0, kLobbyTaken, false},
    };
    for (const Case& c : cases) {
        harness::run_console([&c] {
            game_up();
            PlayRecorderRef recorder;
            recorder->Begin();
            // The clock is paused and the interval set to 500 beforehand, so that a started game
            // shows up as a change in both: the clock runs and the interval becomes 15000.
            recorder->PauseClock();
            net_session.recv_interval = 500;
            net_lobby().lobby_state = c.lobby_state;
            net_lobby().lobby_result = c.lobby_result;
            EXPECT_EQ(net_game_frame(), c.returned);
            EXPECT_EQ(net_lobby_game_start(), c.game_start);
            EXPECT_EQ(net_lobby().lobby_state, c.state_after);
            EXPECT_EQ(recorder->paused == 0, c.clock_resumed);
            EXPECT_EQ(net_session.recv_interval, c.clock_resumed ? 15000u : 500u);
            EXPECT_EQ(net_game_frame(), 0);  // taken once
            recorder->DropEvaluator();
        });
    }
}

TEST(NetSession, StartOfTheLobbyClearsTheBookkeeping) {
    harness::run_console([] {
        game_up();
        NetLobbyState& L = net_lobby();
        // Leftovers of an earlier game, each different from the value that net_start_lobby has to
        // put there.
        L.game_start = -1;
        L.shared_flag = 1;
        L.end_state[1] = 12;
        L.slot_state[2] = 0;
        net_start_lobby(2);
        EXPECT_EQ(L.lobby_state, kLobbyRequested);
        EXPECT_EQ(L.game_start, 0);
        EXPECT_EQ(L.requested_players, 2);
        EXPECT_EQ(L.shared_flag, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(L.end_state[i], 0);
            // 3 is the slot value of a player with nothing pending. The tests below see 0 while a
            // player decides and 2 once the player is out.
            EXPECT_EQ(L.slot_state[i], 3);
        }
        EXPECT_EQ(net_session.recv_interval, 500u);
    });
}

// Player n's record for the current frame.
void record_now(int32_t n, int16_t word_a, uint8_t kind) {
    // The record carries only the low byte of the frame number, so frame 260 would be stored as 4.
    // net_session.frame must be set before this is called, or the record belongs to another frame.
    net_ring_push(&net_recv_rings[n], NetInputRecord{word_a, 0, static_cast<uint8_t>(net_session.frame), kind});
}

TEST(NetSession, StartShowsAsAPadRecordWithTheStartBitClear) {
    struct Case {
        const char* what;
        bool present;
        int16_t word_a;
        uint8_t kind;
        bool deciding;
    };
    // Pad bits are clear while a button is held, and START is bit 3 (0x0008). 0xFFF7 has only that
    // bit clear, 0xBFF7 has bit 14 clear as well, and 0x00F8 has many bits clear but bit 3 set.
    // The control record with word 0 also has bit 3 clear, so only its kind keeps it from counting
    // as START.
    const Case cases[] = {
        {"a forced START", true, static_cast<int16_t>(0xFFF7), kRecordForcedStart, true},
        {"START held with other buttons", true, static_cast<int16_t>(0xBFF7), kRecordPad, true},
        {"no button", true, static_cast<int16_t>(0xFFFF), kRecordPad, false},
        {"other buttons, not START", true, static_cast<int16_t>(0x00F8), kRecordPad, false},
        {"a control record with command 0", true, 0, kRecordControl, false},
        {"a control record with command 12", true, 12, kRecordControl, false},
        {"no record for the frame", false, 0, kRecordPad, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t player : {0, 1}) {  // the local player, then the peer
            harness::run_console([&c, player] {
                game_up();
                SystemDataRef sd;
                sd->localPlayer = 0;
                sd->playerState[player] = 1;
                net_rings_clear();
                net_peers[1].state = kPeerConnected;
                net_session.frame = 9;
                if (c.present) record_now(player, c.word_a, c.kind);
                net_check_start(player);
                // A START moves the player from state 1 to 2, deciding, and the slot from 3 to 0.
                // Without one both stay as they were.
                EXPECT_EQ(sd->playerState[player], c.deciding ? 2 : 1);
                EXPECT_EQ(net_player_slot_state(player), c.deciding ? 0 : 3);
                // Only the local player's decision sends control records alone.
                const bool control_only = c.deciding && player == 0;
                // The local player's decision sets the flag on all three peer entries, not just on
                // the connected one; a peer's decision sets it on none.
                for (int i = 0; i < 3; ++i) EXPECT_EQ(net_peers[i].control_only, control_only ? 1 : 0) << i;
                net_status_window_close_wait();
            });
        }
    }
}

// A quit needs end state 12, play mode 1 and a player number below 3. The local player's quit
// returns 1, gives state 3, keeps the end state and records quit_player. A peer's quit returns 0,
// gives state 4, clears the end state to 0 and leaves quit_player at -1.
TEST(NetSession, AQuitOnlyFollowsTheQuittingEndState) {
    struct Case {
        const char* what;
        int32_t player, end_state, play_mode;
        int32_t result, player_state, end_after, quit_player;
    };
    const Case cases[] = {
        {"the local player quits", 0, 12, 1, 1, 3, 12, 0},
        {"the peer quits", 1, 12, 1, 0, 4, 0, -1},
        {"a halted player", 1, 13, 1, 0, 1, 13, -1},
        {"no wireless game", 0, 12, 2, 0, 1, 12, -1},
        {"a player outside the game", 3, 12, 1, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            game_up();
            SystemDataRef sd;
            sd->playMode = c.play_mode;
            for (int32_t& s : sd->playerState) s = 1;
            net_peers[1].state = kPeerConnected;
            NetLobbyState& L = net_lobby();
            // Player 3 lies past the three-entry arrays, so the test must not index them with it;
            // the -1 values in that row are never compared.
            if (c.player < 3) L.end_state[c.player] = c.end_state;
            EXPECT_EQ(net_player_quit(c.player), c.result);
            if (c.player < 3) {
                EXPECT_EQ(sd->playerState[c.player], c.player_state);
                EXPECT_EQ(L.end_state[c.player], c.end_after);
            }
            EXPECT_EQ(L.quit_player, c.quit_player);
            // Both kinds of quit mark the player's own entry as leaving, the local player's entry
            // 0 included. The rows without a quit are not checked here.
            if (c.result == 1 || c.player_state == 4) {
                EXPECT_EQ(net_peers[c.player].state, kPeerLeaving);
            }
            sd->playMode = 0;
        });
    }
}

TEST(NetSession, PlayerStateStepTurnsCommandsIntoJoinsQuitsAndHalts) {
    struct Case {
        const char* what;
        bool wireless;
        int32_t states[3], ends[3];
        int32_t player, command;  // player's command word this frame (wireless: its control record)
        int32_t result;
        int32_t states_after[3], ends_after[3], slots_after[3];
    };
    // From state 2, command 10 returns the player to state 1, while 12 and 13 both lead to state
    // 3, and only 12 sets the slot to 2. A halt (13) turns into a quit (12) as soon as another
    // player has quit: ends {13, 0} with command 12 from player 1 become {12, 12}. If all players
    // in the game have halted, their slots go to 2 but the ends stay 13; player 2, in state 0,
    // does not count.
    const Case cases[] = {
        {"a deciding peer quits", true, {1, 2, 0}, {0, 0, 0}, 1, 12, 0, {1, 3, 0}, {0, 12, 0}, {3, 2, 3}},
        {"a deciding peer joins again", true, {1, 2, 0}, {0, 0, 0}, 1, 10, 0, {1, 1, 0}, {0, 10, 0}, {3, 3, 3}},
        {"a deciding peer halts", true, {1, 2, 0}, {0, 0, 0}, 1, 13, 0, {1, 3, 0}, {0, 13, 0}, {3, 3, 3}},
        {"a halted player quits once another quit", true, {3, 2, 0}, {13, 0, 0}, 1, 12, 0, {3, 3, 0}, {12, 12, 0},
         {2, 2, 3}},
        {"a halted player turns quitting beside a quitter", true, {3, 3, 0}, {13, 12, 0}, 1, 0, 0, {3, 3, 0},
         {12, 12, 0}, {2, 3, 3}},
        {"all halted: every slot out", true, {3, 3, 0}, {13, 13, 0}, 1, 0, 0, {3, 3, 0}, {13, 13, 0}, {2, 2, 3}},
        {"outside a wireless game the pending command counts", false, {2, 1, 0}, {0, 0, 0}, 0, 12, 0, {3, 1, 0},
         {12, 0, 0}, {2, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::run_console([&c] {
            game_up();
            SystemDataRef sd;
            sd->localPlayer = 0;
            sd->playMode = c.wireless ? 1 : 0;
            NetLobbyState& L = net_lobby();
            for (int i = 0; i < 3; ++i) {
                sd->playerState[i] = c.states[i];
                L.end_state[i] = c.ends[i];
            }
            net_rings_clear();
            net_peers[1].state = kPeerConnected;
            net_session.frame = 4;
            // Command 0 stands for no command this frame. Those rows show that the step also
            // settles halted players by itself, from the end states alone.
            if (c.command != 0) {
                // In a wireless game the command is read from the player's control record for the
                // current frame; otherwise it is the pending command posted on this console.
                if (c.wireless) record_now(c.player, static_cast<int16_t>(c.command), kRecordControl);
                else net_post_command(static_cast<uint16_t>(c.command));
            }
            EXPECT_EQ(net_player_states_step(), c.result);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(sd->playerState[i], c.states_after[i]) << i;
                EXPECT_EQ(L.end_state[i], c.ends_after[i]) << i;
                EXPECT_EQ(L.slot_state[i], c.slots_after[i]) << i;
            }
            // The pending command is cleared so that it does not outlast the case that posted it.
            net_clear_command();
            sd->playMode = 0;
        });
    }
}

TEST(NetSession, EndingASessionClosesEverythingAndKeepsAPlayModeThatIsNotOne) {
    struct Case {
        int32_t before, after;
    };
    // Only play mode 1, the wireless game, is changed to 2. Modes 0 and 2 come through the end of
    // the session as they were.
    const Case cases[] = {{1, 2}, {0, 0}, {2, 2}};
    for (const Case& c : cases) {
        harness::run_console([&c] {
            game_up();
            ASSERT_EQ(net_init(), 1);
            SystemDataRef sd;
            sd->playMode = c.before;
            // The session is made to look like a running one, with a leave under way and an error
            // on record, so that each field checked below has something to lose.
            net_session.mode = 2;
            net_session.phase = kPhaseRunning;
            net_session.leaving = 1;
            net_record_error(1, kNetTimedOut);
            net_session_end();
            EXPECT_EQ(sd->playMode, c.after);
            EXPECT_EQ(net_session.phase, kPhaseDown);
            EXPECT_EQ(net_session.mode, 0);
            EXPECT_EQ(net_session.leaving, 0);
            EXPECT_EQ(net_error.code, 0);
            EXPECT_EQ(net_lobby().adhocctl_handler, -1);  // the libraries are down
            // Starting the libraries again must succeed after the end of a session. This second
            // start gets its own net_term.
            EXPECT_EQ(net_init(), 1);
            net_term();
        });
    }
}

TEST(NetSession, LocalSettingsComeBackAfterTheGame) {
    harness::run_console([] {
        game_up();
        fake_game::game().difficulty = 1;
        create_option_menu();
        COptionMenu* menu = get_option_menu();
        ASSERT_NE(menu, nullptr);
        // The options are loaded and the snapshot taken while the difficulty is still 1. Taken
        // after the change to 3 below, it would bring back the host's value instead of the
        // player's own.
        menu->LoadOptions2();
        menu->Snapshot();
        menu->LoadUnlocks();
        fake_game::game().difficulty = 3;  // the host's, during the game
        net_lobby().end_state[0] = 12;
        net_session.local_copy = 1;
        fake_game::clear_calls();
        net_lobby_leave();
        EXPECT_EQ(fake_game::game().difficulty, 1);
        // Leaving also removes the option menu, which sets up the last part: with no menu there is
        // no snapshot to restore from, so the difficulty of 2 stays.
        EXPECT_EQ(get_option_menu(), nullptr);
        EXPECT_EQ(net_lobby().end_state[0], 0);
        EXPECT_EQ(net_session.local_copy, 0);
        // Without an option menu nothing is put back, and nothing breaks.
        fake_game::game().difficulty = 2;
        net_restore_local_settings();
        EXPECT_EQ(fake_game::game().difficulty, 2);
    });
}

TEST(NetSession, TheLocalQuitTurnsIntoASaveRequestOnce) {
    harness::run_console([] {
        game_up();
        SystemDataRef sd;
        // The local player is number 1 here, so that a quit by player 0 is another player's and
        // must be left in quit_player untouched.
        sd->localPlayer = 1;
        net_set_quit_player(0);
        net_take_quit();  // another player's quit: nothing
        EXPECT_EQ(net_take_menu_lock_request(), 0);
        EXPECT_EQ(net_lobby().quit_player, 0);
        net_set_quit_player(1);
        net_take_quit();
        // Taking the local quit resets quit_player to -1 and raises the request, so a second
        // net_take_quit would find nothing to take.
        EXPECT_EQ(net_lobby().quit_player, -1);
        EXPECT_EQ(net_take_menu_lock_request(), 1);
        // Reading the request clears it: the first call gives 1 and the next gives 0.
        EXPECT_EQ(net_take_menu_lock_request(), 0);
        sd->localPlayer = 0;
    });
}

}  // namespace
