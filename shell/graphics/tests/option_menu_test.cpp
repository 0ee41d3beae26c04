// The option menu's base: the option-table copies, the cheat-switch copies and
// their commits, a peer's blocks checked before they are stored, the option-32
// step back and the eight-digit numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace {

class OptionMenu : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        fake_game::reset();
        game_interface_attach();
        *sd.get() = CSystemData();
        for (int t = 0; t < kTitleCount; ++t)
            for (int v = 0; v < kCustomOptionCount; ++v) sd->customOptions[t][v] = t * 10 + v;
        create_option_menu();
        menu = get_option_menu();
        ASSERT_NE(menu, nullptr);
        fake_game::clear_calls();
    }
    void TearDown() override {
        destroy_option_menu();
        game_interface_detach();
    }
    bool called(const std::string& call) const {
        const auto& c = fake_game::calls();
        return std::find(c.begin(), c.end(), call) != c.end();
    }
    std::vector<uint8_t> switches() {
        return std::vector<uint8_t>(sd->cheatSwitches.Data(), sd->cheatSwitches.Data() + sd->cheatSwitches.Count());
    }

    SystemDataRef sd;
    COptionMenu* menu = nullptr;
};

TEST_F(OptionMenu, OptionTableCopiesAndGameLevel) {
    const CSystemData before = *sd.get();
    settings_set_game_level(2);
    int32_t* b = menu->LoadOptions();
    EXPECT_EQ(menu->OptionsSize(), 532);
    EXPECT_EQ(b[7 * 7 + 3], 73);
    menu->StoreOptions();
    EXPECT_EQ(std::memcmp(sd->customOptions, before.customOptions, sizeof before.customOptions), 0);
    EXPECT_EQ(sd->gameLevel, 2);
    // Copy A keeps the local table across the exchange.
    menu->LoadOptions2();
    b[0] = 999;
    menu->StoreOptions();
    EXPECT_EQ(sd->customOptions[0][0], 999);
    menu->StoreOptions2();
    EXPECT_EQ(sd->customOptions[0][0], 0);
}

// The commits change the cheat switches and nothing else of the unlock set.
TEST_F(OptionMenu, UnlockCommitsChangeOnlyTheCheatSwitches) {
    EXPECT_EQ(menu->UnlockByte(0), 0);  // no copies yet
    menu->CommitUnlocks();              // does nothing without them
    sd->cheatSwitches[3] = 1;
    sd->artUnlocks[2] = 1;
    sd->musicUnlocks[4] = 1;
    sd->cheatUnlocks[6] = 1;
    sd->unlockWords[1] = 0x55;
    const CSystemData before = *sd.get();
    menu->LoadUnlocks();
    ASSERT_EQ(menu->UnlockLength(), kCheatCount);
    EXPECT_EQ(menu->UnlockByte(3), 1);
    menu->UnlockData()[10] = 5;
    menu->CommitUnlocks();
    EXPECT_EQ(sd->cheatSwitches[10], 1);
    EXPECT_EQ(sd->cheatSwitches[3], 1);
    menu->ClearUnlocks();
    EXPECT_EQ(switches(), std::vector<uint8_t>(kCheatCount, 0));
    EXPECT_EQ(menu->UnlockByte(10), 0);
    menu->CommitUnlocks2();  // the switches as loaded
    std::vector<uint8_t> loaded(kCheatCount, 0);
    loaded[3] = 1;
    EXPECT_EQ(switches(), loaded);
    EXPECT_EQ(sd->artUnlocks, before.artUnlocks);
    EXPECT_EQ(sd->musicUnlocks, before.musicUnlocks);
    EXPECT_EQ(sd->cheatUnlocks, before.cheatUnlocks);
    EXPECT_EQ(sd->unlockWords[1], 0x55u);
}

// A peer's block that does not fit, or carries a value outside its range, is
// refused and changes nothing; a good one is stored.
TEST_F(OptionMenu, APeersBadBlocksAreRefused) {
    fake_game::game().difficulty = 1;
    const uint8_t good[8] = {2, 3, 4, 1, 0, 0, 0, 0};
    const uint8_t bad_mode[8] = {3, 3, 4, 1, 0, 0, 0, 0};
    const uint8_t bad_lives[8] = {0, 0, 9, 0, 0, 0, 0, 0};
    EXPECT_EQ(menu->UnpackPeer(bad_mode, 8), 0);
    EXPECT_EQ(menu->UnpackPeer(bad_lives, 8), 0);
    EXPECT_EQ(menu->UnpackPeer(good, 7), 0);
    EXPECT_EQ(menu->UnpackPeer(nullptr, 8), 0);
    EXPECT_FALSE(called("Unpack"));
    EXPECT_EQ(fake_game::game().difficulty, 1);
    EXPECT_EQ(menu->UnpackPeer(good, 8), 1);
    EXPECT_EQ(fake_game::game().difficulty, 3);
    EXPECT_EQ(fake_game::game().mode, 2);

    const CSystemData before = *sd.get();
    std::vector<int32_t> table(kOptionTableWords + 1, 7);
    EXPECT_EQ(menu->StorePeerOptions(table.data(), kOptionTableBytes + 4), 0);
    EXPECT_EQ(menu->StorePeerOptions(table.data(), kOptionTableBytes - 4), 0);
    EXPECT_EQ(menu->StorePeerOptions(nullptr, kOptionTableBytes), 0);
    EXPECT_EQ(std::memcmp(sd->customOptions, before.customOptions, sizeof before.customOptions), 0);
    EXPECT_EQ(menu->StorePeerOptions(table.data(), kOptionTableBytes), 1);
    EXPECT_EQ(sd->customOptions[18][6], 7);

    std::vector<uint8_t> bytes(kCheatCount + 1, 1);
    EXPECT_EQ(menu->CommitPeerUnlocks(bytes.data(), kCheatCount), 0);  // no copies loaded
    menu->LoadUnlocks();
    EXPECT_EQ(menu->CommitPeerUnlocks(bytes.data(), kCheatCount + 1), 0);
    EXPECT_EQ(menu->CommitPeerUnlocks(bytes.data(), kCheatCount - 1), 0);
    EXPECT_EQ(switches(), std::vector<uint8_t>(kCheatCount, 0));
    bytes[0] = 7;
    EXPECT_EQ(menu->CommitPeerUnlocks(bytes.data(), kCheatCount), 1);
    EXPECT_EQ(switches(), std::vector<uint8_t>(kCheatCount, 1));

    EXPECT_TRUE(option_settings_in_range(3, 2, 2));
    EXPECT_TRUE(option_settings_in_range(0, 0, 0));
    EXPECT_FALSE(option_settings_in_range(4, 0, 0));
    EXPECT_FALSE(option_settings_in_range(2, 3, 0));
    EXPECT_FALSE(option_settings_in_range(2, 1, 3));
    EXPECT_FALSE(option_settings_in_range(-1, 1, 1));
}

// Option 32 (the fake's sound remix, value 2 of its seven, two values) steps
// back by one when it is on; the settings are applied either way.
TEST_F(OptionMenu, Option32StepsBackCyclically) {
    sd->customOptions[fake_game::kTitleIndex][2] = 1;
    option32_step_back();
    EXPECT_EQ(sd->customOptions[fake_game::kTitleIndex][2], 0);
    EXPECT_TRUE(called("LoadSettings") && called("ApplySettings"));
    fake_game::clear_calls();
    option32_step_back();  // off now: nothing moves
    EXPECT_EQ(sd->customOptions[fake_game::kTitleIndex][2], 0);
    EXPECT_EQ(sd->customOptions[fake_game::kTitleIndex][0], 70);
    EXPECT_TRUE(called("ApplySettings"));
}

TEST(DigitsToInt, EightDigitsMostSignificantFirst) {
    struct Case {
        uint8_t d[8];
        uint32_t want;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, 12345678u},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0u},
        {{9, 9, 9, 9, 9, 9, 9, 9}, 99999999u},
        {{0, 0, 0, 0, 0, 0, 0, 7}, 7u},
        {{255, 255, 255, 255, 255, 255, 255, 255}, 2833333305u},  // past 2^31: the low 32 bits
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(digits_to_int(c.d)), c.want) << c.want;
}

}  // namespace
