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
    SHELL_GAME_INTERFACE_MEMBERS
    void ExportHighScores2(uint8_t* buffer) override;
};

}  // namespace pellam
