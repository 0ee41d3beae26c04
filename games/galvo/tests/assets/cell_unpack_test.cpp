// The cell-image unpacker: literals, runs of zeros, back references, the
// mirrored form, and streams it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/galvo/engine/assets/cell_unpack.h"

namespace {

using galvo::cell_image_unpack;
using galvo::cell_image_unpack_flip;
using galvo::kCellUnpackRefused;

constexpr uint16_t kUntouched = 0xEEEE;

std::vector<uint8_t> bytes_of(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> b;
    for (uint16_t w : words) {
        b.push_back(static_cast<uint8_t>(w));
        b.push_back(static_cast<uint8_t>(w >> 8));
    }
    return b;
}

struct Output {
    int32_t result;
    std::vector<uint16_t> words;  // the destination after the unpack
};

// Unpacks into a destination of `capacity_words` words that starts filled
// with kUntouched.
Output unpack(const std::vector<uint16_t>& stream, uint8_t flip, size_t capacity_words = 8) {
    const std::vector<uint8_t> in = bytes_of(stream);
    alignas(8) uint8_t out[64];
    for (size_t i = 0; i < sizeof out; i += 2) out[i] = out[i + 1] = 0xEE;
    Output o;
    o.result = cell_image_unpack_flip(in.data(), in.size(), out, capacity_words * 2, flip);
    for (size_t i = 0; i < sizeof out / 2; ++i) o.words.push_back(static_cast<uint16_t>(out[2 * i] | out[2 * i + 1] << 8));
    return o;
}

std::vector<uint16_t> padded(std::vector<uint16_t> words, size_t n = 32) {
    words.resize(n, kUntouched);
    return words;
}

// Flag words: a set bit is a reference, a clear bit a literal, from bit 15 down.
TEST(CellImageUnpack, ItemsAsTheFormatGivesThem) {
    const uint16_t a = 0x1234, b = 0x5678, c = 0x9ABC, d = 0xDEF0;
    struct Case {
        const char* what;
        std::vector<uint16_t> stream;
        uint8_t flip;
        int32_t length;                 // bytes
        std::vector<uint16_t> output;   // the destination's first words, kUntouched where not written
    } cases[] = {
        {"end mark alone writes nothing", {0x8000, 0, 0}, 0, 0, {}},
        {"end mark alone, mirrored", {0x8000, 0, 0}, 1, 0, {}},
        {"literal", {0x4000, a, 0, 0}, 0, 2, {a}},
        {"literal mirrored: nibbles reversed, at offset XOR 6", {0x4000, a, 0, 0}, 1, 2,
         {kUntouched, kUntouched, kUntouched, 0x4321}},
        {"four literals", {0x0800, a, b, c, d, 0, 0}, 0, 8, {a, b, c, d}},
        {"four literals mirrored: rev(d), rev(c), rev(b), rev(a)", {0x0800, a, b, c, d, 0, 0}, 1, 8,
         {0x0FED, 0xCBA9, 0x8765, 0x4321}},
        {"reference 0x0800: one zero word", {0xC000, 0x0800, 0, 0}, 0, 2, {0}},
        {"reference 0 then count 3: three zero words", {0xC000, 0x0000, 3, 0, 0}, 0, 6, {0, 0, 0}},
        {"count 5, distance 1: the word before five times", {0x6000, 0xABCD, 0x2801, 0, 0}, 0, 12,
         {0xABCD, 0xABCD, 0xABCD, 0xABCD, 0xABCD, 0xABCD}},
        {"count 3, distance 2 overlapping: the pattern repeats", {0x3000, a, b, 0x1802, 0, 0}, 0, 10, {a, b, a, b, a}},
        {"long count word, distance 2", {0x3000, a, b, 0x0002, 6, 0, 0}, 0, 16, {a, b, a, b, a, b, a, b}},
        // Mirrored, copies read through the same XOR: every 16-pixel group of the
        // plain output comes out mirrored.
        {"long count word, distance 2, mirrored", {0x3000, a, b, 0x0002, 6, 0, 0}, 1, 16,
         {0x8765, 0x4321, 0x8765, 0x4321, 0x8765, 0x4321, 0x8765, 0x4321}},
        {"flip 2 (vertical) does not mirror", {0x0800, a, b, c, d, 0, 0}, 2, 8, {a, b, c, d}},
        {"flip 3 mirrors", {0x0800, a, b, c, d, 0, 0}, 3, 8, {0x0FED, 0xCBA9, 0x8765, 0x4321}},
    };
    for (const Case& k : cases) {
        const Output o = unpack(k.stream, k.flip);
        EXPECT_EQ(o.result, k.length) << k.what;
        EXPECT_EQ(o.words, padded(k.output)) << k.what;
    }
}

// After 16 items the next flag word follows.
TEST(CellImageUnpack, SeventeenthItemTakesTheNextFlagWord) {
    std::vector<uint16_t> stream = {0x0000};
    for (uint16_t i = 0; i < 16; ++i) stream.push_back(static_cast<uint16_t>(0x100 + i));
    stream.insert(stream.end(), {0x4000, 0x0777, 0, 0});
    const Output o = unpack(stream, 0, 32);
    std::vector<uint16_t> expected;
    for (uint16_t i = 0; i < 16; ++i) expected.push_back(static_cast<uint16_t>(0x100 + i));
    expected.push_back(0x0777);
    EXPECT_EQ(o.result, 34);
    EXPECT_EQ(o.words, padded(expected));
}

// Damaged streams are refused; nothing is stored past the destination's
// capacity, whatever the stream asks.
TEST(CellImageUnpack, RefusesStreamsOutsideTheirBounds) {
    struct Case {
        const char* what;
        std::vector<uint16_t> stream;
        uint8_t flip;
        size_t capacity_words;
    } cases[] = {
        {"empty stream", {}, 0, 8},
        {"ends inside the flag word's items", {0x0000, 1, 2, 3}, 0, 8},
        {"ends before the count word", {0x8000, 0x0000}, 0, 8},
        {"no end mark", {0x0000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 0, 32},
        {"distance past the start of the output", {0x6000, 0x1111, 0x0802, 0, 0}, 0, 8},
        {"distance with nothing written", {0x8000, 0x0801, 0, 0}, 0, 8},
        {"literals past the capacity", {0x0400, 1, 2, 3, 4, 5, 0, 0}, 0, 4},
        {"zero run past the capacity", {0xC000, 0x0000, 0xFFFF, 0, 0}, 0, 4},
        {"copy past the capacity", {0x6000, 0x1111, 0xF801, 0, 0}, 0, 4},
        {"mirrored store past a capacity short of its group", {0x4000, 0x1234, 0, 0}, 1, 3},
    };
    for (const Case& k : cases) {
        const Output o = unpack(k.stream, k.flip, k.capacity_words);
        EXPECT_EQ(o.result, kCellUnpackRefused) << k.what;
        for (size_t i = k.capacity_words; i < o.words.size(); ++i) EXPECT_EQ(o.words[i], kUntouched) << k.what;
    }
}

// The drawing code's form mirrors as draw_flip says, and leaves it as it was.
TEST(CellImageUnpack, DrawingFormFollowsDrawFlip) {
    const std::vector<uint8_t> in = bytes_of({0x4000, 0x1234, 0, 0});
    const uint8_t saved = galvo::draw_flip();
    struct Case {
        uint8_t flip;
        size_t at;  // word index of the literal
        uint16_t word;
    } cases[] = {{0, 0, 0x1234}, {1, 3, 0x4321}, {2, 0, 0x1234}, {3, 3, 0x4321}};
    for (const Case& c : cases) {
        alignas(8) uint8_t out[8] = {};
        galvo::draw_flip() = c.flip;
        EXPECT_EQ(cell_image_unpack(in.data(), in.size(), out, sizeof out), 2);
        EXPECT_EQ(out[2 * c.at] | out[2 * c.at + 1] << 8, c.word) << int(c.flip);
        EXPECT_EQ(galvo::draw_flip(), c.flip);
    }
    galvo::draw_flip() = saved;
}

}  // namespace
