// The window back end's sound: the audio channels' blocks mixed as the WAV
// writer mixes them (summed, clamped to 16 bits) and handed to the sound
// device's thread through a short queue.
//
// The console thread adds each channel's blocks at their console time and,
// at every vertical blank, releases the mix up to that blank's time into the
// queue; the device's thread pulls from the queue. Time that no channel
// filled is released as silence, so a paused game (whose channels stop
// writing) plays silence without a gap; the device gets silence, too, when
// the queue runs dry. The device starts (and, after running dry, starts
// again) only once `prime_frames` are queued, so that the device's blocks and
// the console's frames, which come in steps of different sizes, do not leave
// it short at every block. The queue holds at most `max_frames`: when the
// device falls behind, the oldest frames go, so the latency stays bounded.
#pragma once
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace console::host {

class CAudioQueue {
public:
    CAudioQueue(size_t prime_frames, size_t max_frames) : prime_frames_(prime_frames), max_frames_(max_frames) {}

    void clear();
    // A channel's block: `frames` interleaved stereo frames from console
    // frame `start_frame` on. Frames before the point already released are
    // too late to play and are left out.
    void add(uint64_t start_frame, const int16_t* pcm, int frames);
    // Moves the mix of every frame before `frame` into the queue.
    void release_until(uint64_t frame);
    // The device's side: fills `frames` stereo frames, silence where the queue
    // has none (or is not primed). Returns the frames that came from the queue.
    size_t pull(int16_t* out, size_t frames);

    size_t queued() const;
    uint64_t released() const;
    uint64_t dropped() const;

private:
    size_t prime_frames_;
    size_t max_frames_;
    // The console thread's side: the mix from released_ on, not yet queued.
    uint64_t released_ = 0;
    std::vector<int32_t> pending_;
    // Shared with the device's thread.
    mutable std::mutex mutex_;
    std::deque<int16_t> queue_;
    uint64_t dropped_ = 0;
    bool primed_ = false;
};

}  // namespace console::host
