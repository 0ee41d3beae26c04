// The cell-image unpacker over bounded input and output.
#include "games/galvo/engine/assets/cell_unpack.h"

#include <algorithm>
#include <limits>

namespace galvo {

namespace {

// The mirror mask by flip value: horizontal flip (bit 0) mirrors.
constexpr size_t kMirrorMask[4] = {0, 6, 0, 6};

// 0xABCD becomes 0xDCBA: the four pixels of a word in reverse order.
uint16_t nibbles_reversed(uint16_t w) {
    return static_cast<uint16_t>((w & 0xF) << 12 | (w & 0xF0) << 4 | (w & 0xF00) >> 4 | (w & 0xF000) >> 12);
}

struct Unpacker {
    const uint8_t* in;
    size_t in_size;
    size_t in_at = 0;
    uint8_t* out;
    size_t capacity;

    bool read(uint32_t& w) {
        if (in_size - in_at < 2) return false;
        w = static_cast<uint32_t>(in[in_at] | in[in_at + 1] << 8);
        in_at += 2;
        return true;
    }
    bool store(size_t at, uint16_t w) {
        if (at >= capacity || capacity - at < 2) return false;
        out[at] = static_cast<uint8_t>(w);
        out[at + 1] = static_cast<uint8_t>(w >> 8);
        return true;
    }
    uint16_t load(size_t at) const { return static_cast<uint16_t>(out[at] | out[at + 1] << 8); }
};

}  // namespace

int32_t cell_image_unpack_flip(const uint8_t* packed, size_t packed_size, uint8_t* destination, size_t capacity,
                               uint8_t flip) {
    const size_t mask = kMirrorMask[flip & 3];
    Unpacker u{packed, packed == nullptr ? 0 : packed_size, 0, destination,
               destination == nullptr ? 0 : std::min<size_t>(capacity, std::numeric_limits<int32_t>::max())};
    size_t at = 0;  // the output offset the stream has reached
    for (;;) {
        uint32_t flags = 0;
        if (!u.read(flags)) return kCellUnpackRefused;
        for (int bit = 15; bit >= 0; --bit) {
            uint32_t r = 0;
            if (!u.read(r)) return kCellUnpackRefused;
            if ((flags >> bit & 1) == 0) {
                const uint16_t w = mask != 0 ? nibbles_reversed(static_cast<uint16_t>(r)) : static_cast<uint16_t>(r);
                if (!u.store(at ^ mask, w)) return kCellUnpackRefused;
                at += 2;
                continue;
            }
            uint32_t count = r >> 11;
            uint32_t distance = r & 0x7FF;
            if ((r & 0xF800) == 0) {
                distance = r;
                if (!u.read(count)) return kCellUnpackRefused;
            }
            if (count == 0 && distance == 0) return static_cast<int32_t>(at);
            if (distance == 0) {
                for (uint32_t i = 0; i < count; ++i, at += 2) {
                    if (!u.store(at ^ mask, 0)) return kCellUnpackRefused;
                }
                continue;
            }
            // Every word before `at` has been stored, so the source of a
            // reference within the output reads a stored word.
            if (2 * static_cast<size_t>(distance) > at) return kCellUnpackRefused;
            size_t from = at - 2 * static_cast<size_t>(distance);
            for (uint32_t i = 0; i < count; ++i, at += 2, from += 2) {
                if (!u.store(at ^ mask, u.load(from ^ mask))) return kCellUnpackRefused;
            }
        }
    }
}

}  // namespace galvo
