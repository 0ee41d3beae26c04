/*
 * Hands each sound command to an optional callback, then passes it on unchanged.
 */
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant {

void (*sound_command_observer)(int32_t command) = nullptr;

}  // namespace morevant

// The symbol carries the mangled signature: changing sound_command's namespace or parameter means
// renaming both.
extern "C" void __real__ZN8morevant13sound_commandEi(int32_t command);

extern "C" void __wrap__ZN8morevant13sound_commandEi(int32_t command) {
    if (morevant::sound_command_observer != nullptr) morevant::sound_command_observer(command);
    __real__ZN8morevant13sound_commandEi(command);
}
