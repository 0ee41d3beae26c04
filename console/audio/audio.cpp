// The audio channels on the console clock. A channel's accepted audio is a
// span of console time: `first_end` is when the block now playing ends and
// `busy_until` when the queued one (if any) ends. A write waits (a delay wait
// in the kernel) until at most one block is left, then queues its block
// right after what is there, so consecutive writes play without a gap. Each
// block goes to the host back end after volume.
#include "console/audio/audio.h"

#include <mutex>
#include <vector>

#include "console/audio/audio_internal.h"
#include "console/audio/pcm_capture.h"
#include "console/host/backend.h"
#include "console/kernel/services.h"

namespace console::audio {

namespace {

constexpr uint64_t kUnitsPerFrame = internal::kUnitsPerSecond / kSampleRate;

struct Channel {
    int block_length = 2048;
    uint64_t first_end = 0;
    uint64_t busy_until = 0;
};

struct State {
    bool initialised = false;
    bool fail_reservation = false;
    Channel channels[kChannelCount];
    std::vector<int16_t> scaled;   // the block being written, after volume
    // For tests, on request.
    bool capture = false;
    CPcmCapture captured;
    bool keep_log = false;
    std::vector<internal::AudioWriteRecord> log;
};

// Written only by the running console thread (one at a time) and by tests;
// the mutex is never held across a wait.
std::mutex g_mutex;
State g;
using Lock = std::unique_lock<std::mutex>;

bool valid_channel(int channel) { return channel >= 0 && channel < kChannelCount; }

int16_t scale(int16_t s, int volume) {
    return static_cast<int16_t>((static_cast<int32_t>(s) * volume) >> 15);
}

}  // namespace

int WaveInit() {
    Lock lock(g_mutex);
    if (g.initialised) return kErrorAlreadyInitialised;
    if (g.fail_reservation) {
        g.fail_reservation = false;
        return kErrorInjected;
    }
    g.initialised = true;
    const uint64_t now = internal::now_units();
    for (Channel& c : g.channels) {
        c.block_length = 2048;
        c.first_end = c.busy_until = now;
    }
    return 0;
}

int WaveExit() {
    Lock lock(g_mutex);
    if (!g.initialised) return kErrorNotInitialised;
    g.initialised = false;
    return 0;
}

int SetBlockLength(int channel, int frames) {
    Lock lock(g_mutex);
    if (!g.initialised) return kErrorNotInitialised;
    if (!valid_channel(channel)) return kErrorBadChannel;
    if (frames < kBlockGranule || frames > kMaxBlockFrames || frames % kBlockGranule != 0)
        return kErrorBadBlockLength;
    g.channels[channel].block_length = frames;
    return 0;
}

int GetBlockLength(int channel) {
    Lock lock(g_mutex);
    if (!g.initialised) return kErrorNotInitialised;
    if (!valid_channel(channel)) return kErrorBadChannel;
    return g.channels[channel].block_length;
}

int OutputPannedBlocking(int channel, int left, int right, const void* pcm) {
    if (const int r = internal::enter_blocking_call()) return r;
    Lock lock(g_mutex);
    if (!g.initialised) return kErrorNotInitialised;
    if (!valid_channel(channel)) return kErrorBadChannel;
    if (left < 0 || left > kMaxVolume || right < 0 || right > kMaxVolume) return kErrorBadVolume;
    if (pcm == nullptr) return kErrorInvalidArgument;
    uint64_t now = internal::now_units();
    for (;;) {
        Channel& c = g.channels[channel];
        if (c.first_end <= now) c.first_end = c.busy_until;  // the queued block plays now
        if (c.busy_until <= now) {
            c.first_end = c.busy_until = now;  // idle: the block starts at once
            break;
        }
        if (c.first_end == c.busy_until) break;  // one block playing: queue behind it
        const uint64_t until = c.first_end;
        lock.unlock();
        internal::delay_until(until);
        lock.lock();
        if (!g.initialised) return kErrorNotInitialised;  // the library stopped meanwhile
        now = internal::now_units();
    }
    Channel& c = g.channels[channel];
    const int frames = c.block_length;
    const uint64_t start = c.busy_until;
    const uint64_t start_frame = start / kUnitsPerFrame;
    if (c.first_end == start && start <= now) c.first_end = start + frames * kUnitsPerFrame;
    c.busy_until = start + frames * kUnitsPerFrame;

    const auto* in = static_cast<const int16_t*>(pcm);
    g.scaled.resize(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        g.scaled[2 * i] = scale(in[2 * i], left);
        g.scaled[2 * i + 1] = scale(in[2 * i + 1], right);
    }
    if (g.keep_log) g.log.push_back({channel, frames, left, right, start_frame});
    if (g.capture) g.captured.add(channel, start_frame, g.scaled.data(), frames);
    internal::backend().take_audio(channel, start_frame, g.scaled.data(), frames);
    return 0;
}

int GetRestLength(int channel) {
    if (!valid_channel(channel)) return kErrorBadChannel;
    Lock lock(g_mutex);
    // A stopped library has nothing left to play: callers waiting for the
    // channel to drain must not wait for ever.
    if (!g.initialised) return 0;
    const Channel& c = g.channels[channel];
    const uint64_t now = internal::now_units();
    if (c.busy_until <= now) return 0;
    return static_cast<int>((c.busy_until - now + kUnitsPerFrame - 1) / kUnitsPerFrame);
}

}  // namespace console::audio

namespace console::internal {

void audio_reset() {
    sas_reset();
    music_reset();
    audio::Lock lock(audio::g_mutex);
    audio::g = audio::State{};
}

void audio_teardown() {
    audio::Lock lock(audio::g_mutex);
    audio::g.initialised = false;
}

const TestLog kAudioWriteLog{"audio writes",
                             [](bool on) {
                                 audio::Lock lock(audio::g_mutex);
                                 if (on) audio::g.log.clear();
                                 audio::g.keep_log = on;
                             },
                             [] {
                                 audio::Lock lock(audio::g_mutex);
                                 return audio::g.log.size();
                             }};

std::vector<AudioWriteRecord> audio_writes_kept() {
    audio::Lock lock(audio::g_mutex);
    return audio::g.log;
}

void audio_capture_on(bool on) {
    audio::Lock lock(audio::g_mutex);
    audio::g.capture = on;
}

std::vector<int16_t> audio_captured(int channel) {
    audio::Lock lock(audio::g_mutex);
    return channel == -1 ? audio::g.captured.mix() : audio::g.captured.channel(channel);
}

void audio_refuse_next_reservation(bool on) {
    audio::Lock lock(audio::g_mutex);
    audio::g.fail_reservation = on;
}

const TestLog kAudioCaptureLog{"audio capture",
                               // Not cleared: the capture is the channels' sound from console time 0.
                               [](bool on) { audio_capture_on(on); },
                               [] {
                                   audio::Lock lock(audio::g_mutex);
                                   return audio::g.captured.frames();
                               }};

}  // namespace console::internal
