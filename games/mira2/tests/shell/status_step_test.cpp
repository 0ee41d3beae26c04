// The in-game choice window's step of every composed frame (the compose's
// status-window hook is the module's): the window opens by its own step, a
// chosen item goes out once as the status word (item 0 joins with 10, 1 quits
// with 12, 2 halts with 13), the same choice at the next question again, and
// nothing moves while a leave is handled.
#include <gtest/gtest.h>

#include "games/mira2/shell/session_flow.h"
#include "games/mira2/tests/shell/session_fixture.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/text/system_font.h"
#include "shell/wireless/net_notices.h"
#include "shell/wireless/tests/lobby_ui_test_support.h"

namespace {

using lobbytest::pad;
using mira2_test::SessionTest;

class Mira2StatusStep : public SessionTest {
protected:
    // A console run over the test disc's pack with the windows' resources
    // and the system font, as the lobby's screens have them.
    void on_screen(const std::function<void()>& body) {
        window_test::with_windows(0, [&](CWindowMng&) {
            lobbytest::start_font_module();
            CSharedRef<CSystemFont> font;
            font->Open();
            ASSERT_TRUE(font->IsOpen());
            CSharedRef<CMessageManager> mm;
            mm->display_mode = kMesDisplayNormal;
            sd->localPlayer = 0;
            body();
            pad(0);
            font->Close();
            net_session_block_reset();
            net_notices_reset();
        });
    }
    // The window asked again and stepped open (five frames).
    static void open_question() {
        net_status_window_open();
        pad(0);
        for (int i = 0; i < 5; ++i) net_status_window_update();
        ASSERT_EQ(net_choice_window_is_open(), 1);
    }
    // Moves down `downs` items and decides; the frames until the window is shut.
    static std::vector<uint16_t> choose(int downs) {
        for (int i = 0; i < downs; ++i) {
            pad(kLobbyDown);
            net_status_window_update();
        }
        pad(kLobbyDecide);
        net_status_window_update();
        pad(0);
        std::vector<uint16_t> posted;  // the status word after each frame, taken by the pad layer
        for (int f = 0; f < 20 && net_status_is_closed() == 0; ++f) {
            net_status_window_update();
            posted.push_back(net_get_error());
            net_clear_command();
        }
        return posted;
    }
};

TEST_F(Mira2StatusStep, TheChosenItemGoesOutOnceAsTheStatusWord) {
    struct Case {
        int downs;
        uint16_t code;
    };
    const Case cases[] = {{0, 10}, {1, 12}, {2, 13}};
    on_screen([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            net_clear_command();
            ASSERT_NO_FATAL_FAILURE(open_question());
            const std::vector<uint16_t> posted = choose(c.downs);
            ASSERT_EQ(posted.size(), 6u) << "the choice closes the window, then five frames";
            EXPECT_EQ(posted[0], c.code);
            for (size_t f = 1; f < posted.size(); ++f) EXPECT_EQ(posted[f], 0) << "closing frame " << f;
        }
        // The same choice at the next question goes out again.
        ASSERT_NO_FATAL_FAILURE(open_question());
        EXPECT_EQ(choose(2).front(), 13);
    });
}

TEST_F(Mira2StatusStep, NothingMovesWhileALeaveIsHandled) {
    on_screen([&] {
        ASSERT_NO_FATAL_FAILURE(open_question());
        net_session.leaving = 1;
        pad(kLobbyDecide);
        for (int i = 0; i < 3; ++i) net_status_window_update();
        EXPECT_EQ(net_choice_window_is_open(), 1);
        EXPECT_EQ(net_choice_window_choice(), -1);
        EXPECT_EQ(net_get_error(), 0);
        net_session.leaving = 0;
        pad(0);
    });
}

}  // namespace
