// The module's sound tables for the shell's streamer and mixer: our music
// and effect files on the disc (sound_tables.h).
#include "games/mira2/framework/sound/sound_tables.h"

const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kTables{mira2::kMusicPath,  mira2::kMusicTable.data(),  mira2::kMusicTracks,
                                         mira2::kEffectPath, mira2::kEffectTable.data(), mira2::kEffectCount,
                                         nullptr,            0};
    return kTables;
}
