// The network message windows: the box width rule, the notice's placing on
// the normal and the rotated display, the status window's choices (the third
// disabled, back ignored, a choice closing the box and staying), and the
// shared menu driven by the command words: only player 0 sends its buttons,
// a word of 256 or more is nothing, the pad-state repeat, and the decide
// forced after 900 frames.
#include <gtest/gtest.h>

#include <vector>

#include "shell/wireless/net_windows.h"
#include "shell/wireless/tests/lobby_ui_test_support.h"

namespace {

using namespace lobbytest;

TEST(NetWindows, BoxWidthFromTheWidestText) {
    struct Case {
        int32_t text, box;
    };
    const Case cases[] = {{0, 225}, {185, 225}, {186, 226}, {300, 340}};
    for (const Case& c : cases) EXPECT_EQ(net_window_box_width(c.text), c.box) << c.text;
}

// Steps a window's box until it stops moving (at most 20 updates).
template <typename W>
int open_fully(W& w) {
    int frames = 0;
    pad(0);
    while (w.box->height.Moving() && frames < 20) w.Update(), ++frames;
    return frames;
}

TEST(NetWindows, NoticePlacingOnBothDisplays) {
    struct Case {
        int32_t display_mode, asked, shown, x, top, previous, next, orientation;
    };
    const Case cases[] = {
        {0, kNetMesSwitchOff, kNetMesSwitchOff, 240, 90, kLobbyUp, kLobbyDown, 0},
        {0, kNetMesLinkError, kNetMesLinkError, 240, 90, kLobbyUp, kLobbyDown, 0},
        {2, kNetMesSwitchOff, kNetMesSwitchOffRotated, 136, 214, kLobbyRight, kLobbyLeft, 1},
        {2, kNetMesLinkError, kNetMesLinkErrorRotated, 136, 214, kLobbyRight, kLobbyLeft, 1},
        {2, kNetMesTimedOut, kNetMesTimedOut, 136, 214, kLobbyRight, kLobbyLeft, 1},
    };
    for (const Case& c : cases) {
        with_lobby_screen(c.display_mode, [&] {
            CLobbyWindow w;
            w.Setup(0xFFFFFFFF);
            w.SetMessage(c.asked, 90);
            EXPECT_EQ(w.message, c.shown);
            EXPECT_EQ(w.x, c.x);
            EXPECT_EQ(w.top_y, c.top);
            EXPECT_EQ(w.previous_mask, c.previous);
            EXPECT_EQ(w.next_mask, c.next);
            ASSERT_NE(w.box, nullptr);
            EXPECT_EQ(w.box->orientation, c.orientation);
            EXPECT_EQ(w.box->y, 56);
            EXPECT_EQ(w.box->full_height, 120);
            EXPECT_EQ(w.box->x, 240 - w.box->width / 2);
            EXPECT_EQ(open_fully(w), 5);
            EXPECT_EQ(w.IsReady(), 1);
            CSharedRef<CMessageManager> mm;
            EXPECT_EQ(mm->display_mode, c.display_mode == 2 ? kMesDisplayRotated : kMesDisplayNormal);
        });
    }
}

TEST(NetWindows, NoticeOnScreen) {
    with_lobby_screen(0, [] {
        CLobbyWindow w;
        w.Setup(0xFFFFFFFF);
        w.SetMessage(kNetMesLinkError, 90);
        open_fully(w);
        w.Draw();
        const console::Rgba pic = window_test::draw_picture("net_notice");
        using window_test::at;
        // The box's inverted border line, and the text's ink somewhere on
        // the first line.
        EXPECT_EQ(at(pic, w.box->x + 2, 100), gtest_support::as5551(CRectWindow::Inverted(kNetWindowBox)));
        bool ink = false;
        for (int x = 150; x < 330 && !ink; ++x) ink = at(pic, x, 90 + 4) == gtest_support::as5551(0xFFFFFFFF);
        EXPECT_TRUE(ink);
    });
}

TEST(NetWindows, StatusWindowChoices) {
    with_lobby_screen(0, [] {
        CLobbyStatusWindow w;
        w.Setup(0xFF000000);
        EXPECT_EQ(w.item_count, 3);
        const int32_t ys[3] = {74, 106, 138};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.choice_y[i], ys[i]);
        open_fully(w);
        // Two choices: the cursor wraps over them.
        w.SetThirdEnabled(false);
        pad(kLobbyDown);
        w.Update();
        pad(kLobbyDown);
        w.Update();
        EXPECT_EQ(w.cursor, 0);
        pad(kLobbyUp);
        w.Update();
        EXPECT_EQ(w.cursor, 1);
        // Back is taken and cleared on the next frame: the box stays open.
        pad(kLobbyBack);
        w.Update();
        EXPECT_EQ(w.result, -2);
        pad(0);
        w.Update();
        EXPECT_EQ(w.result, w.item_count);
        EXPECT_EQ(w.box->height.target, w.box->full_height);
        // A choice closes the box and stays for the caller.
        pad(kLobbyDecide);
        w.Update();
        pad(0);
        w.Update();
        EXPECT_EQ(w.result, 1);
        EXPECT_EQ(w.box->height.target, 0);
        EXPECT_EQ(w.IsClosing(), 1);
        open_fully(w);
        EXPECT_EQ(w.IsClosing(), 0);
        EXPECT_EQ(w.result, 1);
    });
}

// The shared menu's command words: what it posted, and what the test hands
// back as the local player's received word of each frame.
std::vector<int32_t> g_posted;
int32_t g_received = 0;
void record_post(int32_t word) { g_posted.push_back(word); }
int32_t scripted_peer(int32_t) { return g_received; }

struct SharedMenuRun {
    SharedMenuRun() {
        g_posted.clear();
        g_received = 0;
        net_window_link().post_command = record_post;
        net_window_link().peer_command = scripted_peer;
    }
    ~SharedMenuRun() { net_window_link_reset(); }
};

TEST(NetWindows, SharedMenuFollowsTheReceivedWordsOnly) {
    struct Case {
        const char* what;
        int32_t received;
        int32_t cursor, result;
    };
    const Case cases[] = {
        {"down", 4, 1, 3},
        {"up wraps", 2, 2, 3},
        {"decide", 8, 0, 0},
        {"back is cleared", 16, 0, 3},
        {"a word of 256 or more is nothing", 256 | 4, 0, 3},
    };
    with_lobby_screen(0, [&] {
        for (const Case& c : cases) {
            SharedMenuRun run;
            CLobbySharedMenu menu;
            menu.Setup(0xFF000000);
            EXPECT_EQ(menu.box->y, 46);
            EXPECT_EQ(menu.box->full_height, 140);
            open_fully(menu);
            // Pad 0 pressing down changes nothing by itself: only the received
            // word moves the menu.
            pad(kLobbyDown);
            g_received = c.received;
            menu.Update();
            g_received = 0;
            pad(0);
            menu.Update();
            EXPECT_EQ(menu.cursor, c.cursor) << c.what;
            EXPECT_EQ(menu.result, c.result) << c.what;
        }
    });
}

TEST(NetWindows, SharedMenuSendsPlayerZerosButtonsAndForcesDecideAfter900Frames) {
    with_lobby_screen(0, [] {
        for (int32_t player : {0, 1}) {
            SharedMenuRun run;
            SystemDataRef sd;
            sd->localPlayer = player;
            CLobbySharedMenu menu;
            menu.Setup(0xFF000000);
            open_fully(menu);
            // The timer counts from the first update: the box's target is
            // full from the open on.
            EXPECT_EQ(lobby_menu_timer, 5);
            const size_t start = g_posted.size();
            pad(kLobbyDown | kLobbyDecide);
            menu.Update();
            ASSERT_EQ(g_posted.size(), start + 1);
            EXPECT_EQ(g_posted.back(), player == 0 ? (4 | 8) : 0) << player;
            pad(0);
            int frames = 6;
            while (lobby_menu_timer < 901) menu.Update(), ++frames;
            EXPECT_EQ(frames, 901);
            EXPECT_EQ(g_posted.back(), 0);
            menu.Update();
            EXPECT_EQ(g_posted.back(), 8) << "the 902nd frame posts decide";
            EXPECT_EQ(menu.result, 3);
            g_received = 8;
            menu.Update();
            EXPECT_EQ(menu.result, 4);
            sd->localPlayer = 0;
        }
    });
}

TEST(NetWindows, SharedMenuRepeatsAHeldWord) {
    with_lobby_screen(0, [] {
        SharedMenuRun run;
        CLobbySharedMenu menu;
        menu.Setup(0xFF000000);
        open_fully(menu);
        g_received = 4;  // down held
        std::vector<int32_t> moves;
        int32_t last = menu.cursor;
        for (int frame = 1; frame <= 44; ++frame) {
            menu.Update();
            if (menu.cursor != last) moves.push_back(frame);
            last = menu.cursor;
        }
        // Pressed at once, then after 32 frames held, then every 4.
        EXPECT_EQ(moves, (std::vector<int32_t>{1, 33, 37, 41}));
    });
}

TEST(NetWindows, SharedMenuDarkOnPlayerOnesConsole) {
    with_lobby_screen(0, [] {
        SharedMenuRun run;
        for (int32_t player : {0, 1}) {
            SystemDataRef sd;
            sd->localPlayer = player;
            CLobbySharedMenu menu;
            menu.Setup(0xFF000000);
            open_fully(menu);
            const auto recs = window_test::records_of([&] { menu.Draw(); });
            bool dark = false;
            for (const SprPrimHeader* h : recs)
                if (h->type == kSprRectFlat && window_test::flat(h).w == 480 &&
                    window_test::flat(h).color == 0x64000000u)
                    dark = true;
            EXPECT_EQ(dark, player == 1);
            sd->localPlayer = 0;
        }
    });
}

}  // namespace
