// The scene manager: modal frames over the frozen, dimmed game picture, the
// request queue and the stack of ten, the outcome of a message box, START and
// its menu locks per pad, SELECT's layout cycle, the pad hold-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/tests/test_scene.h"
#include "shell/platform/controller.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace scene_test;

class SceneManager : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        fake_game::reset();
        sd->playMode = 0;
        sd->localPlayer = 0;
        sd->gameSharing = 0;
        sd->exitRequested = 0;
        for (int32_t& s : sd->playerState) s = 1;
    }
    void TearDown() override { game_interface_detach(); }

    // A console run with the fake game's picture on the full screen; the rows
    // of `ids` open the test scene.
    void run(std::initializer_list<int32_t> ids, const std::function<void()>& body) {
        const auto r = harness::run_console([&] {
            game_interface_attach();
            settings_set_display_mode(3);
            settings_set_screen_size(2);
            settings_set_wallpaper_set(0);
            psx_gpu_reset(3);
            fake_game::picture_init();
            psx_pad_init_buffers(&pads_[0], &pads_[1]);
            use_test_scenes(ids);
            body();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) fake_game::frame_step(0);
    }
    static CSceneManager& mng() {
        scene_request(-1);  // creates the manager; an id outside the table opens nothing
        scene_manager()->PopRequest();
        return *scene_manager();
    }
    static std::vector<Pass> passes_of(int32_t id) {
        std::vector<Pass> out;
        for (const Pass& p : g_passes)
            if (p.id == id) out.push_back(p);
        return out;
    }

    SystemDataRef sd;
    PsxPadBuffer pads_[2] = {};
};

// RGB of a captured frame's pixel.
struct Rgb {
    int r, g, b;
};
Rgb pixel(const console::Rgba& f, int x, int y) {
    const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
    return {p[0], p[1], p[2]};
}
bool near(Rgb a, Rgb b, int tol = 10) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
// Under the menus' dimming (black at alpha 0xAA) a colour keeps 85/255 of itself.
Rgb dimmed(Rgb c) { return {c.r * 85 / 255, c.g * 85 / 255, c.b * 85 / 255}; }

// While a scene is open the game's frame does not come back: its counter
// stands still while every scene frame is presented on a vertical blank of
// its own over the game's last picture, dimmed; the game goes on with the
// frame after the one in which the last scene closed.
TEST_F(SceneManager, ModalFramesHoldTheGameOverItsDimmedPicture) {
    run({kSceneKeyConfig}, [&] {
        g_behaviour[kSceneKeyConfig].updates = 4;
        fake_game::request_scene_at(5, kSceneKeyConfig);
        const uint32_t v0 = console::display::GetVcount();
        for (uint32_t v = v0; v < v0 + 20; ++v) console::test::capture_at_vblank(v);
        frames(10);
        const uint32_t v_end = console::display::GetVcount();

        const std::vector<Pass> p = passes_of(kSceneKeyConfig);
        ASSERT_EQ(p.size(), 4u);
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].game_frame, 5) << i;
            if (i > 0) {
                EXPECT_EQ(p[i].vcount, p[i - 1].vcount + 1) << i;
            }
        }
        EXPECT_EQ(g_drawn.size(), 3u);  // the last update finished it: no frame for that pass
        EXPECT_EQ(fake_game::frames_run(), 10);
        EXPECT_EQ(v_end - v0, 10u + 3u);  // ten game frames and three scene frames
        EXPECT_EQ(scene_manager()->Top(), -1);

        // The game's picture before the scene, under the scene's frames, after it
        // (a frame presented on blank n is shown from blank n + 1 on).
        const Rgb before = pixel(console::test::shown_at(p[0].vcount + 1), 240, 30);
        ASSERT_GT(before.b, 60);
        for (int i = 1; i <= 3; ++i) {
            const Rgb under = pixel(console::test::shown_at(p[i - 1].vcount + 2), 240, 30);
            EXPECT_TRUE(near(under, dimmed(before))) << i << ": " << under.r << "," << under.g << "," << under.b;
        }
        const Rgb after = pixel(console::test::shown_at(p[3].vcount + 2), 240, 30);
        EXPECT_TRUE(near(after, before)) << after.r << "," << after.g << "," << after.b;
    });
}

// Eleven requests at once: ten wait, the eleventh is lost; the ten open in
// queue order, one at the end of each shown frame, and stack up to ten.
TEST_F(SceneManager, TheEleventhQueuedRequestIsDropped) {
    const int32_t ids[11] = {1, 2, 3, 18, 25, 0, 7, 8, 9, 17, 10};
    run({0, 1, 2, 3, 7, 8, 9, 10, 17, 18, 25}, [&] {
        for (int32_t id : ids) {
            g_behaviour[id].updates = 30;
            fake_game::request_scene_at(2, id);
        }
        frames(1);
        fake_game::frame_step(0);  // frame 2: the requests, then the scenes
        std::vector<int32_t> opened;
        int32_t deepest = -1;
        for (const Pass& p : g_passes) {
            if (std::find(opened.begin(), opened.end(), p.id) == opened.end()) opened.push_back(p.id);
            deepest = std::max(deepest, p.top);
        }
        EXPECT_EQ(opened, std::vector<int32_t>(ids, ids + 10));
        EXPECT_EQ(deepest, 9);
        EXPECT_TRUE(passes_of(10).empty());
        // One opened per shown frame: scene n's first update comes n frames after the first's.
        for (int n = 1; n < 10; ++n)
            EXPECT_EQ(passes_of(ids[n]).front().vcount, passes_of(ids[0]).front().vcount + static_cast<uint32_t>(n));
        EXPECT_EQ(scene_manager()->Request(0), -1);
    });
}

// With ten scenes open a request made by the top scene waits in the queue; it
// opens when one of them has finished, and the stack never grows past ten.
TEST_F(SceneManager, AnEleventhSceneWaitsUntilOneCloses) {
    const int32_t chain[11] = {1, 2, 3, 18, 25, 0, 7, 8, 9, 17, 10};
    run({0, 1, 2, 3, 7, 8, 9, 10, 17, 18, 25}, [&] {
        for (int i = 0; i < 11; ++i) {
            g_behaviour[chain[i]].updates = 40;
            if (i < 10) g_behaviour[chain[i]].request = chain[i + 1];
        }
        g_behaviour[17].updates = 5;  // the tenth finishes after five updates
        fake_game::request_scene_at(1, chain[0]);
        frames(1);
        int32_t deepest = -1;
        for (const Pass& p : g_passes) deepest = std::max(deepest, p.top);
        EXPECT_EQ(deepest, 9);
        const std::vector<Pass> tenth = passes_of(17), eleventh = passes_of(10);
        ASSERT_EQ(tenth.size(), 5u);
        ASSERT_FALSE(eleventh.empty());
        // The finished scene's pass shows no frame; the request opens at once.
        EXPECT_EQ(eleventh.front().vcount, tenth.back().vcount);
        EXPECT_EQ(eleventh.front().top, 9);
        EXPECT_EQ(scene_manager()->Top(), -1);
    });
}

// A message box closing on its first choice leaves 1 in _answer, another
// choice 0; every modal run begins with -1. An update answering 2 keeps the
// scene without its Draw, but the frame is presented.
TEST_F(SceneManager, MessageBoxAnswersAndUndrawnFrames) {
    run({kSceneSound, kSceneMessageBoxFirst, kSceneMessageBoxFirst + 1}, [&] {
        g_behaviour[kSceneMessageBoxFirst] = {2, kSceneDraw, 0, -1};
        fake_game::request_scene_at(1, kSceneMessageBoxFirst);
        frames(1);
        EXPECT_EQ(scene_manager()->_answer, 1);
        g_behaviour[kSceneMessageBoxFirst + 1] = {2, kSceneDraw, 1, -1};
        fake_game::request_scene_at(2, kSceneMessageBoxFirst + 1);
        frames(1);
        EXPECT_EQ(scene_manager()->_answer, 0);

        g_behaviour[kSceneSound] = {4, 2, -1, -1};
        g_drawn.clear();
        g_passes.clear();
        fake_game::request_scene_at(3, kSceneSound);
        frames(1);
        EXPECT_EQ(scene_manager()->_answer, -1);  // a new run; not a message box
        const std::vector<Pass> p = passes_of(kSceneSound);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(p[3].vcount, p[0].vcount + 3);  // three frames presented
        EXPECT_TRUE(g_drawn.empty());
        EXPECT_EQ(g_terminated.back(), kSceneSound);
        EXPECT_EQ(g_destroyed.back(), kSceneSound);
    });
}

// Ids outside the table, empty rows, a class already open and failed
// conditions open nothing; the request is removed.
TEST_F(SceneManager, RequestsThatOpenNothing) {
    run({kSceneKeyConfig, kScenePlayModeFirst, kSceneSaveFirst}, [&] {
        CSceneManager& m = mng();
        struct Case {
            const char* what;
            int32_t id, playMode, sharing;
        } cases[] = {
            {"outside the table", 26, 0, 0},
            {"negative", -5, 0, 0},
            {"an empty row", kSceneLobby, 0, 0},
            {"play mode outside mode 3", kScenePlayModeFirst, 0, 0},
            {"save while a game is shared", kSceneSaveFirst, 0, 1},
        };
        for (const Case& c : cases) {
            sd->playMode = c.playMode;
            sd->gameSharing = c.sharing;
            m.PushRequest(c.id);
            EXPECT_EQ(m.CreateScene(), 1) << c.what;
            EXPECT_EQ(m.Top(), -1) << c.what;
            EXPECT_EQ(m.Request(0), -1) << c.what;
        }
        sd->playMode = 3;
        m.PushRequest(kScenePlayModeFirst);
        EXPECT_EQ(m.CreateScene(), 1);
        EXPECT_EQ(m.Top(), 0);
        m.PushRequest(kScenePlayModeFirst + 1);  // the same class: dropped
        EXPECT_EQ(m.CreateScene(), 1);
        EXPECT_EQ(m.Top(), 0);
        EXPECT_EQ(m.CreateScene(), 0);
        m.PopScene();
        EXPECT_EQ(m.Top(), -1);
    });
}

// START on an unlocked pad requests the pause menu; a lock holds until
// unlocked, and the press of the frame of the unlock is still ignored.
TEST_F(SceneManager, MenuLocksPerPad) {
    run({}, [&] {
        CSceneManager& m = mng();
        auto start_on = [&](int pad) {
            for (KeyState& k : key_states) k.pressed = 0;
            key_states[pad].pressed = kKeyStart;
            m.CheckMenuButton();
            const bool requested = m.Request(0) == kScenePause;
            while (m.Request(0) != -1) m.PopRequest();
            return requested;
        };
        EXPECT_TRUE(start_on(0));
        EXPECT_TRUE(start_on(1));
        EXPECT_TRUE(start_on(2));
        scene_set_menu_lock(1, -1);
        EXPECT_EQ(m.MenuLock(), 2u);
        EXPECT_FALSE(start_on(1));
        EXPECT_FALSE(start_on(1));
        EXPECT_TRUE(start_on(0));
        scene_set_menu_lock(1, 0);
        EXPECT_EQ(m.MenuLock(), 0u);
        EXPECT_FALSE(start_on(1));  // the frame of the unlock
        EXPECT_TRUE(start_on(1));
        scene_set_menu_lock(2, -1);  // pad 2 has no lock
        EXPECT_EQ(m.MenuLock(), 0u);
        EXPECT_TRUE(start_on(2));
        scene_set_menu_lock(-1, -1);
        EXPECT_EQ(m.MenuLock(), 3u);
        EXPECT_FALSE(start_on(0));
        EXPECT_FALSE(start_on(1));
        EXPECT_TRUE(start_on(2));
        scene_set_menu_lock(-1, 5);  // other values keep the locks, the frame lock is set
        EXPECT_EQ(m.MenuLock(), 3u);
        scene_set_menu_lock(-1, 0);
        // Wireless play: only when the local player has joined; other modes never.
        sd->playMode = 2;
        sd->playerState[0] = 0;
        EXPECT_FALSE(start_on(0));  // the unlock's frame
        EXPECT_FALSE(start_on(0));
        sd->playerState[0] = 1;
        EXPECT_TRUE(start_on(0));
        sd->playMode = 1;
        EXPECT_FALSE(start_on(0));
    });
}

// SELECT on pad 0 moves the display mode and screen size to the next pair
// (outside wireless games).
TEST_F(SceneManager, SelectCyclesTheScreenLayout) {
    run({}, [&] {
        CSceneManager& m = mng();
        struct Case {
            int32_t mode, size, playMode, newMode, newSize;
        } cases[] = {
            {3, 2, 0, 3, 0}, {3, 0, 0, 3, 1}, {3, 1, 3, 3, 2},
            {0, 1, 0, 2, 2}, {0, 2, 0, 1, 1}, {1, 2, 0, 0, 2},
            {2, 1, 0, 1, 0}, {2, 2, 0, 2, 0}, {2, 0, 0, 2, 1},
            {4, 1, 0, 4, 1},   // a mode the cycle does not know
            {3, 2, 1, 3, 2},   // wireless game: nothing changes
        };
        for (const Case& c : cases) {
            settings_set_display_mode(c.mode);
            settings_set_screen_size(c.size);
            sd->playMode = c.playMode;
            key_states[0].pressed = kKeySelect;
            m.CycleDisplay();
            EXPECT_EQ(settings_display_mode(), c.newMode) << c.mode << "/" << c.size << "/" << c.playMode;
            EXPECT_EQ(settings_screen_size(), c.newSize) << c.mode << "/" << c.size << "/" << c.playMode;
        }
        // Without a new press of SELECT nothing moves; then a whole frame of the game.
        settings_set_display_mode(3);
        settings_set_screen_size(2);
        sd->playMode = 0;
        key_states[0].pressed = 0;
        m.CycleDisplay();
        EXPECT_EQ(settings_screen_size(), 2);
        fake_game::clear_calls();
        console::test::pad_press(console::ctrl::kSelect);
        frames(3);
        EXPECT_EQ(settings_display_mode(), 3);
        EXPECT_EQ(settings_screen_size(), 0);
        EXPECT_NE(std::find(fake_game::calls().begin(), fake_game::calls().end(), "ApplyKeyConfig 0"),
                  fake_game::calls().end());
    });
}

// After SELECT the layout is written back, the stick's directions are chosen
// for the new mode and the local player's key configuration is applied, also
// in a display mode the cycle does not know (which keeps its layout): there
// the stick drives the direction bits again.
TEST_F(SceneManager, SelectSetsTheStickAndTheKeysInEveryDisplayMode) {
    run({}, [&] {
        CSceneManager& m = mng();
        struct Case {
            int32_t mode, size, newMode, newSize;
        } cases[] = {
            {4, 1, 4, 1},
            {-1, 2, -1, 2},
            {3, 0, 3, 1},
            {1, 2, 0, 2},
        };
        for (const Case& c : cases) {
            settings_set_display_mode(c.mode);
            settings_set_screen_size(c.size);
            key_config_select_directions(1);  // the stick on its own bits, as on the rotated display
            ASSERT_EQ(controller()->mapping[0][kInputStickUp], kKeyStickUp);
            fake_game::clear_calls();
            key_states[0].pressed = kKeySelect;
            m.CycleDisplay();
            EXPECT_EQ(settings_display_mode(), c.newMode) << c.mode;
            EXPECT_EQ(settings_screen_size(), c.newSize) << c.mode;
            EXPECT_EQ(controller()->mapping[0][kInputStickUp], kKeyUp) << c.mode;
            EXPECT_EQ(controller()->mapping[0][kInputStickLeft], kKeyLeft) << c.mode;
            EXPECT_EQ(fake_game::calls(), (std::vector<std::string>{"ApplyKeyConfig 0"})) << c.mode;
        }
        key_states[0].pressed = 0;
        key_config_select_directions(0);
    });
}

// A pad blocked for n frames reads nothing for n game frames; the counter
// runs down only in game frames. Menu types map to their scenes.
TEST_F(SceneManager, PadHoldBackAndMenuTypes) {
    run({kSceneKeyConfig, kSceneSound, kSceneDisplay}, [&] {
        CSceneManager& m = mng();
        auto cross_reads_pressed = [&] { return (pads_[0].buttons[1] & kPsxCross) == 0; };
        console::test::pad_hold(console::ctrl::kCross);
        frames(1);
        ASSERT_TRUE(cross_reads_pressed());
        scene_block_pad(3, 0);
        EXPECT_EQ(m.PadBlock(0), 3);
        frames(2);
        EXPECT_EQ(m.PadBlock(0), 1);
        EXPECT_FALSE(cross_reads_pressed());
        frames(1);
        EXPECT_EQ(m.PadBlock(0), 0);
        frames(1);
        EXPECT_TRUE(cross_reads_pressed());  // the hold mask is cleared with the count
        scene_block_pad(5, 0);
        scene_release_pad();
        EXPECT_EQ(m.PadBlock(0), 0);

        struct Case {
            int32_t type, id;
        } cases[] = {{0, 5}, {2, 0}, {4, 3}, {5, 1}, {6, 6}, {7, 2}, {1, -1}, {3, -1}, {8, -1}, {-1, -1}};
        for (const Case& c : cases) {
            scene_request_menu(c.type);
            EXPECT_EQ(m.Request(0), c.id) << c.type;
            while (m.Request(0) != -1) m.PopRequest();
        }
        EXPECT_EQ(scene_is_open(kSceneLobby), 0);
    });
}

}  // namespace
