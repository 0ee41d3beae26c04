// Writing 16-bit stereo PCM as a WAV file (RIFF, little-endian).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "console/audio/pcm_capture.h"

namespace console::audio {

// `frames` holds interleaved left/right samples. Returns false with a
// message naming the file when the host refuses.
bool write_wav(const std::string& path, const std::vector<int16_t>& frames, int sample_rate,
               std::string* error);

// The sound of one run for its WAV file, whichever back end plays it: every
// channel's blocks gathered while the run plays, their mix written when it
// ends (a refusal of the host is one line on standard error).
class CRunWav {
public:
    // The file of the next run; empty: nothing is gathered.
    void begin(const std::string& path);
    void add(int channel, uint64_t start_frame, const int16_t* pcm, int frames);
    // Writes the file; its path when it was written, else empty.
    std::string finish();
    // What the last finish wrote, as a line of RunResult::wrote (empty: nothing).
    const std::string& wrote() const { return wrote_; }

private:
    std::string path_;
    std::string wrote_;
    CPcmCapture capture_;
};

}  // namespace console::audio
