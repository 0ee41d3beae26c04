// The DEE decoder: stored and LZ-coded data, every length of the file
// checked against its input and its output.
#include <cstring>

#include "games/vantrel/program/media/data_files.h"

namespace vantrel {
namespace {

uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The LZ stream of `in` into `out`: groups of a flag byte and 8 items, flag
// bits least significant first; 1 a literal byte, 0 a word w that copies
// (w & 15) + 2 bytes from (w >> 4) + 1 bytes back, byte by byte so that a
// copy may repeat what it writes. Stops once `length` bytes are out.
bool lz_decode(uint8_t* out, uint32_t length, const uint8_t* in, uint32_t in_size) {
    uint32_t at = 0, pos = 0;
    while (pos < length) {
        if (at >= in_size) return false;
        const uint8_t flags = in[at++];
        for (int bit = 0; bit < 8 && pos < length; ++bit) {
            if ((flags >> bit) & 1) {
                if (at >= in_size) return false;
                out[pos++] = in[at++];
                continue;
            }
            if (at + 2 > in_size) return false;
            const uint16_t w = le16(in + at);
            at += 2;
            const uint32_t distance = (w >> 4) + 1u;
            if (distance > pos) return false;  // before the output's start
            uint32_t count = (w & 15u) + 2u;
            // The earlier edition let the last copy run on past the length;
            // those bytes are no part of the picture, so the copy stops there.
            if (count > length - pos) count = length - pos;
            for (uint32_t i = 0; i < count; ++i, ++pos) out[pos] = out[pos - distance];
        }
    }
    return true;
}

}  // namespace

int32_t dee_decompress(uint8_t* destination, int32_t capacity, const uint8_t* source, int32_t source_size,
                       int64_t forced_length) {
    if (destination == nullptr || source == nullptr || capacity < 0 || source_size < kDeeHeaderSize) return -1;
    const int64_t wanted = forced_length >= 0 ? forced_length : int64_t{le32(source)};
    if (wanted > capacity) return -1;
    const auto length = static_cast<uint32_t>(wanted);
    const auto method = static_cast<int16_t>(le16(source + 8));
    const uint8_t* data = source + kDeeHeaderSize;
    const auto data_size = static_cast<uint32_t>(source_size - kDeeHeaderSize);
    if (method == 0) {
        if (length > data_size) return -1;
        std::memcpy(destination, data, length);
        return static_cast<int32_t>(length);
    }
    return lz_decode(destination, length, data, data_size) ? static_cast<int32_t>(length) : -1;
}

}  // namespace vantrel
