// The module's sound tables (game_sound_tables(), shell/platform/sound/
// game_sound_tables.h), and tables a test hands in instead (null: the
// module's own again; they must outlive their use).
#pragma once
#include "shell/platform/sound/game_sound_tables.h"

namespace mira2 {

void sound_tables_use(const GameSoundTables* tables);

}  // namespace mira2
