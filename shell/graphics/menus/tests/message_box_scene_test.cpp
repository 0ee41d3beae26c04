// The message box: the window sized to its message on either display, the
// message each question shows, the second answer preselected, the pad moving
// between the answers and deciding, the steps from opening to closing with
// every window given back, and the question on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "shell/graphics/menus/message_box_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/tests/test_scene.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/window_frame.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"
#include "tools/testdisc/disc_windows.h"
#include "tools/testdisc/mes_writer.h"
#include "tools/testdisc/test_disc.h"

namespace {

namespace ctrl = console::ctrl;
using gtest_support::as5551;

// Texts of a known measure at the message scale (0.7): a digit is 7 wide, a
// space 5, a line of letters or digits 10 high.
std::string digits(int n) { return std::string(static_cast<size_t>(n), '0'); }
const std::string kText100x10 = digits(10) + "      ";               // 70 + 6 x 5
const std::string kText504x10 = digits(72);                           // 504
const std::string kText140x30 = digits(20) + "\n" + digits(20) + "\n" + digits(20);
const std::string kText196x10 = digits(28);

// The shell's pack with a "MENU.MES" of these texts at the questions' numbers.
std::vector<testdisc::PackMember> pack() {
    std::vector<std::string> texts;
    for (int i = 0; i < 118; ++i) texts.push_back("Menu " + std::to_string(i));
    texts[45] = kText100x10;   // question 20
    texts[46] = kText504x10;   // question 21
    texts[42] = kText140x30;   // question 23
    texts[43] = texts[44] = kText196x10;  // question 19
    texts[116] = "Yes";
    texts[117] = "No";
    std::vector<testdisc::PackMember> members = testdisc::shell_pack_members();
    for (testdisc::PackMember& m : members)
        if (m.path == "DATA/MESSAGE/USA/MENU.MES") m.bytes = testdisc::build_mes_texts(texts);
    return members;
}

// The window manager with its resources, a modal run begun on the display.
void with_windows(int32_t display_mode, const std::function<void(CWindowMng&)>& body) {
    gtest_support::with_pack(pack(), [&] {
        game_interface_attach();
        settings_set_display_mode(display_mode);
        CSharedRef<CWindowMng> wm;
        wm->LoadResources();
        wm->Begin();
        body(*wm);
        wm->End();
        wm->ReleaseResources();
        game_interface_detach();
    });
}

int32_t registered(const CWindowMng& wm) {
    int32_t n = 0;
    for (int32_t i = 0; i < kWindowEntries; ++i) n += wm.Entry(i).widget != nullptr;
    return n;
}

// Updates until the frame has opened and the answers are up.
void open_fully(CMessageBoxScene& box) {
    for (int i = 0; i < 40 && box.text_shown == 0; ++i) ASSERT_EQ(box.Update(), kSceneDraw);
    ASSERT_EQ(box.text_shown, 1);
}

TEST(MessageBox, TheWindowFitsTheMessageWithinTheDisplay) {
    struct Case {
        int32_t mode, id, text_w, text_h;
        int32_t x, y, w, h;
    } cases[] = {
        {3, 20, 100, 10, 156, 76, 168, 80},   // at least 168 x 80
        {3, 21, 504, 10, 0, 76, 480, 80},     // at most the screen's 480
        {3, 23, 140, 30, 154, 71, 172, 90},   // text + 32 by text + 60
        {3, 19, 196, 10, 126, 76, 228, 80},
        {2, 20, 100, 10, 52, 124, 168, 80},   // rotated: centred at (136, 164)
        {2, 21, 504, 10, 0, 124, 272, 80},    // at most the turned screen's 272
        {2, 23, 140, 30, 50, 119, 172, 90},
        {2, 19, 196, 10, 22, 124, 228, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " question " + std::to_string(c.id));
        with_windows(c.mode, [&](CWindowMng&) {
            CMessageBoxScene box;
            box.Init(c.id);
            CSharedRef<CMessageManager> mm;
            int32_t tw = 0, th = 0;
            mm->Measure(box.message_file, box.message, &tw, &th, -1);
            ASSERT_EQ(tw, c.text_w);  // the fixture's text measures as meant
            ASSERT_EQ(th, c.text_h);
            ASSERT_NE(box.frame, nullptr);
            int updates = 1;
            while (box.frame->Update() == 0) ++updates;
            EXPECT_EQ(updates, 10);
            int32_t x, y, w, h;
            box.frame->GetRect(&x, &y, &w, &h);
            EXPECT_EQ((std::vector<int32_t>{x, y, w, h}), (std::vector<int32_t>{c.x, c.y, c.w, c.h}));
            EXPECT_EQ(box.cursor, 1);  // the second answer is preselected
        });
    }
}

TEST(MessageBox, EachQuestionShowsItsMessage) {
    struct Case {
        int32_t id, normal, rotated, shared_normal, shared_rotated;
    } cases[] = {
        {18, 37, 38, 39, 39},  // sharing mode: 39 whatever the display
        {19, 43, 44, 43, 44}, {20, 45, 45, 45, 45}, {21, 46, 46, 46, 46},
        {22, 40, 41, 40, 41}, {23, 42, 42, 42, 42}, {24, 11, 12, 11, 12},
    };
    for (const int32_t mode : {3, 2}) {
        with_windows(mode, [&](CWindowMng&) {
            SystemDataRef sd;
            for (const int32_t sharing : {0, 1}) {
                sd->gameSharing = sharing;
                for (const Case& c : cases) {
                    CMessageBoxScene box;
                    box.Init(c.id);
                    const int32_t want = mode == 2 ? (sharing ? c.shared_rotated : c.rotated)
                                                   : (sharing ? c.shared_normal : c.normal);
                    EXPECT_EQ(box.message_file, 0);
                    EXPECT_EQ(box.message, want) << "question " << c.id << " mode " << mode << " sharing " << sharing;
                }
            }
            sd->gameSharing = 0;
        });
    }
}

// Set-up, ten updates of the opening, the answers, input, their removal, ten
// updates of the closing; every widget registered on the way is given back.
TEST(MessageBox, StepsFromOpeningToClosedGiveEveryWindowBack) {
    with_windows(3, [](CWindowMng& wm) {
        for (KeyState& k : key_states) k = KeyState{};
        CMessageBoxScene box;
        box.Init(22);
        EXPECT_EQ(registered(wm), 0);
        EXPECT_EQ(box.Update(), kSceneDraw);
        EXPECT_EQ(box.step, 1);
        EXPECT_EQ(registered(wm), 1);  // the frame
        open_fully(box);
        EXPECT_EQ(box.step, 3);
        EXPECT_EQ(registered(wm), 3);  // frame, answers, guide
        EXPECT_NE(box.frame_window, box.button_window);
        // The answers sit 24 above the frame's bottom, either side of its middle.
        ASSERT_NE(box.buttons, nullptr);
        const Item& yes = box.buttons->items[0];
        const Item& no = box.buttons->items[1];
        EXPECT_EQ((std::vector<int32_t>{yes.x, yes.y, yes.width}), (std::vector<int32_t>{84 - 70, 80 - 24, 60}));
        EXPECT_EQ((std::vector<int32_t>{no.x, no.y, no.width}), (std::vector<int32_t>{84 + 10, 80 - 24, 60}));
        EXPECT_EQ(yes.message, CMessageBoxScene::kFirstAnswer);
        EXPECT_EQ(no.message, CMessageBoxScene::kSecondAnswer);
        EXPECT_EQ(no.state, kItemSelected);
        EXPECT_EQ(yes.state, kItemShown);

        // Nothing pressed: it waits.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(box.Update(), kSceneDraw);
        EXPECT_EQ(box.step, 3);
        key_states[0].pressed = kKeyDecide;
        EXPECT_EQ(box.Update(), kSceneDraw);
        key_states[0].pressed = 0;
        EXPECT_EQ(box.step, 4);
        EXPECT_EQ(box.Update(), kSceneDraw);  // answers removed
        EXPECT_EQ(box.buttons, nullptr);
        EXPECT_EQ(box.text_shown, 0);
        EXPECT_EQ(registered(wm), 1);
        int closing = 0;
        int32_t result = kSceneDraw;
        while (result == kSceneDraw && closing < 20) result = box.Update(), ++closing;
        EXPECT_EQ(result, kSceneFinished);
        EXPECT_EQ(closing, 10);
        EXPECT_EQ(registered(wm), 0);
        EXPECT_EQ(box.frame, nullptr);
        EXPECT_EQ(box.step, 0);
        EXPECT_EQ(box.Answer(), 1);
    });
}

// A box deleted while open (the manager's release of its scenes) leaves no
// widget registered behind it.
TEST(MessageBox, DeletedWhileOpenLeavesNothingRegistered) {
    with_windows(3, [](CWindowMng& wm) {
        auto* box = new CMessageBoxScene;
        box->Init(20);
        open_fully(*box);
        EXPECT_EQ(registered(wm), 3);
        delete box;
        EXPECT_EQ(registered(wm), 0);
    });
}

// ---- Through the scene manager, with the pad -------------------------------------------

class MessageBoxOnScreen : public ::testing::Test {
protected:
    void TearDown() override { game_interface_detach(); }

    // A console run over the pack with the fake game's picture; the pause
    // menu's row opens a stand-in that asks `question` and then closes.
    void run(int32_t mode, int32_t question, const std::function<void()>& body) {
        gtest_support::with_pack(pack(), [&] {
            fake_game::reset();
            game_interface_attach();
            settings_set_display_mode(mode);
            settings_set_screen_size(2);
            settings_set_wallpaper_set(0);
            SystemDataRef sd;
            sd->playMode = 0;
            sd->gameSharing = 0;
            psx_gpu_reset(3);
            fake_game::picture_init();
            psx_pad_init_buffers(&pads_[0], &pads_[1]);
            scene_manager_start();
            scene_release_pad();
            scene_test::use_test_scenes({kScenePause});
            scene_test::g_behaviour[kScenePause] = {2, kSceneDraw, -1, question};
            body();
        });
    }

    // Asks the question in the next game frame with the buttons pressed, one
    // every six blanks from the twentieth on (the answers are up by then);
    // returns the blanks the game frame took.
    static uint32_t ask(const std::vector<uint32_t>& presses) {
        const uint32_t v0 = console::display::GetVcount();
        for (size_t i = 0; i < presses.size(); ++i)
            console::test::pad_press(presses[i], v0 + 20 + 6 * static_cast<uint32_t>(i));
        fake_game::request_scene_at(fake_game::frames_run() + 1, kScenePause);
        fake_game::frame_step(0);
        return console::display::GetVcount() - v0;
    }

    PsxPadBuffer pads_[2] = {};
};

TEST_F(MessageBoxOnScreen, ThePadTogglesTheAnswersAndDecides) {
    struct Case {
        const char* what;
        int32_t mode;
        std::vector<uint32_t> presses;
        int32_t answer;  // _answer: 1 the first answer
        int32_t sounds;  // menu sounds: one a move, one the decision
    } cases[] = {
        {"decide at once", 3, {ctrl::kCross}, 0, 1},
        {"right, decide", 3, {ctrl::kRight, ctrl::kCross}, 1, 2},
        {"left, decide", 3, {ctrl::kLeft, ctrl::kCross}, 1, 2},
        {"right, left, decide", 3, {ctrl::kRight, ctrl::kLeft, ctrl::kCross}, 0, 3},
        {"back and START do nothing", 3, {ctrl::kCircle, ctrl::kStart, ctrl::kCross}, 0, 1},
        {"up and down do nothing", 3, {ctrl::kUp, ctrl::kDown, ctrl::kCross}, 0, 1},
        {"rotated: down toggles", 2, {ctrl::kDown, ctrl::kCross}, 1, 2},
        {"rotated: up toggles", 2, {ctrl::kUp, ctrl::kCross}, 1, 2},
        {"rotated: left and right do nothing", 2, {ctrl::kLeft, ctrl::kRight, ctrl::kCross}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.mode, 22, [&] {
            CSharedRef<CMenuSe> se;
            const int32_t voice0 = se->next_voice;
            const uint32_t blanks = ask(c.presses);
            CSceneManager* m = scene_manager();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->_answer, c.answer);
            EXPECT_EQ(m->Top(), -1);
            // It closed only after the last press (the decision), ten blanks of closing later.
            EXPECT_GT(blanks, 20 + 6 * (c.presses.size() - 1) + 10);
            // Rotating plays go 3, 7, 11, 15, 19: count the steps.
            const int32_t steps = ((se->next_voice - voice0) / 4 + 5) % 5;
            EXPECT_EQ(steps, c.sounds % 5);
        });
    }
}

// Where a point of the menus' (unturned) space shows on the screen.
void screen_of(int32_t mode, int32_t ux, int32_t uy, int32_t* sx, int32_t* sy) {
    if (mode == 2) {
        *sx = 479 - uy, *sy = ux;
    } else {
        *sx = ux, *sy = uy;
    }
}

uint32_t at(const console::Rgba& p, int x, int y) {
    const uint8_t* q = &p.pixels[size_t(y * p.width + x) * 4];
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | 0xFF000000u;
}

// The question over the dimmed game: its frame at its place with the two
// answers, the second under the cursor, and the guide bar.
TEST_F(MessageBoxOnScreen, TheQuestionShowsAtItsPlaceOnEitherDisplay) {
    struct Case {
        int32_t mode;
        int32_t left, top;  // the window of question 20 (168 x 80), in the menus' space
    } cases[] = {{3, 156, 76}, {2, 52, 124}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        run(c.mode, 20, [&] {
            const uint32_t v0 = console::display::GetVcount();
            console::test::capture_at_vblank(v0 + 18);
            ask({ctrl::kCross});
            const console::Rgba pic = console::test::shown_at(v0 + 18);
            ASSERT_EQ(pic.width, 480);
            const struct {
                const char* what;
                int32_t ux, uy;
                uint32_t colour;
            } points[] = {
                {"frame corner", c.left + 4, c.top + 4, testdisc::kWinCorner},
                {"frame edge", c.left + 84, c.top + 1, 0xFF626262},
                // Left of the answers' texts, inside the bars' middle pieces.
                {"first answer's bar", c.left + 84 - 70 + 14, c.top + 56 + 6, testdisc::kWinItem},
                {"second answer under the cursor", c.left + 84 + 10 + 14, c.top + 56 + 6,
                 testdisc::kWinItemSelected},
            };
            for (const auto& p : points) {
                int32_t x = 0, y = 0;
                screen_of(c.mode, p.ux, p.uy, &x, &y);
                EXPECT_EQ(at(pic, x, y), as5551(p.colour)) << p.what << " at " << x << ", " << y;
            }
            // The guide bar along the bottom (the left edge when turned).
            int32_t gx = 0, gy = 0;
            screen_of(c.mode, 100, c.mode == 2 ? 470 : 262, &gx, &gy);
            EXPECT_EQ(at(pic, gx, gy), as5551(testdisc::kWinGuide)) << gx << ", " << gy;
        });
    }
}

}  // namespace
