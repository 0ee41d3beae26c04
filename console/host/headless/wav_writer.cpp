/*
 * Lays out a whole WAV file in memory, a 44-byte header followed by the samples, and hands it to
 * the host in one write. The run object on top of it is switched by its path: while that is empty,
 * blocks are ignored and finishing does nothing. A run therefore starts with begin, and finish
 * mixes what was gathered, writes it and empties the path again.
 */
#include "console/host/headless/wav_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/audio/audio.h"

namespace console::audio {

namespace {

// Shifting out the low byte first gives little-endian output on any host: 44100 (0xAC44) becomes
// 44 AC 00 00.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put_tag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

bool write_wav(const std::string& path, const std::vector<int16_t>& frames, int sample_rate,
               std::string* error) {
    const uint32_t data_bytes = static_cast<uint32_t>(frames.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + data_bytes);
    put_tag(b, "RIFF");
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk and 8 for the data
    // chunk's header make the 36.
    put32(b, 36 + data_bytes);
    put_tag(b, "WAVE");
    put_tag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);                        // PCM
    put16(b, 2);                        // stereo
    put32(b, static_cast<uint32_t>(sample_rate));
    put32(b, static_cast<uint32_t>(sample_rate) * 4);  // bytes per second
    put16(b, 4);                        // bytes per frame
    put16(b, 16);                       // bits per sample
    put_tag(b, "data");
    put32(b, data_bytes);
    for (int16_t s : frames) put16(b, static_cast<uint16_t>(s));

    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Buffered bytes may reach the disk only in fclose, so its result counts too, and it runs even
    // after a short write to release the handle.
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    const bool closed = std::fclose(f) == 0;
    if (!(ok && closed)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

void CRunWav::begin(const std::string& path) {
    path_ = path;
    wrote_.clear();
    capture_.clear();
}

void CRunWav::add(int channel, uint64_t start_frame, const int16_t* pcm, int frames) {
    if (!path_.empty()) capture_.add(channel, start_frame, pcm, frames);
}

std::string CRunWav::finish() {
    if (path_.empty()) return "";
    std::string error;
    const std::vector<int16_t> mix = capture_.mix();
    std::string written;
    if (write_wav(path_, mix, kSampleRate, &error)) {
        written = path_;
        char seconds[32];
        // The mix has two samples per frame, hence the halving.
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(mix.size() / 2) / kSampleRate);
        wrote_ = "the sound of the run into " + path_ + " (" + seconds + " s)";
    } else {
        std::fprintf(stderr, "console: %s\n", error.c_str());
    }
    capture_.clear();
    path_.clear();
    return written;
}

}  // namespace console::audio
