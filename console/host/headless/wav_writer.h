// Writing 16-bit stereo PCM as a WAV file (RIFF, little-endian).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::audio {

// `frames` holds interleaved left/right samples. Returns false with a
// message naming the file when the host refuses.
bool write_wav(const std::string& path, const std::vector<int16_t>& frames, int sample_rate,
               std::string* error);

}  // namespace console::audio
