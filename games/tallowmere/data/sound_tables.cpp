// TALLOWMERE's sound tables and sound files, generated.
#include "games/tallowmere/data/sound_tables.h"

#include <array>
#include <cstddef>

#include "tools/testdisc/square_bank.h"

namespace tallowmere {
namespace {

constexpr int32_t kTrackHeaderBytes = 24;
constexpr int32_t kTrackFrames = 2048;
constexpr int32_t kTrackBytes = kTrackHeaderBytes + kTrackFrames * 4;
constexpr int32_t kEffectHeaderBytes = 48;
constexpr int32_t kEffectBytes = 1120;  // 70 ADPCM blocks

bool silent_track(int n) { return n >= 27 && n <= 46; }

std::array<BgmTrack, kMusicTracks> make_tracks() {
    std::array<BgmTrack, kMusicTracks> t{};
    for (int n = 0; n < kMusicTracks; ++n) t[static_cast<std::size_t>(n)] = {n * kTrackBytes, kTrackBytes, 1, 1.0f, -1};
    return t;
}

std::array<SeBankEntry, kEffects> make_effects() {
    std::array<SeBankEntry, kEffects> e{};
    for (int n = 0; n < kEffects; ++n)
        e[static_cast<std::size_t>(n)] = {kEffectHeaderBytes + n * (kEffectHeaderBytes + kEffectBytes), kEffectBytes, 0,
                                          128, 4096, -1};
    return e;
}

const std::array<BgmTrack, kMusicTracks> kTracks = make_tracks();
const std::array<SeBankEntry, kEffects> kEffectEntries = make_effects();

const GameSoundTables kTables = {
    "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/BGM.DAT", kTracks.data(),        kMusicTracks,
    "disc0:/PSP_GAME/USRDIR/DUSKA/PSX_DATA/SE.DAT",  kEffectEntries.data(), kEffects,
    nullptr,                                         0,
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

std::vector<uint8_t> music_file() {
    std::vector<uint8_t> file(static_cast<std::size_t>(kMusicTracks) * kTrackBytes, 0);
    for (int n = 0; n < kMusicTracks; ++n) {
        const std::size_t at = static_cast<std::size_t>(n) * kTrackBytes;
        file[at] = 'T', file[at + 1] = 'M', file[at + 2] = 'U', file[at + 3] = '1';
        put32(file, at + 4, 44100);
        put32(file, at + 8, kTrackFrames);
        put32(file, at + 12, 0);
        put32(file, at + 16, 0);  // loop start = loop end: the whole track loops
        put16(file, at + 20, 2);
        const int period = 40 + 3 * n;
        for (int f = 0; f < kTrackFrames && !silent_track(n); ++f) {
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
        testdisc::adpcm_square_wave(file.data() + kEffectEntries[static_cast<std::size_t>(n)].offset, kEffectBytes,
                                    20 + 2 * n);
    return file;
}

}  // namespace tallowmere

const GameSoundTables& game_sound_tables() { return tallowmere::sound_tables(); }
