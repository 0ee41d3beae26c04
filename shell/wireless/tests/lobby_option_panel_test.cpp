// The wireless game-options screen over the fake module's categories
// (DIFFICULTY, PLAYER and SOUND REMIX): the rows from the category mask, the
// extras and the display mode; the game level's cycle and the custom values
// it keeps; locked rows; the screen size's steps by display mode; cancel; the
// commit; a read-only panel; and the screen drawn.
#include <gtest/gtest.h>

#include <vector>

#include "shell/graphics/option_category.h"
#include "shell/wireless/lobby_option_panel.h"
#include "shell/wireless/tests/lobby_ui_test_support.h"
#include "tools/testdisc/disc_wireless.h"

namespace {

using namespace lobbytest;
using Row = LobbyOptionRow;

void set_cheat(bool on) {
    SystemDataRef sd;
    if (sd->cheatSwitches.Count() < kCheatCount) sd->cheatSwitches.Allocate(kCheatCount);
    sd->cheatSwitches[fake_game::kCheatSwitches[0]] = on ? 1 : 0;
}

// A panel set up and fully open.
void open_panel(CLobbyOptionPanel& panel) {
    panel.Setup();
    panel.Prepare(true);
    panel.Open();
    pad(0);
    for (int i = 0; i < 10; ++i) panel.Update();
    ASSERT_EQ(panel.IsReady(), 1);
}

void press(CLobbyOptionPanel& panel, int32_t key) {
    pad(key);
    panel.Update();
    pad(0);
}

std::vector<Row> kinds(const CLobbyOptionPanel& p) {
    std::vector<Row> out;
    for (const LobbyOptionRowEntry& r : p.Rows()) out.push_back(r.kind);
    return out;
}

TEST(LobbyOptionPanel, RowsFromTheCategoryMaskExtrasAndDisplay) {
    struct Case {
        int32_t display_mode;
        bool cheat;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {0, true, {Row::Level, Row::Category, Row::Category, Row::Extras, Row::DisplayMode, Row::ScreenSize}},
        {0, false, {Row::Level, Row::Category, Row::Category, Row::DisplayMode, Row::ScreenSize}},
        {3, true, {Row::Level, Row::Category, Row::Category, Row::Extras, Row::ScreenSize}},
        {3, false, {Row::Level, Row::Category, Row::Category, Row::ScreenSize}},
    };
    for (const Case& c : cases) {
        with_lobby_screen(c.display_mode, [&] {
            set_cheat(c.cheat);
            CLobbyOptionPanel panel;
            panel.Setup();
            EXPECT_EQ(kinds(panel), c.rows) << c.display_mode << " " << c.cheat;
            EXPECT_EQ(panel.Rows()[1].category, kOptionDifficulty);
            EXPECT_EQ(panel.Rows()[2].category, kOptionPlayer);
            EXPECT_EQ(panel.item_count, static_cast<int32_t>(c.rows.size()));
            EXPECT_EQ(panel.row_count, panel.item_count);
            EXPECT_EQ(panel.result, panel.item_count);
            EXPECT_EQ(panel.line_count, 2);  // the sound remix is not drawn
            EXPECT_EQ(panel.extras_offered, c.cheat ? 1 : 0);
            // The window from the two lines: top 112 - (30 + 138) / 2, height 172.
            EXPECT_EQ(panel.window.y, 28);
            EXPECT_EQ(panel.window.height, 172);
            // Opens on Normal with its preset.
            EXPECT_EQ(panel.level, 0);
            EXPECT_EQ(panel.CategoryValue(kOptionDifficulty), 1);
            EXPECT_EQ(panel.CategoryValue(kOptionPlayer), 2);
        });
    }
}

TEST(LobbyOptionPanel, LevelCyclesAndCustomValuesComeBack) {
    with_lobby_screen(0, [] {
        set_cheat(true);
        CLobbyOptionPanel panel;
        open_panel(panel);
        struct Step {
            int32_t key;
            int32_t level, difficulty, players;
        };
        const Step steps[] = {
            {kLobbyRight, 1, 3, 0},  // Hard
            {kLobbyRight, 2, 1, 2},  // Custom: the Custom preset
            {kLobbyDown, 2, 1, 2},   // to DIFFICULTY
            {kLobbyRight, 2, 2, 2},
            {kLobbyRight, 2, 3, 2},
            {kLobbyRight, 2, 0, 2},  // wraps over 4
            {kLobbyDown, 2, 0, 2},   // to PLAYER
            {kLobbyLeft, 2, 0, 1},
            {kLobbyUp, 2, 0, 1},
            {kLobbyUp, 2, 0, 1},     // back to the level
            {kLobbyRight, 0, 1, 2},  // Normal
            {kLobbyDown, 0, 1, 2},
            {kLobbyRight, 0, 1, 2},  // locked on Normal
            {kLobbyUp, 0, 1, 2},
            {kLobbyLeft, 2, 0, 1},   // back to Custom: its values again
        };
        for (const Step& s : steps) {
            press(panel, s.key);
            EXPECT_EQ(panel.level, s.level) << panel.cursor;
            EXPECT_EQ(panel.CategoryValue(kOptionDifficulty), s.difficulty);
            EXPECT_EQ(panel.CategoryValue(kOptionPlayer), s.players);
        }
        EXPECT_EQ(panel.result, panel.item_count);
    });
}

TEST(LobbyOptionPanel, TheSoundRemixKeepsItsValueAcrossLevels) {
    with_lobby_screen(0, [] {
        CLobbyOptionPanel panel;
        open_panel(panel);
        int32_t index = -1, count = 0;
        panel.category->Lookup(kOptionSoundRemix, &index, &count);
        ASSERT_EQ(index, 2);
        panel.category->values[index] = 1;
        for (int i = 0; i < 4; ++i) {
            press(panel, kLobbyRight);
            EXPECT_EQ(panel.category->values[index], 1) << panel.level;
        }
    });
}

TEST(LobbyOptionPanel, ScreenSizeStepsByDisplayMode) {
    struct Case {
        int32_t display_mode, key;
        std::vector<int32_t> sizes;
    };
    const Case cases[] = {
        {1, kLobbyRight, {1, 0, 1, 0}},
        {0, kLobbyLeft, {1, 0, 1, 0}},
        {2, kLobbyRight, {1, 2, 0, 1}},
        {2, kLobbyLeft, {2, 1, 0, 2}},
        {3, kLobbyRight, {1, 2, 0, 1}},
    };
    for (const Case& c : cases) {
        with_lobby_screen(c.display_mode, [&] {
            settings_set_screen_size(0);
            CLobbyOptionPanel panel;
            open_panel(panel);
            press(panel, kLobbyUp);  // the last row
            ASSERT_EQ(panel.CursorRow().kind, Row::ScreenSize);
            std::vector<int32_t> seen;
            for (size_t i = 0; i < c.sizes.size(); ++i) {
                press(panel, c.key);
                seen.push_back(panel.screen_size);
            }
            EXPECT_EQ(seen, c.sizes) << c.display_mode;
        });
    }
}

TEST(LobbyOptionPanel, ExtrasToggleDisplayModeRowAndCancel) {
    with_lobby_screen(0, [] {
        set_cheat(true);
        CLobbyOptionPanel panel;
        open_panel(panel);
        press(panel, kLobbyUp);
        press(panel, kLobbyUp);  // display mode: shown, not editable
        ASSERT_EQ(panel.CursorRow().kind, Row::DisplayMode);
        press(panel, kLobbyRight);
        EXPECT_EQ(panel.display_mode, 0);
        press(panel, kLobbyUp);
        ASSERT_EQ(panel.CursorRow().kind, Row::Extras);
        press(panel, kLobbyLeft);
        EXPECT_EQ(panel.extras_shared, 1);
        press(panel, kLobbyRight);
        EXPECT_EQ(panel.extras_shared, 0);
        press(panel, kLobbyBack);
        EXPECT_EQ(panel.result, -2);
        press(panel, kLobbyDecide);  // a result is set: nothing more
        EXPECT_EQ(panel.result, -2);
        press(panel, kLobbyLeft);
        EXPECT_EQ(panel.extras_shared, 0);
    });
}

TEST(LobbyOptionPanel, CommitStoresTheChoiceAndBackStoresNothing) {
    with_lobby_screen(1, [] {
        settings_set_screen_size(0);
        CLobbyOptionPanel panel;
        open_panel(panel);
        press(panel, kLobbyLeft);   // Custom
        press(panel, kLobbyDown);
        press(panel, kLobbyRight);  // DIFFICULTY 2
        press(panel, kLobbyUp);
        press(panel, kLobbyUp);     // screen size
        press(panel, kLobbyRight);  // 1
        press(panel, kLobbyBack);
        panel.Commit();
        SystemDataRef sd;
        EXPECT_EQ(sd->GetScreenSize(), 0) << "back commits nothing";
        panel.result = 0;
        panel.Commit();
        EXPECT_EQ(sd->GetScreenSize(), 1);
        EXPECT_EQ(sd->GetDisplayMode(), 1);
        EXPECT_EQ(sd->customOptions[fake_game::kTitleIndex][0], 2);
        EXPECT_EQ(sd->customOptions[fake_game::kTitleIndex][1], 2);
    });
}

TEST(LobbyOptionPanel, ReadOnlyPanelTakesNoInput) {
    with_lobby_screen(0, [] {
        CLobbyOptionPanel panel;
        open_panel(panel);
        panel.Prepare(false);
        EXPECT_EQ(panel.GetGuideType(), 0);
        for (int32_t key : {kLobbyRight, kLobbyDown, kLobbyDecide, kLobbyBack}) press(panel, key);
        EXPECT_EQ(panel.level, 0);
        EXPECT_EQ(panel.cursor, 0);
        EXPECT_EQ(panel.result, panel.item_count);
    });
}

TEST(LobbyOptionPanel, DrawnOnScreen) {
    with_lobby_screen(0, [] {
        set_cheat(true);
        CLobbyOptionPanel panel;
        open_panel(panel);
        press(panel, kLobbyLeft);  // Custom: the category rows get their bars
        press(panel, kLobbyDown);  // DIFFICULTY selected
        panel.Draw();
        const console::Rgba pic = window_test::draw_picture("lobby_options");
        using gtest_support::as5551;
        using window_test::at;
        const int32_t ox = 121, oy = panel.top_y;
        // The level row's bar (plain: the cursor is on DIFFICULTY) and the
        // selected DIFFICULTY bar with its arrows.
        EXPECT_EQ(at(pic, ox + 99, oy + 40 + 5), as5551(testdisc::kOptBar));
        EXPECT_EQ(at(pic, ox + 200, oy + 55 + 5), as5551(testdisc::kOptBarLit));
        EXPECT_EQ(at(pic, ox + 108 - 11 + 5, oy + 55 + 5), as5551(testdisc::kOptArrow));
        // Stars of difficulty 1 of 4: two lit, two dark, from x 108 + 57 - 24.
        const int32_t star_x = ox + 108 + 57 - 24;
        EXPECT_EQ(at(pic, star_x + 5, oy + 55 + 5), as5551(testdisc::kOptStarLit));
        EXPECT_EQ(at(pic, star_x + 12 + 5, oy + 55 + 5), as5551(testdisc::kOptStarLit));
        EXPECT_EQ(at(pic, star_x + 24 + 5, oy + 55 + 5), as5551(testdisc::kOptStarDark));
        // The frame's left side from y 33, and the console picture of the preview.
        EXPECT_EQ(at(pic, ox + 12, oy + 40), as5551(testdisc::kOptLine));
        EXPECT_EQ(at(pic, 356 + 5, 168 + 5), as5551(testdisc::kOptConsole));
    });
}

}  // namespace
