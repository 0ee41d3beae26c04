// debug_print_at: the formatted text drawn with the graphics library's debug
// text at the cell's place; a text longer than the static buffer is cut at
// the buffer, never written past it.
#include "shell/platform/debug_print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"

namespace {

namespace gu = console::gu;

constexpr size_t kScreenBytes = 512 * 272 * 2;

// A fresh engine drawing into the screen at offset 0 (5551), cleared to 0.
void fresh_screen() {
    console::map_console_memory();
    std::memset(console::edram(), 0, kScreenBytes);
    gu::Init();
    gu::DrawBuffer(gu::kPsm5551, nullptr, 512);
    gu::Scissor(0, 0, 480, 272);
}

std::vector<uint8_t> screen() { return {console::edram(), console::edram() + kScreenBytes}; }

// What the debug text itself draws for `text` at (x, y).
std::vector<uint8_t> drawn_directly(int x, int y, uint32_t colour, const std::string& text) {
    fresh_screen();
    gu::DebugPrint(x, y, colour, text.c_str());
    return screen();
}

TEST(DebugPrintAt, DrawsTheFormattedTextAtTheCell) {
    fresh_screen();
    debug_print_at(2, 3, 8, 10, 0xFF00FF00, 99, "x=%d %s", 42, "ok");
    const std::vector<uint8_t> got = screen();
    EXPECT_EQ(got, drawn_directly(16, 30, 0xFF00FF00, "x=42 ok"));
    EXPECT_NE(got, std::vector<uint8_t>(kScreenBytes, 0));
}

TEST(DebugPrintAt, ALongTextIsCutAtTheBuffer) {
    // Lines of 10 characters and a new line: the buffer holds the first
    // kDebugTextSize - 1 bytes, so the text ends inside line 23.
    std::string text;
    for (int line = 0; line < 30; ++line) text += "line " + std::to_string(10 + line) + "...\n";
    ASSERT_GT(text.size(), kDebugTextSize);
    fresh_screen();
    debug_print_at(0, 0, 8, 8, 0xFFFFFFFF, 0, "%s", text.c_str());
    const std::vector<uint8_t> got = screen();
    EXPECT_EQ(got, drawn_directly(0, 0, 0xFFFFFFFF, text.substr(0, kDebugTextSize - 1)));
    EXPECT_NE(got, drawn_directly(0, 0, 0xFFFFFFFF, text));
}

}  // namespace
