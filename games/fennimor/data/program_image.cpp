// Our own program image. Its texts are those the game shows where they
// are known; the notice lines, the hero's name and the attract picture of
// display command 12 (each row a run of picture tiles in a colour of its own)
// are ours. The play objects' tables are written by play_tables.cpp.
#include "games/fennimor/data/program_image.h"

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "games/fennimor/data/image_writer.h"
#include "games/fennimor/data/play_tables.h"

namespace fennimor {

namespace {

std::vector<uint8_t> text(const char* s) { return std::vector<uint8_t>(s, s + std::strlen(s)); }

std::vector<uint8_t> codes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int c : list) out.push_back(static_cast<uint8_t>(c));
    return out;
}

std::vector<uint8_t> join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<uint8_t> repeat(int code, int count) { return std::vector<uint8_t>(count, static_cast<uint8_t>(code)); }

std::vector<ImageTextRecord> make_records() {
    return {
        {0xD040, 0x08, text("1UP")},
        {0xD056, 0x08, text("2UP")},
        {0xD04B, 0x09, text("TOP")},
        {0xD3B4, 0x00, text(" CREDIT 00")},
        {0xD0E6, 0x0A, text("FENNIMOR GOOD PLAYERS")},
        {0xD3A0, 0x01, text("PLAY")},
        {0xD245, 0x00, text("TOP")},
        {0xD288, 0x00, text("PUSH START BUTTON")},
        {0xD2C9, 0x01, text("ONE PLAYER ONLY")},
        {0xD2C8, 0x01, text("ONE OR TWO PLAYERS")},
        {0xD247, 0x0A, text("1ST BONUS 10000PTS.")},  // 10
        {0xD287, 0x0A, text("2ND BONUS 50000PTS.")},
        {0xD2C7, 0x0A, text("AND EVERY 50000PTS.")},
        {0xD2C7, 0x0A, text("2ND BONUS 60000PTS.")},
        {0xD3B4, 0x00, text(" FREE PLAY ")},
        {0xD000, 0x00, {}},
        {0xD285, 0x02, text("2ND")},
        {0xD30C, 0x06, codes({0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A})},
        {0xD000, 0x01, {}},
        {0xD2C5, 0x01, text("3RD")},
        {0xD0E8, 0x0A, text("RANKING TIMER 60")},  // 20
        {0xD3E2, 0x01, text("XXXXXXXXXX")},
        {0xD3C2, 0x01, text("XXXXXXXXXX")},
        {0xD387, 0x06, text("ALL RIGHTS RESERVED")},
        {0xD16D, 0x01, text("PLAYER 1 ")},
        {0xD16D, 0x01, text("PLAYER 2 ")},
        {0xD1AE, 0x01, text("READY ")},
        {0xD1EB, 0x01, text("GAME  OVER")},
        {0xD2AA, 0x00, join({repeat(0x2E, 10), codes({0x5F})})},
        {0xD32C, 0x06, codes({0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A})},
        {0xD369, 0x06, text("FENNIMOR  2025")},  // 30
        {0xD145, 0x00, text("4TH")},
        {0xD185, 0x02, text("5TH")},
        {0xD1C5, 0x01, text("6TH")},
        {0xD205, 0x03, text("7TH")},
        {0xD079, 0x0B, codes({0x1B, 0x1C, 0x1D, 0x1E})},
        {0xD169, 0x0A, join({text("HI"), codes({0x0D}), text("POINT DECK"), codes({0x0C})})},
        {0xD187, 0x90, join({codes({0x00, 0x01, 0x02}), repeat(0x03, 12), codes({0x04, 0x05, 0x06})})},
        {0xD1A7, 0x90, codes({0x10})},
        {0xD1A9, 0x01, join({text("PLAYER1 READY"), codes({0x0B})})},
        {0xD1A9, 0x01, join({text("PLAYER2 READY"), codes({0x0B})})},  // 40
        {0xD1C7, 0x90, text("0!")},
        {0xD1D7, 0x90, text("%&")},
        {0xD1E8, 0x90, text("12")},
        {0xD1ED, 0x00, codes({0xD0, 0x00})},
        {0xD1F6, 0x90, codes({0x74, 0x35})},
        {0xD209, 0x90, join({text("BCDAEFAAAAAGW"), codes({0x75})})},
        {0xD22D, 0x90, text("UV")},
        {0xD1CA, 0x90, join({codes({0x14, 0x15, 0x02}), repeat(0x03, 6), codes({0x04, 0x17, 0x18})})},
        {0xD1EA, 0x90, text("$")},
        {0xD1ED, 0x01, text("DECK")},  // 50
        {0xD1F5, 0x90, codes({0x09})},
        {0xD20A, 0x90, join({text("BCDEFAAAAGW"), codes({0x75})})},
        {0xD22D, 0x90, text("UV")},
        {0xD087, 0x00, text("  ")},
        {0xD097, 0x00, text("  ")},
        {0xD1B8, 0x90, codes({0x16})},
        {0xD1ED, 0x01, text("DECK")},
        {0xD1ED, 0x00, text("DECK")},
        {0xD1EC, 0x01, text("LESSON 1")},
        {0xD245, 0x04, text("8TH")},  // 60
        {0xD285, 0x05, text("9TH")},
        {0xD2C4, 0x0F, text("10TH")},
        {0xD20A, 0x00, text("INSERT COIN")},
        {0xD2A5, 0x03, text("BOUS")},
        {0xD2AB, 0x01, text("DECKHAND")},
        {0xD2B5, 0x19, text("FENNIMOR")},
        {0xD206, 0x0A, text("FENNIMOR BEST PLAYERS")},
        {0xD247, 0x0A, text("1ST BONUS 20000PTS.")},
        {0xD287, 0x0A, text("2ND BONUS 60000PTS.")},
        {0xD2C7, 0x0A, text("AND EVERY 60000PTS.")},  // 70
        {0xD247, 0x0A, text("1ST BONUS 30000PTS.")},
        {0xD287, 0x0A, text("2ND BONUS 70000PTS.")},
        {0xD2C7, 0x0A, text("AND EVERY 70000PTS.")},
        {0xD247, 0x0A, text("1ST BONUS 40000PTS.")},
        {0xD287, 0x0A, text("2ND BONUS 100000PTS.")},
        {0xD2C7, 0x0A, text("AND EVERY 100000PTS.")},
        {0xD287, 0x0A, text("2ND BONUS 80000PTS.")},
        {0xD2C7, 0x0A, text("AND EVERY 80000PTS.")},
    };
}

}  // namespace

const std::vector<ImageTextRecord>& synthetic_text_records() {
    static const std::vector<ImageTextRecord> records = make_records();
    return records;
}

std::vector<uint8_t> synthetic_program_image() {
    std::vector<uint8_t> image(0x8000, 0);
    ImageWriter w(image);

    // Bonus pairs (first extra life, repeat), coinage pairs (coins, credits),
    // lives by DIP switch.
    w.bytes(0x0148, {1, 5, 1, 6, 2, 6, 2, 7, 3, 7, 3, 8, 4, 10, 0, 0});
    w.bytes(0x0158, {1, 1, 1, 2, 1, 3, 2, 1, 3, 1, 4, 1, 5, 1, 0, 0});
    w.bytes(0x0168, {3, 1, 2, 5});
    // Block tiles of command 15 and the block rows: twelve rows 0x40 apart.
    w.bytes(0x03B1, {0xCC, 0xAC, 0xCC, 0xCE});
    for (int i = 0; i < 12; ++i) w.word(0x03ED + 2 * i, 0xD0A1 + 0x40 * i);
    // Colours of the high-score rows.
    w.bytes(0x04F7, {0x00, 0x02, 0x01, 0x03, 0x04, 0x05, 0x0F});

    // The text records one after another, their address table at 0x0534.
    const auto& records = synthetic_text_records();
    int at = 0x05D2;
    for (size_t i = 0; i < records.size(); ++i) {
        w.word(0x0534 + 2 * static_cast<int>(i), at);
        w.word(at, records[i].cell);
        w.put(at + 2, records[i].attribute);
        w.bytes(at + 3, records[i].codes);
        at += 3 + static_cast<int>(records[i].codes.size());
        w.put(at++, 0x40);
    }
    if (at > 0x0A00) throw std::logic_error("the text records pass 0x09FF");

    // The score table of command 8 (BCD words; the shown score has a further 0).
    const int points[] = {0x0005, 0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0080,
                          0x0100, 0x0150, 0x0200, 0x0250, 0x0300, 0x0350, 0x0400, 0x0450,
                          0x0500, 0x0800, 0x1000, 0x2000, 0x5000, 0x3000};
    for (int i = 0; i < 22; ++i) w.word(0x0AC9 + 2 * i, points[i]);

    // The attract picture of command 12: 9 rows of 28 tiles, then their colours.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 28; ++col) {
            w.put(0x0B34 + 28 * row + col, 0xA0 + (col & 0x0F));
            w.put(0x0C30 + 28 * row + col, 0x10 + row);
        }
    }

    // Bonus-text records by DIP setting, the flashing colour cycles, digits.
    w.bytes(0x1132, {0x0A, 0x0A, 0x44, 0x44, 0x47, 0x47, 0x4A, 0x0B, 0x45, 0x45, 0x48,
                     0x48, 0x4D, 0x4B, 0x0C, 0x46, 0x46, 0x49, 0x49, 0x4E, 0x4C});
    w.bytes(0x11DD, {0x01, 0x06, 0x0A, 0x06});
    w.bytes(0x11F9, {0x00, 0x02, 0x03, 0x05});
    w.bytes(0x19A7, text("0123456789ABCDEF"));
    // ---- The flow's tables: attract, play sequence, demonstration, name
    // entry, panel and barrel animations.
    // Title sprites' cycles (sprites 14, 2, 5, 6).
    w.bytes(0x102D, {0xB8, 0xB9, 0xBA, 0xB9, 0x82, 0x83, 0x82, 0x83, 0xA0, 0xA1, 0xA2, 0xA1, 0xC5, 0xC6, 0xC5, 0xC7});
    // Intro, transition and bonus-stage cycles of the player figure.
    w.bytes(0x139E, {0x82, 0x83, 0x84, 0x83});
    w.bytes(0x158C, {0x83, 0x89, 0x88, 0x89});
    w.bytes(0x16BD, {0xB8, 0xB9, 0xBA, 0xB9});
    // High-score entries by place (1-10), then the move lengths of places 1-9.
    for (int k = 0; k < 10; ++k) w.word(0x175F + 2 * k, 0xEE00 + 13 * k);
    w.bytes(0x1773, {0x75, 0x68, 0x5B, 0x4E, 0x41, 0x34, 0x27, 0x1A, 0x0D});
    // The column of scene 3.
    w.bytes(0x2425, {0xFE, 0x01, 0x01, 0x00, 0x00, 0x00, 0x21, 0x31, 0x41, 0x51, 0x61});
    // Demo directions by index, the action stream (words high byte first).
    w.bytes(0x2AB5, {0x00, 0x01, 0x08, 0x02, 0x04, 0x00, 0x00, 0x00});
    const int actions[] = {0x0040, 0x0064, 0x007D, 0x000A, 0x0039, 0x0084, 0x002E, 0x00A8,
                           0x0039, 0x0014, 0x004F, 0x00D2, 0x0027, 0x00BC, 0x0000};
    for (int i = 0; i < 15; ++i) w.bytes(0x2AF4 + 2 * i, {actions[i] >> 8, actions[i] & 0xFF});
    // Our demo direction runs (frames in bits 0-4, direction index in bits
    // 5-7: 1 right, 2 up, 3 left, 4 down, 0 none): a walk round the deck,
    // eight times over.
    const int runs[] = {0x40 | 24, 0x20 | 16, 0x80 | 12, 0x60 | 20, 0x00 | 8, 0x40 | 30, 0x20 | 6, 0x80 | 30};
    for (int lap = 0; lap < 8; ++lap) {
        for (int i = 0; i < 8; ++i) w.put(0x2B1C + 8 * lap + i, runs[i]);
    }
    // Breaking frames' tile pairs, then the twelve deck rows' first tiles.
    w.bytes(0x4582, {0x00, 0x00, 0x00, 0x00, 0xEC, 0xFC, 0xAA, 0xBA, 0xD7, 0xE7, 0xF0, 0xF2, 0xF4, 0xF6});
    for (int i = 0; i < 12; ++i) w.word(0x4590 + 2 * i, 0xD0A1 + 0x40 * i);
    // The special barrels' flash colours.
    w.bytes(0x49A6, {0x02, 0x05, 0x13, 0x06});
    // Panel digits, the title box's tiles (top row, right side, bottom row
    // from the right, left side) and its colours.
    w.bytes(0x563F, text("0123456789"));
    w.bytes(0x56A6, {0x0A, 0x0B, 0x0C, 0x0D, 0x0B, 0x0C, 0x0D, 0x0B, 0x0C, 0x0D, 0x0B, 0x0C, 0x0D, 0x0B, 0x0C, 0x0E,
                     0x1E,
                     0x67, 0x65, 0x64, 0x66, 0x65, 0x64, 0x66, 0x65, 0x64, 0x66, 0x65, 0x64, 0x66, 0x65, 0x64, 0x54,
                     0x1A});
    w.bytes(0x56C8, {0x81, 0x95, 0x9A});
    // The name-entry grid.
    w.bytes(0x5833, text("ABCDEFGHIJKLMNOPQRSTUVWXYZ;:<=abcdef>?^_"));

    // The play objects' tables, deck layouts and stage records.
    write_play_tables(w);
    return image;
}

}  // namespace fennimor
