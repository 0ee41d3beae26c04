// Our music and effect files (BGM.DAT and SE.DAT in QV2/PSX_DATA), laid out
// by the module's sound tables: the 79 tracks of the music file's track table
// (engine/startup/bgm_tracks.h) and the 200 effects of the effect bank
// (program/sound_tables.cpp).
#pragma once
#include <cstdint>
#include <vector>

#include "games/galvo/data/writer/disc_files.h"

namespace galvo::writer {

// Samples a cycle of track n's tone and of effect n's square wave: every
// track and every effect sounds apart.
constexpr int track_period(int n) { return 40 + 2 * n; }
constexpr int effect_period(int n) { return 12 + n; }

// Each track at its table offset, filling its table size: "TMU1", 44100, its
// frames, loop start 0 and loop end at its last frame when the table loops it
// (0 when it plays once), 2 channels, then its tone.
std::vector<uint8_t> music_file();
// Each effect: its 48-byte header of zeros, then its square wave in ADPCM
// blocks, filling the bank entry's size.
std::vector<uint8_t> effect_file();

// Both, as BGM.DAT and SE.DAT of the PSX_DATA folder (the music start and the
// shell's effect bank read them by path, not through the disc's name table).
std::vector<DiscFile> sound_files();

}  // namespace galvo::writer
