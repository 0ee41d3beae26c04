// A fresh module for the tests of the shell's per-game interfaces: the
// settings store and the emulated memory zero, the option record and the
// port's hook cells (remap flag, hidden mode, save request) as the program
// loads them, the system data as constructed with room for the cheat
// switches, and MOREVANT's game interface attached. Each test leaves them so.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/interfaces/game_interface.h"
#include "games/morevant/interfaces/hidden_mode.h"
#include "games/morevant/interfaces/music_start.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/interfaces/settings_save.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace morevant_test {

inline void module_cells_as_loaded() {
    morevant::option_record = {};
    morevant::bgm_remap_set(0);
    morevant::hidden_mode = {};
    morevant::hidden_selector_mode = 0;
    morevant::settings_save_pending = 0;
    morevant::emu_memory_clear();
}

class InterfacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        module_cells_as_loaded();
        *sd.get() = CSystemData();
        UnlockSet set = sd->CopyUnlockSet();
        if (set.cheatUnlocks.size() < 16) set.cheatUnlocks.resize(16);
        if (set.cheatSwitches.Count() < 16) set.cheatSwitches.Allocate(16);
        sd->StoreUnlockSet(set);
        game_interface_attach();
        gi = game_interface();
        ASSERT_NE(gi, nullptr);
    }
    void TearDown() override {
        game_interface_detach();
        *sd.get() = CSystemData();
        module_cells_as_loaded();
    }

    morevant::GameArea& area() { return morevant::game_area(); }
    GameSettings& settings() { return morevant::settings_region().settings; }
    // Cheat switches 6-8: whether each is unlocked and whether it is on.
    void set_cheats(const uint8_t unlocked[3], const uint8_t on[3]) {
        UnlockSet set = sd->CopyUnlockSet();
        for (int i = 0; i < 3; ++i) {
            set.cheatUnlocks[6 + i] = unlocked[i];
            set.cheatSwitches[6 + i] = on[i];
        }
        sd->StoreUnlockSet(set);
    }
    uint8_t cheat_on(int index) { return sd->CheatSwitch(index); }

    SystemDataRef sd;
    CGameInterface* gi = nullptr;
};

}  // namespace morevant_test
