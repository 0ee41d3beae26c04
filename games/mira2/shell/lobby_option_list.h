// The module's form of the wireless lobby's options list update
// (lobby_option_list_update, shell/wireless/lobby_option_panel.h): the shell's
// base step and rows, but the display mode is a selector the host may change
// too, every option row steps its value freely, and the screen size never
// stays at 2 (the full screen) while the display mode is 0 or 1.
#pragma once
#include <cstdint>

namespace mira2 {

// The last rows' two selectors: B the display mode, A the screen size (0-2).
struct LobbySelectors {
    int32_t b, a;
};
// A press (-1 backward, 1 forward) on B's row or on A's row.
LobbySelectors lobby_selectors_step(LobbySelectors s, bool on_b, int32_t direction);

}  // namespace mira2
