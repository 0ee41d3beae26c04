// The module's wireless option screen: it opens at level Custom with the
// Custom presets (difficulty 3, time limit on, sound remix off) stored as
// the Custom row, again after a second opening, with the cursor on the first
// option row, the time limit; the level row does not change, the time limit
// does.
#include <gtest/gtest.h>

#include "shell/graphics/option_category.h"
#include "shell/platform/controller.h"
#include "shell/platform/game_interface.h"
#include "shell/wireless/lobby_option_panel.h"
#include "shell/wireless/lobby_panels.h"
#include "testing/harness/run_console.h"

namespace {

// The values of the Custom row stored for the title.
void expect_custom_row(int32_t difficulty, int32_t time, int32_t remix) {
    std::unique_ptr<OptionCategory> made(game_option_category_create());
    auto* c = dynamic_cast<LevelOptionCategory*>(made.get());
    ASSERT_NE(c, nullptr);
    c->LoadForLevel(15, kOptionLevelCustom);
    int32_t i = 0, n = 0;
    c->Lookup(kOptionDifficulty, &i, &n);
    EXPECT_EQ(c->values[i], difficulty);
    c->Lookup(kOptionTimeLimit, &i, &n);
    EXPECT_EQ(c->values[i], time);
    c->Lookup(kOptionSoundRemix, &i, &n);
    EXPECT_EQ(c->values[i], remix);
}

void open_fully(CLobbyOptionPanel& p) {
    p.Open();
    for (int i = 0; i < 60 && !lobby_window_open(p.window); ++i) p.window.Update();
    ASSERT_TRUE(lobby_window_open(p.window));
}

void press(CLobbyOptionPanel& p, int32_t bits) {
    key_states[0].pressed = bits;
    key_states[0].repeat = 0;
    lobby_option_list_update(p);
    key_states[0].pressed = 0;
}

TEST(GalvoOptionScreen, ItOpensAtCustomWithThePresetsAndTheCursorOnTheTimeLimit) {
    harness::run_console([] {
        game_interface_attach();
        for (int opening = 0; opening < 2; ++opening) {
            CLobbyOptionPanel p;
            p.Setup();
            EXPECT_EQ(p.level, kOptionLevelCustom) << opening;
            EXPECT_EQ(p.cursor, 1) << opening;
            ASSERT_GT(p.Rows().size(), 1u);
            EXPECT_EQ(p.Rows()[1].category, kOptionTimeLimit) << "no difficulty row for title 15";
            EXPECT_EQ(p.CategoryValue(kOptionDifficulty), 3);
            EXPECT_EQ(p.CategoryValue(kOptionTimeLimit), 1);
            EXPECT_EQ(p.CategoryValue(kOptionSoundRemix), 0);
            expect_custom_row(3, 1, 0);
            p.Release();
        }
    });
}

TEST(GalvoOptionScreen, TheLevelRowStaysAndTheTimeLimitSteps) {
    harness::run_console([] {
        game_interface_attach();
        CLobbyOptionPanel p;
        p.Setup();
        open_fully(p);
        p.cursor = 0;
        press(p, kLobbyRight);
        press(p, kLobbyLeft);
        EXPECT_EQ(p.level, kOptionLevelCustom) << "the level cannot change here";
        EXPECT_EQ(p.CategoryValue(kOptionTimeLimit), 1);
        p.cursor = 1;
        press(p, kLobbyRight);
        EXPECT_EQ(p.CategoryValue(kOptionTimeLimit), 0) << "the time limit steps on Custom";
        press(p, kLobbyLeft);
        EXPECT_EQ(p.CategoryValue(kOptionTimeLimit), 1);
        p.Release();
    });
}

}  // namespace
