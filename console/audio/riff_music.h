// The header of a music file of a user's disc: a RIFF WAVE file whose data is
// the console's music codec. Its "fmt " chunk carries format tag 0xFFFE (the
// extensible form) with the codec's identifier, the channel count and the
// block align (the bytes of one codec frame); the bytes after the identifier
// are the codec's own set-up data. An optional "fact" chunk gives the track's
// samples, an optional "smpl" chunk its loop points (in samples, the end
// inclusive), and the "data" chunk holds the codec frames back to back.
// All fields are little-endian.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::music {

constexpr uint16_t kRiffFormatExtensible = 0xFFFE;
// The codec's identifier in the extensible header (a GUID as its 16 bytes lie
// in the file).
constexpr uint8_t kMusicCodecId[16] = {0xBF, 0xAA, 0x23, 0xE9, 0x58, 0xCB, 0x71, 0x44,
                                       0xA1, 0x19, 0xFF, 0xFA, 0x01, 0xE4, 0xCE, 0x62};
// Samples (per channel) in one codec frame.
constexpr uint32_t kCodecFrameSamples = 2048;
constexpr uint32_t kRiffSampleRate = 44100;

struct RiffMusic {
    uint16_t channels = 0;         // 1 or 2
    uint32_t sample_rate = 0;      // 44100
    uint16_t block_align = 0;      // bytes of one codec frame, > 0
    std::vector<uint8_t> codec_data;  // the bytes after the codec's identifier
    uint32_t data_offset = 0;      // the first codec frame's byte in the file
    uint32_t data_size = 0;        // the data chunk's bytes
    uint32_t file_size = 0;        // the RIFF chunk's end: 8 + its size
    uint32_t total_samples = 0;    // from "fact"; 0 when absent
    bool has_loop = false;         // from the first loop of "smpl"
    uint32_t loop_start = 0;       // sample the loop goes back to
    uint32_t loop_end = 0;         // the loop's last sample

    uint32_t frame_count() const { return block_align ? data_size / block_align : 0; }
};

// True when the bytes begin as a RIFF WAVE file (the decoder then reads them
// as one, and refuses them as one when they are damaged).
bool looks_like_riff_wave(const uint8_t* bytes, uint32_t size);

// Reads the header from the file's first `size` bytes (the whole file, or its
// first part when it streams: every chunk before the data chunk must lie in
// them). 0, or a negative code with `*message` naming `file` and the fault:
// kErrorUnknownFormat for a file in another format (not RIFF WAVE, another
// format tag or codec, a rate or channel count the console does not play),
// kErrorDamagedFile for a damaged one (a chunk past the file's end, no fmt or
// data chunk, a block align of 0, loop points out of order).
int parse_riff_music(const uint8_t* bytes, uint32_t size, const std::string& file, RiffMusic* out,
                     std::string* message);

}  // namespace console::music
