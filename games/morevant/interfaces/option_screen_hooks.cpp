/*
 * Gives the option screen two hooks that touch no state.
 */
#include "games/morevant/interfaces/option_screen_hooks.h"

namespace morevant {

void option_screen_hook() {}
int32_t option_screen_hook_answer() { return 0; }

}  // namespace morevant
