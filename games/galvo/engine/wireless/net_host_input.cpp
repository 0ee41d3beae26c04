// The module's form of the shared menu's input: the lobby screens of every
// console follow the host's buttons, read from player 0's exchanged word
// (bit 1 up, bit 2 down, bit 3 decide, bit 4 back; a word of 256 or more
// gives nothing).
#include "shell/wireless/lobby_panel.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_windows.h"

int32_t net_host_input_events() {
    const uint16_t w = net_get_input(0);
    if (w >= 256) return 0;
    int32_t events = 0;
    if (w & 0x02) events |= kLobbyUp;
    if (w & 0x04) events |= kLobbyDown;
    if (w & 0x08) events |= kLobbyDecide;
    if (w & 0x10) events |= kLobbyBack;
    return events;
}
