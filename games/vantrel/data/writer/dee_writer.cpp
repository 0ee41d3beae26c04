/*
 * Packs a 4-bit picture into a TIM image and wraps bytes in a 12-byte container header. Everything
 * is appended to a growing byte vector, low byte first. Both container functions end in one shared
 * helper, which takes the length separately because an LZ body differs in size from the data it
 * stands for.
 */
#include "games/vantrel/data/writer/dee_writer.h"

#include <algorithm>
#include <cstddef>

namespace vantrel::writer {
namespace {

constexpr size_t kHeaderBytes = 12;
constexpr size_t kWindow = 4096;
// Tied to the copy word: count - 2 must fit its low 4 bits and distance - 1 the 12 above, so a
// larger maximum or window would corrupt the word.
constexpr size_t kMinCopy = 2, kMaxCopy = 17;

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void rect(std::vector<uint8_t>& out, int x, int y, int w, int h) {
    put16(out, static_cast<uint32_t>(x));
    put16(out, static_cast<uint32_t>(y));
    put16(out, static_cast<uint32_t>(w));
    put16(out, static_cast<uint32_t>(h));
}

std::vector<uint8_t> dee(const std::vector<uint8_t>& body, size_t length, uint16_t method, int64_t header_length) {
    std::vector<uint8_t> out;
    // Zero counts as an override too; only a negative value selects the true length.
    put32(out, static_cast<uint32_t>(header_length >= 0 ? static_cast<uint64_t>(header_length) : length));
    put32(out, 0);
    put16(out, method);
    put16(out, 0);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<uint8_t> tim_4bit(const Picture& picture, int x, int y, const std::vector<uint16_t>& colours,
                              int clut_x, int clut_y) {
    std::vector<uint8_t> out;
    put32(out, 0x10);
    put32(out, 0x08);  // 4-bit pixels, with a colour table
    const int clut_w = colours.size() >= 256 ? 256 : 16;
    const int clut_h = static_cast<int>(colours.size()) / clut_w;
    // A block's length includes its own 4 bytes and the 8-byte rectangle: 16 colours give 12 + 32
    // = 44.
    put32(out, static_cast<uint32_t>(kHeaderBytes + 2 * colours.size()));
    rect(out, clut_x, clut_y, clut_w, clut_h);
    for (uint16_t c : colours) put16(out, c);
    // Widths are in 16-bit units of four pixels, so 256 pixels become 64.
    const int units = picture.width / 4;
    put32(out, static_cast<uint32_t>(kHeaderBytes + static_cast<size_t>(units) * picture.height * 2));
    rect(out, x, y, units, picture.height);
    for (int row = 0; row < picture.height; ++row)
        for (int col = 0; col < picture.width; col += 2)
            out.push_back(static_cast<uint8_t>((picture.at(col, row) & 15) | (picture.at(col + 1, row) & 15) << 4));
    return out;
}

std::vector<uint8_t> lz_encode(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    size_t pos = 0;
    while (pos < data.size()) {
        // Kept as an index, since later appends may move the vector's storage.
        const size_t flag_at = out.size();
        out.push_back(0);
        for (int bit = 0; bit < 8 && pos < data.size(); ++bit) {
            size_t best = 0, best_distance = 0;
            const size_t limit = std::min(kMaxCopy, data.size() - pos);
            // Nearest distances come first and only a longer match replaces the best, so ties keep
            // the shortest distance. Five equal bytes 0x41 become 01 41 02 00: a literal, then
            // distance 1, count 4.
            for (size_t d = 1; d <= std::min(kWindow, pos) && best < limit; ++d) {
                size_t n = 0;
                // A copy may run into the bytes it writes (d < n).
                while (n < limit && data[pos + n] == data[pos + n - d]) ++n;
                if (n > best) best = n, best_distance = d;
            }
            if (best >= kMinCopy) {
                put16(out, static_cast<uint32_t>((best_distance - 1) << 4 | (best - kMinCopy)));
                pos += best;
            } else {
                out[flag_at] |= static_cast<uint8_t>(1u << bit);
                out.push_back(data[pos++]);
            }
        }
    }
    return out;
}

std::vector<uint8_t> dee_stored(const std::vector<uint8_t>& data, int64_t header_length) {
    return dee(data, data.size(), 0, header_length);
}

std::vector<uint8_t> dee_lz(const std::vector<uint8_t>& data, int64_t header_length) {
    return dee(lz_encode(data), data.size(), 1, header_length);
}

}  // namespace vantrel::writer
