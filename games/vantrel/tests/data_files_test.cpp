// The data files: the DEE decoder on hand-made streams and on damaged ones
// (refused, nothing written past the output), the round trip through our
// encoder, the whole-file loader's limits, and the picture loader on the test
// disc and on discs of our own making (the colour rule, file 1's length, a
// TIM that does not hold its picture).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "games/vantrel/data/writer/dee_writer.h"
#include "games/vantrel/data/writer/disc_files.h"
#include "games/vantrel/program/media/data_files.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace {

using namespace vantrel;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kGuard = 0xA5;

Bytes header(uint32_t length, uint16_t method) {
    Bytes b(12, 0);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(length >> (8 * i));
    b[8] = static_cast<uint8_t>(method);
    b[9] = static_cast<uint8_t>(method >> 8);
    return b;
}

Bytes dee(uint32_t length, uint16_t method, const Bytes& data) {
    Bytes b = header(length, method);
    b.resize(b.size() + data.size());
    std::copy(data.begin(), data.end(), b.end() - static_cast<std::ptrdiff_t>(data.size()));
    return b;
}

// Decodes into a buffer of `capacity` bytes followed by guard bytes; the
// guard must survive whatever the input.
struct Decoded {
    int32_t result;
    Bytes out;
    bool guard_kept;
};

Decoded decode(const Bytes& file, int32_t capacity, int64_t forced = -1) {
    Bytes buffer(static_cast<size_t>(capacity) + 64, kGuard);
    const int32_t r = dee_decompress(buffer.data(), capacity, file.data(), static_cast<int32_t>(file.size()), forced);
    bool kept = true;
    for (size_t i = static_cast<size_t>(capacity); i < buffer.size(); ++i) kept = kept && buffer[i] == kGuard;
    buffer.resize(static_cast<size_t>(r > 0 ? r : 0));
    return {r, buffer, kept};
}

TEST(DeeDecoder, DecodesTheStoredAndCodedExamples) {
    const Bytes ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* what;
        Bytes file;
        Bytes expected;
    } cases[] = {
        {"stored, length 10", dee(10, 0, ten), ten},
        {"a literal and a copy of 3 at distance 1", dee(4, 1, {0x01, 'A', 0x01, 0x00}), Bytes(4, 'A')},
        {"a copy at distance 1 repeats the byte before", dee(18, 1, {0x01, 'x', 0x0F, 0x00}), Bytes(18, 'x')},
        {"a distance of 3 takes the bytes three back", dee(8, 1, {0x07, 'a', 'b', 'c', 0x23, 0x00}),
         Bytes{'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b'}},
        {"any method but 0 is coded", dee(2, 0xFFFF, {0x03, 'p', 'q'}), Bytes{'p', 'q'}},
        {"the output stops at the length inside a copy", dee(5, 1, {0x01, 'z', 0x0F, 0x00}), Bytes(5, 'z')},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.file, 64);
        EXPECT_EQ(d.result, static_cast<int32_t>(c.expected.size())) << c.what;
        EXPECT_EQ(d.out, c.expected) << c.what;
        EXPECT_TRUE(d.guard_kept) << c.what;
    }
}

TEST(DeeDecoder, RefusesDamagedFilesWithoutWritingPastTheOutput) {
    struct Case {
        const char* what;
        Bytes file;
        int32_t capacity;
    } cases[] = {
        {"shorter than its header", Bytes(11, 0), 64},
        {"a length larger than the output", dee(65, 0, Bytes(65, 1)), 64},
        {"a coded length larger than the output", dee(1000, 1, {0x01, 'A', 0xF0, 0xFF}), 64},
        {"stored data shorter than its length", dee(10, 0, Bytes(9, 1)), 64},
        {"a copy before the output's start", dee(4, 1, {0x00, 0x01, 0x00}), 64},
        {"a copy further back than the bytes written", dee(8, 1, {0x01, 'A', 0x11, 0x00}), 64},
        {"data ending before a flag byte", dee(9, 1, {0xFF, 1, 2, 3, 4, 5, 6, 7, 8}), 64},
        {"data ending before the length is reached", dee(4, 1, {0x01, 'A', 0x00, 0x00}), 64},
        {"data ending inside a literal", dee(3, 1, {0x07, 'a', 'b'}), 64},
        {"data ending inside a copy word", dee(6, 1, {0x01, 'a', 0x01}), 64},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.file, c.capacity);
        EXPECT_EQ(d.result, -1) << c.what;
        EXPECT_TRUE(d.guard_kept) << c.what;
    }
}

TEST(DeeDecoder, AForcedLengthReplacesTheHeadersLength) {
    // A header that claims more than the data holds decodes only to the
    // forced length; one that claims less is read on to the forced length.
    const Bytes claims_more = dee(1000, 1, {0x01, 'k', 0x0F, 0x00, 0x00});
    EXPECT_EQ(decode(claims_more, 64).result, -1);
    const Decoded forced = decode(claims_more, 64, 18);
    EXPECT_EQ(forced.result, 18);
    EXPECT_EQ(forced.out, Bytes(18, 'k'));
    const Decoded longer = decode(dee(1, 0, {7, 8, 9}), 64, 3);
    EXPECT_EQ(longer.out, (Bytes{7, 8, 9}));
    const Decoded huge = decode(dee(1, 0, {7, 8, 9}), 64, (int64_t{1} << 32) + 2);
    EXPECT_EQ(huge.result, -1) << "a forced length past the output, however large";
    EXPECT_TRUE(huge.guard_kept);
}

TEST(DeeEncoder, RoundTripsThroughTheDecoder) {
    Bytes mixed;
    for (int i = 0; i < 5000; ++i) mixed.push_back(static_cast<uint8_t>((i * 37) ^ (i >> 5)));
    Bytes runs(3000, 0);
    for (size_t i = 0; i < runs.size(); i += 97) runs[i] = static_cast<uint8_t>(i);
    const Bytes one = {42};
    for (const Bytes* data : std::vector<const Bytes*>{&mixed, &runs, &one}) {
        for (const Bytes& file : {writer::dee_lz(*data), writer::dee_stored(*data)}) {
            const Decoded d = decode(file, static_cast<int32_t>(data->size()));
            EXPECT_EQ(d.out, *data) << data->size();
        }
    }
    EXPECT_LT(writer::dee_lz(runs).size(), runs.size() / 4) << "runs are coded as copies";
}

// A disc of our own with `files` in the module's data folder.
console::RunConfig disc_with(const std::vector<writer::DiscFile>& files) {
    console::RunConfig c = harness::test_config();
    for (const writer::DiscFile& f : files)
        harness::write_file(c.disc_dir + "/VANTREL/PSX_DATA/" + f.name, f.bytes.data(), f.bytes.size());
    return c;
}

TEST(FileLoad, ReadsWholeFilesAndRefusesThoseThatDoNotFit) {
    const Bytes data(3000, 0x5C);
    harness::run_console(disc_with({{"CHAR2.DEE", data}}), [&] {
        Bytes out(4000, kGuard);
        EXPECT_EQ(psx_file_load(0, out.data(), 4000, 0, 0), 3000);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + 3000), data);
        EXPECT_EQ(out[3000], kGuard);

        Bytes small(2999, kGuard);
        EXPECT_EQ(psx_file_load(0, small.data(), 2999, 0, 0), -1) << "one byte too large";
        EXPECT_EQ(small, Bytes(2999, kGuard)) << "nothing is written";

        Bytes part(4000, kGuard);
        EXPECT_EQ(psx_file_load(0, part.data(), 4000, 1, 0), 3000 - 2048) << "from sector 1 on";
        EXPECT_EQ(psx_file_load(0, part.data(), 4000, 0, 100), 100) << "a given length";

        EXPECT_EQ(psx_file_load(1, out.data(), 4000, 0, 0), -1) << "a file the disc does not hold";
        EXPECT_EQ(psx_file_load(-1, out.data(), 4000, 0, 0), -1);
        EXPECT_EQ(psx_file_load(kFileTableSize, out.data(), 4000, 0, 0), -1);
    });
}

// A 16 x 4 picture (4 units) whose pixel (x, y) is (x + y) AND 15.
writer::Picture small_picture() {
    writer::Picture p(16, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) p.at(x, y) = static_cast<uint8_t>((x + y) & 15);
    return p;
}

uint16_t texel_word(int page, int x, int y) { return psx_vram_page(page)[y * kPsxPageWidth + x]; }

TEST(PictureLoad, UploadsThePictureAndItsColoursWithBlackMadeTransparent) {
    std::vector<uint16_t> colours(256, 0x9234);
    colours[0] = 0x8000;
    colours[1] = 0x8001;
    colours[2] = 0x0000;
    const Bytes tim = writer::tim_4bit(small_picture(), 0, 0, colours, 0, 0);
    harness::run_console(disc_with({{"FONT16.DEE", writer::dee_lz(tim)}}), [] {
        psx_vram_clear();
        const PsxRect rect{640, 8, 4, 4};
        ASSERT_EQ(dee_image_load(7, rect, 490), 0);
        // x 640 is page 4 of the configuration's rule; (x + y) in nibbles.
        EXPECT_EQ(texel_word(4, 0, 8), 0x3210);
        EXPECT_EQ(texel_word(4, 3, 11), 0x210F);
        const uint16_t* row = psx_clut_row(psx_clut_id(0, 490));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row[0], 0) << "opaque black becomes transparent";
        EXPECT_EQ(row[1], 0x8001);
        EXPECT_EQ(row[2], 0);
        EXPECT_EQ(row[255], 0x9234);
    });
}

TEST(PictureLoad, RefusesFilesThatDoNotHoldThePicture) {
    const std::vector<uint16_t> sixteen(16, 0x7FFF);
    const Bytes tim = writer::tim_4bit(small_picture(), 0, 0, sixteen, 0, 0);
    Bytes bad_tim = tim;
    bad_tim[8] = 0xFF;  // a colour block longer than the file
    struct Case {
        const char* what;
        Bytes file;
        PsxRect rect;
        int clut_row;
    } cases[] = {
        {"a rectangle larger than the image", writer::dee_lz(tim), {640, 0, 4, 5}, kNoClutRow},
        {"a colour row asked of a 16-colour table", writer::dee_lz(tim), {640, 0, 4, 4}, 490},
        {"a damaged image header", writer::dee_stored(bad_tim), {640, 0, 4, 4}, kNoClutRow},
        {"a damaged stream", dee(100, 1, {0x00, 0x50, 0x00}), {640, 0, 4, 4}, kNoClutRow},
        {"not an image at all", writer::dee_stored(Bytes(8, 0)), {640, 0, 4, 4}, kNoClutRow},
    };
    for (const Case& c : cases) {
        harness::run_console(disc_with({{"CHAR2.DEE", c.file}}), [&] {
            psx_vram_clear();
            EXPECT_EQ(dee_image_load(0, c.rect, c.clut_row), -1) << c.what;
            EXPECT_EQ(texel_word(4, 0, 0), 0) << c.what << ": video memory is left as it was";
        });
    }
    harness::run_console([] { EXPECT_EQ(dee_image_load(0, PsxRect{640, 0, 4, 4}, kNoClutRow), -1) << "no file"; });
}

TEST(PictureLoad, FileOneIsAlwaysReadWithItsFixedLength) {
    // Our sprite bank claims a length far beyond its data in the header: the
    // fixed length reads it whole all the same.
    const Bytes tim = writer::tim_4bit(writer::sprite_bank(0), 640, 128, std::vector<uint16_t>(256, 0), 0, 486);
    ASSERT_EQ(tim.size(), kForcedLength);
    const Bytes file = writer::dee_lz(tim, 500000);
    harness::run_console(disc_with({{"OBJECT0.DEE", file}, {"OBJECT1.DEE", file}}), [] {
        psx_vram_clear();
        EXPECT_EQ(dee_image_load(1, PsxRect{640, 128, 128, 128}, kNoClutRow), 0);
        EXPECT_EQ(dee_image_load(2, PsxRect{768, 128, 128, 128}, kNoClutRow), -1)
            << "another file is read by its header";
    });
}

TEST(PictureLoad, TheTestDiscsStartUpPicturesAllLoad) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    harness::run_console(c, [] {
        psx_vram_clear();
        EXPECT_EQ(startup_images_load(), 0);
        // CHAR2's code 1 (a '1', body colour 1) at page 4: its top row has the
        // body at column 2 of the cell, cell 1 starting at texel 8.
        const uint16_t w = texel_word(4, 2, 0);  // texels 8-11
        EXPECT_EQ((w >> 8) & 15, 1) << std::hex << w;
        // The built-in palettes are in their rows.
        EXPECT_NE(psx_clut_row(psx_clut_id(0, 480))[1], 0);
        EXPECT_NE(psx_clut_row(psx_clut_id(0, 486))[15], 0);
    });
}

}  // namespace
