// The play objects' tables in our own program image. The tables the game
// is known to read are written as they stand; ours are the deck layouts 1-15
// (layout 0 is the game's), the frame of the bonus stages, the item picture of
// kind 2 (the program draws the player's own picture there) and the last
// lifting pose.
#include "games/fennimor/data/play_tables.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "games/fennimor/data/image_writer.h"

namespace fennimor {

namespace {

// ---------------------------------------------------------------------------
// The hero and the thrown barrels.
void hero_and_barrel_tables(ImageWriter& w) {
    // Dying poses, throwing poses by facing, walk poses.
    w.bytes(0x26AB, {0x9F, 0x9F, 0x9E, 0x9E, 0x9D, 0x9D, 0x99, 0x9A, 0x9B, 0x9C, 0x99,
                     0x9A, 0x9B, 0x9C, 0x99, 0x9A, 0x9B, 0x9C, 0x98, 0x98, 0x98, 0x98});
    w.bytes(0x2910, {0x8A, 0x8F, 0x8A, 0x8E});
    w.bytes(0x2914, {0x80, 0x81, 0x80, 0x81, 0x85, 0x86, 0x87, 0x86, 0x80, 0x81, 0x80,
                     0x81, 0x82, 0x83, 0x84, 0x83, 0x88, 0x89, 0x88, 0x89, 0x90, 0x91,
                     0x92, 0x91, 0x88, 0x89, 0x88, 0x89, 0x8B, 0x8C, 0x8D, 0x8C});
    // Move steps (Y, X) of directions 0-3 and the corner moves 4-7.
    w.bytes(0x2891, {0x01, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x01,
                     0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x01});
    // Sprite codes of the contents by kind 1-9.
    w.bytes(0x2DEF, {0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xED, 0xEC, 0xEE});
    // Cell steps, launch (height, speed) by direction, leading-edge offsets.
    w.bytes(0x2E56, {0x01, 0xF0, 0xFF, 0x10});
    w.bytes(0x2E5A, {0xF8, 0xFE, 0xFC, 0xFF, 0xF8, 0xFE, 0xFC, 0xFF});
    w.bytes(0x2EFE, {0x00, 0x00, 0x00, 0x0F, 0x0F, 0x00, 0x00, 0x00});
    // Flight speeds (Y word, X word): 1.25 pixels a frame.
    const int flight[8] = {0x0140, 0, 0, 0xFEC0, 0xFEC0, 0, 0, 0x0140};
    for (int i = 0; i < 8; ++i) w.word(0x2F18 + 2 * i, flight[i]);
    // Fall acceleration by direction.
    for (int d = 0; d < 4; ++d) w.word(0x2F60 + 2 * d, (d & 1) == 0 ? 0x0080 : 0x0040);
    // Thrown objects of kind 2-5, the carried offsets (Y, X) by facing.
    w.bytes(0x2FEA, {0xE8, 0xE9, 0xEB, 0xEA});
    w.bytes(0x2FEE, {0x0A, 0x00, 0x00, 0xFC, 0xF6, 0x00, 0x00, 0x07});
    // The burst, the score index by hits (normal and bonus stages).
    w.bytes(0x3084, {0xCD, 0xCC, 0xCB, 0xCA});
    w.bytes(0x30BA, {0x00, 0x02, 0x05, 0x08, 0x0A, 0x0C, 0x0E, 0x10,
                     0x04, 0x08, 0x0A, 0x0C, 0x0E, 0x10, 0x11, 0x12});
    w.bytes(0x30CA, {0x01, 0x04, 0x08, 0x0A, 0x0C, 0x0E, 0x10, 0x12, 0x13});
    // Rolling codes, 8 per direction.
    w.bytes(0x3101, {0xDB, 0xDA, 0xD9, 0xD8, 0xDB, 0xDA, 0xD9, 0xD8, 0xDE, 0xDD, 0xDC,
                     0xDE, 0xDD, 0xDC, 0xDE, 0xDD, 0xD8, 0xD9, 0xDA, 0xDB, 0xD8, 0xD9,
                     0xDA, 0xDB, 0xDD, 0xDE, 0xDC, 0xDD, 0xDE, 0xDC, 0xDD, 0xDE});
}

// ---------------------------------------------------------------------------
// The pirates and the roamer.
void pirate_tables(ImageWriter& w) {
    // Knock-out flight poses (code, attribute).
    w.bytes(0x3398, {0xA8, 0x00, 0xA9, 0x00, 0xAA, 0x00, 0xAB, 0x00, 0xA8, 0x30, 0xA9, 0x30, 0xAA, 0x30, 0xAB, 0x30});
    // Lifting poses by timer (the last one ours), carrying poses, hidden poses.
    w.bytes(0x3573, {0xBF, 0xBF, 0xDF, 0xD2, 0xDF, 0xBF, 0xDF, 0xD2, 0xD1, 0xD0, 0xD1, 0xD2, 0xDF, 0xBF, 0xBF});
    w.bytes(0x361D, {0xCE, 0xCE, 0xC3, 0xC3, 0xC2, 0xC2, 0xC3, 0xCE, 0xCE, 0xC3, 0xC3, 0xC2, 0xC2, 0xC1, 0xC1});
    w.bytes(0x36E0, {0xC2, 0xC3, 0xCE, 0xC3});
    // X offsets of a jump along X, then the arc of a lift (its 32nd byte is the
    // first of the routine that follows it in the program).
    w.bytes(0x37F9, {0x03, 0x02, 0x02, 0x02, 0x01, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                     0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0xFE, 0xFE, 0xFD});
    w.bytes(0x3818, {0x07, 0x04, 0x04, 0x03, 0x03, 0x02, 0x02, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00,
                     0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFE, 0xFD, 0xFD, 0xFC, 0xFC, 0xF9, 0xDD});
    // Two-cell and one-cell steps by direction.
    w.bytes(0x3950, {0x02, 0xE0, 0xFE, 0x20});
    w.bytes(0x39ED, {0x01, 0xF0, 0xFF, 0x10});
    w.bytes(0x3ADC, {0x01, 0xF0, 0xFF, 0x10});
    // Look-about poses, smashing poses (normal and bonus stages).
    w.bytes(0x3A40, {0xA1, 0x10, 0xA3, 0x00, 0xA1, 0x00, 0xA4, 0x00});
    w.bytes(0x3A9F, {0xA5, 0x10, 0xA0, 0x10, 0xA7, 0x00, 0xA1, 0x00, 0xA5, 0x00, 0xA1, 0x00, 0xA6, 0x00, 0xA2, 0x00});
    w.bytes(0x3AAF, {0xAC, 0x10, 0xB8, 0x10, 0xAC, 0x00, 0xAD, 0x10, 0xAC, 0x00, 0xAC, 0x10, 0xAC, 0x00, 0xAE, 0x10});
    // The lowest clear bit of a 4-bit value, and the direction bits (twice).
    for (int table : {0x3C90, 0x4171}) {
        w.bytes(table, {0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0, 0});
    }
    for (int table : {0x3CA0, 0x4181}) w.bytes(table, {1, 2, 4, 8});
    // Speeds: 13 levels, (Y, X) words by direction, 0.75 + level / 16 pixels a frame.
    for (int level = 0; level < 13; ++level) {
        const int s = 0x00C0 + 0x0010 * level;
        const int words[8] = {s, 0, 0, -s, -s, 0, 0, s};
        for (int i = 0; i < 8; ++i) w.word(0x3D50 + 16 * level + 2 * i, words[i] & 0xFFFF);
    }
    // The direction towards the player by the comparison bits.
    w.bytes(0x3E4F, {1, 2, 1, 0, 3, 2, 3, 0});
    // Walk codes: bonus stages, then kinds 0 and 1.
    w.bytes(0x3F12, {0xB8, 0xBA, 0xB9, 0xBA});
    w.bytes(0x3F16, {0xA0, 0xA1, 0xA2, 0xA1, 0xC5, 0xC6, 0xC5, 0xC7});
    // The roamer: its corners, speeds (Y, X words), poses.
    const int corners[4] = {0xEA10, 0xEA1E, 0xEAC0, 0xEACE};
    for (int i = 0; i < 4; ++i) w.word(0x3FE9 + 2 * i, corners[i]);
    const int roamer[8] = {0x00D0, 0, 0, -0x00D0, -0x00D0, 0, 0, 0x00D0};
    for (int i = 0; i < 8; ++i) w.word(0x41EF + 2 * i, roamer[i] & 0xFFFF);
    w.bytes(0x4215, {0xBB, 0x00, 0xBC, 0x00, 0xBB, 0x20, 0xBC, 0x30});
    w.bytes(0x4231, {0xB8, 0xB9, 0xBA, 0xB9});
}

// ---------------------------------------------------------------------------
// Stage records (17 bytes each, in the program's order after their table),
// the hidden items, the special barrels and the random seed.
void stage_tables(ImageWriter& w) {
    static const std::array<std::array<int, 17>, 12> kRecords = {{
        {0x04, 0x03, 0x01, 0xA0, 0x01, 0x00, 0x02, 0x01, 0x1E, 0x3C, 0x1E, 0x3C, 0x64, 0xC8, 0x09, 0x00, 0x13},
        {0x06, 0x04, 0x02, 0x96, 0x01, 0x00, 0x02, 0x01, 0x1C, 0x37, 0x1C, 0x37, 0x61, 0xD2, 0x09, 0x03, 0x06},
        {0x08, 0x05, 0x03, 0x91, 0x02, 0x00, 0x02, 0x01, 0x1B, 0x36, 0x1C, 0x34, 0x5F, 0xD4, 0x09, 0x04, 0x02},
        {0x0C, 0x05, 0x03, 0x87, 0x02, 0x01, 0x02, 0x01, 0x19, 0x32, 0x1A, 0x2E, 0x59, 0xD4, 0x09, 0x05, 0x03},
        {0x0E, 0x06, 0x04, 0x82, 0x03, 0x01, 0x02, 0x01, 0x18, 0x2F, 0x18, 0x2C, 0x58, 0xD6, 0x09, 0x06, 0x04},
        {0x0E, 0x07, 0x05, 0x78, 0x03, 0x01, 0x03, 0x01, 0x18, 0x2D, 0x18, 0x2B, 0x57, 0xD8, 0x09, 0x07, 0x05},
        {0x0E, 0x08, 0x05, 0x64, 0x04, 0x02, 0x03, 0x03, 0x17, 0x28, 0x16, 0x29, 0x55, 0xDC, 0x09, 0x00, 0x13},
        {0x0E, 0x08, 0x05, 0x5A, 0x04, 0x03, 0x03, 0x03, 0x16, 0x25, 0x12, 0x28, 0x54, 0xDE, 0x09, 0x03, 0x06},
        {0x0E, 0x08, 0x07, 0x50, 0x05, 0x03, 0x04, 0x03, 0x16, 0x23, 0x12, 0x26, 0x53, 0xE1, 0x09, 0x04, 0x02},
        {0x0E, 0x09, 0x07, 0x3C, 0x06, 0x03, 0x05, 0x03, 0x13, 0x21, 0x11, 0x24, 0x4A, 0xE6, 0x09, 0x05, 0x03},
        {0x0E, 0x09, 0x07, 0x32, 0x06, 0x05, 0x05, 0x04, 0x12, 0x1D, 0x0E, 0x23, 0x44, 0xE6, 0x09, 0x06, 0x04},
        {0x0E, 0x09, 0x08, 0x28, 0x07, 0x05, 0x06, 0x04, 0x11, 0x1B, 0x0C, 0x22, 0x40, 0xE6, 0x09, 0x07, 0x05},
    }};
    // Stages 2 and 3, 6 and 7, 10 and 11, 14 and 15 share a record.
    static const int kRecordOfStage[16] = {0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10, 11, 11};
    for (size_t r = 0; r < kRecords.size(); ++r) {
        for (int i = 0; i < 17; ++i) w.put(0x42EE + 17 * static_cast<int>(r) + i, kRecords[r][i]);
    }
    for (int stage = 0; stage < 16; ++stage) w.word(0x42CE + 2 * stage, 0x42EE + 17 * kRecordOfStage[stage]);

    // Item codes (kind 2 ours) and score indices by kind; items by stage.
    w.bytes(0x460E, {0xE1, 0xE0, 0xEF, 0xFF});
    w.bytes(0x464F, {18, 19, 20, 0});
    w.bytes(0x468E, {0xFF, 0, 0xFF, 0, 0x16, 0, 0xFF, 0, 0xFF, 0, 0xAD, 1, 0xFF, 0, 0xFF, 0,
                     0x35, 2, 0x47, 3, 0xFF, 0, 0x57, 2, 0xFF, 0, 0xA5, 1, 0x96, 2, 0xFF, 0});
    // The content score indices by kind 1-9, the pop-up pictures.
    w.bytes(0x4828, {4, 7, 8, 9, 10, 11, 11, 8, 12});
    w.bytes(0x4867, {0xF9, 0xBF, 0xFE, 0xF0, 0xFA, 0xF6, 0xF1, 0xFA, 0xF6, 0xF2, 0xFA, 0xF6, 0xF3, 0xFA, 0xF6,
                     0xF4, 0xFA, 0xF6, 0xF5, 0xFA, 0xF6, 0xF6, 0xFA, 0xF6, 0xF0, 0xFB, 0xF4, 0xF0, 0xFC, 0xF4,
                     0xF1, 0xFB, 0xF4, 0xF1, 0xFC, 0xF4, 0xF2, 0xFB, 0xF4, 0xF2, 0xFC, 0xF4, 0xF3, 0xFB, 0xF4,
                     0xF3, 0xFC, 0xF4, 0xF4, 0xFB, 0xF4, 0xF6, 0xFB, 0xF4, 0xF7, 0xFB, 0xF6, 0xF8, 0xFB, 0xF6,
                     0xF9, 0xFB, 0xF6});
    // The random seed the reset copies to 0xEE9A.
    w.bytes(0x49B6, {0xAF, 0xE1, 0x32, 0x7D, 0x4B, 0x00, 0x96, 0xC8, 0x64, 0x19});
    // The special barrels: start slot by frame, six contents a stage.
    w.bytes(0x4A36, {0, 1, 2, 3, 4, 5, 0, 1});
    static const int kContents[8][6] = {
        {0x11, 0x11, 0x11, 0x11, 0x21, 0x21}, {0x81, 0x81, 0x81, 0x81, 0x81, 0x71}, {0x21, 0x21, 0x21, 0x21, 0x31, 0x31},
        {0x81, 0x81, 0x81, 0x71, 0x71, 0x71}, {0x31, 0x31, 0x31, 0x31, 0x41, 0x41}, {0x71, 0x71, 0x71, 0x71, 0x91, 0x91},
        {0x41, 0x41, 0x41, 0x41, 0x51, 0x51}, {0x71, 0x71, 0x71, 0x91, 0x91, 0x91},
    };
    static const int kContentsOfStage[16] = {0, 0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7};
    for (int row = 0; row < 8; ++row) {
        for (int i = 0; i < 6; ++i) w.put(0x4A69 + 6 * row + i, kContents[row][i]);
    }
    for (int stage = 0; stage < 16; ++stage) w.word(0x4A49 + 2 * stage, 0x4A69 + 6 * kContentsOfStage[stage]);
}

// ---------------------------------------------------------------------------
// The hazards and the hatches.
void hazard_tables(ImageWriter& w) {
    // Starts: rise direction, travel direction, sprite Y, sprite X.
    w.bytes(0x4AFC, {6, 2, 0xF0, 0x20, 7, 3, 0x00, 0x20, 4, 0, 0x00, 0xE0, 5, 1, 0xF0, 0xE0});
    // Rise steps (Y, X).
    w.bytes(0x4B86, {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x01});
    // The closed hatches of even and odd stages: codes, then attributes.
    w.word(0x5246, 0x585B);
    w.word(0x5248, 0x587B);
    for (int picture : {0x585B, 0x587B}) {
        const bool odd = picture == 0x587B;
        w.bytes(picture, {0xB2, 0xB3, 0xC2, 0x8F, 0xB2, 0xB3, 0x8E, 0xC3, 0xB2, 0x8D, 0xC2, 0xC3, 0x8C, 0xB3, 0xC2, 0xC3});
        static const int kEven[16] = {0x11, 0x11, 0x11, 0x0F, 0x11, 0x11, 0x0F, 0x11,
                                      0x11, 0x0F, 0x11, 0x11, 0x0F, 0x11, 0x11, 0x11};
        for (int i = 0; i < 16; ++i) w.put(picture + 16 + i, odd ? (kEven[i] == 0x11 ? 0x1C : 0x12) : kEven[i]);
    }
}

// ---------------------------------------------------------------------------
// The deck: tiles, frames, the sweep's codes and the layouts.
using Layout = std::array<const char*, 12>;

// One mark a cell: '.' empty, 'B' a barrel, 'X' and 'Y' the stage's obstacle
// (layout values 2 and 3).
const std::array<Layout, 16> kLayouts = {{
    {{  // 0
        "...B.B.....B...", ".X.....BBB...B.", ".BB.BB...X.B...",
        ".B...B.B...BB.B", "...B...B.B....B", ".BBB.BBB.BB.B..",
        "BB...B......BB.", "...BBXB.B.B....", ".B......B.BBB.X",
        ".BBB.B.BB.B....", ".B...B.B....BB.", "...B.B...BB....",
    }},
    {{  // 1
        ".B...B...B...B.", "..B.X.B.X.B....", "B...B...B...B..",
        ".X.B.B...B.B.X.", "..B...B.B...B..", ".B.B.B...B.B.B.",
        "B...B.......B.B", ".B.X.B.B.B.X.B.", "..B...B.B...B..",
        ".B.B.X...X.B.B.", "B...B...B...B..", ".B...B.B.B...B.",
    }},
    {{  // 2
        "BB..BB..BB..BB.", "....X.B...X....", ".BB..BB..BB..BB",
        "B......B......B", ".B.B.B...B.B.B.", "..Y..B...B..Y..",
        ".B.BB.....BB.B.", "B...B..B..B...B", ".B.B.B...B.B.B.",
        "..X..B.B.B..X..", "BB..BB...BB..BB", "...B...B...B...",
    }},
    {{  // 3 (a bonus stage)
        "...............", ".BBB.BBB.BBB.B.", "...............",
        ".B.BBB.B.BBB.B.", "...............", ".BBB.BBB.BBB.B.",
        "...............", ".B.BBB.B.BBB.B.", "...............",
        ".BBB.BBB.BBB.B.", "...............", ".B.BBB.B.BBB.B.",
    }},
    {{  // 4
        "...B...B...B...", ".B...B...B...B.", "...X.B.B.B.X...",
        ".B...........B.", "B.BB.BB.BB.BB.B", "...............",
        ".BB.BB...BB.BB.", "...B...Y...B...", ".B.B.B...B.B.B.",
        "B.....B.B.....B", "..X.B.....B.X..", ".B...B.B.B...B.",
    }},
    {{  // 5
        "B.B...B...B.B..", "...B.B.B.B...B.", ".X...........X.",
        "..B.BB.B.BB.B..", "B.............B", ".BB.B.B.B.B.BB.",
        "...B.......B...", ".B...BY.YB...B.", "..B.B.....B.B..",
        "B...B.B.B.B...B", ".X.B.....B...B.", "..B..B.B.B..B..",
    }},
    {{  // 6
        ".BB.........BB.", "B..B.B.B.B.B..B", "..B.........B..",
        "B..X.BB.BB.X..B", ".B...........B.", "..BB.B.B.B.BB..",
        "B.............B", ".BB.B.X.X.B.BB.", "...B.......B...",
        ".B..BB.B.BB..B.", "B..X.......X..B", ".BB.B.B.B.B.BB.",
    }},
    {{  // 7 (a bonus stage)
        "...............", "BB.BB.BB.BB.BB.", "...............",
        ".BB.BB.BB.BB.BB", "...............", "BB.BB.BB.BB.BB.",
        "...............", ".BB.BB.BB.BB.BB", "...............",
        "BB.BB.BB.BB.BB.", "...............", ".BB.BB.BB.BB.BB",
    }},
    {{  // 8
        "B...B...B...B..", "..B...B...B...B", ".X..B.X.B..X...",
        "...B.B...B.B...", ".B...........B.", "..BB.B.B.B.BB..",
        "B.............B", "..B.BY...YB.B..", ".B...B.B.B...B.",
        "...B.......B...", ".BB.B.X.X.B.BB.", "B.....B.B.....B",
    }},
    {{  // 9
        ".B.B...B...B.B.", "B.....B.B.....B", "..BXB.....BYB..",
        ".......B.......", "B.B.B..B..B.B.B", ".B..X.....Y..B.",
        "..B.B.....B.B..", "B.....B.B.....B", ".BXB.......BYB.",
        "....B.B.B.B....", "B.B.........B.B", ".B..BB.B.BB..B.",
    }},
    {{  // 10
        "..B..B..B..B..B", "B..B..B..B..B..", ".X...........X.",
        "..BB.BB.BB.BB..", "B.............B", ".B.X.B...B.X.B.",
        "..B.........B..", "B..B.BB.BB.B..B", ".Y...........Y.",
        "..B.B.B.B.B.B..", "B..B.......B..B", ".B..BB.B.BB..B.",
    }},
    {{  // 11 (a bonus stage)
        "...............", ".B.B.B.B.B.B.B.", "...............",
        ".BBB.BBB.BBB.B.", "...............", ".B.B.B.B.B.B.B.",
        "...............", ".BBB.BBB.BBB.B.", "...............",
        ".B.B.B.B.B.B.B.", "...............", ".BBB.BBB.BBB.B.",
    }},
    {{  // 12
        "B.B.B.....B.B.B", "...X.B.B.B.X...", ".B...........B.",
        "..B.BB.X.BB.B..", "B.............B", "..B.B.B.B.B.B..",
        ".Y...........Y.", "B..BB.B.B.BB..B", "...............",
        ".B.B.BX.XB.B.B.", "B.............B", "..B.B.B.B.B.B..",
    }},
    {{  // 13
        ".B..B..B..B..B.", "B..X..B.B..X..B", "..B.........B..",
        ".B..B.B.B.B..B.", "...X.......Y...", "B.B.B.B.B.B.B.B",
        "...............", ".B.BX.B.B.XB.B.", "B.............B",
        "..B.B.....B.B..", ".B...B.B.B...B.", "B..B..X.X..B..B",
    }},
    {{  // 14
        "B.B.B.B.B.B.B.B", "...............", ".BX.B.B.B.B.XB.",
        "...............", "B.B.BX...XB.B.B", "...............",
        ".B.B.B...B.B.B.", "...............", "B.B.X.B.B.X.B.B",
        "......B.B......", ".B.B.B...B.B.B.", "...............",
    }},
    {{  // 15 (a bonus stage)
        "...............", ".BBBBB...BBBBB.", "...............",
        ".B.B.B.B.B.B.B.", "...............", ".BBBBB...BBBBB.",
        "...............", ".B.B.B.B.B.B.B.", "...............",
        ".BBBBB...BBBBB.", "...............", ".B.B.B.B.B.B.B.",
    }},
}};

// The attract sequence's deck: three barrels on row 4.
const Layout kAttractLayout = {"...............", "...............", "...............", "...............",
                               "....B..B..B....", "...............", "...............", "...............",
                               "...............", "...............", "...............", "..............."};

void write_layout(ImageWriter& w, int address, const Layout& layout) {
    for (int row = 0; row < 12; ++row) {
        const char* marks = layout[static_cast<size_t>(row)];
        if (std::strlen(marks) != 15) throw std::logic_error("deck layout row of " + std::string(marks));
        for (int b = 0; b < 4; ++b) {
            int packed = 0;
            for (int i = 0; i < 4; ++i) {
                const int column = 4 * b + i;
                const char mark = column < 15 ? marks[column] : '.';
                const int value = mark == 'B' ? 1 : mark == 'X' ? 2 : mark == 'Y' ? 3 : 0;
                packed |= value << (6 - 2 * i);
            }
            w.put(address + 4 * row + b, packed);
        }
    }
}

// `count` codes cycling through `cycle`, from its first.
void cycle_codes(ImageWriter& w, int address, int count, std::initializer_list<int> cycle) {
    for (int i = 0; i < count; ++i) w.put(address + i, cycle.begin()[i % static_cast<int>(cycle.size())]);
}

void deck_tables(ImageWriter& w) {
    for (int n = 0; n < 16; ++n) {
        w.word(0x506D + 2 * n, 0x589B + 0x30 * n);
        write_layout(w, 0x589B + 0x30 * n, kLayouts[static_cast<size_t>(n)]);
    }
    write_layout(w, 0x5B9B, kAttractLayout);
    // Tile and attribute by cell value 1-5 (a barrel takes the stage's attribute).
    w.bytes(0x50D0, {0xB0, 0x00, 0xA8, 0x16, 0xD2, 0x12, 0xEE, 0x1E, 0xD9, 0x0F});
    w.bytes(0x51AC, {0xCC, 0xAC, 0xCC, 0xCE});
    w.bytes(0x582F, {0xD3, 0xD4, 0xD6, 0xD5});
    // The frames: an attribute, 30 codes along the rows, 24 down the columns.
    w.word(0x5180, 0x571E);
    w.word(0x5182, 0x5755);
    w.word(0x5184, 0x578C);
    w.put(0x571E, 0x10);
    w.put(0x571F, 0x8B);
    cycle_codes(w, 0x5720, 29, {0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B});
    cycle_codes(w, 0x573D, 24, {0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C});
    w.put(0x5755, 0x12);
    cycle_codes(w, 0x5756, 30, {0xA2});
    cycle_codes(w, 0x5774, 24, {0xA3});
    w.put(0x578C, 0x10);
    cycle_codes(w, 0x578D, 30, {0xC9, 0xCA, 0xCB, 0xC8});
    cycle_codes(w, 0x57AB, 24, {0xE4, 0xD5, 0xE5, 0xD4});
    // The bonus stages' frame (ours): codes, then their attributes 54 bytes on.
    cycle_codes(w, 0x57C3, 30, {0xC9, 0xCA});
    cycle_codes(w, 0x57E1, 24, {0xE4, 0xE5});
    cycle_codes(w, 0x57F9, 54, {0x14, 0x15, 0x16});
}

}  // namespace

void write_play_tables(ImageWriter& w) {
    hero_and_barrel_tables(w);
    pirate_tables(w);
    stage_tables(w);
    hazard_tables(w);
    deck_tables(w);
}

}  // namespace fennimor
