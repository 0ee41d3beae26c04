// VANTREL's game interface: the object through which the shell reaches the
// game's settings area, key configuration, high scores and cheat switches,
// and the conversions of the high-score export.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace vantrel {

// The shell's cheat switches the game's three cheats use (cheats 0, 1, 2).
constexpr int kCheatSwitchFirst = 9;
constexpr int kCheatSwitches = 3;

class CGameInterfaceImpl : public CGameInterface {
public:
    SHELL_GAME_INTERFACE_MEMBERS
    void ResetDisplay() override;
};

// 8 name codes as 9 16-bit characters (little-endian), the ninth 0.
void name_to_chars(uint8_t out[18], const uint8_t codes[8]);
// The action index a shell button word gives: 1 the fast rapid shot, 2 the
// loop, anything else none.
uint8_t action_of_word(int32_t word);

}  // namespace vantrel
