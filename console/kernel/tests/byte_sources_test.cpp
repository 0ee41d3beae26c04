// Where bytes came from: the newest read over a byte names it, a read inside
// an older one cuts the older one around it, and the run's start forgets all.
#include <gtest/gtest.h>

#include <string>

#include "console/kernel/byte_sources.h"

namespace {

TEST(ByteSources, TheNewestReadOverAByteNamesIt) {
    static char buffer[100];
    console::file_bytes_reset();
    console::note_file_bytes(buffer, 100, "disc0:/A");
    console::note_file_bytes(buffer + 40, 20, "disc0:/B");
    const struct {
        int at;
        const char* file;
    } cases[] = {{0, "disc0:/A"}, {39, "disc0:/A"}, {40, "disc0:/B"}, {59, "disc0:/B"}, {60, "disc0:/A"}, {99, "disc0:/A"}};
    for (const auto& c : cases) EXPECT_EQ(console::file_of_bytes(buffer + c.at), c.file) << c.at;
    EXPECT_EQ(console::file_of_bytes(buffer + 100), "");  // past every read
    console::note_file_bytes(buffer + 10, 0, "disc0:/EMPTY");  // an empty read notes nothing
    EXPECT_EQ(console::file_of_bytes(buffer + 10), "disc0:/A");
    console::note_file_bytes(buffer, 100, "disc0:/C");
    for (const auto& c : cases) EXPECT_EQ(console::file_of_bytes(buffer + c.at), "disc0:/C") << c.at;
    console::file_bytes_reset();
    EXPECT_EQ(console::file_of_bytes(buffer), "");
}

}  // namespace
