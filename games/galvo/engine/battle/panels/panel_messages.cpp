#include "games/galvo/engine/battle/panels/panel_messages.h"

#include <cstring>
#include <vector>

#include "games/galvo/engine/text/font_pages.h"

namespace galvo {

namespace {

// A script of one record: kind 0 on the font page (column 12 of the second
// band), 8 pixels a character, with its attribute.
constexpr uint8_t kFontPageHeader = 0x1C;
constexpr uint8_t kAttribute = 13;

struct Message {
    int number;
    int entry;
    int x, y;
    const char* text;
};

// Both sides' panels under their bars (a script y is 256 minus the top
// edge), the menu in the middle.
constexpr int kPanelX[2] = {24, 248};
constexpr int kPanelY = 200;
const Message kTable0[] = {
    {0, 160, kPanelX[0], kPanelY, "                "}, {1, 176, kPanelX[1], kPanelY, "                "},
    {2, 160, kPanelX[0], kPanelY, "PRESS START"},      {3, 176, kPanelX[1], kPanelY, "PRESS START"},
    {4, 160, kPanelX[0], kPanelY, "GAME OVER"},        {5, 176, kPanelX[1], kPanelY, "GAME OVER"},
    {10, 160, kPanelX[0], kPanelY, "CONTINUE?"},       {11, 176, kPanelX[1], kPanelY, "CONTINUE?"},
    {20, 192, 160, 160, "PAUSE"},                      {21, 197, 144, 136, "RESUME"},
    {22, 203, 144, 120, "COMMANDS"},                   {23, 211, 144, 104, "RESTART"},
    {24, 218, 144, 88, "QUIT"},                        {25, 222, 144, 72, "YES  NO"},
    {44, 229, 176, 220, "WIN"},                        {77, 229, 176, 220, "STR"},
};
// The second table (the name-list select's first screen): its own prompt.
const Message kTable1[] = {
    {2, 160, kPanelX[0], kPanelY, "JOIN IN"},
    {3, 176, kPanelX[1], kPanelY, "JOIN IN"},
};

std::vector<uint8_t> script_of(const Message& m) {
    std::vector<uint8_t> s = {uint8_t(m.entry), kFontPageHeader, 8, uint8_t(m.x >> 8), uint8_t(m.x), uint8_t(m.y),
                              kAttribute};
    for (const char* c = m.text; *c; ++c) s.push_back(tile_page_code(uint8_t(*c)));
    s.push_back(0xFF);
    s.push_back(0);
    return s;
}

struct Scripts {
    std::vector<uint8_t> by[2][kPanelMessages];
    Scripts() {
        for (const Message& m : kTable0) by[0][m.number] = script_of(m);
        for (int n = 0; n < kPanelMessages; ++n) by[1][n] = by[0][n];
        for (const Message& m : kTable1) by[1][m.number] = script_of(m);
    }
};

}  // namespace

const uint8_t* panel_message_script(int32_t table, int32_t n) {
    static const Scripts scripts;
    if (table < 0 || table > 1 || n < 0 || n >= kPanelMessages) return nullptr;
    const std::vector<uint8_t>& s = scripts.by[table][n];
    return s.empty() ? nullptr : s.data();
}

}  // namespace galvo
