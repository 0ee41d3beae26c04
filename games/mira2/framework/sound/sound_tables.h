// The module's sound tables (game_sound_tables(), shell/platform/sound/
// game_sound_tables.h) over our own music and effect files, which the data
// writer lays out by the same tables (data/writer/sound_files.h): the music
// file's 20 tracks, 0-19 (a music request r plays track r + 2, the variant
// option tracks 0 and 1; track 2 is there and never asked for), each a
// 24-byte header and stereo 16-bit frames of a tone whose period tells the
// tracks apart, looping whole; the effect file's 57 effects, one for each
// entry of the voice table (sound.h), each a 48-byte header of zeros and a
// square wave in 4-bit ADPCM blocks, played once. A user's own files take
// their place on a disc of theirs.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/framework/sound/sound.h"
#include "shell/platform/sound/game_sound_tables.h"

namespace mira2 {

constexpr int kMusicTracks = 20;
constexpr int32_t kTrackHeaderBytes = 24;
constexpr int32_t kTrackRate = 44100;
constexpr int32_t kTrackFrames = 4410;  // a tenth of a second, looping
constexpr int32_t kTrackBytes = kTrackHeaderBytes + 4 * kTrackFrames;
constexpr int32_t kEffectHeaderBytes = 48;
constexpr int32_t kEffectBytes = 1600;  // 100 blocks of 28 samples

constexpr const char* kMusicPath = "disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/BGM.DAT";
constexpr const char* kEffectPath = "disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/SE.DAT";

constexpr std::array<BgmTrack, kMusicTracks> music_table() {
    std::array<BgmTrack, kMusicTracks> t{};
    for (int n = 0; n < kMusicTracks; ++n) t[n] = BgmTrack{n * kTrackBytes, kTrackBytes, 1, 1.0f, -1};
    return t;
}

constexpr std::array<SeBankEntry, kEffectCount> effect_table() {
    std::array<SeBankEntry, kEffectCount> t{};
    for (int n = 0; n < kEffectCount; ++n)
        t[n] = SeBankEntry{kEffectHeaderBytes + n * (kEffectHeaderBytes + kEffectBytes), kEffectBytes, 0, 128, 4096, -1};
    return t;
}

inline constexpr std::array<BgmTrack, kMusicTracks> kMusicTable = music_table();
inline constexpr std::array<SeBankEntry, kEffectCount> kEffectTable = effect_table();

// Samples a cycle of track n's tone and of effect n's square wave.
constexpr int track_period(int n) { return 40 + 3 * n; }
constexpr int effect_period(int n) { return 16 + 2 * n; }

}  // namespace mira2
