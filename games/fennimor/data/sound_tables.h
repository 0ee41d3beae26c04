// FENNIMOR's sound, our own: the music file's 76 tracks (the arcade set 0-14,
// the remixed set 15-46, the stage tracks 61-66 and 73-75; the numbers between
// hold short silent tracks), the effect file's 12 effects (one a tone of the
// sound bank) and the bank's sample offsets, as the shell's music streamer,
// effect mixer and voice calls read them; and the files themselves, which the
// build writes onto the test disc.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/platform/sound/game_sound_tables.h"

namespace fennimor {

constexpr int kMusicTracks = 76;
constexpr int kEffects = 12;

// The module's folder on the disc and its sound files in it.
constexpr const char* kMusicFile = "PSX_DATA/BGM.DAT";
constexpr const char* kEffectFile = "PSX_DATA/SE.DAT";

const GameSoundTables& sound_tables();

// Whether track n loops (the stage and title music) or plays once (the jingles).
bool music_track_loops(int track);

// The music file: each track a 24-byte header ("TMU1", 44100, frames, loop
// start, loop end, 2 channels) and stereo 16-bit frames of a quiet tone whose
// period tells the tracks apart.
std::vector<uint8_t> music_file();
// The effect file: each effect a 48-byte header of zeros and its ADPCM tone.
std::vector<uint8_t> effect_file();

}  // namespace fennimor
