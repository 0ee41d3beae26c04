// A plain SLD decoder written from the block format's rules, one byte at a
// time: the source of the loaders' tests' and fuzz targets' expectations.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace loaders_test {

using Bytes = std::vector<uint8_t>;

// Unpacks one block: false when it is damaged. `used` gets the bytes taken.
inline bool reference_unpack(const Bytes& in, size_t at, Bytes& out, size_t* used) {
    out.clear();
    size_t p = at;
    auto next = [&](uint8_t& b) {
        if (p >= in.size()) return false;
        b = in[p++];
        return true;
    };
    while (out.size() < 128) {
        uint8_t control;
        if (!next(control)) return false;
        for (int bit = 7; bit >= 0 && out.size() < 128; --bit) {
            uint8_t f;
            if (!next(f)) return false;
            if (!((control >> bit) & 1)) {
                out.push_back(f);
                continue;
            }
            size_t length, distance;
            if (f >= 0x80) length = (f & 7) + 2, distance = ((f >> 3) & 15) + 2;
            else if (f >= 0x40) length = (f & 63) + 2, distance = 1;
            else {
                uint8_t g;
                if (!next(g)) return false;
                length = g & 127, distance = size_t(f) * 2 + (g >> 7);
            }
            for (size_t i = 0; i < length && out.size() < 128; ++i) {
                if (distance == 0 || distance > out.size()) return false;
                out.push_back(out[out.size() - distance]);
            }
        }
    }
    *used = p - at;
    return true;
}

}  // namespace loaders_test
