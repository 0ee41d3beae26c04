// Placeholder of the module's sound tables until its sound requests are
// built: no music track and no effect of its own.
#include "shell/platform/sound/game_sound_tables.h"

const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kNone{"", nullptr, 0, "", nullptr, 0, nullptr, 0};
    return kNone;
}
