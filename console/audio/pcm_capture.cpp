/*
 * Lays each channel's blocks on a time line that starts at frame 0, two values per frame, and sums
 * the channels only when the mix is asked for.
 */
#include "console/audio/pcm_capture.h"

#include <algorithm>

namespace console::audio {

void CPcmCapture::clear() {
    for (auto& c : channels_) c.clear();
}

void CPcmCapture::add(int channel, uint64_t start_frame, const int16_t* pcm, int frames) {
    if (channel < 0 || channel >= kChannelCount || frames <= 0) return;
    std::vector<int16_t>& c = channels_[channel];
    const size_t begin = static_cast<size_t>(start_frame) * 2;
    const size_t end = begin + static_cast<size_t>(frames) * 2;
    // A gap before the block becomes silence, and frames already held are overwritten: 50 frames
    // from frame 100 fill values 200 to 299.
    if (c.size() < end) c.resize(end, 0);
    std::copy(pcm, pcm + (end - begin), c.begin() + static_cast<std::ptrdiff_t>(begin));
}

std::vector<int16_t> CPcmCapture::channel(int channel) const {
    if (channel < 0 || channel >= kChannelCount) return {};
    return channels_[channel];
}

std::vector<int16_t> CPcmCapture::mix() const {
    size_t n = 0;
    for (const auto& c : channels_) n = std::max(n, c.size());
    std::vector<int16_t> mix(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Summed in 32 bits so that loud channels clamp instead of wrapping: 30000 + 10000 gives
        // 32767.
        int32_t sum = 0;
        for (const auto& c : channels_)
            if (i < c.size()) sum += c[i];
        mix[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
    }
    return mix;
}

size_t CPcmCapture::frames() const {
    size_t n = 0;
    for (const auto& c : channels_) n = std::max(n, c.size() / 2);
    return n;
}

}  // namespace console::audio
