// The display settings screen, opened by request over the fake game: every
// change is written at once and the game's picture behind the menu follows it
// from the next frame; back writes the opening values back; the display mode
// left behind turns the following menus and the pad's directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "shell/graphics/menus/tests/settings_scene_probe.h"
#include "shell/platform/controller.h"

namespace {

using namespace menu_test;

constexpr int32_t kBack = 0, kCursor = 1, kDecide = 2, kChange = 5;

// RGB of a shown frame's pixel: the game's picture under the menus' dimming,
// or black around it.
uint32_t rgb(const console::Rgba& f, int x, int y) { return window_test::at(f, x, y) & 0xFFFFFFu; }

// Script of single presses: buttons[k] is pressed in input frame 2k and
// released in the frame after.
std::function<uint32_t(int32_t)> presses(std::vector<uint32_t> buttons) {
    return [b = std::move(buttons)](int32_t n) -> uint32_t {
        if (n % 2 != 0 || n / 2 >= static_cast<int32_t>(b.size())) return 0;
        return b[static_cast<size_t>(n / 2)];
    };
}

// The passes in which presses[k] was read.
std::vector<Pass> press_passes() {
    std::vector<Pass> out;
    for (const Pass& p : input_passes())
        if (p.input % 2 == 0) out.push_back(p);
    return out;
}

// Mode 0 at size 1 shows the picture unscaled in the middle (x 87-393, y
// 20-252); the rotated picture at size 1 stands upright (x 124-356, y -17 to
// 289). So left of the window the picture goes away and above it appears. A
// change is composed behind the menu at the end of its frame: the next frame
// shows it.
TEST(DisplayScene, TheRotatedModeTurnsThePictureAtOnceAndBackUndoesIt) {
    run_menus([] {
        settings_set_display_mode(0);
        settings_set_screen_size(1);
        const uint32_t v0 = console::display::GetVcount();
        for (uint32_t v = v0; v < v0 + 80; ++v) console::test::capture_at_vblank(v);
        open_screen(kSceneDisplay, presses({ctrl::kRight, ctrl::kRight, ctrl::kCircle}));
        const std::vector<Pass> in = input_passes();
        ASSERT_EQ(in.size(), 5u);
        struct Seen {
            bool left, top;
        };
        // What the frame after input frame n shows left of and above the window.
        auto seen_after = [&](size_t n) {
            size_t next = 0;
            while (next < g_passes.size() && g_passes[next].vcount <= in[n].vcount) ++next;
            EXPECT_LT(next, g_passes.size());
            const console::Rgba f = console::test::shown_at(g_passes[next].vcount + 2);
            return Seen{rgb(f, 100, 136) != 0, rgb(f, 240, 10) != 0};
        };
        const struct {
            size_t input;
            int32_t mode, size, text;
            bool left, top;
        } want[] = {
            {0, 1, 1, 18, true, false},   // mode 1: x 80-400, y 16-256
            {2, 2, 1, 19, false, true},   // rotated
            {4, 0, 1, 17, true, false},   // back: mode 0 again
        };
        for (const auto& w : want) {
            const Pass& p = in[w.input];
            EXPECT_EQ(p.mode, w.mode) << w.input;
            EXPECT_EQ(p.size, w.size) << w.input;
            EXPECT_EQ(p.text[0], w.text) << w.input;
            EXPECT_EQ(p.text[1], 21) << w.input;
            const Seen s = seen_after(w.input);
            EXPECT_EQ(s.left, w.left) << w.input;
            EXPECT_EQ(s.top, w.top) << w.input;
        }
        EXPECT_EQ(in[4].step, kSettingsStepTearDown);
        EXPECT_EQ(all_sounds(), (std::vector<int32_t>{kChange, kChange, kBack}));
        EXPECT_EQ(settings_display_mode(), 0);
        EXPECT_EQ(settings_screen_size(), 1);
    });
}

// Increase (+1) and decrease (+2, that is -1 modulo 3) on either row, from a
// given mode and size; previous and next move the cursor, except in mode 3,
// where the cursor stays on the size row. The directions are those of the
// display at opening (turned in mode 2). Decide keeps what was chosen.
TEST(DisplayScene, ChangesPerRowAndMode) {
    enum Act { Prev, Next, Inc, Dec };
    struct Step {
        Act act;
        int32_t mode, size, cursor;
    };
    struct Case {
        const char* name;
        int32_t mode, size;
        std::vector<Step> steps;
    } cases[] = {
        {"mode 0: the size toggles 0 and 1", 0, 1, {{Next, 0, 1, 1}, {Inc, 0, 0, 1}, {Inc, 0, 1, 1}, {Dec, 0, 0, 1}}},
        {"mode 1 at size 2: toggled to 0", 1, 2, {{Next, 1, 2, 1}, {Inc, 1, 0, 1}, {Dec, 1, 1, 1}}},
        {"mode 3: the size cycles", 3, 0,
         {{Prev, 3, 0, 1}, {Inc, 3, 1, 1}, {Inc, 3, 2, 1}, {Inc, 3, 0, 1}, {Dec, 3, 2, 1}, {Next, 3, 2, 1}}},
        {"mode 2: the size cycles", 2, 1, {{Next, 2, 1, 1}, {Dec, 2, 0, 1}, {Dec, 2, 2, 1}, {Prev, 2, 2, 0}}},
        {"full screen left with mode 2", 2, 2, {{Inc, 0, 0, 0}}},
        {"mode 2 to 1 by decrease", 2, 2, {{Dec, 1, 0, 0}}},
        {"mode 0 to 2 keeps the full screen", 0, 2, {{Dec, 2, 2, 0}, {Inc, 0, 0, 0}}},
        {"modes cycle", 1, 1, {{Inc, 2, 1, 0}, {Inc, 0, 1, 0}, {Inc, 1, 1, 0}, {Dec, 0, 1, 0}}},
    };
    for (const Case& c : cases) {
        // Previous, next, increase, decrease on the display at opening.
        const uint32_t normal[4] = {ctrl::kUp, ctrl::kDown, ctrl::kRight, ctrl::kLeft};
        const uint32_t turned[4] = {ctrl::kRight, ctrl::kLeft, ctrl::kDown, ctrl::kUp};
        const uint32_t* buttons = c.mode == 2 ? turned : normal;
        run_menus([&] {
            settings_set_display_mode(c.mode);
            settings_set_screen_size(c.size);
            std::vector<uint32_t> script;
            for (const Step& s : c.steps) script.push_back(buttons[s.act]);
            script.push_back(ctrl::kCross);
            open_screen(kSceneDisplay, presses(script));
            const std::vector<Pass> p = press_passes();
            ASSERT_EQ(p.size(), c.steps.size() + 1) << c.name;
            std::vector<int32_t> sounds;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                const Step& s = c.steps[i];
                EXPECT_EQ(p[i].mode, s.mode) << c.name << ", press " << i;
                EXPECT_EQ(p[i].size, s.size) << c.name << ", press " << i;
                EXPECT_EQ(p[i].cursor, s.cursor) << c.name << ", press " << i;
                EXPECT_EQ(p[i].selected, s.cursor) << c.name << ", press " << i;
                if (s.act == Inc || s.act == Dec) sounds.push_back(kChange);
                else if (c.mode != 3) sounds.push_back(kCursor);
            }
            sounds.push_back(kDecide);
            EXPECT_EQ(all_sounds(), sounds) << c.name;
            EXPECT_EQ(settings_display_mode(), c.steps.back().mode) << c.name;
            EXPECT_EQ(settings_screen_size(), c.steps.back().size) << c.name;
        });
    }
}

// Back and decide in the same frame: the opening values come back and both
// sounds play, back's first.
TEST(DisplayScene, BackAndDecideTogetherRestore) {
    run_menus([] {
        settings_set_display_mode(0);
        settings_set_screen_size(0);
        open_screen(kSceneDisplay, presses({ctrl::kRight, ctrl::kCircle | ctrl::kCross}));
        EXPECT_EQ(settings_display_mode(), 0);
        EXPECT_EQ(settings_screen_size(), 0);
        EXPECT_EQ(all_sounds(), (std::vector<int32_t>{kChange, kBack, kDecide}));
    });
}

// Mode 3 greys the mode row and its label; every other text is black. The
// texts follow the values.
TEST(DisplayScene, TheFixedModeRowIsGrey) {
    for (int32_t mode : {3, 1}) {
        run_menus([&] {
            settings_set_display_mode(mode);
            settings_set_screen_size(2);
            open_screen(kSceneDisplay, presses({ctrl::kCross}));
            const std::vector<Pass> in = input_passes();
            ASSERT_FALSE(in.empty());
            EXPECT_EQ(in[0].text[0], mode == 3 ? 17 : 18);
            EXPECT_EQ(in[0].text[1], 22);
            EXPECT_EQ(in[0].cursor, mode == 3 ? 1 : 0);
            const std::vector<int32_t> frame(in[0].frame, in[0].frame + 4);
            EXPECT_EQ(frame, (std::vector<int32_t>{140, 80, 200, 72}));
            EXPECT_EQ(in[0].title, 7);
            EXPECT_EQ(in[0].title_width, 200);
            // The first Draw with the list: the pass of input frame 0.
            size_t drawn = 0;
            while (drawn < g_passes.size() && g_passes[drawn].input != 0) ++drawn;
            ASSERT_LT(drawn, g_text_colours.size());
            int grey = 0, black = 0, other = 0;
            for (uint32_t c : g_text_colours[drawn]) {
                if (c == kSettingsTextGrey) ++grey;
                else if (c == kSettingsTextBlack) ++black;
                else ++other;
            }
            EXPECT_EQ(other, 0) << mode;
            EXPECT_GT(black, 0) << mode;
            if (mode == 3) {
                EXPECT_GT(grey, 0);
            } else {
                EXPECT_EQ(grey, 0);
            }
        });
    }
}

// A menu under the display screen: it opens the screen on its first update
// and, when the screen has closed, notes the window manager's rotated flag.
class CUnderScene : public CScene {
public:
    int32_t Update() override {
        if (++updates_ == 1) {
            scene_request(kSceneDisplay);
            return kSceneDraw;
        }
        CSharedRef<CWindowMng> wm;
        flag_after = *wm->RotatedFlag();
        return kSceneFinished;
    }
    void Draw() override {}
    static inline int32_t flag_after = -1;

private:
    int32_t updates_ = 0;
};

// Leaving the screen in mode 2 turns the following menus; with the player's
// stick option the stick gets its own directions (stick left also decides).
// Leaving it in another mode turns them back.
TEST(DisplayScene, TheModeLeftBehindTurnsTheFollowingMenus) {
    struct Case {
        int32_t mode;
        std::vector<uint32_t> presses;
        int32_t stick, flag;
        bool stick_decides;
    } cases[] = {
        {1, {ctrl::kRight, ctrl::kCross}, 0, 1, false},
        {1, {ctrl::kRight, ctrl::kCross}, 1, 1, true},
        {2, {ctrl::kDown, ctrl::kCross}, 1, 0, false},  // increase on the turned display: mode 0
        {2, {ctrl::kCircle}, 1, 1, true},
    };
    for (const Case& c : cases) {
        run_menus([&] {
            settings_set_display_mode(c.mode);
            settings_set_screen_size(0);
            settings_block()->Player(0)[GameSettings::kStickDirection] = c.stick;
            scene_factory_set(kScenePause, [](int32_t) -> CScene* { return new CUnderScene; });
            CUnderScene::flag_after = -1;
            g_script = presses(c.presses);
            fake_game::clear_calls();
            fake_game::request_scene_at(fake_game::frames_run() + 1, kScenePause);
            fake_game::frame_step(0);
            EXPECT_EQ(CUnderScene::flag_after, c.flag) << c.mode << "/" << c.stick;
            const bool decides = (controller()->mapping[0][kInputStickLeft] & kKeyDecide) != 0;
            EXPECT_EQ(decides, c.stick_decides) << c.mode << "/" << c.stick;
            const auto& calls = fake_game::calls();
            EXPECT_NE(std::find(calls.begin(), calls.end(), "ApplyKeyConfig 0"), calls.end());
        });
    }
}

}  // namespace
