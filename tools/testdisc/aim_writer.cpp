/*
 * Serialises a described image into one byte vector and converts pixel values to the form its data
 * needs. A caller typically passes the output of pack_pixels as the data of an AimDesc; build_aim
 * then checks the whole description before writing a byte, so a bad one throws and yields no
 * partial image.
 */
#include "tools/testdisc/aim_writer.h"

#include <stdexcept>
#include <string>

#include "tools/testdisc/le_bytes.h"

namespace testdisc {

// The product is taken in 64 bits: 16384 x 16384 at 32 bits is 2^33 bits, though only 2^30 bytes.
uint32_t aim_data_size(AimFormat format, uint32_t buffer_width, uint32_t buffer_height) {
    return static_cast<uint32_t>(uint64_t{buffer_width} * buffer_height * aim_bits_per_pixel(format) / 8);
}

std::vector<uint8_t> build_aim(const AimDesc& desc) {
    // Zero means a value outside the enum, which a cast can produce.
    const uint32_t bits = aim_bits_per_pixel(desc.format);
    if (bits == 0) throw std::invalid_argument("unknown AIM pixel format");
    // Width and height fall back separately, so a caller may widen the rows alone.
    const uint16_t bw = desc.buffer_width ? desc.buffer_width : desc.width;
    const uint16_t bh = desc.buffer_height ? desc.buffer_height : desc.height;
    if (bw == 0 || bh == 0) throw std::invalid_argument("AIM image without pixels");
    if (desc.width > bw || desc.height > bh)
        throw std::invalid_argument("AIM visible size exceeds its buffer");
    // An odd width would end a row in mid-byte: 3 pixels take 12 bits.
    if (bits == 4 && bw % 2 != 0) throw std::invalid_argument("4-bit AIM rows must fill whole bytes");
    const uint32_t size = aim_data_size(desc.format, bw, bh);
    if (desc.data.size() != size)
        throw std::invalid_argument("AIM data holds " + std::to_string(desc.data.size()) +
                                    " bytes, the buffer needs " + std::to_string(size));
    if (aim_is_indexed(desc.format) && desc.palette.empty())
        throw std::invalid_argument("AIM index format without a palette");
    // The header holds the count in 16 bits.
    if (desc.palette.size() > 0xFFFF) throw std::invalid_argument("AIM palette too long");

    std::vector<uint8_t> out;
    out.reserve(kAimHeaderSize + size + desc.palette.size() * 4);
    // Fields are appended without offsets, so their order is the layout.
    append_le16(out, kAimHeaderSize);
    append_le16(out, static_cast<uint32_t>(desc.palette.size()));
    append_le16(out, static_cast<uint16_t>(desc.format));
    append_le16(out, desc.width);
    append_le16(out, desc.height);
    append_le16(out, bw);
    append_le16(out, bh);
    // Seven 16-bit fields end at byte 14; the zeros bring the size field to offset 28.
    out.resize(28, 0);  // reserved
    append_le32(out, size);
    out.insert(out.end(), desc.data.begin(), desc.data.end());
    for (uint32_t c : desc.palette) append_le32(out, c);
    return out;
}

uint16_t pack_colour16(AimFormat format, uint32_t rgba) {
    const uint32_t r = rgba & 0xFF, g = (rgba >> 8) & 0xFF, b = (rgba >> 16) & 0xFF, a = rgba >> 24;
    switch (format) {
        // 0xFF30C0F0 has red 0xF0, green 0xC0 and blue 0x30, giving 30, 48 and 6, packed as
        // 0x361E. Alpha is dropped.
        case AimFormat::k5650: return static_cast<uint16_t>((r >> 3) | (g >> 2) << 5 | (b >> 3) << 11);
        case AimFormat::k5551:
            // Alpha keeps one bit, set from 0x80 up.
            return static_cast<uint16_t>((r >> 3) | (g >> 3) << 5 | (b >> 3) << 10 | (a >> 7) << 15);
        case AimFormat::k4444:
            return static_cast<uint16_t>((r >> 4) | (g >> 4) << 4 | (b >> 4) << 8 | (a >> 4) << 12);
        default: throw std::invalid_argument("not a 16-bit direct-colour AIM format");
    }
}

std::vector<uint8_t> pack_pixels(AimFormat format, const std::vector<uint32_t>& values) {
    std::vector<uint8_t> out;
    switch (format) {
        case AimFormat::k5650:
        case AimFormat::k5551:
        case AimFormat::k4444:
            for (uint32_t v : values) append_le16(out, pack_colour16(format, v));
            break;
        case AimFormat::k8888:
        case AimFormat::kIndex32:
            for (uint32_t v : values) append_le32(out, v);
            break;
        case AimFormat::kIndex16:
            for (uint32_t v : values) append_le16(out, v);
            break;
        case AimFormat::kIndex8:
            // Only the low byte of an index is kept.
            for (uint32_t v : values) out.push_back(static_cast<uint8_t>(v));
            break;
        case AimFormat::kIndex4:
            // This checks the total count only; build_aim checks that each row is even.
            if (values.size() % 2 != 0) throw std::invalid_argument("4-bit pixels come in pairs");
            // The first pixel takes the low half: indices 1 and 2 give 0x21.
            for (size_t i = 0; i < values.size(); i += 2)
                out.push_back(static_cast<uint8_t>((values[i] & 0xF) | (values[i + 1] & 0xF) << 4));
            break;
    }
    return out;
}

}  // namespace testdisc
