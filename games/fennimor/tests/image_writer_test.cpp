// The writer of the program image's tables: words low byte first, and the
// faults of the image's own code refused: a table past the image's end, and
// two tables that put different bytes in one place.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "games/fennimor/data/image_writer.h"

namespace {

using fennimor::ImageWriter;

TEST(FennimorImageWriter, WritesWordsLowByteFirst) {
    std::vector<uint8_t> image(16, 0);
    ImageWriter w(image);
    w.word(2, 0x1234);
    w.bytes(6, {0xAA, 0xBB});
    EXPECT_EQ(image, (std::vector<uint8_t>{0, 0, 0x34, 0x12, 0, 0, 0xAA, 0xBB, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(FennimorImageWriter, RefusesTablesPastTheEndOrOverOneAnother) {
    struct Case {
        const char* name;
        std::function<void(ImageWriter&)> write;
        bool refused;
    };
    const Case cases[] = {
        {"the last byte", [](ImageWriter& w) { w.bytes(15, {1}); }, false},
        {"one past the end", [](ImageWriter& w) { w.bytes(14, {1, 2, 3}); }, true},
        {"a word over the end", [](ImageWriter& w) { w.word(15, 0x0101); }, true},
        {"the same bytes twice", [](ImageWriter& w) { w.bytes(4, {7, 8}); w.bytes(5, {8, 9}); }, false},
        {"another byte over one", [](ImageWriter& w) { w.bytes(4, {7, 8}); w.word(5, 0x0909); }, true},
        {"another byte over a written zero", [](ImageWriter& w) { w.put(3, 0); w.put(3, 1); }, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image(16, 0);
        ImageWriter w(image);
        if (c.refused) {
            EXPECT_THROW(c.write(w), std::logic_error) << c.name;
        } else {
            EXPECT_NO_THROW(c.write(w)) << c.name;
        }
    }
}

}  // namespace
