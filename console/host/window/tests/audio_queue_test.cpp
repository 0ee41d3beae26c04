// The window back end's sound queue: the channels mixed as the WAV writer
// mixes them, silence for time no channel filled, late blocks, the priming
// and the latency bound.
#include "console/host/window/audio_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/audio/pcm_capture.h"

namespace {

using console::host::CAudioQueue;

std::vector<int16_t> block(int frames, int16_t left, int16_t right) {
    std::vector<int16_t> v;
    for (int i = 0; i < frames; ++i) {
        v.push_back(left);
        v.push_back(right);
    }
    return v;
}

std::vector<int16_t> pull(CAudioQueue& q, size_t frames, size_t* got = nullptr) {
    std::vector<int16_t> out(frames * 2, 12345);
    const size_t n = q.pull(out.data(), frames);
    if (got != nullptr) *got = n;
    return out;
}

TEST(AudioQueue, MixEqualsTheWavWritersMix) {
    // Two channels that overlap in time, loud enough to clamp, with gaps.
    struct Block {
        int channel;
        uint64_t start;
        std::vector<int16_t> pcm;
    };
    const std::vector<Block> blocks = {
        {0, 0, block(100, 1000, -1000)},
        {1, 50, block(100, 30000, -30000)},
        {0, 100, block(60, 5000, -5000)},   // 100..159 over the music: clamps
        {1, 300, block(20, -7, 7)},         // after a gap
    };
    CAudioQueue q(0, 1000);
    console::audio::CPcmCapture wav;
    for (const Block& b : blocks) {
        q.add(b.start, b.pcm.data(), static_cast<int>(b.pcm.size() / 2));
        wav.add(b.channel, b.start, b.pcm.data(), static_cast<int>(b.pcm.size() / 2));
    }
    q.release_until(320);
    size_t got = 0;
    const std::vector<int16_t> out = pull(q, 320, &got);
    EXPECT_EQ(got, 320u);
    EXPECT_EQ(out, wav.mix());
}

TEST(AudioQueue, ReleasedTimeWithoutBlocksIsSilenceAndLateFramesAreLeftOut) {
    CAudioQueue q(0, 1000);
    const auto a = block(10, 100, 100);
    q.add(0, a.data(), 10);
    q.release_until(30);  // 10 frames of sound, 20 of silence (a paused game)
    const auto b = block(10, 200, 200);
    q.add(25, b.data(), 10);  // 25..29 were released already
    q.release_until(40);
    const std::vector<int16_t> out = pull(q, 40);
    std::vector<int16_t> want = block(10, 100, 100);
    const auto quiet = block(20, 0, 0);
    const auto rest = block(5, 200, 200);
    const auto after = block(5, 0, 0);
    want.insert(want.end(), quiet.begin(), quiet.end());
    want.insert(want.end(), rest.begin(), rest.end());
    want.insert(want.end(), after.begin(), after.end());
    EXPECT_EQ(out, want);
}

TEST(AudioQueue, DeviceGetsSilenceUntilPrimedAndWhenDry) {
    CAudioQueue q(100, 1000);
    const auto a = block(150, 9, 9);
    q.add(0, a.data(), 150);
    q.release_until(60);
    size_t got = 1;
    EXPECT_EQ(pull(q, 40, &got), block(40, 0, 0));  // 60 < 100 queued: not started
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(q.queued(), 60u);
    q.release_until(150);
    EXPECT_EQ(pull(q, 100, &got), block(100, 9, 9));
    EXPECT_EQ(got, 100u);
    // 50 left: the device plays them, then silence, not stale samples.
    std::vector<int16_t> want = block(50, 9, 9);
    const auto quiet = block(30, 0, 0);
    want.insert(want.end(), quiet.begin(), quiet.end());
    EXPECT_EQ(pull(q, 80, &got), want);
    EXPECT_EQ(got, 50u);
    // Dry: it waits for the priming again.
    q.release_until(200);
    EXPECT_EQ(pull(q, 10, &got), block(10, 0, 0));
    EXPECT_EQ(got, 0u);
}

TEST(AudioQueue, QueueNeverHoldsMoreThanItsBoundAndDropsTheOldest) {
    CAudioQueue q(0, 100);
    std::vector<int16_t> ramp;
    for (int i = 0; i < 250; ++i) {
        ramp.push_back(static_cast<int16_t>(i));
        ramp.push_back(static_cast<int16_t>(-i));
    }
    q.add(0, ramp.data(), 250);
    for (uint64_t f = 50; f <= 250; f += 50) {
        q.release_until(f);
        EXPECT_LE(q.queued(), 100u);
    }
    EXPECT_EQ(q.dropped(), 150u);
    const std::vector<int16_t> out = pull(q, 100);
    EXPECT_EQ(out.front(), 150);  // the newest 100 frames stay
    EXPECT_EQ(out.back(), -249);
}

}  // namespace
