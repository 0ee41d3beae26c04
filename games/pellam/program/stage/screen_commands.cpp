// The screen commands and their writers.
#include "games/pellam/program/stage/screen_commands.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "games/pellam/data/screen_art.h"
#include "games/pellam/port/renderer.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/stage/score_commands.h"

namespace pellam {

namespace {

// Everything here writes into two parallel tile maps, in which a cell's colour lies kTileCells
// bytes after its code, so one pointer reaches both. The texts are listed as segments, packed once
// into a byte stream and walked by tr_print_text. The commands load the cpu registers and call the
// shared writers for texts, BCD scores, decimals and icons. Those writers read and sometimes
// change x, y, a and b, so the registers are loaded anew before each call.
struct Segment {
    int row, column;
    uint8_t colour;
    std::string chars;
};

std::vector<Segment> ranking_rows(int place_column, int pts_column) {
    static const char* const kPlaces[5] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
    static const uint8_t kColours[5] = {0x10, 0x28, 0x04, 0x1C, 0x0C};
    std::vector<Segment> v;
    for (int k = 0; k < 5; ++k) {
        v.push_back({16 + 2 * k, place_column, kColours[k], kPlaces[k]});
        v.push_back({16 + 2 * k, pts_column, kColours[k], "PTS"});
    }
    return v;
}

// The characters '/' and '?' cannot appear inside a segment, because the printer takes them as its
// end. '@' becomes tile code 0x10 and separates the words.
std::vector<std::vector<Segment>> text_segments() {
    const std::string p2 = kPlayer2Name;
    std::vector<std::vector<Segment>> t(kTextCount);
    t[0] = {{1, 14, 0x28, "HIGH"}};
    t[1] = {{3, 11, 0x28, "TOTAL@SCORE"}};
    t[2] = {{1, 1, 0x0C, "PELLAM"}};
    t[3] = {{1, 25, 0x0C, p2}};
    t[4] = {{1, 2, 0x0C, "PELLAM"}};
    t[5] = {{1, 25, 0x0C, p2}};
    t[6] = {{30, 1, 0x38, "@CREDIT" + std::string(25, '@')}};
    t[7] = {{30, 1, 0x08, std::string(31, '@')}};
    t[8] = {{14, 9, 0x2C, "SCORE@@RANKING"}};
    for (const Segment& s : ranking_rows(6, 23)) t[8].push_back(s);
    // The sixteen labels stand on rows 1 to 16, the same rows tr_cmd_colour_bars fills from edge
    // to edge, so they show only when printed after the bars.
    for (int i = 0; i < 16; ++i)
        t[9].push_back({1 + i, 1, 0x2C, std::string("COLOR@") + "0123456789ABCDEF"[i]});
    for (int i = 0; i < kNoticeLines; ++i) t[10].push_back({25 + i, 3, 0x2C, kNoticeText[i]});
    t[11] = {{13, 7, 0x10, "PRESS@START@BUTTON"}};
    t[12] = {{13, 7, 0x0C, "PRESS@START@BUTTON"}};
    t[13] = {{14, 6, 0x2C, "TOTAL@SCORE@RANKING"}};
    for (const Segment& s : ranking_rows(3, 25)) t[13].push_back(s);
    t[14] = {{4, 1, 0x04, "GAME@OVER"}};
    t[15] = {{4, 22, 0x04, "GAME@OVER"}};
    t[16] = {{24, 6, 0x04, "AND@EVERY"}, {24, 23, 0x04, "PTS"}};
    t[17] = {{21, 6, 0x04, "2ND@BONUS"}, {21, 23, 0x04, "PTS"}};
    t[18] = {{18, 6, 0x04, "1ST@BONUS"}, {18, 23, 0x04, "PTS"}};
    t[19] = {{16, 9, 0x28, "1@PLAYER@ONLY"}};
    t[20] = {{16, 9, 0x28, "1@OR@2@PLAYERS"}};
    t[21] = t[22] = t[23] = {{18, 7, 0x0C, "ENTER@YOUR@INITIALS"}};
    t[24] = {{21, 8, 0x10, "PELLAM"}};
    t[25] = {{21, 18, 0x10, p2}};
    t[26] = {{7, 9, 0x2C, "CONGRATULATION"}};
    t[27] = {{21, 10, 0x2C, "RAM@OK"}};
    t[28] = {{21, 10, 0x2C, "RAM@NO@GOOD"}};
    t[29] = {{6, 10, 0x2C, "INPUT@TEST"},      {8, 4, 0x2C, "P1@@@@SWITCH"},  {9, 4, 0x2C, "P2@@@@SWITCH"},
             {12, 4, 0x2C, "DIP@1@SWITCH"},    {13, 4, 0x2C, "DIP@2@SWITCH"}, {14, 4, 0x2C, "COIN@@SWITCH"}};
    t[30] = {{6, 10, 0x2C, "OUTPUT@TEST"},
             {8, 4, 0x2C, "P1@SHOT@@@@@COIN@COUNTER@1"},
             {9, 4, 0x2C, "P2@SHOT@@@@@COIN@COUNTER@2"},
             {10, 4, 0x2C, "P1@START@@@@SCREEN@REVERSE"}};
    t[31] = {{6, 10, 0x2C, "SOUND@TEST"}, {8, 4, 0x2C, "SOUND@CODE@"}};
    t[32] = {{11, 8, 0x2C, "BONUS"}, {11, 22, 0x2C, "PTS"}};
    t[33] = {{13, 14, 0x2C, "AND"}, {15, 16, 0x2C, "30000@PTS"}};
    t[34] = {{19, 8, 0x2C, "BONUS"}, {19, 22, 0x2C, "PTS"}};
    t[35] = {{21, 14, 0x2C, "AND"}, {23, 16, 0x2C, "30000@PTS"}};
    t[36] = {{20, 10, 0x2C, "ROM@OK"}};
    t[37] = {{20, 10, 0x2C, "ROM@NO@GOOD"}};
    t[38] = {{19, 10, 0x2C, "ROM@TESTING"}};
    return t;
}

// The texts in their stored form, made once.
struct TextTable {
    std::vector<uint8_t> bytes;
    // Offsets rather than pointers, because bytes may move in memory while it grows.
    size_t start[kTextCount];
};

const TextTable& text_table() {
    static const TextTable table = [] {
        TextTable tt{};
        const auto texts = text_segments();
        for (int n = 0; n < kTextCount; ++n) {
            tt.start[n] = tt.bytes.size();
            for (size_t i = 0; i < texts[n].size(); ++i) {
                const Segment& s = texts[n][i];
                const int cell = tile_cell(s.row, s.column);
                // Row 14, column 9 is cell 14 * 32 + 9 = 457, stored as 0x01, 0xC9.
                tt.bytes.push_back(static_cast<uint8_t>(cell >> 8));
                tt.bytes.push_back(static_cast<uint8_t>(cell));
                tt.bytes.push_back(s.colour);
                for (char c : s.chars) tt.bytes.push_back(static_cast<uint8_t>(c));
                // The '?' is written only with the last segment, so each text needs at least one;
                // without it the printer would read on into the next text.
                tt.bytes.push_back(i + 1 < texts[n].size() ? '/' : '?');
            }
        }
        return tt;
    }();
    return table;
}

// Prints at once, in the colour the caller gives instead of text_colour.
void queue_free_print(int cell, const uint8_t* bcd, uint8_t colour) {
    cpu.x = tile_codes() + cell;
    cpu.y = const_cast<uint8_t*>(bcd);
    cpu.b = colour;
    tr_print_score8();
}

void print_text_number(uint8_t n) {
    cpu.b = n;
    tr_print_text();
}

}  // namespace

const uint8_t* text_bytes(unsigned n) {
    const TextTable& tt = text_table();
    // The table is not changed after it is built, so the returned pointer stays valid.
    return n < static_cast<unsigned>(kTextCount) ? tt.bytes.data() + tt.start[n] : nullptr;
}

void tr_print_text() {
    tr_push_ref(cpu.u);
    // Erasing walks the same segments and writes blanks over the same cells, but still sets their
    // colour: 0x8E erases text 14.
    const bool erase = (cpu.b & 0x80) != 0;
    const uint8_t n = cpu.b & 0x7F;
    const uint8_t* p = text_bytes(n);
    if (p != nullptr) {
        if (!erase && n == kTextNotice) overlay_marks_draw();
        for (;;) {
            const int cell = p[0] << 8 | p[1];
            const uint8_t colour = p[2];
            p += 3;
            cpu.x = tile_codes() + cell;
            cpu.a = colour;
            for (; *p != '/' && *p != '?'; ++p) {
                // A zero byte is skipped and takes no cell.
                if (*p == 0) continue;
                // Characters past the end of the map are dropped, yet the walk goes on so that the
                // end mark is still found.
                if (cpu.x < tile_codes() + kTileCells) {
                    cpu.x[kTileCells] = cpu.a;
                    // '0' to '9' become codes 0 to 9, which is why the number writers can store
                    // digits as tile codes directly; 'A' becomes 0x11.
                    cpu.x[0] = erase ? kBlankTile : static_cast<uint8_t>(*p - 0x30);
                }
                ++cpu.x;
            }
            // Steps over the mark, leaving p at the next segment's cell bytes.
            if (*p++ == '?') break;
        }
    }
    cpu.u = tr_pull_ref();
}

void tr_print_score8() {
    uint8_t* cell = cpu.x;
    const uint8_t colour = cpu.b;
    for (int i = 0; i < 8; ++i) cell[i] = kBlankTile;
    for (int i = 0; i < 4; ++i) {
        // The high digit goes left: 00 01 25 00 fills the cells with 0 0 0 1 2 5 0 0 and shows as
        // 12500 after three blanks.
        cell[2 * i] = cpu.y[i] >> 4;
        cell[2 * i + 1] = cpu.y[i] & 0x0F;
        cell[2 * i + kTileCells] = colour;
        cell[2 * i + 1 + kTileCells] = colour;
    }
    // Stops before the eighth cell, so a score of zero still shows one 0.
    for (int i = 0; i < 7 && cell[i] == 0; ++i) cell[i] = kBlankTile;
    cpu.y += 4;
}

void tr_print_decimal5() {
    uint8_t* cell = cpu.x;
    unsigned v = cpu.d;
    uint8_t digits[5];
    for (int i = 4; i >= 0; --i) {
        digits[i] = static_cast<uint8_t>(v % 10);
        v /= 10;
    }
    // Clears what a longer earlier value left behind, as the new digits start at the left: 42
    // after 1000 would otherwise read 4200.
    for (int i = 0; i < 6; ++i) {
        cell[i] = kBlankTile;
        cell[i + kTileCells] = mem.text_colour;
    }
    // The search ends at the last digit, so 0 prints as 0. For 42 the digits are 0 0 0 4 2, first
    // becomes 3 and two cells are written.
    int first = 0;
    while (first < 4 && digits[first] == 0) ++first;
    for (int i = first; i < 5; ++i) cell[i - first] = digits[i];
}

void tr_clear_icon_rows() {
    for (int i = 0; i < 8; ++i) {
        for (uint8_t* c : {cpu.x + i, cpu.x + i - kTileColumns}) {
            c[0] = cpu.b;
            c[kTileCells] = cpu.a;
        }
    }
}

void tr_draw_icons() {
    // Order of the four icon bytes: lower left, lower right, upper left, upper right. y stays in
    // place, so each icon of a call uses the same eight bytes.
    static constexpr int kCells[4] = {0, 1, -kTileColumns, 1 - kTileColumns};
    for (int n = 0; n < cpu.b; ++n) {
        for (int k = 0; k < 4; ++k) {
            cpu.x[kCells[k] + kTileCells] = cpu.y[k];
            cpu.x[kCells[k]] = cpu.y[4 + k];
        }
        cpu.x += 2;
    }
}

void tr_cmd_title_screen() {
    // Has to come first, since it wipes the whole map that the texts and scores below are written
    // into.
    std::memset(tile_codes(), kBlankTile, kTileCells);
    std::memset(tile_colours(), 0, kTileCells);
    print_text_number(0);
    queue_free_print(tile_cell(2, 13), mem.top_score, mem.text_colour);
    if (mem.two_players & 1) {
        print_text_number(1);
        print_text_number(mem.text_variant_flag ? 5 : 3);
    }
    print_text_number(mem.text_variant_flag ? 4 : 2);
    // Comes last because it also clears screen_busy, after which the screen counts as drawn.
    tr_print_score_lines();
}

void tr_cmd_clear_rows() {
    // Bit 7 clears from the given row to the bottom: 0x9E clears rows 30 and 31. This path leaves
    // screen_busy as it is.
    if (cpu.b & 0x80) {
        const int row = cpu.b & 0x7F;
        // A row past the map would make the length below negative.
        if (row >= kTileRows) return;
        std::memset(tile_codes() + row * kTileColumns, kBlankTile, kTileCells - row * kTileColumns);
        std::memset(tile_colours() + row * kTileColumns, 0, kTileCells - row * kTileColumns);
        return;
    }
    // Rows from row 5 down: a count of 0 clears nothing, one above 27 stops
    // at the last row.
    const int rows = std::min<int>(cpu.b, kTileRows - 5);
    std::memset(tile_codes() + 5 * kTileColumns, kBlankTile, rows * kTileColumns);
    std::memset(tile_colours() + 5 * kTileColumns, 0, rows * kTileColumns);
    mem.screen_busy = 0;
}

void tr_cmd_print_text() { tr_print_text(); }

void tr_cmd_set_colour() { mem.text_colour = cpu.b; }

void tr_cmd_credit_line() {
    if (mem.free_play) {
        // Overwrites the whole credit text, number included, with '@' cells.
        print_text_number(7);
        return;
    }
    // Printed before the number, because the text's trailing '@' cells also cover the number's
    // place from column 9.
    print_text_number(6);
    cpu.d = be16(mem.credits);
    cpu.x = tile_codes() + tile_cell(30, 9);
    tr_print_decimal5();
}

namespace {

// The same five colours as in ranking_rows, which colours the place and PTS texts; the two lists
// must agree for a row to be of one colour.
constexpr uint8_t kRankColours[5] = {0x10, 0x28, 0x04, 0x1C, 0x0C};

// One ranking screen: the entries' names in their colour, then their scores.
void rank_screen(uint8_t text, const uint8_t* table, int entry_bytes, const int* name_columns, int names,
                 int score_column) {
    tr_push_ref(cpu.u);
    print_text_number(text);
    for (int k = 0; k < 5; ++k) {
        const int row = 16 + 2 * k;
        // An entry is a 4-byte BCD score followed by one byte for each name cell: 8 bytes carry
        // four name cells, 12 bytes carry eight.
        const uint8_t* entry = table + k * entry_bytes;
        for (int i = 0; i < names; ++i) tile_colours()[tile_cell(row, name_columns[i])] = kRankColours[k];
        queue_free_print(tile_cell(row, score_column), entry, kRankColours[k]);
        // The stored name bytes are tile codes already, so no 0x30 is taken off as it is for
        // texts.
        for (int i = 0; i < names; ++i) tile_codes()[tile_cell(row, name_columns[i])] = entry[4 + i];
    }
    cpu.u = tr_pull_ref();
}

// Life icons: colours, then codes.
constexpr uint8_t kIconsP1[8] = {0x99, 0x99, 0x95, 0x95, 0xF4, 0xF5, 0xE4, 0xE5};
constexpr uint8_t kIconsP2[8] = {0x9F, 0x9F, 0x9F, 0x9F, 0x7C, 0x7D, 0x7A, 0x7B};

void lives_line(int column, uint8_t lives, const uint8_t* icons) {
    cpu.x = tile_codes() + tile_cell(4, column);
    cpu.a = 0;
    cpu.b = kBlankTile;
    // Clears eight cells on two rows, the room of four icons, so that icons of lives lost since
    // the last call disappear.
    tr_clear_icon_rows();
    cpu.x = tile_codes() + tile_cell(4, column);
    cpu.y = const_cast<uint8_t*>(icons);
    // A fifth icon would run past the cleared cells, so 6 lives still show four icons.
    cpu.b = std::min<uint8_t>(lives, 4);
    tr_draw_icons();
}

void bonus_line(uint8_t text, int row, const uint8_t* value) {
    print_text_number(text);
    queue_free_print(tile_cell(row, 15), value, 0x04);
}

}  // namespace

void tr_cmd_rank_screen() {
    static constexpr int kNames[4] = {10, 11, 12, 13};
    rank_screen(8, mem.rank_table, 8, kNames, 4, 15);
}

void tr_cmd_pair_rank_screen() {
    // Column 11 stays free between the two groups of four. The score fills columns 17 to 24 and
    // ends right before PTS at 25.
    static constexpr int kNames[8] = {7, 8, 9, 10, 12, 13, 14, 15};
    rank_screen(13, mem.pair_table, 12, kNames, 8, 17);
}

void tr_cmd_lives() {
    if (mem.in_play == 0 || cpu.b > 1) return;
    // Player 2 is drawn first because lives_line overwrites cpu.b, which the second test no longer
    // needs. The lives are bytes 8 and 9 counted from player 1's score, and the line of a player
    // who is out is not touched.
    if (cpu.b == 1 && mem.player_out[1] == 0) lives_line(23, mem.score_p1[9], kIconsP2);
    if (mem.player_out[0] == 0) lives_line(2, mem.score_p1[8], kIconsP1);
}

void tr_cmd_bonus_lines() {
    const uint8_t* table = mem.extend_table.get();
    if (table != nullptr) {
        uint8_t second[4];
        cpu.carry = 0;
        // The second bonus is the first plus the step stored after it: 20000 and 60000 give 00 08
        // 00 00, shown as 80000.
        for (int i = 3; i >= 0; --i) second[i] = bcd_add_byte(table[i], table[4 + i]);
        // Mode 0x81 falls through all three lines, mode 1 prints the second and first, mode 0 only
        // the first; other modes print none.
        switch (mem.extend_mode) {
            case 0x81:
                bonus_line(16, 24, table + 8);
                [[fallthrough]];
            case 1:
                bonus_line(17, 21, second);
                [[fallthrough]];
            case 0:
                bonus_line(18, 18, table);
                break;
            default:
                break;
        }
    }
    // With credits in the hundreds both starts are open.
    if (mem.credits[0] != 0) print_text_number(be16(mem.credits) >= 2 ? 20 : 19);
}

void tr_cmd_none() {}

void tr_cmd_title_picture() {
    tr_push_ref(cpu.u);
    const TitlePicture& pic = title_picture();
    for (int r = 0; r < kTitleRows; ++r) {
        for (int c = 0; c < kTitleColumns; ++c) {
            const int cell = tile_cell(5 + r, 9 + c);
            tile_codes()[cell] = pic.codes[r][c];
            tile_colours()[cell] = pic.colours[r][c];
        }
    }
    cpu.u = tr_pull_ref();
}

void tr_cmd_colour_bars() {
    tr_push_ref(cpu.u);
    for (int row = 1; row <= 16; ++row) {
        std::memset(tile_codes() + row * kTileColumns, 0x35, kTileColumns);
        // The colours run from 2 on row 1 to 62 on row 16 in steps of 4.
        std::memset(tile_colours() + row * kTileColumns, 2 + 4 * (row - 1), kTileColumns);
    }
    cpu.u = tr_pull_ref();
}

// Recolours the whole map; the tile codes stay.
void tr_cmd_fill_colours() { std::memset(tile_colours(), cpu.b, kTileCells); }

}  // namespace pellam
