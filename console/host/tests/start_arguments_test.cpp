// The host front's command-line form of a start-argument block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/host/start_arguments.h"

namespace {

// Bytes 1 to 255 form one string, and the second NUL right after its terminator forms an empty
// one, so two words must come back.
TEST(StartArgumentWords, RoundTripEveryByte) {
    std::vector<uint8_t> block;
    for (int b = 1; b < 256; ++b) block.push_back(static_cast<uint8_t>(b));
    block.push_back(0);
    block.push_back(0);  // an empty string too
    std::vector<std::string> words;
    const std::string text = console::host::format_start_arguments(block);
    // Undo the shell quoting of the formatted text.
    std::string w;
    // Toggling at each quote is enough because the formatter never leaves a quote byte inside a
    // word; the space between words is skipped.
    bool in = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            if (in) words.push_back(w), w.clear();
            in = !in;
        } else if (in) {
            w += text[i];
        }
    }
    std::vector<uint8_t> back;
    ASSERT_TRUE(console::host::parse_start_arguments(words, &back));
    EXPECT_EQ(back, block);
}

TEST(StartArgumentWords, TheHandoverFormAndMalformedEscapes) {
    std::vector<uint8_t> block;
    ASSERT_TRUE(console::host::parse_start_arguments({"Return", "\\x3b\\x9d"}, &block));
    EXPECT_EQ(block, (std::vector<uint8_t>{'R', 'e', 't', 'u', 'r', 'n', 0, 0x3b, 0x9d, 0}));
    // In turn: one hex digit short, digits that are not hex, an unknown escape letter, and a
    // backslash with nothing after it.
    for (const char* bad : {"\\x4", "\\xZZ", "\\q", "a\\"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(console::host::parse_start_arguments({bad}, &block));
    }
}

}  // namespace
