/*
 * Checks the AIM writer byte by byte, then the test images made with it. The writer's tests build
 * images from descriptions, read the header fields back at fixed offsets, compare packed pixels
 * with values worked out by hand, and expect std::invalid_argument for descriptions that
 * contradict themselves. The image tests rely on the same layout: a 32-byte header, the pixel
 * data, then the palette at 4 bytes an entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/test_images.h"

namespace testdisc {
namespace {

TEST(AimWriter, HeaderDataAndPaletteForEveryFormat) {
    // A buffer size of 0 means the same as the image's own size, and data_size counts the buffer,
    // not the visible image: 5 x 3 in an 8 x 4 buffer at 2 bytes a pixel is 64.
    const struct {
        AimFormat format;
        uint16_t width, height, buffer_width, buffer_height;
        uint32_t data_size;
        size_t palette;
    } cases[] = {
        {AimFormat::k5650, 5, 3, 8, 4, 64, 0},
        {AimFormat::k5551, 8, 4, 0, 0, 64, 0},
        {AimFormat::k4444, 3, 3, 4, 3, 24, 0},
        {AimFormat::k8888, 3, 2, 4, 2, 32, 0},
        {AimFormat::kIndex4, 7, 2, 8, 2, 8, 16},
        {AimFormat::kIndex8, 6, 6, 8, 6, 48, 256},
        {AimFormat::kIndex16, 2, 2, 0, 0, 8, 8},
        {AimFormat::kIndex32, 2, 1, 0, 0, 8, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        AimDesc desc;
        desc.format = c.format;
        desc.width = c.width;
        desc.height = c.height;
        desc.buffer_width = c.buffer_width;
        desc.buffer_height = c.buffer_height;
        // The data below is filled to c.data_size, so a wrong size has to stop the test here,
        // before build_aim is given it.
        ASSERT_EQ(aim_data_size(c.format, c.buffer_width ? c.buffer_width : c.width,
                                c.buffer_height ? c.buffer_height : c.height),
                  c.data_size);
        // Steps of 7 modulo 256 make neighbouring bytes differ, so data stored shifted by a byte
        // would not compare equal.
        for (uint32_t i = 0; i < c.data_size; ++i) desc.data.push_back(static_cast<uint8_t>(i * 7 + 1));
        for (size_t i = 0; i < c.palette; ++i) desc.palette.push_back(0x80000000u + static_cast<uint32_t>(i));
        const std::vector<uint8_t> im = build_aim(desc);

        // The 6 x 6 kIndex8 case gives 32 + 48 + 4 * 256 = 1104 bytes. This asserts because the
        // checks below index into the image.
        ASSERT_EQ(im.size(), 32 + c.data_size + 4 * c.palette);
        EXPECT_EQ(get_le16(im, 0), 32u);
        EXPECT_EQ(get_le16(im, 2), c.palette);
        EXPECT_EQ(get_le16(im, 4), static_cast<uint32_t>(c.format));
        EXPECT_EQ(get_le16(im, 6), c.width);
        EXPECT_EQ(get_le16(im, 8), c.height);
        EXPECT_EQ(get_le16(im, 10), c.buffer_width ? c.buffer_width : c.width);
        EXPECT_EQ(get_le16(im, 12), c.buffer_height ? c.buffer_height : c.height);
        for (size_t i = 14; i < 28; ++i) EXPECT_EQ(im[i], 0) << "reserved byte " << i;
        EXPECT_EQ(get_le32(im, 28), c.data_size);
        EXPECT_EQ(std::vector<uint8_t>(im.begin() + 32, im.begin() + 32 + c.data_size), desc.data);
        for (size_t i = 0; i < c.palette; ++i)
            EXPECT_EQ(get_le32(im, 32 + c.data_size + 4 * i), desc.palette[i]);
    }
}

TEST(AimWriter, PixelPacking) {
    // Red is the lowest byte and alpha the highest. clear_white has every colour bit set but no
    // alpha, so it shows where alpha lands: the top bit in 5551 (0x7FFF), the top four in 4444
    // (0x0FFF).
    const uint32_t red = 0xFF0000FF, green = 0xFF00FF00, blue = 0xFFFF0000, clear_white = 0x00FFFFFF;
    const struct {
        AimFormat format;
        uint32_t colour;
        uint16_t packed;
    } direct[] = {
        {AimFormat::k5650, red, 0x001F},   {AimFormat::k5650, green, 0x07E0},
        {AimFormat::k5650, blue, 0xF800},  {AimFormat::k5551, red, 0x801F},
        {AimFormat::k5551, blue, 0xFC00},  {AimFormat::k5551, clear_white, 0x7FFF},
        {AimFormat::k4444, green, 0xF0F0}, {AimFormat::k4444, clear_white, 0x0FFF},
    };
    for (const auto& c : direct) {
        EXPECT_EQ(pack_colour16(c.format, c.colour), c.packed) << static_cast<int>(c.format);
        EXPECT_EQ(pack_pixels(c.format, {c.colour}),
                  (std::vector<uint8_t>{static_cast<uint8_t>(c.packed), static_cast<uint8_t>(c.packed >> 8)}));
    }
    EXPECT_EQ(pack_pixels(AimFormat::k8888, {0x11223344}), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
    // The first pixel of a pair goes into the low four bits: 1 and 2 make 0x21.
    EXPECT_EQ(pack_pixels(AimFormat::kIndex4, {1, 2, 15, 0}), (std::vector<uint8_t>{0x21, 0x0F}));
    EXPECT_EQ(pack_pixels(AimFormat::kIndex8, {7, 255}), (std::vector<uint8_t>{7, 255}));
    EXPECT_EQ(pack_pixels(AimFormat::kIndex16, {0x1234}), (std::vector<uint8_t>{0x34, 0x12}));
    // Three 4-bit pixels would end in the middle of a byte.
    EXPECT_THROW(pack_pixels(AimFormat::kIndex4, {1, 2, 3}), std::invalid_argument);
}

TEST(AimWriter, RefusesImagesThatDoNotHoldTogether) {
    auto desc = [](AimFormat f, uint16_t w, uint16_t h, uint16_t bw, uint16_t bh, size_t data, size_t palette) {
        AimDesc s;
        s.format = f;
        s.width = w;
        s.height = h;
        s.buffer_width = bw;
        s.buffer_height = bh;
        s.data.resize(data);
        s.palette.resize(palette);
        return s;
    };
    // Each description is meant to break one rule only. The two that overflow their buffer still
    // carry the 32 bytes a 4 x 2 buffer needs at 4 bytes a pixel, so the data size cannot be what
    // gets them refused.
    const struct {
        const char* what;
        AimDesc desc;
    } cases[] = {
        {"data one byte short", desc(AimFormat::k8888, 2, 2, 0, 0, 15, 0)},
        {"data one byte long", desc(AimFormat::k5650, 2, 2, 0, 0, 9, 0)},
        {"wider than its buffer", desc(AimFormat::k8888, 5, 2, 4, 2, 32, 0)},
        {"taller than its buffer", desc(AimFormat::k8888, 4, 3, 4, 2, 32, 0)},
        {"4-bit row in half a byte", desc(AimFormat::kIndex4, 3, 1, 0, 0, 2, 16)},
        {"index format without palette", desc(AimFormat::kIndex8, 2, 2, 0, 0, 4, 0)},
        {"no pixels", desc(AimFormat::k8888, 0, 0, 0, 0, 0, 0)},
        {"unknown format", desc(static_cast<AimFormat>(8), 1, 1, 0, 0, 4, 0)},
    };
    for (const auto& c : cases) EXPECT_THROW(build_aim(c.desc), std::invalid_argument) << c.what;
}

// Steps from row to row by the buffer width at offset 10, not the image width. It holds only for
// 4-byte pixels, which is why the caller checks the format first.
uint32_t pixel32(const std::vector<uint8_t>& im, uint32_t x, uint32_t y) {
    return get_le32(im, 32 + 4 * (y * get_le16(im, 10) + x));
}

TEST(TestImages, LoadingImageHasThePiecesWhereTheLoadingScreenReadsThem) {
    const std::vector<uint8_t> im = loading_aim();
    ASSERT_EQ(get_le16(im, 4), static_cast<uint32_t>(AimFormat::k8888));
    // The points sit on both sides of each edge: column 166 is the caption's last and 167 is
    // clear, 172 is the bar's last and 173 is clear. At (166, 7) the squares are 41 and 1, an even
    // sum, hence colour A.
    const struct {
        uint32_t x, y, colour;
    } cases[] = {
        {0, 0, kLoadingCaptionA},   {4, 0, kLoadingCaptionB},   {166, 7, kLoadingCaptionA},
        {167, 0, 0},                {0, 8, kLoadingBarFill},    {172, 9, kLoadingBarFill},
        {0, 10, kLoadingBarBack},   {172, 11, kLoadingBarBack}, {173, 10, 0},
        {0, 12, 0},                 {255, 15, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(pixel32(im, c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST(TestImages, CheckerPalettesLoadInWholeBlocks) {
    const std::vector<uint8_t> four = checker_aim(AimFormat::kIndex4, 16, 4, 0xFF0000FF, 0xFF00FF00, 2);
    EXPECT_EQ(get_le16(four, 2), 16u);
    EXPECT_EQ(four[32], 0x00);  // pixels 0, 1 in the first square
    EXPECT_EQ(four[33], 0x11);  // pixels 2, 3 in the next
    // The palette follows 16 * 4 / 2 = 32 bytes of pixels, so its first entry is at 64 and its
    // second at 68.
    EXPECT_EQ(get_le32(four, 32 + 32), 0xFF0000FFu);
    EXPECT_EQ(get_le32(four, 32 + 36), 0xFF00FF00u);
    const std::vector<uint8_t> eight = checker_aim(AimFormat::kIndex8, 8, 8, 1, 2, 4);
    EXPECT_EQ(get_le16(eight, 2), 256u);
    EXPECT_EQ(eight[32 + 4], 1);      // (4, 0)
    // A row is 8 bytes, one per pixel; here both square numbers are 1, so the sum is even and the
    // index returns to 0.
    EXPECT_EQ(eight[32 + 8 * 4 + 4], 0);  // (4, 4)
}

}  // namespace
}  // namespace testdisc
