// The module's per-frame session step and its wait for the players: the
// wireless switch turned off breaking the session (the notice of error
// 0x80410B03, result 12, the shell's leave request), the three players'
// status codes from a table (12 and 13 put a player out, 10 and 11 join,
// halted players settle), the kept code standing in for a received word, and
// the frames a deciding player holds the game for.
#include <gtest/gtest.h>

#include <array>

#include "games/mira2/framework/frame/frame_update.h"
#include "games/mira2/shell/session_flow.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "games/mira2/tests/shell/session_fixture.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/net_windows.h"

namespace {

using mira2_test::SessionTest;
using Words = std::array<int32_t, 3>;

class Mira2SessionFlow : public SessionTest {
protected:
    void put(const Words& roles, const Words& status, const Words& wait) {
        for (int i = 0; i < 3; ++i) {
            sd->playerState[i] = roles[static_cast<size_t>(i)];
            net_lobby().end_state[i] = status[static_cast<size_t>(i)];
            net_lobby().slot_state[i] = wait[static_cast<size_t>(i)];
        }
    }
    Words roles() { return {sd->playerState[0], sd->playerState[1], sd->playerState[2]}; }
    static Words status() { return {net_lobby().end_state[0], net_lobby().end_state[1], net_lobby().end_state[2]}; }
    static Words waits() { return {net_lobby().slot_state[0], net_lobby().slot_state[1], net_lobby().slot_state[2]}; }

    // Player n's control record for the current frame carries `code`.
    static void receive(int32_t n, int32_t code) {
        net_peers[n].state = kPeerConnected;
        net_ring_push(&net_recv_rings[n], {static_cast<int16_t>(code), 0, static_cast<uint8_t>(net_session.frame), 16});
    }
};

TEST_F(Mira2SessionFlow, TheWirelessSwitchTurnedOffBreaksTheSessionAndRaisesTheLeaveRequest) {
    run([this] {
        sd->playMode = 1;
        sd->localPlayer = 0;
        put({1, 1, 0}, {0, 0, 0}, {3, 3, 3});
        const int32_t before = shell_end_play_requests;
        console::test::set_wlan_switch(0);
        EXPECT_EQ(mira2::net_frame_step(), mira2::kSessionBroken);
        // The notice shown is the one of 0x80410B03, the switch turned off.
        EXPECT_EQ(net_notice_window().message, kNetMesSwitchOff);
        EXPECT_EQ(shell_end_play_requests, before + 1);
        EXPECT_EQ(sd->playerState[0], 4) << "the local player is cut off";
        EXPECT_EQ(sd->playMode, 2) << "the session is closed";
        EXPECT_EQ(net_error.code, 0);
        EXPECT_EQ(net_session.mode, 0);

        console::test::set_wlan_switch(1);
        EXPECT_EQ(mira2::net_frame_step(), mira2::kSessionNone) << "no wireless game any more";
        EXPECT_EQ(shell_end_play_requests, before + 1);
    });
}

TEST_F(Mira2SessionFlow, TheFrameRoutineRunsTheSessionStep) {
    mira2_test::with_frame(2, [this] {
        sd->playMode = 1;
        sd->localPlayer = 0;
        put({1, 0, 0}, {0, 0, 0}, {3, 3, 3});
        const int32_t before = shell_end_play_requests;
        console::test::set_wlan_switch(0);
        mira2::frame_update();
        EXPECT_EQ(shell_end_play_requests, before + 1) << "the broken session's leave request";
        EXPECT_EQ(sd->playMode, 2);
        console::test::set_wlan_switch(1);
        net_session_block_reset();
        net_lobby_reset();
        net_notices_reset();
    });
}

TEST_F(Mira2SessionFlow, AFinishedOrLeavingSessionGivesOneAndNoLeaveRequest) {
    run([this] {
        sd->localPlayer = 0;
        put({1, 1, 0}, {0, 0, 0}, {3, 3, 3});
        const int32_t before = shell_end_play_requests;
        sd->playMode = 1;
        net_session.suspended = 1;
        EXPECT_EQ(mira2::net_frame_step(), mira2::kSessionFinished);
        net_session.suspended = 0;
        net_session.phase = kPhaseLeaveWait;
        net_session.leave_count = 50;  // the handshake's wait still runs
        EXPECT_EQ(mira2::net_frame_step(), mira2::kSessionFinished);
        EXPECT_EQ(shell_end_play_requests, before);

        // Outside a wireless game: 0, and the leave words are cleared.
        sd->playMode = 0;
        net_session.leaving = 1;
        net_session.suspended = 1;
        EXPECT_EQ(mira2::net_frame_step(), mira2::kSessionNone);
        EXPECT_EQ(net_session.leaving, 0);
        EXPECT_EQ(net_session.suspended, 0);
        EXPECT_EQ(net_session.handshake, 0);
    });
}

TEST_F(Mira2SessionFlow, StatusCodesOfTheThreePlayers) {
    struct Case {
        const char* what;
        bool wireless;
        int32_t local;
        Words roles, status, wait;
        int32_t from, code;  // the code player `from` sends (outside a wireless game: the stored status)
        Words roles_after, status_after, wait_after;
        int32_t result;
    };
    const Case cases[] = {
        {"12 puts the player out, settled", false, 0, {2, 0, 0}, {0, 0, 0}, {3, 3, 3}, 0, 12,
         {3, 0, 0}, {12, 0, 0}, {2, 3, 3}, 0},
        {"13 puts the player out, halted", false, 0, {2, 0, 0}, {0, 0, 0}, {3, 3, 3}, 0, 13,
         {3, 0, 0}, {13, 0, 0}, {2, 3, 3}, 0},
        {"10 joins", false, 0, {2, 0, 0}, {0, 0, 0}, {3, 3, 3}, 0, 10, {1, 0, 0}, {10, 0, 0}, {3, 3, 3}, 0},
        {"11 joins", false, 0, {2, 0, 0}, {0, 0, 0}, {3, 3, 3}, 0, 11, {1, 0, 0}, {11, 0, 0}, {3, 3, 3}, 0},
        {"no code: the deciding local player holds the game", false, 0, {2, 0, 0}, {0, 0, 0}, {3, 3, 3}, 0, 0,
         {2, 0, 0}, {0, 0, 0}, {3, 3, 3}, 1},
        {"12 settles the halted players too", false, 0, {2, 3, 0}, {0, 13, 0}, {3, 3, 3}, 0, 12,
         {3, 3, 0}, {12, 12, 0}, {2, 2, 3}, 0},
        {"a received 12 of player 2", true, 0, {1, 2, 0}, {0, 0, 0}, {3, 3, 3}, 1, 12,
         {1, 3, 0}, {0, 12, 0}, {3, 2, 3}, 0},
        {"a received 13 of player 3", true, 0, {1, 0, 2}, {0, 0, 0}, {3, 3, 3}, 2, 13,
         {1, 0, 3}, {0, 0, 13}, {3, 3, 3}, 0},
        {"a received 10 of player 3", true, 2, {1, 1, 2}, {0, 0, 0}, {3, 3, 3}, 2, 10,
         {1, 1, 1}, {0, 0, 10}, {3, 3, 3}, 0},
        {"a halted local player waits for a deciding one", true, 0, {3, 2, 0}, {13, 0, 0}, {3, 3, 3}, 1, 0,
         {3, 2, 0}, {13, 0, 0}, {3, 3, 3}, 1},
        {"halted players all settle when no one decides", true, 0, {3, 3, 0}, {13, 13, 0}, {3, 3, 3}, 0, 0,
         {3, 3, 0}, {13, 13, 0}, {2, 2, 3}, 0},
        {"a quitting player beside a halted one is settled as quitting", true, 0, {3, 3, 0}, {13, 0, 0}, {3, 3, 3}, 0,
         0, {3, 3, 0}, {13, 12, 0}, {3, 2, 3}, 0},
        {"roles 0 and 4 are passed over", true, 0, {4, 0, 0}, {0, 0, 0}, {3, 3, 3}, 1, 12,
         {4, 0, 0}, {0, 0, 0}, {3, 3, 3}, 0},
    };
    run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            net_session_block_reset();
            mira2::session_flow_reset();
            sd->playMode = c.wireless ? 1 : 0;
            sd->localPlayer = c.local;
            put(c.roles, c.status, c.wait);
            if (c.wireless && c.code != 0) receive(c.from, c.code);
            if (!c.wireless) net_set_error_once(static_cast<uint16_t>(c.code));
            EXPECT_EQ(mira2::net_wait_players(), c.result);
            EXPECT_EQ(roles(), c.roles_after);
            EXPECT_EQ(status(), c.status_after);
            EXPECT_EQ(waits(), c.wait_after);
            if (c.code >= 10) {
                EXPECT_EQ(net_get_error(), 0) << "the stored status is cleared";
            }
        }
        sd->playMode = 0;
    });
}

TEST_F(Mira2SessionFlow, AKeptCodeStandsInForTheReceivedWordUntilItsFramesRunOut) {
    run([this] {
        sd->playMode = 1;
        sd->localPlayer = 0;
        // Player 2's 12 arrives while it still plays: kept.
        put({1, 1, 0}, {0, 0, 0}, {3, 3, 3});
        receive(1, 12);
        EXPECT_EQ(mira2::net_wait_players(), 0);
        EXPECT_EQ(mira2::session_kept_code(1), 12);
        // Its START check made it a deciding player: the kept code acts.
        net_ring_reset(&net_recv_rings[1]);
        sd->playerState[1] = 2;
        mira2::net_wait_players();
        EXPECT_EQ(sd->playerState[1], 3);
        EXPECT_EQ(net_lobby().end_state[1], 12);
        EXPECT_EQ(mira2::session_kept_code(1), 0);

        // Not while a leave is handled; then it acts.
        mira2::session_flow_reset();
        put({1, 2, 0}, {0, 0, 0}, {3, 3, 3});
        mira2::session_keep_code(1, 11);
        net_session.leaving = 1;
        mira2::net_wait_players();
        EXPECT_EQ(sd->playerState[1], 2) << "not while the hold flag is set";
        net_session.leaving = 0;
        mira2::net_wait_players();
        EXPECT_EQ(sd->playerState[1], 1) << "the kept code joins the player";
        EXPECT_EQ(net_lobby().end_state[1], 11);

        // A code kept for a player that goes on playing runs out.
        mira2::session_flow_reset();
        put({1, 1, 0}, {0, 0, 0}, {3, 3, 3});
        receive(1, 12);
        mira2::net_wait_players();
        net_ring_reset(&net_recv_rings[1]);
        for (int f = 1; f < mira2::kKeptCodeFrames - 1; ++f) mira2::net_wait_players();
        EXPECT_EQ(mira2::session_kept_code(1), 12) << "after " << mira2::kKeptCodeFrames - 1 << " waits";
        mira2::net_wait_players();
        EXPECT_EQ(mira2::session_kept_code(1), 0) << "after " << mira2::kKeptCodeFrames << " waits";
        sd->playerState[1] = 2;
        mira2::net_wait_players();
        EXPECT_EQ(sd->playerState[1], 2) << "nothing stands in for the word any more";
        sd->playMode = 0;
    });
}

TEST_F(Mira2SessionFlow, ADecidingPlayerHoldsTheGameForShellOnlyFrames) {
    run([this] {
        sd->playMode = 0;
        sd->localPlayer = 0;
        put({2, 0, 0}, {0, 0, 0}, {3, 3, 3});
        // The frame step waits while the local player decides and takes the
        // stored status as soon as there is one: three waits, then the join.
        int waits = 0;
        for (; waits < 3; ++waits) EXPECT_EQ(mira2::net_wait_players(), 1);
        net_set_error_once(10);
        EXPECT_EQ(mira2::net_frame_step(), mira2::kSessionNone);
        EXPECT_EQ(sd->playerState[0], 1);
        EXPECT_EQ(net_lobby().end_state[0], 10);
        EXPECT_EQ(net_pad_state[0], 10) << "the pad layer forces the joining player's START";
    });
}

}  // namespace
