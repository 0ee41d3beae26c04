// The checkpoint file: its header fields, and which images hold together
// (total length, records inside the file, checksum, the image of no
// checkpoint at all).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"

namespace {

using Image = std::vector<uint8_t>;

// An image with blocks of titles 2 (100 bytes) and 7 (88 bytes), its checksum set.
Image good_image() {
    // The image is as long as the file can get, and the zeros past byte 1032 stay outside the
    // total.
    Image im(kCheckpointFileMax, 0);
    // The blocks lie back to back behind the 844-byte header: 844 + 100 = 944, where title 7's
    // block starts, and 944 + 88 = 1032, the total.
    checkpoint_set_record(im.data(), 2, {1, 844, 100, 1});
    checkpoint_set_record(im.data(), 7, {1, 944, 88, 2});
    // Titles with no block get size 0 at offset 1032, the end of the blocks, so their records
    // still lie inside the total.
    for (int t = 0; t < kCheckpointTitles; ++t)
        if (t != 2 && t != 7) checkpoint_set_record(im.data(), t, {0, 1032, 0, 0});
    for (int j = 0; j < kCheckpointRowValues; ++j) checkpoint_set_row_value(im.data(), 7, j, 10 + j);
    for (size_t i = 844; i < 1032; ++i) im[i] = static_cast<uint8_t>(i * 13);
    // The total has to be set before the refresh, because the checksum runs from byte 844 up to
    // the total.
    checkpoint_set_total(im.data(), 1032);
    checkpoint_refresh_checksum(im.data());
    return im;
}

TEST(CheckpointFile, HeaderFieldsSitAtTheirOffsetsLittleEndian) {
    Image im(kCheckpointFileMax, 0);
    checkpoint_set_record(im.data(), 18, {1, 0x01020304, 0x0A0B0C0D, 2});
    checkpoint_set_row_value(im.data(), 18, 6, -2);
    checkpoint_set_total(im.data(), 0x0FED);
    checkpoint_set_checksum(im.data(), 0xBEEF);
    // A record takes 16 bytes, so title 18's starts at byte 288 and ends at 304, where the row
    // values begin.
    const uint8_t* r = im.data() + 18 * 16;
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(std::vector<uint8_t>(r + 4, r + 13), (std::vector<uint8_t>{4, 3, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A, 2}));
    // A row is seven 4-byte values, 28 bytes, so value 6 is the last one, at 24. -2 is stored as
    // FE FF FF FF.
    EXPECT_EQ(std::vector<uint8_t>(im.begin() + 304 + 18 * 28 + 24, im.begin() + 304 + 18 * 28 + 28),
              (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    // The 19 rows end at 304 + 19 * 28 = 836. The total and the checksum follow in four bytes
    // each, the 16-bit checksum with two zero bytes above it.
    EXPECT_EQ(std::vector<uint8_t>(im.begin() + 836, im.begin() + 844),
              (std::vector<uint8_t>{0xED, 0x0F, 0, 0, 0xEF, 0xBE, 0, 0}));
    const CheckpointRecord back = checkpoint_record(im.data(), 18);
    EXPECT_EQ(back.offset, 0x01020304);
    EXPECT_EQ(back.size, 0x0A0B0C0D);
    EXPECT_EQ(checkpoint_row_value(im.data(), 18, 6), -2);
    // Titles and values outside the tables read as nothing and write nothing.
    const Image before = im;
    // 19 and 7 are the first indices past the ends. Unchecked, value 7 of title 7 would land on
    // value 0 of title 8.
    checkpoint_set_record(im.data(), 19, {1, 1, 1, 1});
    checkpoint_set_row_value(im.data(), 7, 7, 99);
    EXPECT_EQ(im, before);
    EXPECT_EQ(checkpoint_record(im.data(), -1).size, 0);
}

TEST(CheckpointFile, WhichImagesHoldTogether) {
    struct Case {
        const char* name;
        std::function<void(Image&)> damage;
        // The length handed to the check, separate from the vector's size, so a short read can be
        // played without shrinking the image.
        size_t length;
        bool whole_without_checksum;
        bool whole;
    };
    // The damages sit at the edges: 944 + 89 = 1033 is one byte past the total, and 0x7FFFFFF0 +
    // 0x20 no longer fits a signed 32-bit sum. An all-zero image is whole, but a total of 0 with
    // records left is not.
    const Case cases[] = {
        {"as built", [](Image&) {}, kCheckpointFileMax, true, true},
        {"only the bytes up to the total", [](Image&) {}, 1032, true, true},
        {"cut short before the total", [](Image&) {}, 1031, false, false},
        {"no header", [](Image&) {}, 843, false, false},
        {"a block byte changed", [](Image& im) { im[900] ^= 0x10; }, kCheckpointFileMax, true, false},
        {"checksum changed", [](Image& im) { im[840] ^= 1; }, kCheckpointFileMax, true, false},
        {"total above 4096", [](Image& im) { checkpoint_set_total(im.data(), 4097); }, kCheckpointFileMax, false, false},
        {"total huge", [](Image& im) { checkpoint_set_total(im.data(), 0x7FFFFFFF); }, kCheckpointFileMax, false, false},
        {"total inside the header", [](Image& im) { checkpoint_set_total(im.data(), 843); }, kCheckpointFileMax, false, false},
        {"total negative", [](Image& im) { checkpoint_set_total(im.data(), -4); }, kCheckpointFileMax, false, false},
        {"record before the blocks",
         [](Image& im) { checkpoint_set_record(im.data(), 2, {1, 800, 100, 1}); }, kCheckpointFileMax, false, false},
        {"record past the total",
         [](Image& im) { checkpoint_set_record(im.data(), 7, {1, 944, 89, 2}); }, kCheckpointFileMax, false, false},
        {"record offset wraps",
         [](Image& im) { checkpoint_set_record(im.data(), 7, {1, 0x7FFFFFF0, 0x20, 2}); }, kCheckpointFileMax, false,
         false},
        {"negative size", [](Image& im) { checkpoint_set_record(im.data(), 5, {0, 900, -1, 0}); }, kCheckpointFileMax,
         false, false},
        {"no checkpoint at all", [](Image& im) { std::fill(im.begin(), im.end(), 0); }, kCheckpointFileMax, true, true},
        {"total 0 with a block left",
         [](Image& im) { checkpoint_set_total(im.data(), 0); }, kCheckpointFileMax, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image im = good_image();
        c.damage(im);
        // Without the checksum the layout alone decides, so a changed block byte passes here and
        // fails in the next check.
        EXPECT_EQ(checkpoint_image_whole(im.data(), c.length, false), c.whole_without_checksum);
        EXPECT_EQ(checkpoint_image_whole(im.data(), c.length, true), c.whole);
    }
}

TEST(CheckpointFile, RefreshedChecksumCoversTheBlocksUpToTheTotal) {
    Image im = good_image();
    EXPECT_EQ(checkpoint_checksum(im.data()), checksum16(im.data() + 844, 1032 - 844));
    // Byte 1031 is the last one covered, so the refresh must give a new checksum for the image to
    // be whole again.
    im[1031] ^= 0xFF;
    im[2000] = 7;  // past the total: not covered
    checkpoint_refresh_checksum(im.data());
    EXPECT_TRUE(checkpoint_image_whole(im.data(), im.size(), true));
    EXPECT_EQ(checkpoint_checksum(im.data()), checksum16(im.data() + 844, 1032 - 844));
    // An image with a total outside the file keeps its checksum.
    checkpoint_set_total(im.data(), 5000);
    // A total of 5000 is beyond the 4096-byte file, and summing up to it would read past the
    // image. The refresh therefore leaves the stored value alone.
    const uint16_t kept = checkpoint_checksum(im.data());
    checkpoint_refresh_checksum(im.data());
    EXPECT_EQ(checkpoint_checksum(im.data()), kept);
}

}  // namespace
