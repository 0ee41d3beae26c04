// Which shell configuration the module links: the wireless library says true,
// its inert form false. The shell's common code reads it where the
// configurations differ (the font module, the network modules).
#pragma once

extern const bool kShellWirelessLobby;
