// The lobby's panels: the base input (decide, back, movement and its repeat,
// a pending choice), the opening and closing protocol, the host panel's rows
// and when it is full, the join panel's wrapping cursor, the message panel's
// text placing, answer and guide types, the own nickname, and the panels on
// screen.
#include <gtest/gtest.h>

#include <string>

#include "shell/wireless/lobby_panels.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/tests/lobby_ui_test_support.h"
#include "tools/testdisc/disc_windows.h"
#include "tools/testdisc/disc_wireless.h"

namespace {

using namespace lobbytest;

// Reports itself ready from the start, so Update takes input without Setup, Open or an opening
// animation, and what the cases see is the base class's own handling.
class CTestPanel : public CLobbyPanel {
public:
    int32_t IsReady() override { return 1; }
};

TEST(LobbyPanel, BaseInput) {
    struct Case {
        const char* what;
        // pressed and repeat go to the two arguments of pad, which keeps a fresh press apart from
        // a held button. Directions act on either one, decide only on a fresh press.
        int32_t cursor, result, pressed, repeat;
        int32_t want_cursor, want_result;
    };
    // Three items; result 3 means no choice yet.
    const Case cases[] = {
        {"decide takes the cursor", 1, 3, kLobbyDecide, 0, 1, 1},
        {"back gives -2", 1, 3, kLobbyBack, 0, 1, -2},
        {"decide before back", 1, 3, kLobbyDecide | kLobbyBack, 0, 1, 1},
        {"up from the top wraps", 0, 3, kLobbyUp, 0, 2, 3},
        {"down from the bottom wraps", 2, 3, kLobbyDown, 0, 0, 3},
        {"a repeating direction moves", 1, 3, 0, kLobbyDown, 2, 3},
        {"a repeating decide does not decide", 1, 3, 0, kLobbyDecide, 1, 3},
        {"a pending choice takes nothing", 0, 1, kLobbyDown | kLobbyBack, 0, 0, 1},
        {"left and right are not this panel's", 1, 3, kLobbyLeft | kLobbyRight, 0, 1, 3},
    };
    harness::run_console([&] {
        for (const Case& c : cases) {
            // A new panel for each case, so no cursor or result carries over from the one before.
            CTestPanel p;
            // The item count sets both the wrap range and the "no choice" value: with 3, up from 0
            // gives 2, down from 2 gives 0, and a result of 3 is still open.
            p.item_count = 3;
            p.cursor = c.cursor;
            p.result = c.result;
            pad(c.pressed, c.repeat);
            p.Update();
            EXPECT_EQ(p.cursor, c.want_cursor) << c.what;
            EXPECT_EQ(p.result, c.want_result) << c.what;
        }
    });
}

TEST(LobbyPanels, ModePanelOpensTakesADecideEarlyAndClosesAfterItsAnimation) {
    with_lobby_screen(0, [] {
        CLobbyModePanel panel;
        panel.Setup();
        // Assigned, not or-ed in, so the alive flag checked after Open can only come from Open.
        panel.flags = kListUpdatePass | kListDrawPass;
        EXPECT_EQ(panel.IsReady(), 0);
        panel.Open();
        EXPECT_TRUE(panel.flags & kListAlive);
        // A decide pressed on the first frame of the opening is its result.
        pad(kLobbyDown);
        panel.Update();
        pad(kLobbyDecide);
        panel.Update();
        EXPECT_EQ(panel.result, 1);
        pad(0);
        // The two updates above already belong to the opening, so the count starts at 2 and eight
        // more make the 10. The limit of 30 keeps a panel that never gets ready from hanging the
        // test.
        int frames = 2;
        while (panel.IsReady() == 0 && frames < 30) panel.Update(), ++frames;
        EXPECT_EQ(frames, 10);
        EXPECT_TRUE(panel.bars[1]->selected && !panel.bars[0]->selected);
        // A restarted animation would show here as IsReady falling back to 0.
        panel.Open();  // already open: nothing
        EXPECT_EQ(panel.IsReady(), 1);

        const console::Rgba open = [&] {
            panel.Draw();
            return window_test::draw_picture("lobby_mode_panel");
        }();
        using gtest_support::as5551;
        // Rows stand 32 pixels apart from y 87, so row 1 starts at 119, and 6 more lands inside
        // its bar.
        EXPECT_EQ(window_test::at(open, 200, 87 + 32 + 6), as5551(testdisc::kWinItemSelected));  // row 1 lit
        EXPECT_EQ(window_test::at(open, 200, 87 + 6), as5551(testdisc::kWinItem));

        // Close takes the bars off at once, while the panel itself stays alive until its closing
        // animation has run for 10 updates.
        panel.Close();
        EXPECT_FALSE(panel.bars[0]->flags & kListAlive);
        frames = 0;
        while ((panel.flags & kListAlive) && frames < 30) panel.Update(), ++frames;
        EXPECT_EQ(frames, 10);
        EXPECT_EQ(panel.GetGuideType(), 3);
    });
}

TEST(LobbyPanels, HostPanelIsFullWhenEveryRowButTheHostsHasAName) {
    struct Case {
        int32_t rows, entrants;
        bool full;
        int32_t guide;
    };
    // One row belongs to the host, so 3 rows are full with 2 entrants. The guide type turns from 2
    // to 4 with the first entrant, not when the panel fills.
    const Case cases[] = {{2, 0, false, 2}, {2, 1, true, 4}, {3, 1, false, 4}, {3, 2, true, 4}};
    with_lobby_screen(0, [&] {
        for (const Case& c : cases) {
            CLobbyHostPanel panel;
            // Must be set before Setup, which is called without a count here and takes its rows
            // from this value.
            net_lobby().requested_players = c.rows;  // the game's player count
            panel.Setup();
            EXPECT_EQ(panel.item_count, c.rows);
            EXPECT_EQ(panel.result, c.rows);
            for (int32_t s = 0; s < c.entrants; ++s) panel.AddEntry(s, s == 0 ? "FIRST" : "SECOND");
            EXPECT_EQ(panel.IsFull(), c.full ? 1 : 0) << c.rows << " rows, " << c.entrants;
            EXPECT_EQ(panel.IsWaiting(), c.full ? 0 : 1);
            EXPECT_EQ(panel.GetGuideType(), c.guide);
            panel.Open();
            panel.Update();
            EXPECT_EQ((panel.start_bar->flags & kListAlive) != 0, c.full);
        }
    });
}

TEST(LobbyPanels, HostPanelRowsAndRefusedEntries) {
    with_lobby_screen(0, [] {
        CLobbyHostPanel panel;
        // Three rows give entry slots 0 and 1, because row 0 is the host's; slot s is shown on row
        // s + 1.
        panel.Setup(3);
        panel.AddEntry(2, "NOBODY");  // no such slot
        EXPECT_FALSE(panel.EntryHeld(0) || panel.EntryHeld(1));
        panel.AddEntry(1, "SECOND");
        // Rows are 27 pixels apart from y 87: slot 1 is row 2, at 87 + 2 * 27 = 141.
        EXPECT_EQ(panel.entries[1].home_y, 114 + 27);
        panel.AddEntry(0, "FIRST");
        ASSERT_TRUE(panel.IsFull());
        panel.AddEntry(0, "LATE");  // full: nothing changes
        EXPECT_EQ(u16(panel.entries[0].string), u"FIRST");
        // Slot 0 stays held, which keeps the guide type at 4, but the panel is no longer full, so
        // the picture below must show no start bar.
        panel.ClearEntry(1);
        EXPECT_FALSE(panel.EntryHeld(1));
        EXPECT_EQ(panel.GetGuideType(), 4);
        // The own name in row 0, centred in its 168-pixel box.
        EXPECT_EQ(u16(panel.own_name_copy.string), u"PLAYER");
        // The box starts at x 157 and its middle is 157 + 84 = 241; a name 60 pixels wide would
        // start at 241 - 30 = 211.
        EXPECT_EQ(panel.own_name_copy.x, 157 + 84 - panel.own_name_copy.scaled_width / 2);
        EXPECT_EQ(panel.own_name_copy.y, 87);

        // On screen once fully open: the plate on the window's lower edge,
        // the row bars, and the entrant's name on row 1's bar.
        panel.Open();
        for (int i = 0; i < 10; ++i) pad(0), panel.Update();
        ASSERT_EQ(panel.IsReady(), 1);
        panel.Draw();
        const console::Rgba pic = window_test::draw_picture("lobby_host_panel");
        using gtest_support::as5551;
        EXPECT_EQ(window_test::at(pic, 140, 185), as5551(testdisc::kPlateBody));
        const uint32_t bar = as5551(testdisc::kWinLobbyRow);
        EXPECT_EQ(window_test::at(pic, 175, 87 + 6), bar);
        EXPECT_EQ(window_test::at(pic, 175, 114 + 6), bar);
        EXPECT_EQ(window_test::at(pic, 175, 141 + 6), bar);
        // Counts the pixels in a strip inside row 1 that differ from the plain bar colour; more
        // than 10 of them means text was drawn there.
        int ink = 0;
        for (int y = 115; y < 125; ++y)
            for (int x = 200; x < 282; ++x) ink += window_test::at(pic, x, y) != bar;
        EXPECT_GT(ink, 10) << "the name FIRST on row 1";
        EXPECT_NE(window_test::at(pic, 270, 175), as5551(testdisc::kWinLobbyStart)) << "no start bar: not full";
    });
}

TEST(LobbyPanels, JoinPanelCursorWrapsAndRepeats) {
    with_lobby_screen(0, [] {
        CLobbyJoinPanel panel;
        panel.Setup();
        panel.Open();
        pad(kLobbyUp);
        panel.Update();
        EXPECT_EQ(panel.cursor, 2);
        pad(kLobbyDown);
        panel.Update();
        EXPECT_EQ(panel.cursor, 0);
        // At one row for each repeating frame, as in BaseInput, the cursor goes from 0 over 1, 2
        // and 0 to 1.
        for (int i = 0; i < 4; ++i) {
            pad(0, kLobbyDown);
            panel.Update();
        }
        EXPECT_EQ(panel.cursor, 1);
        EXPECT_TRUE(panel.bars[1]->selected);
        panel.AddHost(0, "HOST ONE");
        panel.AddHost(3, "TOO MANY");  // no such row
        EXPECT_EQ(u16(panel.hosts[0].string), u"HOST ONE");
        panel.ClearHost(0);
        // A null string marks a free row, and with no host left the panel counts as waiting.
        EXPECT_EQ(panel.hosts[0].string, nullptr);
        EXPECT_EQ(panel.IsWaiting(), 1);
        EXPECT_EQ(panel.GetGuideType(), 3);
    });
}

TEST(LobbyPanels, MessagePanelPlacesItsTextByLineCount) {
    struct Case {
        int32_t id;  // of the test disc's "MENU.MES"
        int32_t lines, top;
    };
    // For one to three lines the top rises by 16 a line: 106, 90, 74. Four lines leave that
    // pattern and start at 0.
    const Case cases[] = {{75, 1, 106}, {90, 2, 90}, {78, 3, 74}, {93, 4, 0}};
    with_lobby_screen(0, [&] {
        CLobbyMessagePanel panel;
        for (const Case& c : cases) {
            panel.Setup(0xFF000000);
            CSharedRef<CMessageManager> mm;
            // Checks the disc's text first, so a message with another line count is not taken for
            // a placing error.
            ASSERT_EQ(mm->CountLines(0, c.id), c.lines);
            panel.SetMessage(c.id, 90);
            EXPECT_EQ(panel.top_y, c.top) << c.id;
        }
    });
}

TEST(LobbyPanels, MessagePanelAnswerStartsOnNoAndIsFreedByTheNextMessage) {
    with_lobby_screen(0, [] {
        CLobbyMessagePanel panel;
        panel.Setup(0xFF000000);
        panel.SetMessage(78, 90);
        panel.AddYesNo(154);
        panel.SetName("ENTRANT", 74);
        panel.Open();
        // Cursor 0 is yes and 1 is no, so a decide pressed without moving would refuse.
        EXPECT_EQ(panel.cursor, 1);
        EXPECT_TRUE(panel.answer->yes.visible && panel.answer->no_lit.visible);
        for (int i = 0; i < 5; ++i) pad(0), panel.Update();
        ASSERT_EQ(panel.IsReady(), 1);
        // The cursor goes 1, 0, 1, 0 and ends on yes, which is why the decide further down gives
        // result 0.
        for (int32_t key : {kLobbyLeft, kLobbyRight, kLobbyLeft}) {
            const int32_t before = panel.cursor;
            pad(key);
            panel.Update();
            pad(0);
            panel.Update();
            EXPECT_EQ(panel.cursor, 1 - before);
            EXPECT_EQ(panel.answer->yes_lit.visible != 0, panel.cursor == 0);
        }
        EXPECT_EQ(panel.GetGuideType(), 3);
        panel.Draw();
        const console::Rgba pic = window_test::draw_picture("lobby_message_panel");
        EXPECT_EQ(window_test::at(pic, 5, 136), gtest_support::as5551(0xFFFFFFFF));  // the band

        pad(kLobbyDecide);
        panel.Update();
        EXPECT_EQ(panel.result, 0);
        // The same panel is used again: after Setup and SetMessage the answer and the name are
        // gone and one item is left, so AddYesNo and SetName have to be called anew for each
        // message that needs them.
        panel.Setup(0xFF000000);
        panel.SetMessage(94, 90);
        EXPECT_EQ(panel.answer, nullptr);
        EXPECT_EQ(panel.item_count, 1);
        EXPECT_EQ(panel.name.string, nullptr);
    });
}

TEST(LobbyPanels, MessagePanelGuideTypes) {
    struct Case {
        int32_t id, guide;
    };
    const Case cases[] = {{78, 3}, {104, 3}, {106, 3}, {109, 3}, {79, 2}, {80, 2}, {90, 16}, {92, 16},
                          {94, 16}, {99, 16}, {101, 16}, {112, 16}, {75, 0}, {113, 0}};
    // Needs no console run and no Setup, since the guide type follows from the message id alone:
    // 78 gives 3 here even without the yes/no answer it has in the test above.
    CLobbyMessagePanel panel;
    for (const Case& c : cases) {
        panel.message = c.id;
        EXPECT_EQ(panel.GetGuideType(), c.guide) << c.id;
    }
}

TEST(LobbyPanels, OwnNicknameIsCut) {
    console::RunConfig config = harness::test_config();
    // The nickname is part of the run's configuration, so this test starts its own console run.
    // Sixty wide letters make it too long to be kept whole.
    config.nickname = std::string(60, 'W');
    const console::RunResult r = harness::run_console(config, [] {
        start_font_module();
        CSharedRef<CSystemFont> font;
        font->Open();
        ASSERT_TRUE(font->IsOpen());
        const std::u16string own = u16(lobby_own_nickname());
        // Guards the substr below: with fewer than 3 characters, size() - 3 would wrap to a huge
        // position and throw.
        ASSERT_GT(own.size(), 3u);
        EXPECT_EQ(own.substr(own.size() - 3), u"...");
        // The dots must replace letters and not just follow all 60 of them.
        EXPECT_LT(own.size(), 60u);
        font->Close();
    });
    // Checked outside the body, so a run that stopped before the body returned fails even if no
    // expectation inside did.
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

}  // namespace
