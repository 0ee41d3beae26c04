/*
 * Builds the tables that locate each effect and track inside its data file, by adding up headers
 * and lengths at compile time. Changing one length shifts every later entry, so the data files
 * must be laid out to match.
 */
#include "games/vantrel/data/sound_banks.h"

namespace vantrel {
namespace {

// Effect lengths in ADPCM bytes (16 a block of 28 samples).
constexpr std::array<int32_t, kSeEffects> kSeSizes = {3200, 1600, 2400, 4800, 1600, 6400, 2400, 3200, 1600,
                                                      4800, 3200, 2400, 1600, 8000, 3200, 2400, 1600};
// Track lengths in frames; the tracks that play once are the jingles.
constexpr std::array<int32_t, kBgmTracks> kTrackFrames = {22050, 22050, 11025, 22050, 11025, 11025, 11025, 22050,
                                                          11025, 11025, 22050, 22050, 11025, 22050, 11025};
// The looping tracks, marked 1, are those of 22050 frames.
constexpr std::array<int32_t, kBgmTracks> kTrackLoops = {1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0};

constexpr std::array<SeBankEntry, kSeEffects> se_table() {
    std::array<SeBankEntry, kSeEffects> t{};
    int32_t at = 0;
    for (int i = 0; i < kSeEffects; ++i) {
        // The header is skipped first, so offsets point at the sample data: effect 0 at 48, effect
        // 1 at 48 + 3200 + 48 = 3296.
        at += kSeHeaderBytes;
        t[i] = SeBankEntry{at, kSeSizes[i], 0, 128, 4096, -1};
        at += kSeSizes[i];
    }
    return t;
}

constexpr std::array<BgmTrack, kBgmTracks> bgm_table() {
    std::array<BgmTrack, kBgmTracks> t{};
    int32_t at = 0;
    for (int i = 0; i < kBgmTracks; ++i) {
        // Here offset and size include the header: 24 + 4 * 22050 = 88224 bytes, which is also
        // where track 1 starts.
        const int32_t size = kTrackHeaderBytes + 4 * kTrackFrames[i];
        t[i] = BgmTrack{at, size, kTrackLoops[i], 1.0f, -1};
        at += size;
    }
    return t;
}

}  // namespace

const char kBgmPath[] = "disc0:/PSP_GAME/USRDIR/VANTREL/PSX_DATA/BGM.DAT";
const char kSePath[] = "disc0:/PSP_GAME/USRDIR/VANTREL/PSX_DATA/SE.DAT";
constexpr std::array<BgmTrack, kBgmTracks> kBgmTable = bgm_table();
constexpr std::array<SeBankEntry, kSeEffects> kSeTable = se_table();

}  // namespace vantrel
