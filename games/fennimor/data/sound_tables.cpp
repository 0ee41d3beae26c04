// FENNIMOR's sound tables and sound files, generated.
#include "games/fennimor/data/sound_tables.h"

#include <array>
#include <cstddef>

#include "games/fennimor/data/sound_bank.h"
#include "tools/testdisc/music_track.h"
#include "tools/testdisc/square_bank.h"

namespace fennimor {
namespace {

constexpr int32_t kTrackHeaderBytes = 24;
constexpr int32_t kTrackFrames = 2048;
// A track takes 24 + 2048 * 4 = 8216 bytes, the 4 being one 16-bit sample for each of two
// channels. The table and the file both step by this size, so a track's number alone gives its
// place.
constexpr int32_t kTrackBytes = kTrackHeaderBytes + kTrackFrames * 4;
constexpr int32_t kEffectHeaderBytes = 48;
constexpr int32_t kEffectBytes = 1120;  // 70 ADPCM blocks

// The jingles of both sets: extra life, stage clear, the bonus and game-over
// tunes, the delayed tune and the high-score tune; and the lesson's remixed
// tune, whose end ends the lesson.
constexpr int kOnceTracks[] = {5, 6, 7, 8, 9, 13, 31, 32, 33, 34, 37, 39, 40};

std::array<BgmTrack, kMusicTracks> make_tracks() {
    std::array<BgmTrack, kMusicTracks> t{};
    // Track n begins at n * 8216, so track 2 is at 16432, where its header lies and not its first
    // frame. The loop flag comes from music_track_loops, which music_file also asks, so the table
    // and the header in the file agree.
    for (int n = 0; n < kMusicTracks; ++n)
        t[static_cast<std::size_t>(n)] = {n * kTrackBytes, kTrackBytes, music_track_loops(n) ? 1 : 0, 1.0f, -1};
    return t;
}

std::array<SeBankEntry, kEffects> make_effects() {
    std::array<SeBankEntry, kEffects> e{};
    // The offset skips the effect's own header: effect 0 is at 48, effect 1 at 48 + 1168 = 1216.
    for (int n = 0; n < kEffects; ++n)
        e[static_cast<std::size_t>(n)] = {kEffectHeaderBytes + n * (kEffectHeaderBytes + kEffectBytes), kEffectBytes, 0,
                                     128, 4096, -1};
    return e;
}

std::array<int32_t, kEffects> make_offsets() {
    std::array<int32_t, kEffects> o{};
    // The samples lie end to end: the twelfth starts at 11 * 336 = 3696 and ends at 4032, within
    // kBankBodyLimit.
    for (int n = 0; n < kEffects; ++n) o[static_cast<std::size_t>(n)] = n * static_cast<int32_t>(kBankSampleBytes);
    return o;
}

const std::array<BgmTrack, kMusicTracks> kTracks = make_tracks();
const std::array<SeBankEntry, kEffects> kEffectEntries = make_effects();
const std::array<int32_t, kEffects> kSampleOffsets = make_offsets();

// Holds bare pointers into the three arrays above, so those must live as long as this table does.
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

}  // namespace

const GameSoundTables& sound_tables() { return kTables; }

// A number that is not in the list counts as looping, the silent tracks included; the range is not
// checked.
bool music_track_loops(int track) {
    for (int n : kOnceTracks)
        if (n == track) return false;
    return true;
}

std::vector<uint8_t> music_file() {
    std::vector<uint8_t> file(static_cast<std::size_t>(kMusicTracks) * kTrackBytes, 0);
    for (int n = 0; n < kMusicTracks; ++n) {
        const std::size_t at = static_cast<std::size_t>(n) * kTrackBytes;
        // Tracks 47-60 and 67-72 are never asked for: silent.
        const bool silent = (n >= 47 && n <= 60) || (n >= 67 && n <= 72);
        // The period runs from 40 for track 0 to 265 for track 75, so no two tones share one. A
        // silent track keeps its whole slot, or the offsets of later tracks would shift.
        const std::vector<int16_t> samples =
            silent ? std::vector<int16_t>{} : testdisc::square_tone(kTrackFrames, 40 + 3 * n, 2000);
        testdisc::put_music_track(file, at, 44100, kTrackFrames, music_track_loops(n), samples);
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
