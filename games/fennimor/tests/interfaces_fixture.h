// A fresh module for the tests of the per-game interfaces: the Z80 memory and
// the port's words as at start, the settings store zero, the system data as
// constructed with room for the two cheat switches, and FENNIMOR's game
// interface attached.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/interfaces/save_record.h"
#include "games/fennimor/interfaces/settings_area.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/z80_machine.h"
#include "games/fennimor/tests/support/port_cells_reset.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace fennimor_test {

class InterfacesTest : public ::testing::Test {
protected:
    // Everything is reset before the interface is attached, so attaching finds the starting state
    // and nothing left by an earlier test.
    void SetUp() override {
        std::memset(fennimor::Z80Memory.bytes, 0, sizeof fennimor::Z80Memory.bytes);
        fennimor::port_cells_reset();
        fennimor::lives_setting = 2;
        fennimor::remix = 0;
        fennimor::score_flag = 0;
        fennimor::furthest_stage = 0;
        std::memset(&fennimor::save_record, 0, sizeof fennimor::save_record);
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        *sd.get() = CSystemData();
        // The set is a copy: changes to it reach the system data only through StoreUnlockSet.
        UnlockSet set = sd->CopyUnlockSet();
        // Both lists need entries 45 and 46, which set_switches writes by index. They are only
        // ever grown, never cut.
        if (set.cheatUnlocks.size() < 64) set.cheatUnlocks.resize(64);
        if (set.cheatSwitches.Count() < 64) set.cheatSwitches.Allocate(64);
        sd->StoreUnlockSet(set);
        game_interface_attach();
        gi = game_interface();
        // A fatal failure here makes gtest skip the test's body, so tests can use gi without
        // checking it; TearDown still runs.
        ASSERT_NE(gi, nullptr);
    }
    void TearDown() override { game_interface_detach(); }

    fennimor::SettingsArea& area() { return fennimor::settings_area(); }
    // Returns a copy, which later writes to the memory do not change. The range must end within
    // the memory array.
    std::vector<uint8_t> z80(uint16_t address, int count) {
        return std::vector<uint8_t>(&fennimor::Z80Memory.bytes[address], &fennimor::Z80Memory.bytes[address] + count);
    }
    // Each call writes all four values, so a test states both switches even when it is about one.
    void set_switches(uint8_t available45, uint8_t available46, uint8_t on45, uint8_t on46) {
        UnlockSet set = sd->CopyUnlockSet();
        set.cheatUnlocks[45] = available45;
        set.cheatUnlocks[46] = available46;
        set.cheatSwitches[45] = on45;
        set.cheatSwitches[46] = on46;
        sd->StoreUnlockSet(set);
    }
    uint8_t switch_on(int index) { return sd->CopyUnlockSet().cheatSwitches[index]; }

    SystemDataRef sd;
    CGameInterface* gi = nullptr;
};

}  // namespace fennimor_test
