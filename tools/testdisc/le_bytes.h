// Little-endian fields in byte images: every stored integer of the disc's
// files is little-endian, whatever the host is.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testdisc {

// Overwrites two bytes the image already has and never grows it; bits of the value above 15 are
// dropped. The at() on the last byte throws std::out_of_range before anything is stored, so a
// refused put leaves the image unchanged.
inline void put_le16(std::vector<uint8_t>& image, size_t at, uint32_t value) {
    image.at(at + 1);  // bounds
    image[at] = static_cast<uint8_t>(value);
    image[at + 1] = static_cast<uint8_t>(value >> 8);
}

inline void put_le32(std::vector<uint8_t>& image, size_t at, uint32_t value) {
    image.at(at + 3);  // bounds
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t get_le16(const std::vector<uint8_t>& image, size_t at) {
    return image.at(at) | (uint32_t{image.at(at + 1)} << 8);
}

// Starts from the highest byte and shifts each lower one in beneath it: the bytes 0x10, 0x01, 0, 0
// give 0x110, which is 272.
inline uint32_t get_le32(const std::vector<uint8_t>& image, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | image.at(at + i);
    return v;
}

inline void append_le16(std::vector<uint8_t>& image, uint32_t value) {
    image.push_back(static_cast<uint8_t>(value));
    image.push_back(static_cast<uint8_t>(value >> 8));
}

inline void append_le32(std::vector<uint8_t>& image, uint32_t value) {
    for (int i = 0; i < 4; ++i) image.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace testdisc
