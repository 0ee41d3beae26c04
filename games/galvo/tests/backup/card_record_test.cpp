// The card file record: its check value, its assembly for a write and its
// intake after a read.
#include "games/galvo/engine/backup/card_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/tests/backup/backup_guard.h"

namespace galvo {
namespace {

using CardRecordTest = BackupGuard;

// Checks the card record at fixed offsets: title from 4, icon from 96, the 768-byte image from 384
// and the check value from 1152. The build tests call card_record_build and look at
// card_record_buffer, where le32 reads the check value lowest byte first. The intake test goes the
// other way, from a changed buffer through card_record_intake back into the image.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

struct CheckCase {
    const char* what;
    int fill;  // -1: byte i holds i mod 256
    uint32_t sum;
};

TEST_F(CardRecordTest, CheckValueIsTheUnsignedByteSumOfTheImage) {
    const CheckCase cases[] = {
        {"all zero", 0x00, 0},
        {"all 0xFF", 0xFF, 195840},
        {"all 0x80 (signed bytes would subtract)", 0x80, 768 * 128},
        {"counting bytes", -1, 3 * 32640},
    };
    for (const CheckCase& c : cases) {
        std::vector<uint8_t> image(kCardImageSize);
        // The cast wraps i at 256, so the counting case holds 0 to 255 three times: 3 * 32640 =
        // 97920.
        for (size_t i = 0; i < image.size(); ++i) image[i] = uint8_t(c.fill < 0 ? i : c.fill);
        EXPECT_EQ(card_check_value(image.data()), c.sum) << c.what;
    }
}

TEST_F(CardRecordTest, BuiltRecordCarriesHeadTitleIconImageAndCheck) {
    // A fill other than zero, so bytes the builder leaves alone can be told from zeros it writes.
    std::memset(card_record_buffer, 0xAA, kCardRecordSize);
    std::memset(&backup_image, 0xFF, sizeof backup_image);
    card_record_build();
    const uint8_t* r = card_record_buffer;

    EXPECT_EQ(r[0], 'S');
    EXPECT_EQ(r[1], 'C');
    EXPECT_EQ(r[2], 0x11);
    EXPECT_EQ(r[3], 1);
    // 27 full-width two-byte characters, lead bytes 0x81-0x9F, then a zero.
    for (int i = 0; i < 27; ++i) {
        const uint8_t lead = r[4 + 2 * i];
        EXPECT_TRUE(lead >= 0x81 && lead <= 0x9F) << "character " << i;
    }
    EXPECT_EQ(r[4 + 54], 0);
    // The title field's last nine bytes keep what the buffer held.
    for (int i = 59; i < 68; ++i) EXPECT_EQ(r[i], 0xAA) << "byte " << i;
    for (int i = 68; i < 96; ++i) EXPECT_EQ(r[i], 0) << "byte " << i;
    for (size_t i = 0; i < kCardImageSize; ++i) ASSERT_EQ(r[384 + i], 0xFF) << "image byte " << i;
    // 768 * 255 = 195840, more than 16 bits hold, so a narrower sum would fail here.
    EXPECT_EQ(le32(r + 1152), 195840u);
}

TEST_F(CardRecordTest, IconIsTheSameInEveryRecord) {
    std::memset(card_record_buffer, 0x00, kCardRecordSize);
    card_record_build();
    std::vector<uint8_t> first(card_record_buffer + 96, card_record_buffer + 384);
    // A second, different fill: an icon byte the builder skipped would read 0x00 in the first copy
    // and 0x5A in this one.
    std::memset(card_record_buffer, 0x5A, kCardRecordSize);
    card_record_build();
    EXPECT_EQ(std::vector<uint8_t>(card_record_buffer + 96, card_record_buffer + 384), first);
}

TEST_F(CardRecordTest, CheckValueFollowsTheImageWritten) {
    std::memset(&backup_image, 0, sizeof backup_image);
    // The first and last image bytes, so a sum that misses either end fails; 200 + 100 = 300 also
    // carries past one byte.
    image_bytes()[0] = 200;
    image_bytes()[767] = 100;
    card_record_build();
    EXPECT_EQ(le32(card_record_buffer + 1152), 300u);
}

struct IntakeCase {
    const char* what;
    size_t place;  // a byte of the record damaged before the intake
};

TEST_F(CardRecordTest, IntakeTakesTheImageAreaWhateverTheHeadAndCheckSay) {
    const IntakeCase cases[] = {
        {"whole record", kCardRecordSize},
        {"mark damaged", 0},
        {"check value damaged", 1152},
        {"check value's top byte damaged", 1155},
    };
    for (const IntakeCase& c : cases) {
        std::memset(&backup_image, 0, sizeof backup_image);
        card_record_build();
        // The image area now differs from the zeros in backup_image, so the pattern can only get
        // there through the intake.
        for (size_t i = 0; i < kCardImageSize; ++i) card_record_buffer[384 + i] = uint8_t(i * 7 + 1);
        card_record_buffer[1152] = uint8_t(card_check_value(card_record_buffer + 384));
        // A place equal to kCardRecordSize means no damage, and the comparison keeps that index
        // from being written past the record's end.
        if (c.place < kCardRecordSize) card_record_buffer[c.place] ^= 0x5A;
        card_record_intake();
        for (size_t i = 0; i < kCardImageSize; ++i) ASSERT_EQ(image_bytes()[i], uint8_t(i * 7 + 1)) << c.what;
    }
}

}  // namespace
}  // namespace galvo
