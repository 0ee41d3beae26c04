// The test disc's message files: every message has a text of words, the
// numbers the menus show hold the texts meant for them, and every text drawn
// with the disc's fonts reads back as itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/graphics/text/font_metrics.h"
#include "tools/testdisc/disc_messages.h"
#include "tools/testdisc/mes_writer.h"

namespace {

struct File {
    const char* name;
    std::vector<std::string> texts;
    size_t at_least;  // one more than the highest number a screen shows
};

std::vector<File> files() {
    return {{"MENU.MES", testdisc::menu_texts(), 124},  // the button guide names 123
            {"CONTROLS.MES", testdisc::controls_texts(), 37},
            {"SAVEMES.MES", testdisc::save_texts(false), 36},
            {"SAVEMES_V.MES", testdisc::save_texts(true), 36}};
}

// A numbered stand-in such as "Menu 12" or "Save message 3".
bool is_placeholder(const std::string& t) {
    const size_t digits = t.find_last_not_of("0123456789") + 1;
    if (digits == t.size()) return false;
    const std::string head = t.substr(0, digits);
    return head == "Menu " || head == "Button " || head == "Save message " || head == "Save\nmessage ";
}

TEST(DiscMessages, EveryMessageIsATextOfWords) {
    EXPECT_TRUE(is_placeholder("Menu 12"));
    EXPECT_TRUE(is_placeholder("Save\nmessage 3"));
    for (const File& f : files()) {
        SCOPED_TRACE(f.name);
        EXPECT_GE(f.texts.size(), f.at_least);
        for (size_t i = 0; i < f.texts.size(); ++i) {
            SCOPED_TRACE(i);
            const std::string& t = f.texts[i];
            EXPECT_FALSE(t.empty());
            EXPECT_FALSE(is_placeholder(t)) << t;
            EXPECT_NO_THROW(testdisc::mes_codes(t));
        }
    }
}

TEST(DiscMessages, TheMenusNumbersHoldTheirTexts) {
    const std::vector<std::string> menu = testdisc::menu_texts();
    const std::vector<std::string> controls = testdisc::controls_texts();
    const std::vector<std::string> save = testdisc::save_texts(false);
    struct Case {
        const std::vector<std::string>* file;
        size_t id;
        const char* text;
    };
    const Case cases[] = {
        // The pause menu's items: back to the game, display, sound,
        // controls, end of play, quit.
        {&menu, 0, "Resume"}, {&menu, 1, "Display"}, {&menu, 2, "Sound"}, {&menu, 3, "Controls"},
        {&menu, 4, "End game"}, {&menu, 5, "Quit game"},
        // The display settings' values: modes 0/3, 1, 2 and sizes 0, 1, 2.
        {&menu, 17, "Normal"}, {&menu, 18, "Uncropped"}, {&menu, 19, "Rotated"}, {&menu, 20, "Fit"},
        {&menu, 21, "Actual size"}, {&menu, 22, "Full screen"},
        // The message box's questions: end of play, quit, and its answers.
        {&menu, 37, "End the game?"}, {&menu, 40, "Quit the game?"}, {&menu, 116, "Yes"}, {&menu, 117, "No"},
        // The key configuration: the games' action labels and the values of
        // the autofire and lock rows.
        {&controls, 1, "Shot"}, {&controls, 24, "Autofire"}, {&controls, 26, "On"}, {&controls, 27, "Off"},
        {&controls, 32, "Off"}, {&controls, 33, "On"},
        // The save prompts of a protected and of a full memory stick.
        {&save, 16, "The memory stick is protected."},
        {&save, 23, "There is not enough free space.\nDelete the old data?"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.file->at(c.id), c.text) << "message " << c.id;
}

// A line of codes drawn as the message manager lays it out at scale 1: each
// glyph from its cell's corner, advancing by its width, a space by 8.
struct Strip {
    std::vector<uint32_t> pixels;  // rows of kWidth, 16 high
    static constexpr int kWidth = 1024;
    uint32_t at(int x, int y) const { return x < kWidth ? pixels[size_t(y) * kWidth + size_t(x)] : 0; }
};

const std::vector<uint32_t>& page(int p) {
    static const std::vector<uint32_t> pages[2] = {testdisc::font_pixels(0), testdisc::font_pixels(1)};
    return pages[p];
}

const GlyphMetric& metric(uint16_t code) { return (code >> 8 ? kFontPage1 : kFontPage0)[code & 0xFF]; }

uint32_t font_at(uint16_t code, int x, int y) {
    const int cell = code & 0xFF;
    return page(code >> 8)[size_t((cell / 16) * 16 + y) * 256 + size_t((cell % 16) * 16 + x)];
}

Strip draw(const std::vector<uint16_t>& line) {
    Strip s{std::vector<uint32_t>(size_t(Strip::kWidth) * 16, 0)};
    int pen = 0;
    for (const uint16_t code : line) {
        if (code == 0xFFFD) {
            pen += 8;
            continue;
        }
        const GlyphMetric& g = metric(code);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width && pen + x < Strip::kWidth; ++x)
                s.pixels[size_t(y) * Strip::kWidth + size_t(pen + x)] = font_at(code, x, y);
        pen += g.width;
    }
    return s;
}

// The codes a text may hold: page 0's printable characters and page 1's
// symbols.
const std::vector<uint16_t>& candidates() {
    static const std::vector<uint16_t> codes = [] {
        std::vector<uint16_t> c;
        for (uint16_t code = '!' - 31; code <= '~' - 31; ++code) c.push_back(code);
        for (uint16_t sym = 0x100; sym <= 0x10C; ++sym) c.push_back(sym);
        return c;
    }();
    return codes;
}

// Reads a strip back: at the pen, the one glyph whose picture the next
// columns show, else a space when 8 clear columns follow.
std::string read_back(const Strip& s, int glyphs) {
    std::string out;
    int pen = 0;
    for (int n = 0; n < glyphs; ++n) {
        std::string found;
        int advance = 0;
        for (const uint16_t code : candidates()) {
            bool same = true;
            for (int y = 0; y < 16 && same; ++y)
                for (int x = 0; x < metric(code).width && same; ++x)
                    same = s.at(pen + x, y) == (y < metric(code).height ? font_at(code, x, y) : 0u);
            if (!same) continue;
            found = code >> 8 ? "{" + std::to_string(code & 0xFF) + "}" : std::string(1, static_cast<char>(code + 31));
            advance = metric(code).width;
            break;
        }
        if (found.empty()) {
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 8; ++x)
                    if (s.at(pen + x, y) != 0) return out + "<unreadable>";
            found = " ", advance = 8;
        }
        out += found;
        pen += advance;
    }
    return out;
}

TEST(DiscMessages, EveryTextReadsBackFromTheDrawnGlyphs) {
    for (const File& f : files()) {
        SCOPED_TRACE(f.name);
        for (size_t i = 0; i < f.texts.size(); ++i) {
            SCOPED_TRACE(i);
            std::vector<uint16_t> codes = testdisc::mes_codes(f.texts[i]);
            codes.pop_back();  // the end code
            std::string text;
            std::vector<uint16_t> line;
            auto flush = [&] {
                text += read_back(draw(line), static_cast<int>(line.size()));
                line.clear();
            };
            for (const uint16_t c : codes) {
                if (c == 0xFFFE) {
                    flush();
                    text += "\n";
                } else {
                    line.push_back(c);
                }
            }
            flush();
            EXPECT_EQ(text, f.texts[i]);
        }
    }
}

TEST(DiscMessages, SymbolsReadBackToo) {
    const std::string text = "{0} Decide {1} Back {7}{8}{9}{10}";
    std::vector<uint16_t> codes = testdisc::mes_codes(text);
    codes.pop_back();
    EXPECT_EQ(read_back(draw(codes), static_cast<int>(codes.size())), text);
}

}  // namespace
