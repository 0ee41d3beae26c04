// The module's game interface: moves the engine's options, button masks, high
// scores and wireless records of one edition between the engine and the
// interface block the shell saves, and answers the shell's cheat and key
// configuration questions.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/title_form.h"
#include "shell/platform/game_interface.h"

namespace galvo {

class CGameInterfaceImpl : public CGameInterface {
public:
    // The title's edition (whose copies it reads and writes) and switches.
    explicit CGameInterfaceImpl(const TitleForm& title);
    // The GALVO title's form for `edition`.
    explicit CGameInterfaceImpl(int edition) : CGameInterfaceImpl(title_form_of_edition(edition)) {}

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
    int32_t switches_[2];
};

}  // namespace galvo
