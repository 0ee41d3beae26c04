// GALVO's cell-image unpacker: the input is a destination capacity (two
// bytes, little-endian, in bytes, at most 8191) and the packed stream. The
// stream and the destination lie in buffers of their exact sizes, so a read
// or a store past either is caught. Unpacked plain, the answer must be a
// refusal or a length within the capacity and agree with a plain reference
// decoder's; unpacked mirrored into a capacity of whole 8-byte groups, it must
// give the same answer and every 16-pixel group of the plain output mirrored.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "games/galvo/engine/assets/cell_unpack.h"
#include "fuzz/support/require.h"

namespace {

uint16_t nibbles_reversed(uint16_t w) {
    return static_cast<uint16_t>((w & 0xF) << 12 | (w & 0xF0) << 4 | (w & 0xF00) >> 4 | (w & 0xF000) >> 12);
}

// The format read the plain way, word by word into a growing list; false for
// a refused stream or one whose output passes max_words.
bool reference(const uint8_t* in, size_t size, size_t max_words, std::vector<uint16_t>* out) {
    size_t at = 0;
    auto next = [&](uint32_t* w) {
        if (at + 2 > size) return false;
        *w = in[at] | in[at + 1] << 8;
        at += 2;
        return true;
    };
    out->clear();
    for (;;) {
        uint32_t flags;
        if (!next(&flags)) return false;
        for (int bit = 15; bit >= 0; --bit) {
            uint32_t r;
            if (!next(&r)) return false;
            if (!(flags & 1u << bit)) {
                out->push_back(static_cast<uint16_t>(r));
            } else {
                uint32_t count = r >> 11, distance = r & 0x7FF;
                if (count == 0) {
                    distance = r;
                    if (!next(&count)) return false;
                }
                if (count == 0 && distance == 0) return true;
                if (distance > out->size()) return false;
                for (uint32_t i = 0; i < count; ++i) {
                    out->push_back(distance == 0 ? 0 : (*out)[out->size() - distance]);
                    if (out->size() > max_words) return false;
                }
            }
            if (out->size() > max_words) return false;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t capacity = (data[0] | data[1] << 8) & 0x1FFF;
    const std::vector<uint8_t> stream(data + 2, data + size);
    std::unique_ptr<uint8_t[]> plain(new uint8_t[capacity]());
    std::unique_ptr<uint8_t[]> mirrored(new uint8_t[capacity]());
    const uint8_t* in = stream.empty() ? nullptr : stream.data();

    const int32_t length = galvo::cell_image_unpack_flip(in, stream.size(), plain.get(), capacity, 0);
    std::vector<uint16_t> words;
    const bool taken = reference(in, stream.size(), capacity / 2, &words);
    require(length == galvo::kCellUnpackRefused || (length >= 0 && static_cast<size_t>(length) <= capacity),
            "the length lies outside the destination");
    require(taken == (length != galvo::kCellUnpackRefused), "the reference decoder disagrees on the refusal");
    if (taken) {
        require(static_cast<size_t>(length) == 2 * words.size(), "the reference decoder disagrees on the length");
        for (size_t i = 0; i < words.size(); ++i) {
            require((plain[2 * i] | plain[2 * i + 1] << 8) == words[i], "the reference decoder disagrees on a word");
        }
    }

    if (capacity % 8 != 0) return 0;
    const int32_t mirrored_length = galvo::cell_image_unpack_flip(in, stream.size(), mirrored.get(), capacity, 1);
    require(mirrored_length == length, "the mirrored unpack gives another answer");
    for (size_t group = 0; group < capacity; group += 8) {
        for (size_t j = 0; j < 4; ++j) {
            const size_t p = group + 2 * (3 - j), m = group + 2 * j;
            const uint16_t want = nibbles_reversed(static_cast<uint16_t>(plain[p] | plain[p + 1] << 8));
            require((mirrored[m] | mirrored[m + 1] << 8) == want, "a 16-pixel group is not mirrored");
        }
    }
    return 0;
}
