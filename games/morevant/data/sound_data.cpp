/*
 * Builds the sound banks, the ending's sequence and the two sound files in memory from fixed
 * counts and sizes. The byte layout is set once by the constants, and the track and effect tables
 * and the file builders both work from them, so table offsets and file contents agree. Bank
 * headers and bodies both take their sample count from one table. The shared tables are filled
 * during static initialisation and not changed afterwards.
 */
#include "games/morevant/data/sound_data.h"

#include <cstddef>

#include "tools/testdisc/music_track.h"
#include "tools/testdisc/square_bank.h"

namespace morevant {
namespace {

// The effects each bank's base leaves it in SE.DAT (the driver's base table:
// 80, 115, 18, 26, 39, 44, 54, 61, 67, 75, 1, 0, and the sequence's bank).
constexpr int kSamples[kHeaderBanks] = {35, 3, 8, 13, 5, 10, 7, 6, 8, 5, 17, 1, 1};

constexpr int kToneCountAt = 8;
constexpr int kBankVolumeAt = 11;
constexpr int kHeadBytes = 16;
constexpr int kToneBytes = 16;
constexpr uint8_t kFullVolume = 127;
constexpr uint8_t kCentrePan = 64;
constexpr uint16_t kCentreNote = 60;

constexpr int32_t kTrackHeaderBytes = 24;
constexpr int32_t kTrackFrames = 2048;
// Four bytes a stereo frame: 24 + 2048 * 4 = 8216 bytes a track, which is also the distance
// between tracks in the file.
constexpr int32_t kTrackBytes = kTrackHeaderBytes + kTrackFrames * 4;
constexpr int32_t kEffectHeaderBytes = 48;
constexpr int32_t kEffectBytes = 1120;  // 70 ADPCM blocks

constexpr int kSequenceTracks = 4;
constexpr int kSequenceTrackBytes = 32;

// Writes byte by byte, low byte first, so the result doesn't depend on the host's byte order; bits
// above 16 are dropped.
void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::array<BgmTrack, kMusicTracks> make_tracks() {
    std::array<BgmTrack, kMusicTracks> t{};
    // Track 2 starts at 2 * 8216 = 16432. The third field must agree with the loop argument
    // music_file passes for the same track: off for the ending's, on for the others.
    for (int n = 0; n < kMusicTracks; ++n)
        t[static_cast<size_t>(n)] = {n * kTrackBytes, kTrackBytes, n == kEndingMusicTrack ? 0 : 1, 1.0f, -1};
    return t;
}

std::array<SeBankEntry, kEffects> make_effects() {
    std::array<SeBankEntry, kEffects> e{};
    // The offset points behind the effect's 48-byte header, at the ADPCM data: effect 0 at 48,
    // effect 1 at 48 + 1168 = 1216. effect_file writes through these same offsets.
    for (int n = 0; n < kEffects; ++n)
        e[static_cast<size_t>(n)] = {kEffectHeaderBytes + n * (kEffectHeaderBytes + kEffectBytes), kEffectBytes, 0, 128,
                                     4096, -1};
    return e;
}

const std::array<BgmTrack, kMusicTracks> kTracks = make_tracks();
const std::array<SeBankEntry, kEffects> kEffectEntries = make_effects();

// Holds pointers into the two arrays above, so those must stay at namespace scope and live as long
// as this table.
const GameSoundTables kTables = {
    "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/BGM.DAT", kTracks.data(),  kMusicTracks,
    "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/SE.DAT",  kEffectEntries.data(), kEffects,
    nullptr,                                            0,
};

}  // namespace

const char* const kBankFileNames[kBankFileCount] = {
    "STAY_SE.VB",  "TITLE_SE.VB", "STAGE01.VB", "STAGE02.VB", "STAGE03.VB",  "STAGE04.VB",
    "STAGE05.VB",  "STAGE06.VB",  "STAGE07.VB", "STAGE08.VB", "RV3_EDSE.VB", "STAGE08.VB",
};

// A bank number out of range gives 0, which bank_header and bank_body take as no bank; their early
// return also keeps them from dividing by zero.
int bank_samples(int bank) { return bank >= 0 && bank < kHeaderBanks ? kSamples[bank] : 0; }

BankHeader bank_header(int bank) {
    BankHeader h{};
    const int samples = bank_samples(bank);
    if (samples == 0) return h;
    put32(&h[4], kBankBodySize);
    put16(&h[kToneCountAt], kBankTones);
    h[kBankVolumeAt] = kFullVolume;
    for (int t = 0; t < kBankTones; ++t) {
        uint8_t* tone = &h[static_cast<size_t>(kHeadBytes + t * kToneBytes)];
        // Sample numbers start at 1 and repeat through the tones: with 3 samples, tones 0 to 3 get
        // 1, 2, 3, 1.
        tone[1] = static_cast<uint8_t>(1 + t % samples);
        tone[2] = kFullVolume;
        tone[3] = kCentrePan;
        put16(tone + 4, kCentreNote);
    }
    // The sample offsets (units of 8 bytes) by sample number.
    uint8_t* offsets = &h[static_cast<size_t>(kHeadBytes + kBankTones * kToneBytes)];
    const uint32_t sample_bytes = kBankBodySize / static_cast<uint32_t>(samples);
    // Entry 0 stays zero because samples count from 1. The table starts at 16 + 112 * 16 = 1808,
    // which leaves room for 120 entries; the largest bank, with 35 samples, ends well inside the
    // 2048 bytes.
    for (int n = 1; n <= samples; ++n) put16(offsets + 2 * n, (static_cast<uint32_t>(n - 1) * sample_bytes) / 8);
    return h;
}

std::vector<uint8_t> bank_body(int bank) {
    std::vector<uint8_t> body(kBankBodySize, 0);
    const int samples = bank_samples(bank);
    if (samples == 0) return body;
    // Rounded down to whole 16-byte ADPCM blocks: 3 samples give 8192 / 3 = 2730, cut to 2720. The
    // bytes left at the end stay zero.
    const uint32_t sample_bytes = (kBankBodySize / static_cast<uint32_t>(samples)) & ~15u;
    for (int n = 0; n < samples; ++n)
        testdisc::adpcm_square_wave(body.data() + static_cast<size_t>(n) * sample_bytes, sample_bytes, 16 + 4 * n + bank);
    return body;
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
const BankHeader& resident_bank_header() {
    static const BankHeader h = bank_header(0);
    return h;
}
const BankHeader& ending_bank_header() {
    static const BankHeader h = bank_header(kEndingSequenceBank);
    return h;
}
const BankHeader& extra_bank_header() {
    static const BankHeader h = bank_header(11);
    return h;
}

std::vector<uint8_t> ending_sequence_data() {
    const size_t head = 4 + 4 * kSequenceTracks;
    std::vector<uint8_t> s(head + kSequenceTrackBytes * kSequenceTracks, 0);
    // The shift puts the track count in the fourth byte of the little-endian word. The head is 4 +
    // 4 * 4 = 20 bytes, so the track offsets are 20, 52, 84 and 116, counted from the start of the
    // data.
    put32(s.data(), static_cast<uint32_t>(kSequenceTracks) << 24);
    for (int t = 0; t < kSequenceTracks; ++t) {
        const size_t at = head + static_cast<size_t>(t) * kSequenceTrackBytes;
        put32(&s[4 + 4 * static_cast<size_t>(t)], static_cast<uint32_t>(at));
        s[at] = static_cast<uint8_t>(0x90 + t);  // a first byte per track; nothing reads it
    }
    return s;
}

const GameSoundTables& sound_tables() { return kTables; }

// Places each track at the offset make_tracks gives it; the tone argument grows by 3 a track, from
// 40 to 106, to keep the tracks distinct.
std::vector<uint8_t> music_file() {
    std::vector<uint8_t> file(static_cast<size_t>(kMusicTracks) * kTrackBytes, 0);
    for (int n = 0; n < kMusicTracks; ++n)
        testdisc::put_music_track(file, static_cast<size_t>(n) * kTrackBytes, 44100, kTrackFrames,
                                  n != kEndingMusicTrack, testdisc::square_tone(kTrackFrames, 40 + 3 * n, 2000));
    return file;
}

// The file starts as zeros and the waves go to the table's offsets, so the 48 bytes before each
// wave remain its empty header.
std::vector<uint8_t> effect_file() {
    std::vector<uint8_t> file(static_cast<size_t>(kEffects) * (kEffectHeaderBytes + kEffectBytes), 0);
    for (int n = 0; n < kEffects; ++n)
        testdisc::adpcm_square_wave(file.data() + kEffectEntries[static_cast<size_t>(n)].offset, kEffectBytes, 20 + n);
    return file;
}

}  // namespace morevant
