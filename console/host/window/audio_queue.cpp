/*
 * Mixes blocks into a buffer that starts at the release point, then moves finished stretches into
 * a locked queue for the device to drain. The pending mix and the release point are used without
 * the mutex, so adding, releasing and clearing belong on one thread; the queue, the drop count and
 * the primed flag are touched only under it.
 */
#include "console/host/window/audio_queue.h"

#include <algorithm>

namespace console::host {

using Guard = std::lock_guard<std::mutex>;

void CAudioQueue::clear() {
    released_ = 0;
    pending_.clear();
    Guard g(mutex_);
    queue_.clear();
    dropped_ = 0;
    primed_ = false;
}

void CAudioQueue::add(uint64_t start_frame, const int16_t* pcm, int frames) {
    if (frames <= 0) return;
    const uint64_t end = start_frame + static_cast<uint64_t>(frames);
    if (end <= released_) return;
    // With 100 frames released, a block of 20 from frame 90 has skip 10 and at 0: its last 10
    // frames land at the front of the pending mix.
    const uint64_t skip = start_frame < released_ ? released_ - start_frame : 0;
    const uint64_t at = start_frame + skip - released_;
    const size_t need = static_cast<size_t>((end - released_) * 2);
    if (pending_.size() < need) pending_.resize(need, 0);
    for (uint64_t i = skip * 2; i < static_cast<uint64_t>(frames) * 2; ++i)
        pending_[static_cast<size_t>(at * 2 + i - skip * 2)] += pcm[i];
}

void CAudioQueue::release_until(uint64_t frame) {
    if (frame <= released_) return;
    const size_t n = static_cast<size_t>(frame - released_) * 2;
    if (pending_.size() < n) pending_.resize(n, 0);
    {
        Guard g(mutex_);
        // Clamping waits until here, when the sums are complete; clamping in add would make the
        // result depend on the order of the channels.
        for (size_t i = 0; i < n; ++i)
            queue_.push_back(static_cast<int16_t>(std::clamp<int32_t>(pending_[i], -32768, 32767)));
        const size_t max = max_frames_ * 2;
        if (queue_.size() > max) {
            const size_t drop = queue_.size() - max;
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(drop));
            dropped_ += drop / 2;
        }
    }
    // Keeps index 0 of the pending mix at the new release point, which add relies on for its
    // offsets.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    released_ = frame;
}

size_t CAudioQueue::pull(int16_t* out, size_t frames) {
    Guard g(mutex_);
    if (!primed_ && queue_.size() / 2 < prime_frames_) {
        std::fill(out, out + frames * 2, int16_t{0});
        return 0;
    }
    primed_ = true;
    const size_t have = std::min(frames, queue_.size() / 2);
    std::copy(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(have * 2), out);
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(have * 2));
    std::fill(out + have * 2, out + frames * 2, int16_t{0});
    // A short pull ends playback until the queue has refilled to the priming level.
    if (have < frames) primed_ = false;
    return have;
}

size_t CAudioQueue::queued() const {
    Guard g(mutex_);
    return queue_.size() / 2;
}

uint64_t CAudioQueue::released() const { return released_; }

uint64_t CAudioQueue::dropped() const {
    Guard g(mutex_);
    return dropped_;
}

}  // namespace console::host
