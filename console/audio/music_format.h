// The console's own music format, read by the music decoder and written by
// the test-disc generator. A track is a 24-byte header followed by
// interleaved stereo 16-bit PCM frames, all little-endian:
//   0  "TMU1"            magic
//   4  u32 sample rate   44100 (the only rate decoded)
//   8  u32 total frames
//  12  u32 loop start    frame the loop goes back to
//  16  u32 loop end      frame after the loop's last one (<= total frames;
//                        loop start == loop end: the whole track loops)
//  20  u16 channels (2), u16 reserved (0)
// A track is exactly 24 + 4 x total frames bytes.
#pragma once
#include <cstdint>

namespace console::music {

constexpr uint8_t kTrackMagic[4] = {'T', 'M', 'U', '1'};
constexpr uint32_t kTrackHeaderBytes = 24;
constexpr uint32_t kTrackFrameBytes = 4;

struct TrackHeader {
    uint32_t sample_rate = 44100;
    uint32_t total_frames = 0;
    uint32_t loop_start = 0;
    uint32_t loop_end = 0;
    uint16_t channels = 2;
};

inline uint32_t track_bytes(const TrackHeader& h) {
    return kTrackHeaderBytes + h.total_frames * kTrackFrameBytes;
}

// Reads and checks a header from `size` bytes; false when the bytes are not
// a track of this format or the header is inconsistent.
inline bool parse_track_header(const uint8_t* bytes, uint32_t size, TrackHeader* out) {
    if (bytes == nullptr || size < kTrackHeaderBytes) return false;
    for (int i = 0; i < 4; ++i)
        if (bytes[i] != kTrackMagic[i]) return false;
    auto u32 = [bytes](int at) {
        return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
               uint32_t{bytes[at + 3]} << 24;
    };
    TrackHeader h;
    h.sample_rate = u32(4);
    h.total_frames = u32(8);
    h.loop_start = u32(12);
    h.loop_end = u32(16);
    h.channels = static_cast<uint16_t>(bytes[20] | bytes[21] << 8);
    // Tracks stay below 1 GB, so the byte count cannot wrap.
    if (h.total_frames > (1u << 28) || h.loop_end > h.total_frames || h.loop_start > h.loop_end)
        return false;
    *out = h;
    return true;
}

// Writes the 24 header bytes.
inline void write_track_header(const TrackHeader& h, uint8_t out[kTrackHeaderBytes]) {
    const uint32_t words[4] = {h.sample_rate, h.total_frames, h.loop_start, h.loop_end};
    for (int i = 0; i < 4; ++i) out[i] = kTrackMagic[i];
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 4; ++i) out[4 + 4 * w + i] = static_cast<uint8_t>(words[w] >> (8 * i));
    out[20] = static_cast<uint8_t>(h.channels);
    out[21] = static_cast<uint8_t>(h.channels >> 8);
    out[22] = out[23] = 0;
}

}  // namespace console::music
