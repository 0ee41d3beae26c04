#include "games/morevant/tests/support/player_sound_listener.h"

namespace morevant {

void (*player_sound_listener)(int32_t command) = nullptr;

}  // namespace morevant

extern "C" void __real__ZN8morevant12player_soundEi(int32_t command);

// The player's sound as the program's units command it: heard, then played.
extern "C" void __wrap__ZN8morevant12player_soundEi(int32_t command) {
    if (morevant::player_sound_listener != nullptr) morevant::player_sound_listener(command);
    __real__ZN8morevant12player_soundEi(command);
}
