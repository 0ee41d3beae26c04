// An observer a test gives the game's sound commands, null for none: told of
// every command first (the tests' view of the game's sounds). The test
// programs are linked with morevant::sound_command wrapped
// (games/morevant/CMakeLists.txt), so every command from the program's units
// reaches the observer before the sound layer.
#pragma once
#include <cstdint>

namespace morevant {

extern void (*sound_command_observer)(int32_t command);

}  // namespace morevant
