// The module's sound tables for the shell's music streamer and effect mixer.
#include "games/vantrel/data/sound_banks.h"
#include "shell/platform/sound/game_sound_tables.h"

const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kTables{vantrel::kBgmPath, vantrel::kBgmTable.data(), vantrel::kBgmTracks,
                                         vantrel::kSePath,  vantrel::kSeTable.data(), vantrel::kSeEffects,
                                         nullptr,           0};
    return kTables;
}
