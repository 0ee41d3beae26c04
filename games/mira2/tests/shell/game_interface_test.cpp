// The stand-in per-game classes: one game interface for the module's life,
// its settings in a block of its own, the save status from the SaveImage's
// flags option byte, title 11, no option menu or category.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/startup.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"

namespace {

TEST(StandInGameInterface, AnswersTheShellWithoutTouchingItsStoredSettings) {
    uint8_t store[kSettingsStoreSize];
    std::memcpy(store, SettingsStoreBlock, sizeof store);
    CGameInterface* gi = CreateGameInterface();
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(CreateGameInterface(), gi) << "one interface for the module's life";
    GameSettings* settings = gi->GetSettings();
    ASSERT_NE(settings, nullptr);
    gi->ResetSettings();
    settings->words[GameSettings::kDisplayMode] = 2;
    gi->StoreSettings();
    gi->LoadSettings();
    EXPECT_EQ(std::memcmp(store, SettingsStoreBlock, sizeof store), 0) << "the shell's stored block is left alone";

    EXPECT_EQ(gi->GetSaveStatus(), 0) << "no SaveImage yet";
    mira2::SaveImage image{};
    mira2::save_image = &image;
    for (const uint8_t flags : {0x00, 0x01, 0x80, 0x81}) {
        image.flags = flags;
        EXPECT_EQ(gi->GetSaveStatus(), flags);
    }
    mira2::save_image = nullptr;
    DestroyGameInterface();

    EXPECT_EQ(game_title_index(), 11);
    EXPECT_EQ(game_option_menu_factory(), nullptr);
    EXPECT_EQ(game_option_category_create(), nullptr);
}

}  // namespace
