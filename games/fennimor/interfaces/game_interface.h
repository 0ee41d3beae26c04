// FENNIMOR's game interface: the object through which the shell reaches the
// game's settings area, key configuration, high scores and cheat switches.
#pragma once
#include <cstdint>

#include "shell/platform/game_interface.h"

namespace fennimor {

class CGameInterfaceImpl : public CGameInterface {
public:
    SHELL_GAME_INTERFACE_MEMBERS
};

// The interface while one exists, without creating it.
CGameInterface* game_interface_instance();

// One character of a high-score name as the shell's fonts show it.
uint16_t export_name_code(uint8_t code);

}  // namespace fennimor
