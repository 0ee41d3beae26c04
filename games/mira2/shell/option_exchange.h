// The option exchange when a wireless game starts, and the local options put
// back when it ends, both over the module's option menu. The host (player 0)
// sends each block to player 1 and, with two entrants, to player 2; each
// entrant checks what it receives before it takes it and answers with the
// 2-byte acknowledgement. A block that fails its transfer or its checks ends
// the exchange with 0 and changes nothing.
#pragma once
#include <cstdint>

namespace mira2 {

// last: the number of the last player (1 or 2). choice: on the host its
// choice whether its extras are shared; on return the choice in force (1
// shared, 0 not). 1 when the exchange succeeded, 0 on failure (at once
// without an option menu).
int32_t net_option_exchange(int32_t last, int32_t* choice);

// The local options back after a wireless game: the unlocks, the snapshot,
// the option table; the option menu destroyed; the key configuration's
// directions selected again; the session's status codes cleared.
void net_restore_local_settings();

// The texture-page reload a change of display mode needs: into mode 1 with
// 1, out of mode 1 with 0, none between two other modes.
void display_mode_moved(int32_t from, int32_t to);

}  // namespace mira2
