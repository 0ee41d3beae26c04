// A fresh module for the tests of the shell's per-game interfaces: the
// settings store zero, the card record a zeroed buffer of the test, the
// system data as constructed with room for the cheat switches, the game's
// option and score variables at their starting values, and VANTREL's game
// interface attached.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/vantrel/interfaces/game_interface.h"
#include "games/vantrel/interfaces/settings_area.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/score_table.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace vantrel_test {

class InterfacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        std::memset(record, 0, sizeof record);
        vantrel::card_record = record;
        vantrel::options_byte = vantrel::kDefaultOptions;
        vantrel::second_option_byte = vantrel::kDefaultOptions2;
        vantrel::display_layout_saved = 0;
        std::memset(vantrel::player_score, 0, sizeof vantrel::player_score);
        *sd.get() = CSystemData();
        UnlockSet set = sd->CopyUnlockSet();
        if (set.cheatUnlocks.size() < 64) set.cheatUnlocks.resize(64);
        if (set.cheatSwitches.Count() < 64) set.cheatSwitches.Allocate(64);
        sd->StoreUnlockSet(set);
        game_interface_attach();
        gi = game_interface();
        ASSERT_NE(gi, nullptr);
    }
    void TearDown() override {
        game_interface_detach();
        vantrel::card_record = nullptr;
    }

    vantrel::SettingsArea& area() { return vantrel::settings_area(); }
    std::vector<uint8_t> card(int offset, int count) { return {record + offset, record + offset + count}; }
    // Cheat switches 9-11: whether each cheat is unlocked, and whether it is on.
    void set_cheats(const uint8_t unlocked[3], const uint8_t on[3]) {
        UnlockSet set = sd->CopyUnlockSet();
        for (int i = 0; i < 3; ++i) {
            set.cheatUnlocks[9 + i] = unlocked[i];
            set.cheatSwitches[9 + i] = on[i];
        }
        sd->StoreUnlockSet(set);
    }
    uint8_t cheat_on(int index) { return sd->CopyUnlockSet().cheatSwitches[index]; }

    uint8_t record[vantrel::kCardRecordSize];
    SystemDataRef sd;
    CGameInterface* gi = nullptr;
};

}  // namespace vantrel_test
