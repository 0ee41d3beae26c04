// The test disc's sound files as the console reads them: each effect bank is
// a chain of 48-byte headers and ADPCM samples that end with the end flag, and
// the music file is a chain of tracks in the console's own format, with nothing
// left over at the end.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/audio/adpcm.h"
#include "console/audio/music_format.h"
#include "testing/harness/run_console.h"

namespace {

std::vector<uint8_t> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AudioDisc, EffectBanksHoldOneEndedSampleAfterEachHeader) {
    struct Bank {
        const char* path;
        size_t samples;
        uint32_t last_offset, last_size;
    };
    const Bank banks[] = {
        {"/COMMON_SOUND/COMMON_SE.DAT", 12, 83504, 21024},
        {"/PELLAM/PSX_DATA/SE.DAT", 14, 196096, 352},
    };
    for (const Bank& bank : banks) {
        const std::vector<uint8_t> file = read(harness::test_disc_dir() + bank.path);
        std::vector<std::pair<uint32_t, uint32_t>> found;  // offset, size
        size_t at = 48;
        while (at + 16 <= file.size()) {
            const size_t start = at;
            console::adpcm::History h;
            int16_t out[28];
            uint8_t flags = 0;
            while (at + 16 <= file.size() && !(flags & console::adpcm::kFlagEnd)) {
                flags = console::adpcm::decode_block(&file[at], out, h);
                at += 16;
            }
            ASSERT_TRUE(flags & console::adpcm::kFlagEnd) << bank.path << " at " << start;
            found.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(at - start));
            at += 48;
        }
        ASSERT_EQ(found.size(), bank.samples) << bank.path;
        EXPECT_EQ(found.back(), std::make_pair(bank.last_offset, bank.last_size)) << bank.path;
        EXPECT_EQ(found.back().first + found.back().second, file.size()) << bank.path;
    }
}

TEST(AudioDisc, MusicFileIsAChainOfTracks) {
    const std::vector<uint8_t> file = read(harness::test_disc_dir() + "/PELLAM/PSX_DATA/BGM.DAT");
    std::vector<uint32_t> offsets;
    uint32_t at = 0;
    while (at < file.size()) {
        console::music::TrackHeader h;
        ASSERT_TRUE(console::music::parse_track_header(&file[at], static_cast<uint32_t>(file.size() - at), &h)) << at;
        offsets.push_back(at);
        at += console::music::track_bytes(h);
    }
    EXPECT_EQ(at, file.size());
    ASSERT_EQ(offsets.size(), 22u);
    EXPECT_EQ(offsets[2], 54648u);
    EXPECT_EQ(offsets[16], 584184u);
    EXPECT_EQ(offsets[21], 1099364u);
}

}  // namespace
