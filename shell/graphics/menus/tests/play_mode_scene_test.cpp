// The play-mode menu: its items and window by variant, saved checkpoint and
// game sharing; what each item asks of the game and of the play recorder;
// the question before a new game over a saved checkpoint and before leaving
// for the front end; back; the wait for the save content when continuing; and
// the music, stopped only when a play was asked for.
#include "shell/graphics/menus/tests/scripted_menus.h"
#include "shell/graphics/windows/tests/window_test_support.h"

namespace {

using namespace menu_script;

constexpr int32_t kNoPlay = 3;  // the system data's playMode while no play runs

// A module waiting on its title screen: no play, the music playing.
void at_title_screen(bool slot_used) {
    SystemDataRef sd;
    sd->playMode = kNoPlay;
    set_title_slot(slot_used);
    ASSERT_EQ(bgm_play_track(0), 0);
}

// Opens the scene in the next game frame, which returns once it has closed.
void open(int32_t id) {
    fake_game::request_scene_at(fake_game::frames_run() + 1, id);
    fake_game::frame_step(0);
}

// Item n decided, counted from the first.
void take_item(int32_t id, int32_t n) {
    for (int32_t i = 0; i < n; ++i) g_presses.push_back({id, kKeyDown});
    g_presses.push_back({id, kKeyDecide});
}

TEST(PlayMode, ItemsAndWindowFollowTheVariantTheCheckpointAndGameSharing) {
    struct Case {
        int32_t variant;
        bool slot_used;
        int32_t sharing;
        std::vector<int32_t> items;
        int32_t height;
    } cases[] = {
        {0, true, 0, {10, 7, 8, 5}, 110},
        {0, false, 1, {7, 8}, 90},
        {0, false, 0, {7, 8, 5}, 110},
        {1, true, 0, {10, 7, 5}, 90},
        {1, true, 1, {10, 7}, 70},
        {2, false, 0, {27, 9, 28, 29, 31, 5}, 150},
        {2, true, 1, {10, 27, 9, 28, 29, 31}, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + (c.slot_used ? " saved" : " unsaved") +
                     (c.sharing ? " sharing" : ""));
        const int32_t id = kScenePlayModeFirst + c.variant;
        run_module([&] {
            at_title_screen(c.slot_used);
            SystemDataRef sd;
            sd->gameSharing = c.sharing;
            // Previous wraps to the last item; back closes.
            g_presses = {{id, kKeyUp}, {id, kKeyBack}};
            open(id);
            const std::vector<Pass> in = input_passes(id);
            ASSERT_EQ(in.size(), 2u);
            EXPECT_EQ(in[0].messages, c.items);
            EXPECT_EQ(in[0].frame[2], 216);
            EXPECT_EQ(in[0].frame[3], c.height);
            EXPECT_EQ(in[0].title, 3);
            EXPECT_EQ(in[0].title_width, 216);
            EXPECT_TRUE(in[0].title_registered);
            EXPECT_EQ(in[0].selected, static_cast<int32_t>(c.items.size()) - 1);
            EXPECT_EQ(sounds_of(id), (std::vector<int32_t>{7, 1, 4}));
            // Back: no play asked for, the music goes on.
            EXPECT_EQ(scene_manager()->Top(), -1);
            EXPECT_EQ(play_mode_request, kPlayRequestNone);
            EXPECT_EQ(bgm_playing(), 1);
            EXPECT_EQ(sd->playMode, kNoPlay);
        });
    }
}

// What the menus read on the test disc's font and texts: the fighting games'
// list (variant 2) names the plays it starts as their title menu does.
TEST(PlayMode, TheItemsReadAsThePlaysTheyStart) {
    const struct {
        int32_t variant;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {"Continue", "New game", "Wireless game", "Quit game"}},
        {2, {"Continue", "Arcade", "Wireless versus", "Training", "Special", "Edition", "Quit game"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        const int32_t id = kScenePlayModeFirst + c.variant;
        std::vector<std::string> read;
        run_module([&] {
            at_title_screen(true);
            g_after = [&](CScene& scene, const Pass& p) {
                if (p.input && read.empty()) read = window_test::text_lines_of(window_test::records_of([&] { scene.Draw(); }));
            };
            g_presses = {{id, kKeyBack}};
            open(id);
            g_after = nullptr;
        });
        EXPECT_EQ(read, c.lines);
    }
}

// What each item asks for, on a module with no saved checkpoint (the new
// games start at once).
TEST(PlayMode, EachItemAsksTheGameForItsPlay) {
    struct Case {
        int32_t variant, item;
        int32_t request;
        int32_t play_mode;
        bool recording;
    } cases[] = {
        {0, 0, kPlayRequestNewGame, 0, true},      // 7
        {0, 1, kPlayRequestWireless, kNoPlay, false},  // 8
        {2, 0, kPlayRequestNewGameAlt, 0, true},   // 27
        {2, 1, kPlayRequestWireless, kNoPlay, false},  // 9
        {2, 2, kPlayRequestMode3, 0, false},       // 28
        {2, 3, kPlayRequestMode4, 0, false},       // 29
        {2, 4, kPlayRequestMode5, kNoPlay, false},  // 31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + " item " + std::to_string(c.item));
        const int32_t id = kScenePlayModeFirst + c.variant;
        run_module([&] {
            at_title_screen(false);
            take_item(id, c.item);
            open(id);
            EXPECT_EQ(g_opened, std::vector<int32_t>{id}) << "no question";
            EXPECT_EQ(sounds_of(id).back(), 2);
            EXPECT_EQ(scene_manager()->Top(), -1);
            EXPECT_EQ(play_mode_request, c.request);
            SystemDataRef sd;
            EXPECT_EQ(sd->playMode, c.play_mode);
            PlayRecorderRef recorder;
            EXPECT_EQ(recorder->Recording(), c.recording);
            EXPECT_EQ(bgm_playing(), 0) << "a play was asked for: the music stops";
        });
    }
}

// A new game over a saved checkpoint asks question 24 once the window has
// closed: yes starts the play and gives the checkpoint up; no reopens the menu
// on the same item with nothing asked of the game.
TEST(PlayMode, ANewGameOverASavedCheckpointAsksFirst) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        run_module([&] {
            at_title_screen(true);
            answer_questions({{24, {yes ? 1 : 0}}});
            const int32_t id = kScenePlayModeFirst;
            take_item(id, 1);  // 7, after continue
            if (!yes) g_presses.push_back({id, kKeyBack});
            open(id);
            EXPECT_EQ(g_opened, (std::vector<int32_t>{id, 24}));
            PlayRecorderRef recorder;
            SystemDataRef sd;
            CSharedRef<CSaveContent> content;
            EXPECT_EQ(scene_manager()->Top(), -1);
            EXPECT_EQ(play_mode_request, yes ? kPlayRequestNewGame : kPlayRequestNone);
            EXPECT_EQ(recorder->Recording(), yes);
            EXPECT_EQ(sd->playMode, yes ? 0 : kNoPlay);
            EXPECT_EQ(content->TitleSlotUsed(), yes ? 0 : 1);
            EXPECT_EQ(bgm_playing(), yes ? 0 : 1);
            if (!yes) {
                const std::vector<Pass> in = input_passes(id);
                ASSERT_GE(in.size(), 3u);
                EXPECT_EQ(in.back().selected, 1) << "reopened on the new game";
                EXPECT_EQ(in.back().messages, (std::vector<int32_t>{10, 7, 8, 5}));
            }
        });
    }
}

// Continue: the request is 6 at once and the play is recorded; the scene
// stays, with no window, while the save content is busy, and closes (the
// music stopped) once it is not.
TEST(PlayMode, ContinueWaitsWithoutAWindowWhileTheSaveContentIsBusy) {
    run_module([] {
        at_title_screen(true);
        const int32_t id = kScenePlayModeFirst;
        take_item(id, 0);
        int32_t waited = 0;
        g_after = [&](CScene&, const Pass& p) {
            if (p.id != id || p.phase != kPlayModePhaseFinished) return;
            CSharedRef<CSaveContent> content;
            if (waited == 0) {
                EXPECT_EQ(play_mode_request, kPlayRequestContinue);
                content->busy = 1;  // the saved checkpoint is still being resumed
            }
            EXPECT_FALSE(p.window && p.count > 0);
            EXPECT_EQ(p.count, 0) << "no items shown while waiting";
            if (++waited == 5) content->busy = 0;
        };
        open(id);
        // The update that closed the window and four more while busy; the
        // next, with the save content done, ended the scene.
        EXPECT_EQ(waited, 5);
        size_t after_close = 0;
        bool closed = false;
        for (const Pass& p : g_passes) {
            if (p.id != id) continue;
            if (closed) ++after_close;
            if (p.phase == kPlayModePhaseFinished) closed = true;
        }
        EXPECT_EQ(after_close, 5u);
        EXPECT_EQ(scene_manager()->Top(), -1);
        EXPECT_EQ(play_mode_request, kPlayRequestContinue);
        PlayRecorderRef recorder;
        EXPECT_TRUE(recorder->Recording());
        SystemDataRef sd;
        EXPECT_EQ(sd->playMode, 0);
        EXPECT_EQ(bgm_playing(), 0);
    });
}

// The front-end item asks question 22: yes leaves for the front end, no
// reopens the menu.
TEST(PlayMode, TheFrontEndItemAsksBeforeLeaving) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        const int32_t id = kScenePlayModeFirst + 1;
        const console::RunResult r = run_module([&] {
            at_title_screen(false);
            answer_questions({{22, {yes ? 1 : 0}}});
            take_item(id, 1);  // 7, 5
            g_presses.push_back({id, kKeyBack});
            open(id);
            EXPECT_FALSE(yes) << "the module should have left";
            EXPECT_EQ(play_mode_request, kPlayRequestNone);
            EXPECT_EQ(input_passes(id).back().selected, 1);
        });
        EXPECT_EQ(g_opened, (std::vector<int32_t>{id, 22}));
        EXPECT_EQ(r.end, yes ? console::RunEnd::ProgramStart : console::RunEnd::EntryReturned) << r.message;
        if (yes) {
            EXPECT_EQ(r.program_start.path, kFrontEndPath);
        }
    }
}

}  // namespace
