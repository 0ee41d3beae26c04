// MOREVANT's game interface: the object through which the shell reaches the
// game's settings region (GameSettings and the game area, game_area.h), its
// button layout, the cheat switches of its three cheats and the key
// configuration's rows. Every member this class does not override is the
// shell's default form.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace morevant {

// The shell's cheat switches of the game's cheats 0, 4 and 5.
constexpr int kCheatSwitchWeapon = 6, kCheatSwitch7 = 7, kCheatSwitchHidden = 8;
constexpr int kCheatSwitchFirst = 6, kCheatSwitches = 3;
// GameSettings entries of the eight layout inputs, in the layout's order.
constexpr int kLayoutEntry[8] = {6, 7, 4, 5, 0, 2, 1, 3};

class CGameInterfaceImpl : public CGameInterface {
public:
    void ResetSettings() override;
    void ResetHighScores(int32_t) override {}
    void ApplySettings() override {}
    void StoreSettings() override;
    void LoadSettings() override;
    GameSettings* GetSettings() override;
    // The default words that give the layout's defaults: circle and square
    // shot, cross jump.
    void ResetKeyConfig(int32_t player) override;
    // Player 0 only: layout byte i from the player's entry kLayoutEntry[i],
    // 1-3 kept, any other value 0.
    void ApplyKeyConfig(int32_t player) override;
    void ExportHighScores(uint8_t*) override {}
    int32_t GetSaveStatus() override { return 0; }
    // 0 -> 6, 4 -> 7, 5 -> 8, any other -> -1.
    int32_t UnlockIndex(int32_t cheatId) override;
    void SyncUnlocks() override;
    int32_t GetKeyConfigLayout(uint8_t* rows, int32_t* flags) override;
};

// The game area's store and load, as StoreSettings and LoadSettings run them
// (the store returns the music-set flag).
int32_t game_area_store();
void game_area_load();

}  // namespace morevant
