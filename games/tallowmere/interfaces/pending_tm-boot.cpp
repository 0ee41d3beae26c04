#include "games/tallowmere/interfaces/pending_tm-boot.h"

// Stand-in: no music file and no effect bank.
const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kNone = {nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, 0};
    return kNone;
}
