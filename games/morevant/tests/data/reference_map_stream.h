// A plain decoder of the packed map streams, written from the format's rules,
// that the tests and the fuzz target hold the program's decoder to: commands
// of a byte c (0 ends the stream; bits 0-5 a count, 0 meaning 256; bit 6 one
// word repeated), a 16-bit byte offset into the 2 KB map buffer and the data
// words; the offset wraps in 16 bits and a word past the buffer is not kept;
// the stream is read from a 64 KB bank (its address wrapping), and one that
// has not ended after the bank's 65536 bytes ends there.
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::test {

struct ReferenceMapStream {
    std::vector<uint8_t> buffer;  // the buffer's 2048 bytes, as given
    uint32_t bytes_read = 0;
};

// `bank` holds the 65536 bytes of the stream's bank; the stream starts at
// `start`.
inline void reference_map_stream(const std::vector<uint8_t>& bank, uint16_t start, ReferenceMapStream& r) {
    uint16_t at = start;
    auto byte = [&](uint16_t a) { return bank[a]; };
    auto word = [&](uint16_t a) { return static_cast<uint16_t>(byte(a) | byte(static_cast<uint16_t>(a + 1)) << 8); };
    while (r.bytes_read < 0x10000) {
        const uint8_t c = byte(at++);
        ++r.bytes_read;
        if (c == 0) return;
        const uint32_t count = (c & 0x3F) == 0 ? 256 : c & 0x3F;
        const bool repeat = (c & 0x40) != 0;
        uint16_t offset = word(at);
        at = static_cast<uint16_t>(at + 2), r.bytes_read += 2;
        for (uint32_t i = 0; i < count; ++i) {
            const uint16_t w = word(at);
            if (offset <= 0x7FE) {  // little-endian, at any (odd too) offset
                r.buffer[offset] = static_cast<uint8_t>(w);
                r.buffer[offset + 1u] = static_cast<uint8_t>(w >> 8);
            }
            if (!repeat) at = static_cast<uint16_t>(at + 2), r.bytes_read += 2;
            offset = static_cast<uint16_t>(offset + 2);
        }
        if (repeat) at = static_cast<uint16_t>(at + 2), r.bytes_read += 2;
    }
}

}  // namespace morevant::test
