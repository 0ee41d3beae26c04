// The module's forms of the wireless link layer's hooks: the start of a
// player (both slots' state, the choice window, the receive slots), the
// slot's reset with its status code, the player-state step (the exchanged
// word of a deciding player, outside a wireless game the stored code and the
// choice window's item, the held values, the wait frame of a deciding local
// player), the choice window's step giving 10, 11 and 12 once each, the
// shared menu following the host's word, and the lobby's end check.
#include "games/galvo/engine/wireless/net_play_hooks.h"

#include <gtest/gtest.h>

#include "shell/save/system_data.h"
#include "shell/wireless/lobby_panel.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_peers.h"
#include "shell/wireless/net_session.h"
#include "shell/wireless/net_windows.h"
#include "testing/harness/run_console.h"

namespace galvo {
namespace {

// A wireless game (or none) with `local` as the local player and player 1's
// console present.
void game_of(int32_t local, bool wireless) {
    SystemDataRef sd;
    sd->localPlayer = local;
    sd->playMode = wireless ? 1 : 0;
    for (int32_t& s : sd->playerState) s = 0;
    net_peers[1 - local].state = kPeerConnected;
    net_play_hooks_reset();
}

// Player n's control record for this frame with status word `word`.
void status_word(int32_t n, int16_t word) {
    net_ring_push(&net_recv_rings[n], NetInputRecord{word, 0, static_cast<uint8_t>(net_session.frame), kRecordControl});
}

// Runs `body` on a console run of its own (the shell's state fresh).
void on_console(const std::function<void()>& body) {
    harness::run_console([&] {
        body();
        net_play_hooks_reset();
    });
}

TEST(GalvoNetHooks, AStartMakesThePlayerDecideAndTheLocalOneOpensTheWindowAndTakesTheReceiveSlots) {
    for (int32_t n : {0, 1}) {
        on_console([n] {
            game_of(0, true);
            net_post_command(11);
            net_held_status[2] = 12, net_hold_counter = 5;
            net_check_start(n);
            SystemDataRef sd;
            EXPECT_EQ(sd->playerState[n], 2) << n;
            EXPECT_EQ(net_lobby().slot_state[n], 0) << n;
            EXPECT_EQ(net_get_command(), 0) << "status 0 passed on";
            const bool local = n == 0;
            EXPECT_EQ(net_status_is_closed() == 0, local) << "the choice window opens for the local player";
            for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(net_peers[i].control_only, local ? 1 : 0) << n << ", " << i;
            EXPECT_EQ(net_held_status[2], local ? 0 : 12);
            EXPECT_EQ(net_hold_counter, local ? 0 : 5);
        });
    }
}

TEST(GalvoNetHooks, ASlotsResetFreesItAndClearsItsStatusCode) {
    on_console([] {
        net_lobby().slot_state[1] = 0;
        net_lobby().end_state[1] = 12;
        net_player_slot_reset(1);
        EXPECT_EQ(net_player_slot_state(1), 3);
        EXPECT_EQ(net_player_end_state(1), 0);
        net_player_slot_reset(7);  // no such player: nothing
    });
}

TEST(GalvoNetHooks, ADecidingPlayersExchangedWordGivesItsStatus) {
    struct Case {
        int16_t word;
        int32_t status, join, slot, result;
    } const cases[] = {
        {12, 12, 3, 2, 0},  // leaving: done
        {10, 10, 1, 0, 0},  // joined again
        {11, 11, 1, 0, 0},
        {13, 13, 3, 2, 0},  // halted, and all are finished: its slot done
        {0, 0, 2, 0, 1},    // nothing yet: the local player waits
    };
    for (const Case& c : cases) {
        on_console([&c] {
            game_of(0, true);
            SystemDataRef sd;
            sd->playerState[0] = 2;
            net_lobby().slot_state[0] = 0;
            status_word(0, c.word);
            EXPECT_EQ(net_player_states_step(), c.result) << c.word;
            EXPECT_EQ(net_player_end_state(0), c.status) << c.word;
            EXPECT_EQ(sd->playerState[0], c.join) << c.word;
            EXPECT_EQ(net_player_slot_state(0), c.slot) << c.word;
        });
    }
}

TEST(GalvoNetHooks, OutsideAWirelessGameTheStoredCodeThenTheChoiceGivesTheStatus) {
    on_console([] {
        game_of(0, false);
        SystemDataRef sd;
        sd->playerState[0] = 2;
        net_post_command(12);
        net_player_states_step();
        EXPECT_EQ(net_player_end_state(0), 12) << "the stored code";
    });
    struct Case {
        int32_t item, status;
    } const cases[] = {{0, 10}, {1, 11}, {2, 12}};
    for (const Case& c : cases) {
        on_console([&c] {
            game_of(0, false);
            SystemDataRef sd;
            sd->playerState[0] = 2;
            CLobbyStatusWindow& w = net_status_window();
            w.Setup(0xFF000000);
            w.result = c.item;
            net_player_states_step();
            EXPECT_EQ(net_player_end_state(0), c.status) << "item " << c.item;
        });
    }
}

TEST(GalvoNetHooks, AHeldValueStandsInWhileItsCounterRunsAndNoLeaveIsHandled) {
    on_console([] {
        game_of(0, true);
        SystemDataRef sd;
        sd->playerState[1] = 2;
        net_held_status[1] = 12;
        net_hold_counter = 3;
        EXPECT_EQ(net_player_states_step(), 0);
        EXPECT_EQ(net_player_end_state(1), 12) << "the held value, with no word exchanged";
        EXPECT_EQ(net_hold_counter, 2);
    });
    on_console([] {
        game_of(0, true);
        SystemDataRef sd;
        sd->playerState[1] = 2;
        net_held_status[1] = 12;
        net_hold_counter = 1;
        net_player_states_step();
        EXPECT_EQ(net_player_end_state(1), 0) << "the counter ran out first";
        EXPECT_EQ(net_held_status[1], 0);
        EXPECT_EQ(net_hold_counter, 0);
    });
}

TEST(GalvoNetHooks, AChoiceMadeWhileTheWindowWasOpenGoesOutOnceAsTheStatusCode) {
    struct Case {
        int32_t item;
        uint16_t code;
    } const cases[] = {{0, 10}, {1, 11}, {2, 12}};
    for (const Case& c : cases) {
        on_console([&c] {
            game_of(0, true);
            net_check_start(0);
            for (int i = 0; i < 20 && !net_choice_window_is_open(); ++i) net_status_window_update();
            ASSERT_TRUE(net_choice_window_is_open());
            net_status_window().result = c.item;
            net_status_window_update();
            EXPECT_EQ(net_get_command(), c.code) << "item " << c.item;
            net_clear_command();
            net_status_window_update();
            EXPECT_EQ(net_get_command(), 0) << "once";
        });
    }
    on_console([] {
        game_of(0, true);
        net_check_start(0);
        net_session.leaving = 1;
        for (int i = 0; i < 20; ++i) net_status_window_update();
        EXPECT_FALSE(net_choice_window_is_open()) << "nothing runs while a leave is handled";
        net_session.leaving = 0;
    });
}

TEST(GalvoNetHooks, TheSharedMenuFollowsTheHostsWord) {
    struct Case {
        int16_t word;
        int32_t events;
    } const cases[] = {
        {0x02, kLobbyUp}, {0x04, kLobbyDown}, {0x08, kLobbyDecide}, {0x10, kLobbyBack},
        {0x0A, kLobbyUp | kLobbyDecide}, {0x108, 0}, {0x01, 0},
    };
    for (const Case& c : cases) {
        on_console([&c] {
            game_of(1, true);  // the entrant's console: the host is player 0
            status_word(0, c.word);
            EXPECT_EQ(net_host_input_events(), c.events) << c.word;
        });
    }
}

TEST(GalvoNetHooks, TheLobbyEndsItsCheckOnceNeitherPlayerDecides) {
    on_console([] {
        game_of(0, true);
        SystemDataRef sd;
        sd->playerState[0] = 3, sd->playerState[1] = 2;
        EXPECT_EQ(net_lobby_end_check(), 0);
        sd->playerState[1] = 1;
        EXPECT_EQ(net_lobby_end_check(), 1);
        net_pending_peer_set(1);
        EXPECT_EQ(net_pending_peer, 1);
    });
}

}  // namespace
}  // namespace galvo
