// Our music and effect files as the test disc's writer lays them out: the
// music file's 79 tracks back to back from offset 0 as the track table gives
// them, each a track of the console's music format whose loop follows the
// table (tracks 12, 14-20, 45, 47-63, 76 and 77 play once), and the effect
// bank's 200 effects, each behind its 48-byte header, in whole ADPCM blocks
// of which the last carries the end flag.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/galvo/data/writer/sound_files.h"
#include "games/galvo/engine/startup/bgm_tracks.h"
#include "games/galvo/program/sound_tables.h"
#include "tools/testdisc/le_bytes.h"

namespace {

using testdisc::get_le16;
using testdisc::get_le32;

bool plays_once(int t) {
    return t == 12 || (t >= 14 && t <= 20) || t == 45 || (t >= 47 && t <= 63) || t == 76 || t == 77;
}

TEST(GalvoSoundFiles, TheMusicFileHoldsEveryTrackOfTheTableInTheConsolesFormat) {
    const std::vector<uint8_t> file = galvo::writer::music_file();
    ASSERT_EQ(galvo::kBgmTracks.size(), 79u);
    size_t at = 0;
    std::set<uint32_t> first_samples;
    for (int t = 0; t < 79; ++t) {
        SCOPED_TRACE(t);
        const BgmTrack& track = galvo::kBgmTracks[static_cast<size_t>(t)];
        ASSERT_EQ(static_cast<size_t>(track.offset), at) << "back to back from offset 0";
        ASSERT_GE(track.size, 24 + 4);
        ASSERT_LE(at + static_cast<size_t>(track.size), file.size());
        EXPECT_EQ(std::string(file.begin() + at, file.begin() + at + 4), "TMU1");
        EXPECT_EQ(get_le32(file, at + 4), 44100u);
        const uint32_t frames = get_le32(file, at + 8);
        EXPECT_EQ(24 + 4 * frames, static_cast<uint32_t>(track.size)) << "the frames fill the track";
        EXPECT_EQ(get_le32(file, at + 12), 0u);
        EXPECT_EQ(get_le32(file, at + 16), plays_once(t) ? 0u : frames) << "the loop end";
        EXPECT_EQ(track.loop, plays_once(t) ? 0 : 1);
        EXPECT_EQ(get_le16(file, at + 20), 2u);
        // A tone: both channels alike, and not silent.
        uint32_t loud = 0;
        for (uint32_t f = 0; f < 256; ++f) {
            const size_t p = at + 24 + 4 * f;
            EXPECT_EQ(get_le16(file, p), get_le16(file, p + 2));
            loud += get_le16(file, p) != 0;
        }
        EXPECT_GT(loud, 128u);
        at += static_cast<size_t>(track.size);
    }
    EXPECT_EQ(file.size(), at);
    EXPECT_EQ(galvo::kBgmTracks[77].next, 78) << "the only chain";
}

TEST(GalvoSoundFiles, TheEffectBankHoldsTwoHundredEffectsBehindTheirHeaders) {
    const std::vector<uint8_t> file = galvo::writer::effect_file();
    constexpr size_t kHeader = 48, kBlock = 16;
    size_t at = 0;
    for (int e = 0; e < 200; ++e) {
        SCOPED_TRACE(e);
        const SeBankEntry entry = galvo::effect_entry(e);
        ASSERT_EQ(static_cast<size_t>(entry.offset), at + kHeader) << "each behind its header";
        for (size_t i = at; i < at + kHeader; ++i) ASSERT_EQ(file.at(i), 0) << "the header is clear";
        const size_t size = static_cast<size_t>(entry.size);
        ASSERT_EQ(size % kBlock, 0u);
        ASSERT_LE(static_cast<size_t>(entry.offset) + size, file.size());
        for (size_t b = 0; b < size; b += kBlock) {
            const uint8_t flags = file[static_cast<size_t>(entry.offset) + b + 1];
            EXPECT_EQ(flags & 1, b + kBlock == size ? 1 : 0) << "the end flag on the last block alone";
        }
        EXPECT_EQ(entry.volume, 128) << "full volume";
        EXPECT_EQ(entry.pitch, 4096) << "the recorded rate";
        EXPECT_EQ(entry.loop, 0) << "once";
        at = static_cast<size_t>(entry.offset) + size;
    }
    EXPECT_EQ(file.size(), at);
}

}  // namespace
