// Our program image: the tables the program reads at their addresses, the
// text records packed from 0x05D2 as the program expects them, and an image
// of the wrong size refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "games/fennimor/data/program_image.h"
#include "games/fennimor/program/program_image.h"
#include "games/fennimor/tests/z80_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

TEST(FennimorProgramImage, TablesAtTheirAddresses) {
    const std::vector<uint8_t> image = synthetic_program_image();
    // Fatal on a mismatch, because the loops below index the image without a bounds check.
    ASSERT_EQ(image.size(), 0x8000u);
    struct Table {
        uint16_t address;
        std::vector<uint8_t> bytes;
    };
    // An address is also the offset into the image. Rows of one table may be checked apart: with
    // two bytes a row, the twelfth row of the table at 0x03ED is at 0x03ED + 22 = 0x0403, and
    // index 20 of the one at 0x0AC9 is at 0x0AC9 + 40 = 0x0AF1.
    const Table tables[] = {
        {0x0148, {1, 5, 1, 6, 2, 6, 2, 7, 3, 7, 3, 8, 4, 10, 0, 0}},
        {0x0158, {1, 1, 1, 2, 1, 3, 2, 1, 3, 1, 4, 1, 5, 1, 0, 0}},
        {0x0168, {3, 1, 2, 5}},
        {0x03B1, {0xCC, 0xAC, 0xCC, 0xCE}},
        {0x03ED, {0xA1, 0xD0, 0xE1, 0xD0, 0x21, 0xD1}},
        {0x0403, {0x61, 0xD3}},  // the twelfth row
        {0x04F7, {0x00, 0x02, 0x01, 0x03, 0x04, 0x05, 0x0F}},
        {0x0AC9, {0x05, 0x00, 0x10, 0x00, 0x20, 0x00}},
        {0x0AF1, {0x00, 0x50, 0x00, 0x30}},  // indices 20 and 21
        {0x1132, {0x0A, 0x0A, 0x44, 0x44, 0x47, 0x47, 0x4A, 0x0B, 0x45, 0x45, 0x48, 0x48, 0x4D, 0x4B,
                  0x0C, 0x46, 0x46, 0x49, 0x49, 0x4E, 0x4C}},
        {0x11DD, {0x01, 0x06, 0x0A, 0x06}},
        {0x11F9, {0x00, 0x02, 0x03, 0x05}},
        {0x19A7, {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'}},
        // Records 0 and 1, whose bytes the port's restart rewrites to 1P and 2P.
        {0x05D2, {0x40, 0xD0, 0x08, '1', 'U', 'P', 0x40, 0x56, 0xD0, 0x08, '2', 'U', 'P', 0x40}},
    };
    for (const Table& t : tables) {
        for (size_t i = 0; i < t.bytes.size(); ++i) {
            // std::hex stays in force for the rest of the message, so the offset `i` is printed in
            // hexadecimal too.
            EXPECT_EQ(image[t.address + i], t.bytes[i]) << std::hex << "0x" << t.address << " + " << i;
        }
    }
}

TEST(FennimorProgramImage, TextRecordsFollowOneAnother) {
    const std::vector<uint8_t> image = synthetic_program_image();
    const auto& records = synthetic_text_records();
    // The pointer table at 0x0534 holds one word per record; 79 words take 158 bytes and end
    // exactly at 0x05D2, where the first record starts. One more record would make the table run
    // into it.
    ASSERT_EQ(records.size(), 79u);
    // Reads a word stored low byte first: 0x40, 0xD0 gives 0xD040.
    auto word = [&](int at) { return image[static_cast<size_t>(at)] | image[static_cast<size_t>(at) + 1] << 8; };
    int expected = 0x05D2;
    for (size_t i = 0; i < records.size(); ++i) {
        const int at = word(0x0534 + 2 * static_cast<int>(i));
        // Fatal, since the reads that follow trust `at`, and one misplaced record would shift the
        // expected place of those after it.
        ASSERT_EQ(at, expected) << "record " << i;
        EXPECT_EQ(word(at), records[i].cell) << "record " << i;
        EXPECT_EQ(image[static_cast<size_t>(at + 2)], records[i].attribute) << "record " << i;
        const size_t n = records[i].codes.size();
        for (size_t k = 0; k < n; ++k) {
            // 0x40 is the end code, so a text containing it would be cut off there.
            ASSERT_NE(records[i].codes[k], 0x40) << "record " << i;
            EXPECT_EQ(image[static_cast<size_t>(at + 3) + k], records[i].codes[k]) << "record " << i;
        }
        EXPECT_EQ(image[static_cast<size_t>(at + 3) + n], 0x40) << "record " << i;
        // Four bytes surround the codes: two for the cell, one attribute and the end code. Record
        // 0 has three codes, so record 1 starts at 0x05D2 + 4 + 3 = 0x05D9.
        expected = at + 4 + static_cast<int>(n);
    }
    // `expected` is now one past the last record's end code, so ending exactly at 0x0A00 is still
    // allowed.
    EXPECT_LE(expected, 0x0A00);
    // The bonus lines that display command 13 prints by address.
    EXPECT_EQ(word(0x0534 + 2 * 10), 0x065B);
    // The gap of 0x17, or 23 bytes, fixes record 10 at 19 codes. A change of length in any record
    // before 11 moves at least one of these two addresses.
    EXPECT_EQ(word(0x0534 + 2 * 11), 0x0672);
    // The lengths the screen layout rests on: the notice line 14, the rights
    // notice 19, the hero's name 8.
    EXPECT_EQ(records[30].codes.size(), 14u);
    EXPECT_EQ(records[23].codes.size(), 19u);
    EXPECT_EQ(records[65].codes.size(), 8u);
}

TEST(FennimorProgramImage, InstallTakesExactly32KB) {
    struct Case {
        size_t size;
        bool taken;
    };
    const std::vector<uint8_t> image = synthetic_program_image();
    std::vector<uint8_t> big(0x8001, 0x11);
    // One byte either side of the right size, nothing at all, and 0x10000, which would turn into 0
    // if the size were held in 16 bits.
    for (const Case& c : {Case{0x8000, true}, Case{0x7FFF, false}, Case{0x8001, false}, Case{0, false},
                          Case{0x10000, false}}) {
        z80_clear();
        // Marks at the first and last byte of the 32 KB and at the byte just after. A refused
        // image must leave the first two as they are; an accepted one must not write past 0x7FFF.
        Z80Memory[0x0000] = 0xAB;
        Z80Memory[0x7FFF] = 0xCD;
        Z80Memory[0x8000] = 0xEF;
        std::vector<uint8_t> bytes = image;
        // Cuts the image or pads it with 0x11; at 0x8000 it changes nothing, so the comparison
        // with `image` below holds.
        bytes.resize(c.size, 0x11);
        // Success has to empty the message, not merely leave it alone.
        std::string error = "stale";
        const bool taken = program_image_install(bytes.data(), bytes.size(), "PSX_DATA/PROGRAM.ROM", error);
        EXPECT_EQ(taken, c.taken) << c.size;
        if (c.taken) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(std::memcmp(Z80Memory.bytes, image.data(), 0x8000), 0);
            EXPECT_EQ(Z80Memory[0x8000], 0xEF);
        } else {
            // A refusal names the file, the size it got and the size it needs, both in decimal.
            EXPECT_NE(error.find("PSX_DATA/PROGRAM.ROM"), std::string::npos) << error;
            EXPECT_NE(error.find(std::to_string(c.size)), std::string::npos) << error;
            EXPECT_NE(error.find("32768"), std::string::npos) << error;
            EXPECT_EQ(Z80Memory[0x0000], 0xAB);
            EXPECT_EQ(Z80Memory[0x7FFF], 0xCD);
        }
    }
}

}  // namespace

namespace {

// The test disc carries our image where the module reads it.
TEST(FennimorProgramImage, TestDiscHoldsTheImage) {
    const char* disc = std::getenv("SHELF_TEST_DISC");
    // Without the variable the test is skipped, not failed. The skip also returns from the test,
    // so the null pointer never reaches the string built below.
    if (disc == nullptr) GTEST_SKIP() << "SHELF_TEST_DISC names no test disc (run through ctest)";
    const std::string path = std::string(disc) + "/FENNIMOR/" + fennimor::kProgramImageFile;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. Binary mode above keeps the bytes free of newline translation.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, fennimor::synthetic_program_image()) << path;
    std::string error;
    EXPECT_TRUE(fennimor::program_image_install(bytes.data(), bytes.size(), path, error)) << error;
}

}  // namespace
