// PELLAM's game interface: the object through which the shell resets, stores
// and loads the game's options and score tables, resets and applies the key
// configuration, exports the score tables and maps the cheats.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace pellam {

// The cheat identifiers the program asks for and their switch bytes.
constexpr int32_t kCheatIds[3] = {0, 4, 8};
constexpr int32_t kCheatSwitchBytes[3] = {50, 51, 52};

class CGameInterfaceImpl : public CGameInterface {
public:
    void ResetSettings() override;
    void ResetHighScores(int32_t level) override;
    void ApplySettings() override;
    void StoreSettings() override;
    void LoadSettings() override;
    GameSettings* GetSettings() override;
    void ResetKeyConfig(int32_t player) override;
    void ApplyKeyConfig(int32_t player) override;
    void ExportHighScores(uint8_t* buffer) override;
    void ExportHighScores2(uint8_t* buffer) override;
    int32_t GetSaveStatus() override;
    int32_t UnlockIndex(int32_t cheatId) override;
    void SyncUnlocks() override;
    int32_t GetKeyConfigLayout(uint8_t* rows, int32_t* flags) override;
};

}  // namespace pellam
