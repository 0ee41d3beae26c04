// The module's start-up: the shell's start-up (start arguments, hand-over
// block, settings, checkpoint, session), and the note for the boot task when
// the block came from the edition program.
#pragma once
#include <cstdint>

namespace galvo {

// The sender title index of the edition program.
constexpr int32_t kEditionProgramTitle = 32;

void module_startup(int argc, char** argv);

}  // namespace galvo
