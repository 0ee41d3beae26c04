#include "shell/wireless/configuration.h"

// The configurations without the lobby: no font library, no network modules.
const bool kShellWirelessLobby = false;
