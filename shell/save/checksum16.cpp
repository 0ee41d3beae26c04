#include "shell/save/checksum16.h"

namespace {

uint32_t folded_sum(const void* data, uint32_t length) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint32_t s = 0;
    uint32_t i = 0;
    for (; i + 1 < length; i += 2) s += static_cast<uint32_t>(p[i]) | (static_cast<uint32_t>(p[i + 1]) << 8);
    if (i < length) s += p[i];
    s = (s & 0xFFFF) + (s >> 16);
    s = (s & 0xFFFF) + (s >> 16);
    return s & 0xFFFF;
}

}  // namespace

uint16_t checksum16(const void* data, uint32_t length) {
    return static_cast<uint16_t>(~folded_sum(data, length) & 0xFFFF);
}

int checksum16_check(const void* data, uint32_t length, uint16_t checksum) {
    // A test of (sum AND checksum) == 0 alone would let through every block
    // whose sum has no bit in common with the checksum, which about one
    // single-bit change in five produces; only the exact complement passes.
    if (checksum == 0) return 1;
    return checksum == checksum16(data, length) ? 1 : 0;
}
