// TALLOWMERE's sound tables and sound files, generated.
#include "games/tallowmere/data/sound_tables.h"

#include <array>
#include <cstddef>

#include "tools/testdisc/music_track.h"
#include "tools/testdisc/square_bank.h"

namespace tallowmere {
namespace {

constexpr int32_t kTrackHeaderBytes = 24;
constexpr int32_t kTrackFrames = 2048;
// 24 + 2048 x 4 = 8216 bytes. make_tracks() and music_file() both place track n at n x 8216, so
// both must keep using this one size.
constexpr int32_t kTrackBytes = kTrackHeaderBytes + kTrackFrames * 4;
constexpr int32_t kEffectHeaderBytes = 48;
constexpr int32_t kEffectBytes = 1120;  // 70 ADPCM blocks

// Both ends count: tracks 27 to 46 are silent, yet each keeps its full slot in the file, so the
// offsets of later tracks don't shift.
bool silent_track(int n) { return n >= 27 && n <= 46; }

std::array<BgmTrack, kMusicTracks> make_tracks() {
    std::array<BgmTrack, kMusicTracks> t{};
    for (int n = 0; n < kMusicTracks; ++n) t[static_cast<std::size_t>(n)] = {n * kTrackBytes, kTrackBytes, 1, 1.0f, -1};
    return t;
}

// An entry's offset skips the effect's own 48-byte header and points at its ADPCM data: effect 0
// at 48, effect 1 at 48 + 1168 = 1216.
std::array<SeBankEntry, kEffects> make_effects() {
    std::array<SeBankEntry, kEffects> e{};
    for (int n = 0; n < kEffects; ++n)
        e[static_cast<std::size_t>(n)] = {kEffectHeaderBytes + n * (kEffectHeaderBytes + kEffectBytes), kEffectBytes, 0,
                                          128, 4096, -1};
    return e;
}

const std::array<BgmTrack, kMusicTracks> kTracks = make_tracks();
const std::array<SeBankEntry, kEffects> kEffectEntries = make_effects();

// Built from pointers into the two arrays above, so those must stay in static storage for as long
// as callers use the tables.
const GameSoundTables kTables = {
    "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/BGM.DAT", kTracks.data(),        kMusicTracks,
    "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/SE.DAT",  kEffectEntries.data(), kEffects,
    nullptr,                                         0,
};

}  // namespace

const GameSoundTables& sound_tables() { return kTables; }

std::vector<uint8_t> music_file() {
    std::vector<uint8_t> file(static_cast<std::size_t>(kMusicTracks) * kTrackBytes, 0);
    for (int n = 0; n < kMusicTracks; ++n) {
        const std::size_t at = static_cast<std::size_t>(n) * kTrackBytes;
        // Every track loops, as the stage music does; the silent ones hold no samples.
        const std::vector<int16_t> samples =
            silent_track(n) ? std::vector<int16_t>{} : testdisc::square_tone(kTrackFrames, 40 + 3 * n, 2000);
        testdisc::put_music_track(file, at, 44100, kTrackFrames, true, samples);
    }
    return file;
}

std::vector<uint8_t> effect_file() {
    // Sized at 1168 bytes an effect and zero-filled; the waves are written at the table's own
    // offsets, past each header, so the header bytes stay zero.
    std::vector<uint8_t> file(static_cast<std::size_t>(kEffects) * (kEffectHeaderBytes + kEffectBytes), 0);
    for (int n = 0; n < kEffects; ++n)
        testdisc::adpcm_square_wave(file.data() + kEffectEntries[static_cast<std::size_t>(n)].offset, kEffectBytes,
                                    20 + 2 * n);
    return file;
}

}  // namespace tallowmere

const GameSoundTables& game_sound_tables() { return tallowmere::sound_tables(); }
