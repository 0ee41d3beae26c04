// The module's end-of-play step in place of the shell's shell_system_update
// (shell/save/system_update.h): no network-play bookkeeping first, and no
// local options restored after a network game.
#pragma once
#include <cstdint>

namespace fennimor {

// The module's word that the settings have changed and a save is due: the
// shell's auto-save switch.
int32_t settings_save_pending();

}  // namespace fennimor
