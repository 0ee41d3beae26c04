// The run's sound as a WAV file: written at the end of a run with a WAV path,
// holding the mix of the channels at their console times.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "console/audio/audio.h"
#include "testing/harness/run_console.h"

namespace {

namespace audio = console::audio;

int16_t g_block[2 * 256];

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
int16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<int16_t>(b[at] | b[at + 1] << 8); }

TEST(AudioWav, TheMixIsWrittenAtTheEndOfTheRun) {
    console::RunConfig config = harness::test_config();
    config.wav_path = harness::temp_dir("wav") + "/run.wav";
    auto r = harness::run_console(config, [] {
        for (int i = 0; i < 256; ++i) g_block[2 * i] = g_block[2 * i + 1] = static_cast<int16_t>(100 + i);
        ASSERT_EQ(audio::WaveInit(), 0);
        audio::SetBlockLength(0, 256);
        audio::SetBlockLength(1, 256);
        audio::OutputPannedBlocking(1, 32768, 32768, g_block);
        audio::OutputPannedBlocking(1, 32768, 32768, g_block);
        audio::OutputPannedBlocking(0, 32768, 0, g_block);  // on top of the first music block
        // The run ends with sound still queued: the file holds all of it.
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned);
    std::ifstream in(config.wav_path, std::ios::binary);
    ASSERT_TRUE(in) << config.wav_path;
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(b.size(), 44u + 512 * 4);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(le32(b, 4), 36u + 512 * 4);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(b, 24), 44100u);
    EXPECT_EQ(le32(b, 28), 44100u * 4);
    EXPECT_EQ(le16(b, 22), 2);   // channels
    EXPECT_EQ(le16(b, 34), 16);  // bits
    EXPECT_EQ(le32(b, 40), 512u * 4);
    const size_t data = 44;
    EXPECT_EQ(le16(b, data + 0), 200);        // frame 0 left: music + effect
    EXPECT_EQ(le16(b, data + 2), 100);        // frame 0 right: music only
    EXPECT_EQ(le16(b, data + 4 * 300), 144);  // frame 300: second music block, frame 44
}

TEST(AudioWav, AnUnwritablePathDoesNotStopTheRun) {
    console::RunConfig config = harness::test_config();
    config.wav_path = harness::temp_dir("wav") + "/no such folder/run.wav";
    auto r = harness::run_console(config, [] { ASSERT_EQ(audio::WaveInit(), 0); });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
    EXPECT_EQ(r.exit_code, console::kExitOk);
}

}  // namespace
