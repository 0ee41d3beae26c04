// TALLOWMERE's sound, our own: the music file's 50 tracks (0-26 the game's,
// 47-49 the alternative versions of tracks 2, 11 and 25; 27-46 are never asked
// for and silent), the effect file's 81 effects, as the shell's music streamer
// and effect mixer read them (`game_sound_tables`); and the files themselves,
// which the build writes onto the test disc. A user's own files take their
// place on a disc of theirs.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/platform/sound/game_sound_tables.h"

namespace tallowmere {

constexpr int kMusicTracks = 50;
constexpr int kEffects = 81;
constexpr const char* kMusicFile = "PSX_DATA/BGM.DAT";
constexpr const char* kEffectFile = "PSX_DATA/SE.DAT";

const GameSoundTables& sound_tables();

// The music file: each track a 24-byte header ("TMU1", 44100, frames, loop
// start, loop end, 2 channels) and stereo 16-bit frames of a quiet square tone
// whose period tells the tracks apart; every track loops whole.
std::vector<uint8_t> music_file();
// The effect file: each effect a 48-byte header of zeros and its ADPCM tone.
std::vector<uint8_t> effect_file();

}  // namespace tallowmere
