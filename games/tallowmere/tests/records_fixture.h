// The state the records, sound and input tests work on: the memory image, the
// board registers, the module's options and score block, the settings store,
// the system data (with room for the module's cheat switches) and the sound
// output, each saved before a test and put back after it; the game interface
// attached for the test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/tallowmere/interfaces/settings_area.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/score_block.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"

namespace tallowmere_test {

using namespace tallowmere;

// Gives every test a zeroed memory image and default options, then puts back what was there
// before, so a test can write these globals freely. SetUp copies them into the private members
// before it clears anything, and TearDown writes the copies back. The registers and the sound
// output are saved but not cleared, so a test that depends on their starting values sets them
// itself.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        image_.assign(M68kWorkRam, M68kWorkRam + kM68kImageBytes);
        regs_ = M68kRegs;
        io_ = M68kIo;
        options_ = game_options;
        std::memcpy(score_block_, ScoreBlock, sizeof score_block_);
        settings_.assign(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize);
        system_data_ = *sd.get();
        output_ = sound_output;

        std::memset(M68kWorkRam, 0, kM68kImageBytes);
        M68kIo = {};
        game_options = kDefaultGameOptions;
        std::memset(ScoreBlock, 0, sizeof ScoreBlock);
        std::memset(SettingsStoreBlock, 0, kSettingsStoreSize);
        *sd.get() = CSystemData();
        UnlockSet set = sd->CopyUnlockSet();
        // Growing both lists to 53 entries makes indexes 0 to 52 usable in set_cheat, which
        // indexes them directly.
        if (set.cheatUnlocks.size() < 53) set.cheatUnlocks.resize(53);
        if (set.cheatSwitches.Count() < 53) set.cheatSwitches.Allocate(53);
        sd->StoreUnlockSet(set);
        m68k_load_a5();
        game_interface_attach();
        gi = game_interface();
        // A fatal failure here skips the test body, but GoogleTest still runs TearDown, so the
        // saved state goes back either way.
        ASSERT_NE(gi, nullptr);
    }
    void TearDown() override {
        // The interface is detached while the test's memory is still in place; the saved copies go
        // back only afterwards.
        game_interface_detach();
        std::memcpy(M68kWorkRam, image_.data(), kM68kImageBytes);
        M68kRegs = regs_;
        M68kIo = io_;
        game_options = options_;
        std::memcpy(ScoreBlock, score_block_, sizeof score_block_);
        std::memcpy(SettingsStoreBlock, settings_.data(), kSettingsStoreSize);
        *sd.get() = system_data_;
        sound_output = output_;
    }

    SettingsArea& area() { return settings_area(); }
    uint32_t record_address(int n) { return a5_address(player_record(n)); }
    void set_cheat(int index, uint8_t unlocked, uint8_t on) {
        UnlockSet set = sd->CopyUnlockSet();
        set.cheatUnlocks[static_cast<size_t>(index)] = unlocked;
        set.cheatSwitches[index] = on;
        sd->StoreUnlockSet(set);
    }
    uint8_t cheat_switch(int index) { return sd->CheatSwitch(index); }
    // One high-score entry in the work-RAM table.
    void put_table_entry(int e, uint32_t bcd, uint8_t c0, uint8_t c1, uint8_t c2, uint8_t cls) {
        // Entries lie 8 bytes apart, so entry 2 starts 16 bytes into the table. The score fills
        // bytes 0 to 3 and the four single bytes follow at 4 to 7. The score is passed as BCD
        // digits: 12345 is 0x00012345.
        const uint16_t cell = static_cast<uint16_t>(kHighScoreTable + 8 * e);
        a5_wl(cell, bcd);
        uint8_t* p = a5_ptr(static_cast<uint16_t>(cell + 4));
        p[0] = c0;
        p[1] = c1;
        p[2] = c2;
        p[3] = cls;
    }

    SystemDataRef sd;
    CGameInterface* gi = nullptr;

private:
    std::vector<uint8_t> image_;
    M68kRegisterFile regs_{};
    M68kIoBlock io_{};
    GameOptions options_{};
    uint8_t score_block_[kScoreBlockBytes] = {};
    std::vector<uint8_t> settings_;
    CSystemData system_data_;
    SoundOutput output_{};
};

}  // namespace tallowmere_test
