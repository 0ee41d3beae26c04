// The wireless play's entries PELLAM's frame loop, status lines and name entry
// call beyond shell/wireless/net_hooks.h: the lobby start and its game-start
// flag, the players' slots and end states (shell/wireless/net_session.h), the
// frame exchange and a player's leave (shell/wireless/net_input_sync.h and
// net_leave.h, which the frame loop includes).
#pragma once
#include "shell/wireless/net_session.h"
