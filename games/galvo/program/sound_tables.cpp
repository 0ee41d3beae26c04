// GALVO's sound tables as the shell reads them: the music file and its 79
// tracks, and the effect bank's file.
#include "games/galvo/engine/startup/bgm_tracks.h"
#include "shell/platform/sound/game_sound_tables.h"

const GameSoundTables& game_sound_tables() {
    static const GameSoundTables kTables = {galvo::kBgmPath, galvo::kBgmTracks.data(), galvo::kBgmTrackCount,
                                            galvo::kSePath, nullptr, 0, nullptr, 0};
    return kTables;
}
