// Sound tables a test hands the shell in place of the module's (null: the
// module's own again; they must outlive their use). The test programs are
// linked with game_sound_tables wrapped (games/mira2/CMakeLists.txt): the
// shell's streamer and mixer read the test's tables while they are set.
#pragma once

#include "shell/platform/sound/game_sound_tables.h"

namespace mira2 {

void sound_tables_use(const GameSoundTables* tables);

}  // namespace mira2
