// A listener a test gives the player's sounds, null for none. The test
// programs are linked with morevant::player_sound wrapped
// (games/morevant/CMakeLists.txt): every sound the player commands reaches the
// listener first, then the sound layer.
#pragma once
#include <cstdint>

namespace morevant {

extern void (*player_sound_listener)(int32_t command);

}  // namespace morevant
