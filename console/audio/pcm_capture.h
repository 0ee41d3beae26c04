// The sound of the audio channels as it plays: each channel's stereo frames
// after volume, placed at the console time they play (frame f at f / 44100 s),
// and their mix. The audio service keeps one for tests, the headless back end
// one for the WAV file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/audio/audio.h"

namespace console::audio {

class CPcmCapture {
public:
    void clear();
    // `frames` interleaved stereo frames of a channel, from `start_frame` on.
    void add(int channel, uint64_t start_frame, const int16_t* pcm, int frames);
    // Interleaved stereo frames of one channel from console time 0 (empty for
    // a channel that is not one).
    std::vector<int16_t> channel(int channel) const;
    // The sum of the channels, clamped to 16 bits.
    std::vector<int16_t> mix() const;
    // Frames of the longest channel.
    size_t frames() const;

private:
    std::vector<int16_t> channels_[kChannelCount];
};

}  // namespace console::audio
