#include "tools/testdisc/disc_messages.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

#include "shell/graphics/text/font_metrics.h"
#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/mes_writer.h"
#include "tools/testdisc/test_disc.h"

namespace testdisc {

namespace {

// The font the test disc's letters are drawn from (the one the console's
// system font uses too), at a size whose capitals fill the cells' 15 rows.
constexpr const char* kLetterFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kLetterPixels = 14;
constexpr int kBaseline = 12;  // rows above the baseline in a cell

// The printable ASCII characters drawn into their page-0 cells: each glyph
// centred in its metric box (its width less the gap column), on one
// baseline, its coverage as 15 levels of ink. False when the font cannot be
// read, and the cells are then left to the blocks.
bool draw_letters(std::vector<uint32_t>& pixels, int width) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, kLetterFont, 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, kLetterPixels) != 0) {
        if (face != nullptr) FT_Done_Face(face);
        FT_Done_FreeType(lib);
        return false;
    }
    for (int ch = '!'; ch <= '~'; ++ch) {
        const int cell = ch - 31;
        const GlyphMetric& g = kFontPage0[static_cast<size_t>(cell)];
        const int u = (cell % kFontCellsPerRow) * kFontCellSize, v = (cell / kFontCellsPerRow) * kFontCellSize;
        if (FT_Load_Char(face, static_cast<FT_ULong>(ch), FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& b = face->glyph->bitmap;
        const int box = g.width - 1;
        const int x0 = std::max(0, (box - static_cast<int>(b.width)) / 2);
        const int y0 = kBaseline - face->glyph->bitmap_top;
        for (int y = 0; y < static_cast<int>(b.rows); ++y) {
            const int py = y0 + y;
            if (py < 0 || py >= g.height) continue;
            for (int x = 0; x < static_cast<int>(b.width); ++x) {
                const int px = x0 + x;
                if (px >= box) continue;
                const uint8_t level = b.buffer[static_cast<size_t>(y) * static_cast<size_t>(b.pitch) + x];
                pixels[size_t(v + py) * size_t(width) + size_t(u + px)] = (level * 15 + 127) / 255;
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return true;
}

}  // namespace

std::vector<uint32_t> font_pixels(int page, bool with_letters) {
    const auto& metrics = page == 0 ? kFontPage0 : kFontPage1;
    const uint16_t width = 256, height = page == 0 ? 256 : 16;
    std::vector<uint32_t> pixels(size_t{width} * height, 0);
    const bool letters = with_letters && page == 0 && draw_letters(pixels, width);
    for (int cell = 0; cell < kFontCells; ++cell) {
        const int u = (cell % kFontCellsPerRow) * kFontCellSize, v = (cell / kFontCellsPerRow) * kFontCellSize;
        if (v >= height) break;
        if (page == 0 && cell == ' ' - 31) continue;  // space is never drawn
        if (letters && cell >= '!' - 31 && cell <= '~' - 31) continue;
        const GlyphMetric& g = metrics[static_cast<size_t>(cell)];
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x + 1 < g.width; ++x) pixels[size_t(v + y) * width + size_t(u + x)] = 15;
    }
    return pixels;
}

std::vector<uint8_t> font_aim(int page, bool letters) {
    const std::vector<uint32_t> pixels = font_pixels(page, letters);
    const uint16_t width = 256, height = page == 0 ? 256 : 16;
    AimDesc desc;
    desc.format = AimFormat::kIndex4;
    desc.width = width;
    desc.height = height;
    desc.data = pack_pixels(desc.format, pixels);
    // Index i: the ink at i / 15 coverage.
    desc.palette.assign(16, 0);
    for (uint32_t i = 1; i < 16; ++i) desc.palette[i] = (kFontInk & 0x00FFFFFFu) | (i * 17u) << 24;
    return build_aim(desc);
}

namespace {

struct Known {
    int id;
    const char* text;
};

// Numbered texts: the known ones, and a plain "<prefix> <n>" elsewhere.
std::vector<uint8_t> message_file(int count, const char* prefix, std::initializer_list<Known> known) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(std::string(prefix) + " " + std::to_string(i));
    for (const Known& k : known) texts.at(static_cast<size_t>(k.id)) = k.text;
    return build_mes_texts(texts);
}

}  // namespace

// The fonts and message files of the message manager.
std::vector<PackMember> message_pack_members() {
    const std::string dir = "DATA/MESSAGE/USA/";
    std::vector<PackMember> members;
    members.push_back({dir + "FONT0.AIM", font_aim(0)});
    members.push_back({dir + "FONT1.AIM", font_aim(1)});
    members.push_back({dir + "MENU.MES",
                       message_file(118, "Menu",
                                    {{0, "Resume"}, {1, "Options"}, {2, "Controls"}, {3, "Sound"}, {4, "Display"},
                                     {5, "Quit game"},
                                     // The play-mode menu's items and the guide's two buttons;
                                     // what plays 27, 28, 29 and 31 start is each game's own.
                                     {7, "New game"}, {8, "Wireless game"}, {9, "Wireless game"},
                                     {10, "Continue"}, {14, "Decide"}, {15, "Back"}, {27, "Play mode 1"},
                                     {28, "Play mode 3"}, {29, "Play mode 4"}, {31, "Play mode 5"},
                                     {13, "Back"}, {16, "Defaults"},
                                     {18, "Quit the game?"}, {19, "Restart?"}, {20, "Save the record?"},
                                     {21, "Return to the menu?"}, {22, "Save now?"}, {23, "Screen size"},
                                     {24, "Display mode"}, {25, "BGM"}, {26, "SE"}, {39, "Stop sharing?"},
                                     // The wireless lobby and the network windows.
                                     {69, "Host a game"}, {70, "Join a game"}, {71, "Quit"}, {72, "Hosts"},
                                     {73, "Players"}, {74, "Start"}, {75, "Starting wireless play..."},
                                     {76, "Connecting..."}, {77, "The options are agreed."},
                                     {78, "[libfont]\nwants to join.\nLet them in?"},
                                     {79, "Asking\n[libfont]..."}, {80, "[libfont]\nlet you in."},
                                     {82, "Go on"}, {83, "Play again"}, {84, "Join in"}, {85, "Stop"},
                                     {86, "Leave"}, {89, "Halt"}, {90, "The wireless switch\nis off."},
                                     {92, "The wireless switch is off.\nThe wireless game ended."},
                                     {93, "The switch\nis off. The\nwireless game\nended."},
                                     {94, "There was no answer."}, {99, "The connection failed."},
                                     {101, "The connection was lost.\nThe wireless game ended."},
                                     {102, "The connection\nwas lost. The\nwireless game\nended."},
                                     {104, "Leave the lobby?"}, {106, "Stop waiting?"},
                                     {109, "Send the players\naway and leave\nthe lobby?"},
                                     {112, "The other console\ndid not answer."},
                                     {113, "Shared extras are on."}, {114, "EXTRAS"},
                                     {116, "Yes"}, {117, "No"}})});
    members.push_back({dir + "CONTROLS.MES",
                       message_file(37, "Button",
                                    {{0, "Fire"}, {1, "Jump"}, {2, "Bomb"}, {3, "Special"}, {31, "Lock"}, {32, "Off"},
                                     {33, "On"}, {34, "Stick"}, {35, "Shared"}, {36, "Own"}})});
    // The save prompts, by what each number means to the save screens: the
    // confirmed save of the system data (1-17, 30, 32, 34, 35), the
    // memory-stick and end-of-play save screens (13, 16-18, 20-25, 31,
    // 33-35).
    members.push_back({dir + "SAVEMES.MES",
                       message_file(40, "Save message",
                                    {{1, "No memory stick is inserted."},
                                     {6, "There is no system data.\nCreate new data?"},
                                     {7, "The system data is damaged.\nCreate new data?"},
                                     {12, "There is not enough free space.\nDelete the old data?"},
                                     {13, "The memory stick could not be read or written."},
                                     {14, "The memory stick was removed.\nTry again?"},
                                     {15, "The data could not be saved.\nGive up saving?"},
                                     {16, "The memory stick is protected."},
                                     {17, "The data was not saved.\nGive up saving?"},
                                     {18, "Continue without saving?"},
                                     {20, "No memory stick is inserted."},
                                     {21, "There is no data.\nCreate new data?"},
                                     {22, "The data is damaged.\nCreate new data?"},
                                     {23, "There is not enough free space.\nDelete the old data?"},
                                     {24, "The memory stick was removed.\nTry again?"},
                                     {25, "The data could not be saved.\nGive up saving?"},
                                     {30, "Saving..."},
                                     {31, "Saving. Do not remove the\nmemory stick."},
                                     {32, "No memory stick is inserted.\nTry again?"},
                                     {33, "The memory stick was changed.\nTry again?"},
                                     {34, "Continue without saving?\nAuto-save will be turned off."},
                                     {35, "Auto-save is now off."}})});
    members.push_back({dir + "SAVEMES_V.MES",
                       message_file(40, "Save\nmessage",
                                    {{1, "No memory stick\nis inserted."},
                                     {6, "There is no\nsystem data.\nCreate new data?"},
                                     {7, "The system data\nis damaged.\nCreate new data?"},
                                     {12, "Not enough\nfree space.\nDelete the\nold data?"},
                                     {13, "The memory stick\ncould not be read\nor written."},
                                     {14, "The memory stick\nwas removed.\nTry again?"},
                                     {15, "The data could\nnot be saved.\nGive up saving?"},
                                     {16, "The memory stick\nis protected."},
                                     {17, "The data was\nnot saved.\nGive up saving?"},
                                     {18, "Continue\nwithout saving?"},
                                     {20, "No memory stick\nis inserted."},
                                     {21, "There is no data.\nCreate new data?"},
                                     {22, "The data is\ndamaged. Create\nnew data?"},
                                     {23, "Not enough\nfree space.\nDelete the\nold data?"},
                                     {24, "The memory stick\nwas removed.\nTry again?"},
                                     {25, "The data could\nnot be saved.\nGive up saving?"},
                                     {30, "Saving..."},
                                     {31, "Saving.\nDo not remove\nthe memory stick."},
                                     {32, "No memory stick\nis inserted.\nTry again?"},
                                     {33, "The memory stick\nwas changed.\nTry again?"},
                                     {34, "Continue\nwithout saving?\nAuto-save will\nbe turned off."},
                                     {35, "Auto-save\nis now off."}})});
    return members;
}

}  // namespace testdisc
