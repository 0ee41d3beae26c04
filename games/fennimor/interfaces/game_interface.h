// FENNIMOR's game interface: the object through which the shell reaches the
// game's settings area, key configuration, high scores and cheat switches.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace fennimor {

class CGameInterfaceImpl : public CGameInterface {
public:
    void ResetSettings() override;
    void ResetHighScores(int32_t n) override;
    void ApplySettings() override;
    void StoreSettings() override;
    void LoadSettings() override;
    GameSettings* GetSettings() override;
    void ResetKeyConfig(int32_t player) override;
    void ApplyKeyConfig(int32_t player) override;
    void ExportHighScores(uint8_t* buffer) override;
    int32_t GetSaveStatus() override;
    int32_t UnlockIndex(int32_t cheatId) override;
    void SyncUnlocks() override;
    int32_t GetKeyConfigLayout(uint8_t* rows, int32_t* flags) override;
};

// The interface while one exists, without creating it.
CGameInterface* game_interface_instance();

// One character of a high-score name as the shell's fonts show it.
uint16_t export_name_code(uint8_t code);

}  // namespace fennimor
