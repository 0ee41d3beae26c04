// TALLOWMERE's game interface: the four options with their settings record,
// the three high-score tables of the settings block, the key-configuration
// defaults and their order in the game's button table, the high-score
// export and the cheat switches 26, 27 and 28.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace tallowmere {

// Cheat identifiers the module maps, with their switch bytes.
constexpr int32_t kCheatIds[3] = {0, 13, 7};
constexpr int32_t kCheatSwitchBytes[3] = {26, 27, 28};

class CGameInterfaceImpl : public CGameInterface {
public:
    void ResetSettings() override;
    void ResetHighScores(int32_t level) override;
    void ApplySettings() override {}
    void StoreSettings() override;
    void LoadSettings() override;
    GameSettings* GetSettings() override;
    void ResetKeyConfig(int32_t player) override;
    void ApplyKeyConfig(int32_t player) override;
    void ExportHighScores(uint8_t* buffer) override;
    int32_t GetSaveStatus() override { return 0; }
    int32_t UnlockIndex(int32_t cheatId) override;
    void SyncUnlocks() override;
    int32_t GetKeyConfigLayout(uint8_t* rows, int32_t* flags) override;
};

// A name code as the 16-bit character the shell's screens show: 0-25 the
// letters, 26-31 space, '!', '?', the font's codes 130 and 128, '&'; 32-41
// (and any code above, which the game never writes) 0.
uint16_t export_name_char(uint8_t code);

}  // namespace tallowmere
