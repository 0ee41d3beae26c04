// The audio channels on the console clock: writes queue one block and block
// for the next, the rest length runs down with the clock, PCM is captured after
// volume without gaps at the seams, and bad calls are refused.
#include <gtest/gtest.h>

#include <vector>

#include "console/audio/audio.h"
#include "console/audio/audio_testhooks.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "testing/harness/run_console.h"

namespace {

namespace audio = console::audio;

// PCM blocks in a static area: frame i of block b is (b * 1000 + i, -(b * 1000 + i)).
int16_t g_pcm[4][2 * 2048];

void fill_blocks() {
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 2048; ++i) {
            g_pcm[b][2 * i] = static_cast<int16_t>(b * 1000 + i % 1000);
            g_pcm[b][2 * i + 1] = static_cast<int16_t>(-(b * 1000 + i % 1000));
        }
}

TEST(AudioChannel, WritesArePacedByTheClockAndTheRestLengthRunsDown) {
    struct Step {
        uint32_t delay_us;  // before reading the rest length
        int rest;
    };
    // Three 256-frame blocks written at time 0: the third waits until the first
    // has played (256 frames = 5804.98 us), leaving 512 frames to play.
    const Step steps[] = {{0, 512}, {1000, 468}, {4000, 292}, {5000, 71}, {1700, 0}, {100000, 0}};
    std::vector<uint64_t> after_write;
    std::vector<int> rests;
    auto r = harness::run_console([&] {
        fill_blocks();
        ASSERT_EQ(audio::WaveInit(), 0);
        ASSERT_EQ(audio::SetBlockLength(0, 256), 0);
        for (int b = 0; b < 3; ++b) {
            ASSERT_EQ(audio::OutputPannedBlocking(0, audio::kMaxVolume, audio::kMaxVolume, g_pcm[b]), 0);
            after_write.push_back(console::now_us());
        }
        for (const Step& s : steps) {
            if (s.delay_us) console::DelayThread(s.delay_us);
            rests.push_back(audio::GetRestLength(0));
        }
        EXPECT_EQ(audio::GetRestLength(1), 0);  // the other channel never played
        audio::WaveExit();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
    EXPECT_EQ(after_write, (std::vector<uint64_t>{0, 0, 5804}));
    for (size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(rests[i], steps[i].rest) << "step " << i;
}

TEST(AudioChannel, CapturesEachChannelAfterVolumeWithoutGapsAtTheSeams) {
    auto r = harness::run_console([] {
        fill_blocks();
        console::test::keep_logs(true);
        console::test::audio_capture(true);
        ASSERT_EQ(audio::WaveInit(), 0);
        ASSERT_EQ(audio::SetBlockLength(1, 2048), 0);
        ASSERT_EQ(audio::SetBlockLength(0, 1024), 0);
        // Music: four blocks back to back at half volume on the left.
        for (int b = 0; b < 4; ++b) ASSERT_EQ(audio::OutputPannedBlocking(1, 16384, 32768, g_pcm[b]), 0);
        // Effects: one block, after the music has run for a while.
        ASSERT_EQ(audio::OutputPannedBlocking(0, 32768, 0, g_pcm[3]), 0);
        while (audio::GetRestLength(1) > 0) console::DelayThread(1000);
        audio::WaveExit();
    });
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned);
    const std::vector<int16_t> music = console::test::audio_channel_pcm(1);
    ASSERT_EQ(music.size(), 4u * 2048 * 2);
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 2048; ++i) {
            const int v = b * 1000 + i % 1000;
            ASSERT_EQ(music[2 * (b * 2048 + i)], v / 2) << b << " " << i;
            ASSERT_EQ(music[2 * (b * 2048 + i) + 1], -v) << b << " " << i;
        }
    const auto log = console::test::audio_write_log();
    ASSERT_EQ(log.size(), 5u);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(log[b].start_frame, 2048u * b);
    // The fourth music write waited for the second block's end (frame 4096),
    // so the effect block starts there.
    EXPECT_EQ(log[4].start_frame, 4096u);
    const std::vector<int16_t> mix = console::test::audio_mix_pcm();
    const int at = 4096 + 10;
    EXPECT_EQ(mix[2 * at], music[2 * at] + 3010);
    EXPECT_EQ(mix[2 * at + 1], music[2 * at + 1]);
}

TEST(AudioChannel, RefusesBadCalls) {
    std::vector<int> got;
    harness::run_console([&] {
        fill_blocks();
        got.push_back(audio::SetBlockLength(0, 256));                       // before WaveInit
        got.push_back(audio::OutputPannedBlocking(0, 0, 0, g_pcm[0]));       // before WaveInit
        console::test::audio_fail_reservation(true);
        got.push_back(audio::WaveInit());                                   // refused reservation
        got.push_back(audio::WaveInit());
        got.push_back(audio::WaveInit());                                   // twice
        for (int frames : {0, 63, 100, 65536}) got.push_back(audio::SetBlockLength(0, frames));
        got.push_back(audio::SetBlockLength(2, 256));
        got.push_back(audio::OutputPannedBlocking(-1, 0, 0, g_pcm[0]));
        got.push_back(audio::OutputPannedBlocking(0, 32769, 0, g_pcm[0]));
        got.push_back(audio::OutputPannedBlocking(0, 0, -1, g_pcm[0]));
        got.push_back(audio::OutputPannedBlocking(0, 0, 0, nullptr));
        got.push_back(audio::GetRestLength(0));                             // nothing was queued
        got.push_back(audio::OutputPannedBlocking(0, 0, 0, g_pcm[0]));
        got.push_back(audio::WaveExit());
        got.push_back(audio::GetRestLength(0));   // stopped: nothing left to wait for
        got.push_back(audio::OutputPannedBlocking(0, 0, 0, g_pcm[0]));
        got.push_back(audio::WaveExit());
    });
    const std::vector<int> expected = {
        audio::kErrorNotInitialised, audio::kErrorNotInitialised, console::kErrorInjected, 0,
        audio::kErrorAlreadyInitialised, audio::kErrorBadBlockLength, audio::kErrorBadBlockLength,
        audio::kErrorBadBlockLength, audio::kErrorBadBlockLength, audio::kErrorBadChannel,
        audio::kErrorBadChannel, audio::kErrorBadVolume, audio::kErrorBadVolume, console::kErrorInvalidArgument, 0,
        0, 0, 0, audio::kErrorNotInitialised, audio::kErrorNotInitialised};
    EXPECT_EQ(got, expected);
}

}  // namespace
