// FENNIMOR's sound tables and sound files, generated.
#include "games/fennimor/data/sound_tables.h"

#include <array>
#include <cstddef>

#include "games/fennimor/data/sound_bank.h"
#include "tools/testdisc/square_bank.h"

namespace fennimor {
namespace {

constexpr int32_t kTrackHeaderBytes = 24;
constexpr int32_t kTrackFrames = 2048;
constexpr int32_t kTrackBytes = kTrackHeaderBytes + kTrackFrames * 4;
constexpr int32_t kEffectHeaderBytes = 48;
constexpr int32_t kEffectBytes = 1120;  // 70 ADPCM blocks

// The jingles of both sets: extra life, stage clear, the bonus and game-over
// tunes, the delayed tune and the high-score tune; and the lesson's remixed
// tune, whose end ends the lesson.
constexpr int kOnceTracks[] = {5, 6, 7, 8, 9, 13, 31, 32, 33, 34, 37, 39, 40};

std::array<BgmTrack, kMusicTracks> make_tracks() {
    std::array<BgmTrack, kMusicTracks> t{};
    for (int n = 0; n < kMusicTracks; ++n)
        t[static_cast<std::size_t>(n)] = {n * kTrackBytes, kTrackBytes, music_track_loops(n) ? 1 : 0, 1.0f, -1};
    return t;
}

std::array<SeBankEntry, kEffects> make_effects() {
    std::array<SeBankEntry, kEffects> e{};
    for (int n = 0; n < kEffects; ++n)
        e[static_cast<std::size_t>(n)] = {kEffectHeaderBytes + n * (kEffectHeaderBytes + kEffectBytes), kEffectBytes, 0,
                                     128, 4096, -1};
    return e;
}

std::array<int32_t, kEffects> make_offsets() {
    std::array<int32_t, kEffects> o{};
    for (int n = 0; n < kEffects; ++n) o[static_cast<std::size_t>(n)] = n * static_cast<int32_t>(kBankSampleBytes);
    return o;
}

const std::array<BgmTrack, kMusicTracks> kTracks = make_tracks();
const std::array<SeBankEntry, kEffects> kEffectEntries = make_effects();
const std::array<int32_t, kEffects> kSampleOffsets = make_offsets();

const GameSoundTables kTables = {
    "disc0:/PSP_GAME/USRDIR/FENNIMOR/PSX_DATA/BGM.DAT",
    kTracks.data(),
    kMusicTracks,
    "disc0:/PSP_GAME/USRDIR/FENNIMOR/PSX_DATA/SE.DAT",
    kEffectEntries.data(),
    kEffects,
    kSampleOffsets.data(),
    kEffects,
};

void put16(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void put32(std::vector<uint8_t>& b, std::size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

}  // namespace

const GameSoundTables& sound_tables() { return kTables; }

bool music_track_loops(int track) {
    for (int n : kOnceTracks)
        if (n == track) return false;
    return true;
}

std::vector<uint8_t> music_file() {
    std::vector<uint8_t> file(static_cast<std::size_t>(kMusicTracks) * kTrackBytes, 0);
    for (int n = 0; n < kMusicTracks; ++n) {
        const std::size_t at = static_cast<std::size_t>(n) * kTrackBytes;
        file[at] = 'T', file[at + 1] = 'M', file[at + 2] = 'U', file[at + 3] = '1';
        put32(file, at + 4, 44100);
        put32(file, at + 8, kTrackFrames);
        put32(file, at + 12, 0);
        put32(file, at + 16, music_track_loops(n) ? kTrackFrames : 0);
        put16(file, at + 20, 2);
        // Tracks 47-60 and 67-72 are never asked for: silent.
        const bool silent = (n >= 47 && n <= 60) || (n >= 67 && n <= 72);
        const int period = 40 + 3 * n;
        for (int f = 0; f < kTrackFrames && !silent; ++f) {
            const uint16_t s = static_cast<uint16_t>((f % period) < period / 2 ? 2000 : -2000);
            put16(file, at + kTrackHeaderBytes + 4 * static_cast<std::size_t>(f), s);
            put16(file, at + kTrackHeaderBytes + 4 * static_cast<std::size_t>(f) + 2, s);
        }
    }
    return file;
}

std::vector<uint8_t> effect_file() {
    std::vector<uint8_t> file(static_cast<std::size_t>(kEffects) * (kEffectHeaderBytes + kEffectBytes), 0);
    for (int n = 0; n < kEffects; ++n)
        testdisc::adpcm_square_wave(file.data() + kEffectEntries[static_cast<std::size_t>(n)].offset, kEffectBytes, 20 + 5 * n);
    return file;
}

}  // namespace fennimor
