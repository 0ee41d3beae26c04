// The module's game interface: through it the shell resets, stores and loads
// the game's options, key assignments and high-score tables (the SaveImage
// on the game's side, ModuleSettingsArea on the shell's), exports the tables,
// maps the three cheats and describes the key-configuration screen.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace mira2 {

// The cheat identifiers the game asks for and their switch bytes.
constexpr int32_t kCheatCrashSwitch = 31;   // cheat 0
constexpr int32_t kCheatWeaponSwitch = 32;  // cheat 7
constexpr int32_t kCheatThirdAction = 33;   // cheat 5: the third action on a button
constexpr int32_t kCheatSwitches[3] = {kCheatCrashSwitch, kCheatWeaponSwitch, kCheatThirdAction};

// Each player's four extra-button codes (settings words 16-19), which the
// pad code ORs in by the stick-direction flags.
extern int32_t extra_button_table[3][4];

class ModuleGameInterface : public CGameInterface {
public:
    SHELL_GAME_INTERFACE_MEMBERS
    void ResetDisplay() override;
};

// The player's button words 0-7 and 16-19 that hold the third action
// (value 3) become 0.
void drop_third_action(GameSettings& s, int32_t player);

}  // namespace mira2
