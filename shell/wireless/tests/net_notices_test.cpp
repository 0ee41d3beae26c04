// The windows of a running wireless game: the error code to notice kind, the
// modal notice closing itself after 780 frames fully open (cancel does not
// close it) and ending the wireless game, and the status window's choice
// posted as command 10, 12 or 13 on its closing frames, standing still while
// a leave is handled.
#include <gtest/gtest.h>

#include "shell/save/play_recorder.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/tests/lobby_ui_test_support.h"

namespace {

using namespace lobbytest;

// The codes are written unsigned and cast to int32_t for the call, where every one of them is
// negative. The last three rows share the link error kind, and one of them is 0xFFFFFFFF, which
// arrives as -1.
TEST(NetNotices, ErrorCodeToNoticeKind) {
    struct Case {
        uint32_t code;
        int32_t kind, message;
    };
    const Case cases[] = {
        {0x80410715u, kNetNoticeTimedOut, 112},  // a partner timed out
        {0x80410B05u, kNetNoticeTimedOut, 112},
        {0x80410B03u, kNetNoticeSwitchOff, 92},  // the wireless switch is off
        {0x80410D0Cu, kNetNoticeSwitchOff, 92},
        {0x80410716u, kNetNoticeLinkError, 101},
        {0x80000000u, kNetNoticeLinkError, 101},
        {0xFFFFFFFFu, kNetNoticeLinkError, 101},
    };
    for (const Case& c : cases) {
        const int32_t kind = net_notice_kind(static_cast<int32_t>(c.code));
        EXPECT_EQ(kind, c.kind) << std::hex << c.code;
        // The kind doubles as the index into kNetNoticeMessages, so the kinds and that table must
        // stay in the same order: 0x80410B03 gives kNetNoticeSwitchOff, whose entry is 92.
        EXPECT_EQ(kNetNoticeMessages[kind], c.message) << std::hex << c.code;
    }
}

TEST(NetNotices, ANoticeRunsUntil780FramesFullyOpenAndEndsTheWirelessGame) {
    struct Case {
        uint32_t code;
        int32_t message;
    };
    const Case cases[] = {{0x80410715u, 112}, {0x80410B03u, 92}, {0x80410001u, 101}};
    with_lobby_screen(0, [&] {
        for (const Case& c : cases) {
            NetLobbyState& lobby = net_lobby();
            // Each of the three values differs from what is expected after the error, and they are
            // set again for every case because the previous one left them at kLobbyTaken, -1 and
            // 0.
            lobby.lobby_state = kLobbyResult;
            lobby.game_start = 1;
            lobby.lobby_result = 2;
            net_status_window_open();
            ASSERT_EQ(net_status_is_closed(), 0);
            // This call blocks until the notice has run its course. The test steps nothing itself,
            // and the checks below look at what the call leaves behind.
            net_report_error(static_cast<int32_t>(c.code));
            EXPECT_EQ(net_notice_window().message, c.message);
            // The counter ends one past the limit, since the notice stays up while the count is at
            // the limit and closes on the step after.
            EXPECT_EQ(net_notice_open_frames(), kNetNoticeOpenFrames + 1);
            EXPECT_EQ(net_status_is_closed(), 1);
            EXPECT_EQ(lobby.lobby_state, kLobbyTaken);
            EXPECT_EQ(lobby.game_start, -1);
            EXPECT_EQ(lobby.lobby_result, 0);
            EXPECT_EQ(net_notice_window().box->height.value, 0);
        }
    });
}

TEST(NetNotices, CancelDoesNotCloseTheNoticeButDecideDoes) {
    with_lobby_screen(0, [] {
        net_notice_open(kNetNoticeLinkError);
        CLobbyWindow& w = net_notice_window();
        // Five steps bring the box to its full height; before that the window is not ready.
        for (int i = 0; i < 5; ++i) net_notice_step();
        ASSERT_EQ(w.IsReady(), 1);
        pad(kLobbyBack);
        w.Update();  // the window's own input takes back ...
        EXPECT_EQ(w.result, -2);
        pad(0);
        net_notice_step();  // ... and the step puts it back
        // A result equal to item_count means nothing is chosen yet. Back writes -2, the step
        // restores item_count, and decide leaves the index of the chosen item, here 0.
        EXPECT_EQ(w.result, w.item_count);
        // The target height still being the full height shows that back did not even start the
        // closing.
        EXPECT_EQ(w.box->height.target, w.box->full_height);
        pad(kLobbyDecide);
        net_notice_step();
        EXPECT_EQ(w.result, 0);
    });
}

// The status window and the choice window are the same window: net_status_window_open opens it and
// the net_choice_window calls drive it. Opening, open and closing exclude each other, so "is open"
// reads 0 during both movements.
TEST(NetNotices, TheChoiceWindowOpensClosesAndKeepsItsChoiceForAGamesStep) {
    with_lobby_screen(0, [] {
        EXPECT_EQ(net_choice_window_is_open(), 0);
        EXPECT_EQ(net_choice_window_is_opening(), 0);
        EXPECT_EQ(net_choice_window_choice(), -1);
        net_clear_command();
        net_status_window_open();
        pad(0);
        int opening = 0;
        // The limit of 20 keeps a window that never opens from hanging the test; the count check
        // after the loop then fails instead.
        while (net_choice_window_is_opening() == 1 && opening < 20) {
            EXPECT_EQ(net_choice_window_is_open(), 0);
            net_choice_window_update();
            ++opening;
        }
        EXPECT_EQ(opening, 5) << "open after five steps";
        EXPECT_EQ(net_choice_window_is_open(), 1);
        pad(kLobbyBack);
        net_choice_window_update();
        // A press takes two updates to play out: one with the button down, and one with the pad
        // released, in which the window acts on the result.
        pad(0);
        net_choice_window_update();
        EXPECT_EQ(net_choice_window_choice(), -1) << "back is no choice";
        EXPECT_EQ(net_choice_window_is_open(), 1);
        // The cursor starts on item 0, so one press of down and then decide gives choice 1.
        pad(kLobbyDown);
        net_choice_window_update();
        pad(kLobbyDecide);
        net_choice_window_update();
        pad(0);
        net_choice_window_update();
        EXPECT_EQ(net_choice_window_choice(), 1);
        int closing = 0;
        while (net_choice_window_is_closing() == 1 && closing < 20) {
            EXPECT_EQ(net_choice_window_is_open(), 0);
            net_choice_window_update();
            ++closing;
        }
        EXPECT_EQ(closing, 5);
        EXPECT_EQ(net_status_is_closed(), 1);
        EXPECT_EQ(net_get_command(), 0) << "the window's own step posts nothing";
    });
}

TEST(NetNotices, StatusChoicePostsItsCommandWhileClosing) {
    struct Case {
        int32_t downs;
        uint16_t command;
    };
    // The number of down presses is the index of the item chosen, and each item has its own
    // command.
    const Case cases[] = {{0, 10}, {1, 12}, {2, 13}};
    with_lobby_screen(0, [&] {
        for (const Case& c : cases) {
            net_clear_command();
            // The status window does not react while leaving is set, so it has to be 0 before the
            // updates below.
            net_session.leaving = 0;
            net_status_window_open();
            pad(0);
            for (int i = 0; i < 5; ++i) net_status_window_update();
            for (int i = 0; i < c.downs; ++i) {
                pad(kLobbyDown);
                net_status_window_update();
            }
            pad(kLobbyDecide);
            net_status_window_update();
            EXPECT_EQ(net_get_command(), 0) << "nothing while the window is still open";
            pad(0);
            net_status_window_update();  // the choice closes the box
            int closing = 0;
            while (net_status_is_closed() == 0 && closing < 20) {
                EXPECT_EQ(net_get_command(), c.command);
                // Clearing on every pass makes the check at the top of the loop prove a new post,
                // not a command left over from the frame before.
                net_clear_command();  // the pad layer takes it; the next closing frame posts it again
                net_status_window_update();
                ++closing;
            }
            EXPECT_EQ(closing, 5);
            // Whatever the last closing update left is cleared first, so the check below sees only
            // what an update of a shut window does.
            net_clear_command();
            net_status_window_update();
            EXPECT_EQ(net_get_command(), 0) << "no command once shut";
        }
    });
}

TEST(NetNotices, StatusWindowStandsStillWhileALeaveIsHandled) {
    with_lobby_screen(0, [] {
        net_clear_command();
        net_status_window_open();
        pad(0);
        for (int i = 0; i < 5; ++i) net_status_window_update();
        net_session.leaving = 1;
        pad(kLobbyDecide);
        net_status_window_update();
        // The window is fully open and decide is pressed, yet the result still reads item_count,
        // so the press was not taken at all.
        EXPECT_EQ(net_status_window().result, net_status_window().item_count);
        EXPECT_EQ(net_get_command(), 0);
        // Still drawn.
        const auto recs = window_test::records_of([] { net_status_window_draw(); });
        EXPECT_FALSE(recs.empty());
        net_session.leaving = 0;
        net_status_window_close_wait();
        EXPECT_EQ(net_status_is_closed(), 1);
    });
}

}  // namespace
