// The controls screen: its rows and window from the game's layout, the cursor
// with its skips, assignment with the per-action limit, the option toggles,
// the defaults row, leaving with the changes applied or undone, the button
// icons on their rows, and the screen through the scene manager with the
// pad, on the normal and the rotated display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "shell/graphics/menus/key_config_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/sound/menu_se.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/cell_list.h"
#include "shell/graphics/windows/guide_window.h"
#include "shell/graphics/windows/item_list.h"
#include "shell/graphics/windows/window_frame.h"
#include "shell/graphics/windows/tests/window_test_support.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"
#include "tools/testdisc/test_disc.h"

namespace {

// One action row with the autofire row: the layout of a one-button game.
constexpr int32_t kAutofireLayout = CKeyConfigScene::kLayoutAutofire;
constexpr int32_t kLock = CKeyConfigScene::kLayoutLock, kStick = CKeyConfigScene::kLayoutStick;
constexpr int32_t kWords = CKeyConfigScene::kKeyWords;
// The test module's default key words of one player (its ResetKeyConfig).
constexpr int32_t kGameDefaults[8] = {1, 2, 3, 4, 5, 6, 0, 0};

// What one frame of the scene did.
struct Frame {
    int32_t result;
    int32_t sound;  // the menu sound it played, -1 none
};

class KeyConfig : public ::testing::Test {
protected:
    void TearDown() override { game_interface_detach(); }

    // A console run over the test disc (asset pack and sound banks) with the
    // game attached, every key word 0, the display mode set, the effect mixer
    // started and the window resources loaded.
    void run(int32_t display_mode, const std::function<void()>& body) {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        fake_game::reset();
        sd->playMode = 0;
        sd->localPlayer = 0;
        sd->gameSharing = 0;
        sd->exitRequested = 0;
        for (int32_t& s : sd->playerState) s = 1;
        // One test disc for every run: the console only reads it.
        static const std::string disc = [] {
            const std::string dir = harness::temp_dir("keycfg-disc");
            testdisc::write_test_disc(dir);
            return dir;
        }();
        console::RunConfig config = harness::test_config();
        config.disc_dir = disc;
        const console::RunResult r = harness::run_console(config, [&] {
            harness::pack_open_fresh();
            load_system_modules();
            sound_api_reset();
            sound_api_init();
            game_interface_attach();
            settings_set_display_mode(display_mode);
            settings_set_screen_size(2);
            settings_set_wallpaper_set(0);
            key_config_reset();
            CSharedRef<CWindowMng> wm;
            wm->LoadResources();
            body();
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    // The words of a player inside the game's settings.
    static int32_t* words(int32_t player = 0) { return settings_block()->Player(player); }

    SystemDataRef sd;
};

// Drives the scene frame by frame with pad 0's input set by hand, inside a
// modal run of the window manager.
class Driver {
public:
    Driver() {
        wm_->Begin();
        scene_ = static_cast<CKeyConfigScene*>(scene_make_key_config(kSceneKeyConfig));
    }
    ~Driver() {
        delete scene_;
        wm_->End();
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // One frame with these bits newly pressed (and held), and these repeating.
    Frame frame(int32_t pressed = 0, int32_t repeat = 0, int32_t held = 0) {
        sprites_->ResetTags();
        KeyState& k = key_states[0];
        k.pressed = pressed;
        k.held = pressed | held;
        k.repeat = repeat;
        const int32_t voice = se_->next_voice;
        Frame f{scene_->Update(), -1};
        if (se_->next_voice != voice) f.sound = se_voice(voice).effect;
        if (f.result == kSceneDraw) {
            scene_->Draw();
            wm_->DrawAll();
        }
        return f;
    }
    // Frames until the window is open and the rows are built.
    void open() {
        for (int i = 0; i < 30 && scene_->step == CKeyConfigScene::kStepOpening; ++i) frame();
        ASSERT_EQ(scene_->step, CKeyConfigScene::kStepRunning);
    }
    // Frames until the scene has finished; how many it took.
    int finish() {
        for (int i = 1; i <= 30; ++i)
            if (frame().result == kSceneFinished) return i;
        return -1;
    }

    CKeyConfigScene* operator->() { return scene_; }
    // The window-manager state of the scene's icon window.
    int32_t icon_window_state() {
        for (int i = 0; i < kWindowEntries; ++i)
            if (wm_->Entry(i).widget == scene_->icons) return wm_->Entry(i).state;
        return -1;
    }

private:
    CSharedRef<CWindowMng> wm_;
    CSharedRef<CSpriteMng> sprites_;
    CSharedRef<CMenuSe> se_;
    CKeyConfigScene* scene_ = nullptr;
};

void set_words(int32_t* w, const std::vector<std::pair<int, int32_t>>& values) {
    for (auto [i, v] : values) w[i] = v;
}

// The rows, the window and the places of the list's items follow the game's
// layout: one row per action, the none row, the option rows of the layout's
// bits, defaults and leave; the window grows by a row with the stick row.
TEST_F(KeyConfig, RowsAndWindowFollowTheGameLayout) {
    struct Case {
        const char* what;
        int32_t flags;
        bool base_layout;  // the game answers with the base layout (no actions)
        int32_t display;
        int32_t rows, autofire, lock, stick;
        int32_t x, y, h;            // the open window (always 252 wide)
        std::vector<int32_t> item_y;  // list items, relative to the window
        int32_t none_highlight_y;     // -1: no none highlight
    } cases[] = {
        {"one action and autofire", kAutofireLayout, false, 3, 5, 2, -1, -1, 114, 56, 120, {32, 48, 64, 80, 96}, -1},
        {"the same on the rotated display", kAutofireLayout, false, 2, 5, 2, -1, -1, 10, 104, 120,
         {32, 48, 64, 80, 96}, -1},
        {"stick row", kStick, false, 3, 5, -1, -1, 2, 114, 56, 136, {32, 48, 80, 96, 112}, 64},
        {"every option row", kAutofireLayout | kLock | kStick, false, 3, 7, 2, 3, 4, 114, 40, 168,
         {32, 48, 80, 96, 112, 128, 144}, 64},
        {"no actions", 0, true, 3, 3, -1, -1, -1, 114, 72, 88, {32, 48, 64}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.display, [&] {
            fake_game::set_key_layout(2, c.flags);
            fake_game::use_base_key_layout(c.base_layout);
            Driver d;
            EXPECT_EQ(d->rows, c.rows);
            EXPECT_EQ(d->cursor, c.rows - 1);  // the leave row
            EXPECT_EQ(d->AutofireRow(), c.autofire);
            EXPECT_EQ(d->LockRow(), c.lock);
            EXPECT_EQ(d->StickRow(), c.stick);
            d.open();
            int32_t x = 0, y = 0, w = 0, h = 0;
            d->frame->GetRect(&x, &y, &w, &h);
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
            EXPECT_EQ(w, 252);
            EXPECT_EQ(h, c.h);
            ASSERT_EQ(d->list->count, c.rows);
            for (int32_t i = 0; i < c.rows; ++i) {
                const Item& it = d->list->items[i];
                EXPECT_EQ(it.y, c.item_y[static_cast<size_t>(i)]) << "row " << i;
                const bool assign = i <= d->NoneRow(), last = i >= c.rows - 2;
                EXPECT_EQ(it.x, assign ? 124 : last ? 39 : 135) << "row " << i;
                EXPECT_EQ(it.width, assign ? 118 : last ? 174 : 96) << "row " << i;
            }
            EXPECT_EQ(d->list->items[c.rows - 1].state, kItemSelected);
            if (c.none_highlight_y < 0) {
                EXPECT_EQ(d->none_highlight, nullptr);
            } else {
                ASSERT_NE(d->none_highlight, nullptr);
                EXPECT_EQ(d->none_highlight->items[0].y, c.none_highlight_y);
                EXPECT_EQ(d->none_highlight->items[0].state, kItemShown);
            }
        });
    }
}

// Previous and next wrap; START goes to the leave row; rows that cannot be
// chosen are skipped in the direction of the move. A move plays sound 1 and
// nothing else happens in that frame.
TEST_F(KeyConfig, CursorMovesWrapAndSkipRowsThatCannotBeChosen) {
    struct Case {
        const char* what;
        int32_t flags, display, stick_word, from, pressed, repeat, to;
    } cases[] = {
        {"next from the leave row wraps to row 0", kAutofireLayout, 3, 0, 4, kKeyDown, 0, 0},
        {"previous from row 0 wraps to leave", kAutofireLayout, 3, 0, 0, kKeyUp, 0, 4},
        {"a repeating previous moves too", kAutofireLayout, 3, 0, 4, 0, kKeyUp, 3},
        {"START goes to the leave row", kAutofireLayout, 3, 0, 1, kKeyStart, 0, 4},
        {"locked: up from the lock row wraps to leave", kAutofireLayout | kLock, 3, 1, 3, kKeyUp, 0, 5},
        {"locked: next from leave skips to the lock row", kAutofireLayout | kLock, 3, 1, 5, kKeyDown, 0, 3},
        {"unlocked: up from the lock row", kAutofireLayout | kLock, 3, 0, 3, kKeyUp, 0, 2},
        {"normal display: the stick row is skipped", kStick, 3, 0, 1, kKeyDown, 0, 3},
        {"normal display: and skipped going up", kStick, 3, 0, 3, kKeyUp, 0, 1},
        {"rotated display: the stick row is open (next is left)", kStick, 2, 0, 1, kKeyLeft, 0, 2},
        {"rotated display: previous is right", kStick, 2, 0, 2, kKeyRight, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.display, [&] {
            fake_game::set_key_layout(1, c.flags);
            words()[GameSettings::kStickDirection] = c.stick_word;
            Driver d;
            d.open();
            d->cursor = c.from;
            const Frame f = d.frame(c.pressed, c.repeat);
            EXPECT_EQ(d->cursor, c.to);
            EXPECT_EQ(f.sound, 1);
            EXPECT_EQ(d->list->items[c.to].state, kItemSelected);
            if (d->none_highlight != nullptr) {
                EXPECT_EQ(d->none_highlight->items[0].state, c.to == d->NoneRow() ? kItemSelected : kItemShown);
            }
        });
    }
    // Moving onto row 0 with CIRCLE held down in the same frame assigns
    // nothing. Standing still, the guide follows the row: 3 on leave, 1 on
    // defaults, 0 elsewhere.
    run(3, [&] {
        fake_game::set_key_layout(1, kAutofireLayout);
        Driver d;
        d.open();
        d.frame(kKeyDown | kKeyCircle | kKeyBack);
        EXPECT_EQ(d->cursor, 0);
        EXPECT_EQ(words()[6], 0);
        EXPECT_EQ(d->step, CKeyConfigScene::kStepRunning);
        const int32_t guide_of_row[5] = {0, 0, 0, 1, 3};
        for (int32_t row = 0; row < 5; ++row) {
            d->cursor = row;
            EXPECT_EQ(d.frame().sound, -1);
            EXPECT_EQ(d->guide->guide_type, guide_of_row[row]) << row;
        }
    });
}

// On an action row each button newly pressed takes the action; on the none
// row it takes none. CROSS and CIRCLE assign like any other button. Sound 10.
TEST_F(KeyConfig, AssignmentRowsGiveThePressedButtonsTheRowsAction) {
    struct Case {
        const char* what;
        int32_t display, row, pressed;
        std::vector<std::pair<int, int32_t>> before, after;
    } cases[] = {
        {"CIRCLE on the action row", 3, 0, kKeyCircle | kKeyBack, {}, {{6, 1}}},
        {"CROSS on the action row", 3, 0, kKeyCross | kKeyDecide, {}, {{7, 1}}},
        {"R and L together", 3, 0, kKeyR | kKeyL, {}, {{0, 1}, {1, 1}}},
        {"SQUARE and TRIANGLE on the none row", 3, 1, kKeySquare | kKeyTriangle, {{4, 1}, {5, 1}}, {{4, 0}, {5, 0}}},
        {"stick directions, normal display", 3, 0, kKeyStickLeft | kKeyStickDown, {}, {{16, 1}, {19, 1}}},
        {"stick up on the rotated display is word 16", 2, 0, kKeyStickUp, {}, {{16, 1}}},
        {"stick right on the rotated display is word 17", 2, 0, kKeyStickRight, {}, {{17, 1}}},
        {"stick down and left on the rotated display", 2, 0, kKeyStickDown | kKeyStickLeft, {}, {{18, 1}, {19, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.display, [&] {
            fake_game::set_key_layout(1, kStick);
            set_words(words(), c.before);
            int32_t expected[kWords];
            std::memcpy(expected, words(), sizeof expected);
            for (auto [i, v] : c.after) expected[i] = v;
            Driver d;
            d.open();
            d->cursor = c.row;
            const Frame f = d.frame(c.pressed);
            EXPECT_EQ(f.sound, 10);
            EXPECT_TRUE(std::equal(expected, expected + kWords, words()));
            EXPECT_EQ(d->step, CKeyConfigScene::kStepRunning);
        });
    }
}

// One action may have at most six buttons: with four words already on action
// 1, R and L take it and SQUARE (the third, in key-word order) is refused;
// a refusal still sounds 10. None is never refused.
TEST_F(KeyConfig, AnActionTakesNoMoreThanSixButtons) {
    run(3, [&] {
        fake_game::set_key_layout(1, kAutofireLayout);
        set_words(words(), {{2, 1}, {3, 1}, {16, 1}, {17, 1}});
        Driver d;
        d.open();
        d->cursor = 0;
        EXPECT_EQ(d.frame(kKeyR | kKeyL | kKeySquare).sound, 10);
        EXPECT_EQ(words()[0], 1);
        EXPECT_EQ(words()[1], 1);
        EXPECT_EQ(words()[4], 0);
        EXPECT_EQ(d.frame(kKeyTriangle).sound, 10);
        EXPECT_EQ(words()[5], 0);
        d->cursor = d->NoneRow();
        EXPECT_EQ(d.frame(kKeyR).sound, 10);
        EXPECT_EQ(words()[0], 0);
        d->cursor = 0;
        d.frame(kKeyTriangle);  // room again for one more
        EXPECT_EQ(words()[5], 1);
    });
}

// Increase and decrease switch an option row's word, sound 5 each time:
// autofire switches word 20; the lock row word 21, hiding the icons and the
// assignment rows' bars while it is on; the stick row word 21 and, on the
// rotated display, the stick's own direction bits and its icons.
TEST_F(KeyConfig, OptionRowsSwitchTheirWords) {
    run(3, [&] {
        fake_game::set_key_layout(1, kAutofireLayout | kLock);
        Driver d;
        d.open();
        d->cursor = d->AutofireRow();
        EXPECT_EQ(d.frame(kKeyRight).sound, 5);
        EXPECT_EQ(words()[20], 1);
        EXPECT_EQ(d.frame(0, kKeyLeft).sound, 5);  // a repeating decrease
        EXPECT_EQ(words()[20], 0);

        d->cursor = d->LockRow();
        EXPECT_EQ(d.icon_window_state(), kWindowEntryShown);
        EXPECT_EQ(d.frame(kKeyLeft).sound, 5);
        EXPECT_EQ(words()[21], 1);
        EXPECT_EQ(d.icon_window_state(), kWindowEntryClosed);
        for (int32_t i = 0; i <= d->NoneRow(); ++i) EXPECT_NE(d->list->items[i].no_bar, 0) << i;
        d.frame(kKeyRight);
        EXPECT_EQ(words()[21], 0);
        EXPECT_EQ(d.icon_window_state(), kWindowEntryShown);
        for (int32_t i = 0; i <= d->NoneRow(); ++i) EXPECT_EQ(d->list->items[i].no_bar, 0) << i;

        // Increase on the defaults and leave rows does nothing.
        for (int32_t row : {d->DefaultsRow(), d->LeaveRow()}) {
            d->cursor = row;
            EXPECT_EQ(d.frame(kKeyRight).sound, -1);
        }
        EXPECT_EQ(words()[20], 0);
        EXPECT_EQ(words()[21], 0);
    });
    run(2, [&] {
        fake_game::set_key_layout(1, kStick);
        Driver d;
        d.open();
        CController* pad = controller();
        EXPECT_EQ(pad->mapping[0][kInputStickUp], kKeyUp);
        EXPECT_EQ(d->icons->cells[6].bright, 0);
        d->cursor = d->StickRow();
        EXPECT_EQ(d.frame(kKeyDown).sound, 5);  // increase on the rotated display
        EXPECT_EQ(words()[21], 1);
        EXPECT_EQ(pad->mapping[0][kInputStickUp], kKeyStickUp);
        for (int c = 6; c < 10; ++c) EXPECT_EQ(d->icons->cells[c].bright, 1) << c;
        d.frame(kKeyUp);
        EXPECT_EQ(words()[21], 0);
        EXPECT_EQ(pad->mapping[0][kInputStickUp], kKeyUp);
        EXPECT_EQ(d->icons->cells[9].bright, 0);
    });
}

// Decide on the defaults row gives the player the game's default keys with
// the stick words and word 21 cleared (autofire kept), sound 9, and shows
// the assignment rows again when it unlocks them.
TEST_F(KeyConfig, DefaultsRowPutsTheGamesDefaultKeysBack) {
    run(3, [&] {
        fake_game::set_key_layout(1, kAutofireLayout | kLock);
        sd->localPlayer = 1;
        set_words(words(1), {{0, 0}, {6, 1}, {16, 1}, {19, 1}, {20, 1}, {21, 1}});
        Driver d;
        d.open();
        EXPECT_EQ(d.icon_window_state(), kWindowEntryClosed);
        d->cursor = d->DefaultsRow();
        fake_game::clear_calls();
        EXPECT_EQ(d.frame(kKeyCross | kKeyDecide).sound, 9);
        EXPECT_EQ(fake_game::calls(), std::vector<std::string>{"ResetKeyConfig 1"});
        EXPECT_TRUE(std::equal(kGameDefaults, kGameDefaults + 8, words(1)));
        for (int i = 16; i < 20; ++i) EXPECT_EQ(words(1)[i], 0) << i;
        EXPECT_EQ(words(1)[20], 1);
        EXPECT_EQ(words(1)[21], 0);
        EXPECT_EQ(d.icon_window_state(), kWindowEntryShown);
        EXPECT_EQ(d->list->items[0].no_bar, 0);
        EXPECT_EQ(d->step, CKeyConfigScene::kStepRunning);
    });
}

// Decide on the leave row pushes the words into the game (sound 2); back
// there restores every word as it was when the screen opened (sound 0) and
// the game is not told; back on any other row does nothing. Either way out,
// the window then closes and the scene finishes.
TEST_F(KeyConfig, LeavingAppliesOrUndoesTheChanges) {
    struct Case {
        const char* what;
        int32_t player, pressed, sound;
        bool applied;
    } cases[] = {
        {"decide applies", 0, kKeyCross | kKeyDecide, 2, true},
        {"decide applies the local player's keys", 2, kKeyCross | kKeyDecide, 2, true},
        {"back undoes", 0, kKeyCircle | kKeyBack, 0, false},
        {"a repeating back undoes too", 1, kKeyBack, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(3, [&] {
            fake_game::set_key_layout(1, kAutofireLayout);
            sd->localPlayer = c.player;
            set_words(words(c.player), {{7, 1}, {20, 0}});
            int32_t before[kWords], others[2][kWords];
            std::memcpy(before, words(c.player), sizeof before);
            std::memcpy(others[0], words((c.player + 1) % 3), sizeof others[0]);
            std::memcpy(others[1], words((c.player + 2) % 3), sizeof others[1]);
            Driver d;
            d.open();
            d->cursor = 0;
            d.frame(kKeyR);
            d->cursor = d->AutofireRow();
            d.frame(kKeyRight);
            d->cursor = d->LeaveRow();
            fake_game::clear_calls();
            const Frame f = c.pressed == kKeyBack ? d.frame(0, kKeyBack) : d.frame(c.pressed);
            EXPECT_EQ(f.sound, c.sound);
            EXPECT_EQ(d->step, CKeyConfigScene::kStepClosing);
            const bool applied = std::find(fake_game::calls().begin(), fake_game::calls().end(),
                                           "ApplyKeyConfig " + std::to_string(c.player)) != fake_game::calls().end();
            EXPECT_EQ(applied, c.applied);
            EXPECT_EQ(words(c.player)[0], c.applied ? 1 : before[0]);
            EXPECT_EQ(words(c.player)[20], c.applied ? 1 : before[20]);
            if (!c.applied) {
                EXPECT_TRUE(std::equal(before, before + kWords, words(c.player)));
            }
            EXPECT_TRUE(std::equal(others[0], others[0] + kWords, words((c.player + 1) % 3)));
            EXPECT_TRUE(std::equal(others[1], others[1] + kWords, words((c.player + 2) % 3)));
            EXPECT_EQ(d->list, nullptr);  // the rows are gone while the window closes
            EXPECT_EQ(d.finish(), 10);
        });
    }
    // Back on every row but the leave row: nothing changes, nothing sounds.
    run(3, [&] {
        fake_game::set_key_layout(1, kAutofireLayout);
        Driver d;
        d.open();
        for (int32_t row = 0; row < d->LeaveRow(); ++row) {
            d->cursor = row;
            EXPECT_EQ(d.frame(kKeyBack).sound, -1) << row;
            EXPECT_EQ(d->step, CKeyConfigScene::kStepRunning) << row;
        }
        int32_t zero[kWords] = {};
        EXPECT_TRUE(std::equal(zero, zero + kWords, words()));
    });
    // With the stick row, back also puts the stick's directions back.
    run(2, [&] {
        fake_game::set_key_layout(1, kStick);
        Driver d;
        d.open();
        d->cursor = d->StickRow();
        d.frame(kKeyDown);
        ASSERT_EQ(controller()->mapping[0][kInputStickUp], kKeyStickUp);
        d->cursor = d->LeaveRow();
        d.frame(kKeyBack);
        EXPECT_EQ(words()[21], 0);
        EXPECT_EQ(controller()->mapping[0][kInputStickUp], kKeyUp);
    });
}

// The icons of the main buttons (and of the stick directions) stand on the
// row of their action, right to left in key-word order; buttons with no action
// on the none row, stick directions with none on a line of their own below it.
// A word holding an action this layout has no row for shows no icon.
TEST_F(KeyConfig, ButtonIconsStandOnTheRowsOfTheirActions) {
    run(3, [&] {
        fake_game::set_key_layout(1, kStick);
        // R, SQUARE, CIRCLE and stick word 16 on action 1; TRIANGLE on action 7, which has no row.
        set_words(words(), {{0, 1}, {4, 1}, {5, 7}, {6, 1}, {16, 1}});
        Driver d;
        d.open();
        struct Expect {
            int32_t cell, image, x, y;  // x, y on the screen; x -1: hidden
        } expect[] = {
            {0, 5, 328, 88},        // R: action row, first
            {1, 4, 328, 104},       // L: none row, first
            {2, 3, 312, 88},        // SQUARE: action row, second
            {3, 0, -1, 0},          // TRIANGLE: no row
            {4, 1, 296, 88},        // CIRCLE: action row, third
            {5, 2, 312, 104},       // CROSS: none row, second
            {6, 9, 328, 120},       // word 19: below the none row, first
            {7, 8, 312, 120},       // word 18
            {8, 7, 296, 120},       // word 17
            {9, 6, 280, 88},        // word 16: action row, fourth
        };
        ASSERT_EQ(d->icons->count, 10);
        EXPECT_FLOAT_EQ(d->icons->scale, 0.8f);
        for (const Expect& e : expect) {
            const Cell& cell = d->icons->cells[e.cell];
            EXPECT_EQ(cell.cell, e.image) << e.cell;
            EXPECT_EQ(cell.visible, e.x >= 0 ? 1 : 0) << e.cell;
            if (e.x < 0) continue;
            EXPECT_EQ(cell.x, e.x) << e.cell;
            EXPECT_EQ(cell.y, e.y) << e.cell;
        }
        // Assigning moves the icon at once.
        d->cursor = 0;
        d.frame(kKeyL);
        EXPECT_EQ(d->icons->cells[1].x, 312);  // second on the action row, in key-word order
        EXPECT_EQ(d->icons->cells[1].y, 88);
        EXPECT_EQ(d->icons->cells[9].x, 264);
        EXPECT_EQ(d->icons->cells[5].x, 328);  // CROSS now leads the none row
    });
}

// What the scene draws itself, in screen coordinates: the labels from x
// L + 11 (L the window's x + 10), grey while the lock is on; an option's value
// centred in its 96-pixel box at L + 125; on the option row under the cursor
// the two arrows at L + 114 and, mirrored, L + 221, lit while their direction
// is held; turned with the display.
TEST_F(KeyConfig, RowsDrawTheirLabelsValuesAndArrows) {
    // The glyph records of the fonts on one line of the screen (not in the
    // window's group, where the last two rows' texts are).
    auto glyphs_at = [](const std::vector<const SprPrimHeader*>& recs, int32_t y) {
        std::vector<const SprRectTex*> out;
        for (const SprPrimHeader* h : recs)
            if (h->type == kSprRectTex && (h->texture == kTexFont0 || h->texture == kTexFont1) && h->group == -1 &&
                window_test::tex(h).y == y)
                out.push_back(&window_test::tex(h));
        return out;
    };
    auto arrows = [](const std::vector<const SprPrimHeader*>& recs) {
        std::vector<const SprRectTex*> out;
        for (const SprPrimHeader* h : recs)
            if (h->type == kSprRectTex && h->texture == kTexKyaramoji) out.push_back(&window_test::tex(h));
        return out;
    };
    run(3, [&] {
        fake_game::set_key_layout(1, kAutofireLayout | kLock);
        words()[21] = 1;
        Driver d;
        d.open();
        // The window is at (114, 48): rows from y 80, 16 apart; L = 124.
        auto draw = [&] { return window_test::records_of([&] { d->Draw(); }); };
        std::vector<const SprPrimHeader*> recs = draw();
        for (int32_t y : {80, 96}) {  // the action and the none row
            const auto g = glyphs_at(recs, y);
            ASSERT_FALSE(g.empty()) << y;
            EXPECT_EQ(g.front()->x, 135) << y;
            for (const SprRectTex* r : g) EXPECT_EQ(r->color, 0xFF808080u) << y;
        }
        EXPECT_TRUE(arrows(recs).empty());  // the cursor is on the leave row

        d->cursor = d->LockRow();
        d.frame(kKeyLeft);  // unlocks
        d->cursor = d->AutofireRow();
        d.frame(0, 0, kKeyRight);  // increase held, not newly pressed
        recs = draw();
        for (int32_t y : {80, 96})
            for (const SprRectTex* r : glyphs_at(recs, y)) EXPECT_EQ(r->color, 0xFF000000u) << y;
        // The autofire row: its label at 135, its value centred in 249..345.
        int32_t value_left = 1000, value_right = 0;
        for (const SprRectTex* r : glyphs_at(recs, 112)) {
            if (r->x < 249) continue;
            value_left = std::min(value_left, r->x);
            value_right = std::max(value_right, r->x + r->w);
        }
        ASSERT_LT(value_left, value_right);
        EXPECT_LE(std::abs((value_left - 249) - (345 - value_right)), 3);
        const auto a = arrows(recs);
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0]->x, 238);
        EXPECT_EQ(a[1]->x, 345);
        for (const SprRectTex* r : a) {
            EXPECT_EQ(r->y, 112);
            EXPECT_EQ(r->w, 12);
            EXPECT_EQ(r->h, 13);
        }
        EXPECT_EQ(a[0]->uv[0].u, 92);   // decrease: not held
        EXPECT_EQ(a[0]->head.uv_flags, 0);
        EXPECT_EQ(a[1]->head.uv_flags, kUvMirrorX);
        EXPECT_TRUE(a[1]->uv[0].u == 104 || a[1]->uv[1].u == 104);  // increase: held, lit
    });
    run(2, [&] {
        fake_game::set_key_layout(1, kAutofireLayout);
        Driver d;
        d.open();
        d->cursor = d->AutofireRow();
        d.frame();
        // The window at (10, 104) of the turned layout; the autofire row at y 168.
        const auto a = arrows(window_test::records_of([&] { d->Draw(); }));
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0]->x, 480 - (168 + 13));
        EXPECT_EQ(a[0]->y, 134);
        EXPECT_EQ(a[1]->y, 241);
        for (const SprRectTex* r : a) {
            EXPECT_EQ(r->w, 13);
            EXPECT_EQ(r->h, 12);
            EXPECT_NE(r->head.uv_flags & kUvTurnRight, 0);
        }
    });
}

// Through the scene manager, with the pad: the game's layout of one action
// and autofire. CIRCLE on the action row assigns CIRCLE, decide on the leave
// row applies the keys; opened again, changed and left with back, the 22
// words are as they were.
class KeyConfigScreen : public KeyConfig {
protected:
    void run_game(int32_t display_mode, const std::function<void()>& body) {
        run(display_mode, [&] {
            psx_gpu_reset(3);
            fake_game::picture_init();
            psx_pad_init_buffers(&pads_[0], &pads_[1]);
            scene_manager_start();
            frames(31);  // the pad hold-back of the start
            body();
        });
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) fake_game::frame_step(0);
    }
    // Opens the screen in the next game frame with these presses, the first
    // one `lead` blanks from now and then every 6 blanks; returns when the
    // screen has closed, with the blank at which the scene opened.
    static uint32_t open_with(const std::vector<uint32_t>& presses, uint32_t lead = 20) {
        const uint32_t v = console::display::GetVcount();
        for (size_t i = 0; i < presses.size(); ++i)
            console::test::pad_press(presses[i], v + lead + 6 * static_cast<uint32_t>(i), 2);
        fake_game::request_scene_at(fake_game::frames_run() + 1, kSceneKeyConfig);
        frames(1);
        return v;
    }

    PsxPadBuffer pads_[2] = {};
};

TEST_F(KeyConfigScreen, AssignApplyThenUndoThroughTheSceneManager) {
    namespace ctrl = console::ctrl;
    run_game(3, [&] {
        fake_game::set_key_layout(1, kAutofireLayout);
        set_words(words(), {{7, 1}});  // CROSS on the action
        // Down to the action row (from the leave row), CIRCLE, up to leave, decide.
        open_with({ctrl::kDown, ctrl::kCircle, ctrl::kUp, ctrl::kCross});
        EXPECT_EQ(scene_manager()->Top(), -1);
        EXPECT_EQ(words()[6], 1);
        EXPECT_EQ(words()[7], 1);
        EXPECT_EQ(fake_game::game().buttonEnable[0][6], 1);  // the game took it
        ASSERT_NE(std::find(fake_game::calls().begin(), fake_game::calls().end(), "ApplyKeyConfig 0"),
                  fake_game::calls().end());

        frames(2);
        int32_t before[kWords];
        std::memcpy(before, words(), sizeof before);
        fake_game::clear_calls();
        // Down to the action row, SQUARE and L; down to none, CROSS; down to
        // autofire, switch it; down twice to leave, and back (CIRCLE) there.
        open_with({ctrl::kDown, ctrl::kSquare, ctrl::kL, ctrl::kDown, ctrl::kCross, ctrl::kDown, ctrl::kRight,
                   ctrl::kDown, ctrl::kDown, ctrl::kCircle});
        EXPECT_EQ(scene_manager()->Top(), -1);
        EXPECT_TRUE(std::equal(before, before + kWords, words()));
        EXPECT_EQ(std::find(fake_game::calls().begin(), fake_game::calls().end(), "ApplyKeyConfig 0"),
                  fake_game::calls().end());
        EXPECT_EQ(fake_game::frames_run(), 31 + 1 + 2 + 1);  // the game stood still while the screen ran
    });
}

// The window on the screen, normal and rotated: its grey edge lines stand
// where the 252 x 120 window of the one-action layout is, over the dimmed game.
TEST_F(KeyConfigScreen, TheWindowOnTheScreen) {
    struct Case {
        int32_t display;
        int32_t x, y;  // the window's corner in the layout's space
    } cases[] = {{3, 114, 56}, {2, 10, 104}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        run_game(c.display, [&] {
            fake_game::set_key_layout(1, kAutofireLayout);
            const uint32_t v = console::display::GetVcount();
            console::test::capture_at_vblank(v + 20);
            open_with({console::ctrl::kCircle}, 22);  // leave with back
            const console::Rgba shot = console::test::shown_at(v + 20);
            ASSERT_EQ(shot.width, 480);
            // A point of the layout's space on the screen.
            auto at = [&](int32_t lx, int32_t ly) {
                int32_t sx = lx, sy = ly;
                if (c.display == 2) rotate_point_90(&sx, &sy);
                if (c.display == 2) --sx;  // the turned picture's pixel left of the turned point
                const uint8_t* p = &shot.pixels[(static_cast<size_t>(sy) * shot.width + sx) * 4];
                return std::vector<int>{p[0], p[1], p[2]};
            };
            auto grey = [](const std::vector<int>& p) {
                return std::abs(p[0] - 0x62) <= 8 && std::abs(p[1] - 0x62) <= 8 && std::abs(p[2] - 0x62) <= 8;
            };
            // Left and right edge lines halfway down, the top and bottom lines halfway across.
            EXPECT_TRUE(grey(at(c.x, c.y + 60)));
            EXPECT_TRUE(grey(at(c.x + 251, c.y + 60)));
            EXPECT_TRUE(grey(at(c.x + 126, c.y)));
            EXPECT_TRUE(grey(at(c.x + 126, c.y + 119)));
            // Just outside: the dimmed game, never the edge's grey.
            EXPECT_FALSE(grey(at(c.x - 2, c.y + 60)));
            EXPECT_FALSE(grey(at(c.x + 126, c.y + 121)));
        });
    }
}

}  // namespace
