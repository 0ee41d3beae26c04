// The audio channels on the console clock. A channel's accepted audio is a
// span of console time: `first_end` is when the block now playing ends and
// `busy_until` when the queued one (if any) ends. A write waits (a delay wait
// in the kernel) until at most one block is left, then queues its block
// right after what is there, so consecutive writes play without a gap.
#include "console/audio/audio.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "console/audio/audio_internal.h"
#include "console/audio/audio_testhooks.h"
#include "console/kernel/services.h"
#include "console/kernel/kernel_internal.h"
#include "console/host/headless/wav_writer.h"

namespace console::audio {

using internal::Kernel;
using internal::KThread;
using internal::Lock;
using internal::kernel;

namespace {

constexpr uint64_t kUnitsPerFrame = internal::kUnitsPerSecond / kSampleRate;

struct Channel {
    int block_length = 2048;
    uint64_t first_end = 0;
    uint64_t busy_until = 0;
    std::vector<int16_t> capture;  // stereo frames from console time 0
};

struct State {
    bool initialised = false;
    bool fail_reservation = false;
    bool capture = false;
    Channel channels[kChannelCount];
    std::vector<test::AudioWrite> log;
};

State g;

bool valid_channel(int channel) { return channel >= 0 && channel < kChannelCount; }

int16_t scale(int16_t s, int volume) {
    return static_cast<int16_t>((static_cast<int32_t>(s) * volume) >> 15);
}

void capture_block(Channel& c, uint64_t start_frame, const int16_t* pcm, int frames, int left, int right) {
    const size_t begin = static_cast<size_t>(start_frame) * 2;
    if (c.capture.size() < begin + static_cast<size_t>(frames) * 2)
        c.capture.resize(begin + static_cast<size_t>(frames) * 2, 0);
    int16_t* out = c.capture.data() + begin;
    for (int i = 0; i < frames; ++i) {
        out[2 * i] = scale(pcm[2 * i], left);
        out[2 * i + 1] = scale(pcm[2 * i + 1], right);
    }
}

std::vector<int16_t> mix_locked() {
    size_t n = 0;
    for (const Channel& c : g.channels) n = std::max(n, c.capture.size());
    std::vector<int16_t> mix(n, 0);
    for (size_t i = 0; i < n; ++i) {
        int32_t sum = 0;
        for (const Channel& c : g.channels)
            if (i < c.capture.size()) sum += c.capture[i];
        mix[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
    }
    return mix;
}

}  // namespace

int WaveInit() {
    Lock lock(kernel().mutex);
    if (g.initialised) return kErrorAlreadyInitialised;
    if (g.fail_reservation) {
        g.fail_reservation = false;
        return kErrorInjected;
    }
    g.initialised = true;
    for (Channel& c : g.channels) {
        c.block_length = 2048;
        c.first_end = c.busy_until = kernel().now;
    }
    return 0;
}

int WaveExit() {
    Lock lock(kernel().mutex);
    if (!g.initialised) return kErrorNotInitialised;
    g.initialised = false;
    return 0;
}

int SetBlockLength(int channel, int frames) {
    Lock lock(kernel().mutex);
    if (!g.initialised) return kErrorNotInitialised;
    if (!valid_channel(channel)) return kErrorBadChannel;
    if (frames < kBlockGranule || frames > kMaxBlockFrames || frames % kBlockGranule != 0)
        return kErrorBadBlockLength;
    g.channels[channel].block_length = frames;
    return 0;
}

int GetBlockLength(int channel) {
    Lock lock(kernel().mutex);
    if (!g.initialised) return kErrorNotInitialised;
    if (!valid_channel(channel)) return kErrorBadChannel;
    return g.channels[channel].block_length;
}

int OutputPannedBlocking(int channel, int left, int right, const void* pcm) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    KThread* caller = internal::self();
    if (caller == nullptr) return kErrorIllegalContext;
    if (!internal::enter_call(caller)) return kErrorIllegalContext;
    if (!g.initialised) return kErrorNotInitialised;
    if (!valid_channel(channel)) return kErrorBadChannel;
    if (left < 0 || left > kMaxVolume || right < 0 || right > kMaxVolume) return kErrorBadVolume;
    if (pcm == nullptr) return kErrorInvalidArgument;
    for (;;) {
        Channel& c = g.channels[channel];
        if (c.first_end <= k.now) c.first_end = c.busy_until;  // the queued block plays now
        if (c.busy_until <= k.now) {
            c.first_end = c.busy_until = k.now;  // idle: the block starts at once
            break;
        }
        if (c.first_end == c.busy_until) break;  // one block playing: queue behind it
        internal::block(lock, caller, internal::WaitKind::Delay, c.first_end);
        if (!g.initialised) return kErrorNotInitialised;  // the library stopped meanwhile
    }
    Channel& c = g.channels[channel];
    const int frames = c.block_length;
    const uint64_t start = c.busy_until;
    const uint64_t start_frame = start / kUnitsPerFrame;
    if (c.first_end == start && start <= k.now) c.first_end = start + frames * kUnitsPerFrame;
    c.busy_until = start + frames * kUnitsPerFrame;
    g.log.push_back({channel, frames, left, right, start_frame});
    if (g.capture) capture_block(c, start_frame, static_cast<const int16_t*>(pcm), frames, left, right);
    return 0;
}

int GetRestLength(int channel) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (!valid_channel(channel)) return kErrorBadChannel;
    // A stopped library has nothing left to play: callers waiting for the
    // channel to drain must not wait for ever.
    if (!g.initialised) return 0;
    const Channel& c = g.channels[channel];
    if (c.busy_until <= k.now) return 0;
    return static_cast<int>((c.busy_until - k.now + kUnitsPerFrame - 1) / kUnitsPerFrame);
}

}  // namespace console::audio

namespace console::internal {

void audio_reset() {
    sas_reset();
    music_reset();
    Lock lock(kernel().mutex);
    audio::g = audio::State{};
    audio::g.capture = !config().wav_path.empty();
}

void audio_teardown() {
    std::vector<int16_t> mix;
    {
        Lock lock(kernel().mutex);
        audio::g.initialised = false;
        if (config().wav_path.empty()) return;
        mix = audio::mix_locked();
    }
    std::string error;
    if (!audio::write_wav(config().wav_path, mix, audio::kSampleRate, &error))
        std::fprintf(stderr, "console: %s\n", error.c_str());
}

}  // namespace console::internal

namespace console::test {

using console::internal::Lock;
using console::internal::kernel;

void audio_capture(bool on) {
    Lock lock(kernel().mutex);
    audio::g.capture = on;
}

std::vector<int16_t> audio_channel_pcm(int channel) {
    Lock lock(kernel().mutex);
    if (channel < 0 || channel >= audio::kChannelCount) return {};
    return audio::g.channels[channel].capture;
}

std::vector<int16_t> audio_mix_pcm() {
    Lock lock(kernel().mutex);
    return audio::mix_locked();
}

std::vector<AudioWrite> audio_write_log() {
    Lock lock(kernel().mutex);
    return audio::g.log;
}

void audio_fail_reservation(bool on) {
    Lock lock(kernel().mutex);
    audio::g.fail_reservation = on;
}

}  // namespace console::test
