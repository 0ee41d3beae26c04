// The module's game interface: moves the engine's options, button masks, high
// scores and wireless records of one edition between the engine and the
// interface block the shell saves, and answers the shell's cheat and key
// configuration questions.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace galvo {

class CGameInterfaceImpl : public CGameInterface {
public:
    // `edition`: the engine edition whose copies this title reads and writes.
    explicit CGameInterfaceImpl(int edition);

    void ResetSettings() override;
    void ResetHighScores(int32_t level) override;
    void ApplySettings() override;
    void StoreSettings() override;
    void LoadSettings() override;
    GameSettings* GetSettings() override;
    void ResetKeyConfig(int32_t player) override;
    void ApplyKeyConfig(int32_t player) override;
    void ExportHighScores(uint8_t* buffer) override;
    int32_t GetSaveStatus() override;
    int32_t UnlockIndex(int32_t id) override;
    void SyncUnlocks() override;
    int32_t GetKeyConfigLayout(uint8_t* list, int32_t* flags) override;

private:
    int edition_;
};

}  // namespace galvo
