// A fresh module for the tests of the per-game interfaces: the program's
// memory and the port's cells zero, the settings store zero, the system data
// as constructed, the option pack zero and PELLAM's game interface attached.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/pellam/interfaces/game_cells.h"
#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/interfaces/settings_area.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/tests/program_fixture.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace pellam_test {

class InterfacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const pellam::Emu8Memory kCleared{};
        pellam::mem = kCleared;
        std::memset(&pellam::port, 0, sizeof pellam::port);
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        std::memset(&pellam::option_pack, 0, sizeof pellam::option_pack);
        pellam::fire_button_map_reset();
        pellam::mono_output() = 0;
        *sd.get() = CSystemData();
        game_interface_attach();
        gi = game_interface();
        ASSERT_NE(gi, nullptr);
    }
    void TearDown() override { game_interface_detach(); }

    pellam::GameSettingsArea& area() { return pellam::settings_area(); }
    uint8_t& area_byte(size_t offset) { return reinterpret_cast<uint8_t*>(&area())[offset]; }
    std::vector<uint8_t> area_bytes() {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&area());
        return std::vector<uint8_t>(p, p + sizeof(pellam::GameSettingsArea));
    }

    SystemDataRef sd;
    CGameInterface* gi = nullptr;
};

}  // namespace pellam_test
