// One track of the console's music file as the test disc's modules write it:
// a 24-byte header ("TMU1", the sample rate, its frames, loop start 0, loop
// end at its last frame when it loops or 0 when it plays once, two channels)
// and its 16-bit samples, each in both channels.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/testdisc/le_bytes.h"

namespace testdisc {

constexpr uint32_t kMusicTrackHeaderBytes = 24;

// Writes the track at `at` of the file (which must hold its header and
// frames x 4 bytes); frames past the given samples keep what the file holds.
inline void put_music_track(std::vector<uint8_t>& file, size_t at, uint32_t rate, uint32_t frames, bool loops,
                            const std::vector<int16_t>& samples) {
    const char magic[4] = {'T', 'M', 'U', '1'};
    std::copy(magic, magic + 4, file.begin() + static_cast<std::ptrdiff_t>(at));
    put_le32(file, at + 4, rate);
    put_le32(file, at + 8, frames);
    put_le32(file, at + 12, 0);
    put_le32(file, at + 16, loops ? frames : 0);
    put_le16(file, at + 20, 2);
    const size_t n = std::min<size_t>(samples.size(), frames);
    for (size_t f = 0; f < n; ++f) {
        const size_t p = at + kMusicTrackHeaderBytes + 4 * f;
        put_le16(file, p, static_cast<uint16_t>(samples[f]));
        put_le16(file, p + 2, static_cast<uint16_t>(samples[f]));
    }
}

// A square wave of `samples` samples: `amplitude` for the first half of each
// period of `period` samples, -`amplitude` for the second.
inline std::vector<int16_t> square_tone(int samples, int period, int amplitude) {
    std::vector<int16_t> v(static_cast<size_t>(samples > 0 ? samples : 0));
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<int16_t>(static_cast<int>(i) % period < period / 2 ? amplitude : -amplitude);
    return v;
}

}  // namespace testdisc
