// The deck: the map built from the layouts, with its border; the floor, the
// cells and the frame drawn into the tile cells; the whole stage's drawing;
// and our sixteen layouts, each a stage that can be played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorDeck = ::testing::Test;

// The map as marks: '.' empty, 'B' barrel, a digit any other value.
std::vector<std::string> deck_marks() {
    std::vector<std::string> rows;
    for (int r = 0; r < kDeckRows; ++r) {
        std::string row;
        for (int c = 0; c < kDeckColumns; ++c) {
            const uint8_t v = deck_at(16 * r + c);
            row += v == 0 ? '.' : v == 1 ? 'B' : static_cast<char>('0' + v);
        }
        rows.push_back(row);
    }
    return rows;
}

// The tile cells of deck cell (r, c)'s block, as text, and their colours.
std::string block(int r, int c) {
    const uint16_t at = static_cast<uint16_t>(0xD0A1 + 0x40 * r + 2 * c);
    return cells(at, 2) + cells(static_cast<uint16_t>(at + 0x20), 2);
}
std::vector<uint8_t> block_colours(int r, int c) {
    const uint16_t at = static_cast<uint16_t>(0xD0A1 + 0x40 * r + 2 * c);
    std::vector<uint8_t> out = colours(at, 2);
    const std::vector<uint8_t> below = colours(static_cast<uint16_t>(at + 0x20), 2);
    out.insert(out.end(), below.begin(), below.end());
    return out;
}
std::string block_of(uint8_t tile) {
    return {static_cast<char>(tile), static_cast<char>(tile + 1), static_cast<char>(tile + 0x10),
            static_cast<char>(tile + 0x11)};
}

TEST_F(FennimorDeck, BuildsStageZerosLayout) {
    play_start();
    Z80Memory[kStageIndex] = 0;
    deck_build();
    const std::vector<std::string> layout0 = {
        "...B.B.....B...", ".2.....BBB...B.", ".BB.BB...2.B...", ".B...B.B...BB.B",
        "...B...B.B....B", ".BBB.BBB.BB.B..", "BB...B......BB.", "...BB2B.B.B....",
        ".B......B.BBB.2", ".BBB.B.BB.B....", ".B...B.B....BB.", "...B.B...BB....",
    };
    EXPECT_EQ(deck_marks(), layout0);
}

TEST_F(FennimorDeck, KeepsTheBorderOffTheDeck) {
    for (uint8_t stage : {0, 5, 0x13}) {
        play_start();
        for (int a = kDeckBorder; a < kDeckMap + kDeckCells; ++a) Z80Memory[static_cast<uint16_t>(a)] = 0x33;
        Z80Memory[kStageIndex] = stage;
        deck_build();
        for (int a = kDeckBorder; a < kDeckMap; ++a) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(a)], kOffDeck) << a;
        for (int r = 0; r < kDeckRows; ++r) EXPECT_EQ(deck_at(16 * r + 15), kOffDeck) << "row " << r;
    }
}

TEST_F(FennimorDeck, ObstaclesTakeTheStagesCode) {
    // A layout in RAM: row 0 holds 0, 1, 2, 3 in its first four cells, and the
    // fourth byte's last two bits (column 15) are set.
    struct Case {
        uint8_t stage;
        uint8_t code;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{0x13, 5}}) {
        play_start();
        for (int i = 0; i < 48; ++i) Z80Memory[static_cast<uint16_t>(0xE800 + i)] = 0;
        Z80Memory[0xE800] = 0x1B;  // 00 01 10 11
        Z80Memory[0xE803] = 0x03;
        Z80Regs.DE = 0xE800;
        Z80Regs.C = static_cast<uint8_t>((c.stage & 3) + 2);
        deck_unpack();
        EXPECT_EQ(deck_at(0), 0);
        EXPECT_EQ(deck_at(1), 1);
        EXPECT_EQ(deck_at(2), c.code);
        EXPECT_EQ(deck_at(3), c.code);  // 3 like 2
        EXPECT_EQ(deck_at(15), kOffDeck);
        // Drawn with its tile and colour.
        Z80Memory[kStageIndex] = c.stage;
        Z80Memory[kBarrelAttribute] = 0x13;
        deck_draw_cells();
        const uint8_t tiles[6] = {0, 0xB0, 0xA8, 0xD2, 0xEE, 0xD9};
        const uint8_t attributes[6] = {0, 0x13, 0x16, 0x12, 0x1E, 0x0F};
        EXPECT_EQ(block(0, 1), block_of(0xB0));
        EXPECT_EQ(block_colours(0, 1), std::vector<uint8_t>(4, 0x13));
        EXPECT_EQ(block(0, 2), block_of(tiles[c.code])) << int(c.stage);
        EXPECT_EQ(block_colours(0, 2), std::vector<uint8_t>(4, attributes[c.code])) << int(c.stage);
    }
    // Stage 0x13 reads layout 3.
    play_start();
    Z80Memory[kStageIndex] = 0x13;
    deck_build();
    const std::vector<std::string> stage13 = deck_marks();
    Z80Memory[kStageIndex] = 3;
    deck_build();
    EXPECT_EQ(deck_marks(), stage13);
}

TEST_F(FennimorDeck, DrawsTheFloorAndTheCells) {
    play_start();
    clear_deck();
    deck_at(0x00) = kPlainBarrel;
    deck_at(0x21) = 0x31;  // a special barrel draws as a barrel
    deck_at(0x35) = 0xC1;  // so does one that hides a pirate
    deck_at(0xBE) = 4;
    Z80Memory[kBarrelAttribute] = 0x06;
    deck_draw_floor();
    deck_draw_cells();
    const uint8_t floor[4] = {0xCC, 0xAC, 0xCC, 0xCE};
    for (int r = 0; r < kDeckRows; ++r) {
        for (int c = 0; c < kDeckColumns; ++c) {
            const int cell = 16 * r + c;
            const uint8_t v = deck_at(cell) & 7;
            const uint8_t tile = v == 0 ? floor[c & 3] : v == 1 ? 0xB0 : 0xEE;
            const uint8_t attribute = v == 0 ? 0x14 : v == 1 ? 0x06 : 0x1E;
            ASSERT_EQ(block(r, c), block_of(tile)) << "cell " << cell;
            ASSERT_EQ(block_colours(r, c), std::vector<uint8_t>(4, attribute)) << "cell " << cell;
        }
    }
}

TEST_F(FennimorDeck, DrawsTheStagesFrame) {
    auto cycle = [](std::vector<int> codes, int count, int first = -1) {
        std::string out;
        if (first >= 0) out += static_cast<char>(first);
        for (int i = 0; out.size() < static_cast<size_t>(count); ++i) {
            out += static_cast<char>(codes[static_cast<size_t>(i) % codes.size()]);
        }
        return out;
    };
    std::vector<int> run_81_8b;
    for (int v = 0x81; v <= 0x8B; ++v) run_81_8b.push_back(v);
    std::vector<int> run_92_9c;
    for (int v = 0x92; v <= 0x9C; ++v) run_92_9c.push_back(v);
    struct Case {
        uint8_t stage;
        std::string rows, columns;
        uint8_t attribute;
    };
    const Case cases[] = {
        {0, cycle(run_81_8b, 30, 0x8B), cycle(run_92_9c, 24), 0x10},
        {1, std::string(30, '\xA2'), std::string(24, '\xA3'), 0x12},
        {6, cycle({0xC9, 0xCA, 0xCB, 0xC8}, 30), cycle({0xE4, 0xD5, 0xE5, 0xD4}, 24), 0x10},
    };
    auto column = [](uint16_t top) {
        std::string out;
        for (int i = 0; i < 24; ++i) out += static_cast<char>(Z80Memory[static_cast<uint16_t>(top + 0x20 * i)]);
        return out;
    };
    for (const Case& c : cases) {
        play_start();
        Z80Memory[kStageIndex] = c.stage;
        deck_draw_frame();
        EXPECT_EQ(cells(0xD081, 30), c.rows) << int(c.stage);
        EXPECT_EQ(cells(0xD3A1, 30), c.rows) << int(c.stage);
        EXPECT_EQ(column(0xD0BF), c.columns) << int(c.stage);
        EXPECT_EQ(column(0xD0A0), c.columns) << int(c.stage);
        EXPECT_EQ(colours(0xD081, 30), std::vector<uint8_t>(30, c.attribute));
        EXPECT_EQ(Z80Memory[0xD0A0 + 0x400 + 0x20 * 23], c.attribute);
    }
    // The bonus stages' frame: each code with its own colour, 54 bytes on.
    play_start();
    Z80Memory[kStageIndex] = 7;
    deck_draw_frame();
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xD3A1 + i)], Z80Memory[static_cast<uint16_t>(kRomBonusFrame + i)]);
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xD3A1 + 0x400 + i)],
                  Z80Memory[static_cast<uint16_t>(kRomBonusFrame + 54 + i)]);
    }
    for (int i = 0; i < 24; ++i) {
        const uint16_t cell = static_cast<uint16_t>(0xD0A0 + 0x20 * i);
        EXPECT_EQ(Z80Memory[cell], Z80Memory[static_cast<uint16_t>(kRomBonusFrame + 30 + i)]);
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(cell + 0x400)], Z80Memory[static_cast<uint16_t>(kRomBonusFrame + 84 + i)]);
    }
}

TEST_F(FennimorDeck, DrawsTheWholeStage) {
    play_start();
    Z80Memory[kStageIndex] = 2;
    stage_params_load();
    deck_build();
    Z80Memory[kHazardsOut] = 0;
    Z80Memory[kPlayerRecord + kRecordStageNumber] = 0x12;
    deck_draw_all();
    // The side texts, then the stage's caption with its number.
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{0, 0x36}, {0, 0x37}, {0, 0x23}}));
    EXPECT_EQ(cells(0xD07E, 2), "12");
    EXPECT_EQ(field(kSweepSprite1, kSpriteCode), 0xD6);
    EXPECT_EQ(field(kSweepSprite2, kSpriteY), 0xB8);
    EXPECT_EQ(cells(0xD080, 2), "\xB2\xB3");  // the closed hatch of the upper-left corner
    // Stage 2's layout row 0 is "BB..BB..BB..BB." (the hatch covers a corner of the first).
    EXPECT_EQ(block(0, 1), block_of(0xB0));
    EXPECT_EQ(block(0, 2), block_of(0xCC));
    EXPECT_EQ(block(0, 3), block_of(0xCE));
}

TEST_F(FennimorDeck, TheAttractDeckHoldsThreeBarrels) {
    play_start();
    deck_build_attract();
    std::vector<std::string> expected(kDeckRows, std::string(15, '.'));
    expected[4] = "....B..B..B....";
    EXPECT_EQ(deck_marks(), expected);
}

TEST_F(FennimorDeck, EveryLayoutIsAStageThatPlays) {
    for (uint8_t stage = 0; stage < 16; ++stage) {
        play_start();
        Z80Memory[kStageIndex] = stage;
        deck_build();
        const std::string label = "stage " + std::to_string(stage);
        // The hero's start is free and has a way out.
        EXPECT_EQ(deck_at(0x67), 0) << label;
        EXPECT_TRUE(deck_at(0x66) == 0 || deck_at(0x68) == 0 || deck_at(0x57) == 0 || deck_at(0x77) == 0) << label;
        // Every band of two rows has plain barrels for its special barrel and more.
        int plain = 0;
        for (int band = 0; band < 6; ++band) {
            int in_band = 0;
            for (int cell = 32 * band; cell < 32 * band + 32; ++cell) in_band += deck_at(cell) == kPlainBarrel;
            EXPECT_GE(in_band, 2) << label << " band " << band;
            plain += in_band;
        }
        // Room for the hidden pirates, the six specials and the token's sixteen.
        const uint8_t hidden = Z80Memory[static_cast<uint16_t>(stage_record())];
        EXPECT_GE(plain, hidden + 6 + 16) << label;
        // The hidden item lies under a barrel.
        const uint8_t item = Z80Memory[static_cast<uint16_t>(kRomItems + 2 * stage)];
        if (item != 0xFF) {
            EXPECT_EQ(deck_at(item), kPlainBarrel) << label << " item cell " << int(item);
        }
        // Every cell but the obstacles can be reached from the start, lifting
        // the barrels on the way.
        std::vector<bool> seen(kDeckCells, false);
        std::vector<int> todo = {0x67};
        seen[0x67] = true;
        while (!todo.empty()) {
            const int cell = todo.back();
            todo.pop_back();
            for (int step : {1, -1, 16, -16}) {
                const int next = cell + step;
                if (next < 0 || next >= kDeckCells || (next & 0x0F) == 0x0F || seen[static_cast<size_t>(next)]) continue;
                if (deck_at(next) > kPlainBarrel) continue;
                seen[static_cast<size_t>(next)] = true;
                todo.push_back(next);
            }
        }
        for (int cell = 0; cell < kDeckCells; ++cell) {
            if ((cell & 0x0F) != 0x0F && deck_at(cell) <= kPlainBarrel) {
                EXPECT_TRUE(seen[static_cast<size_t>(cell)]) << label << " cell " << cell << " is shut off";
            }
        }
    }
}

}  // namespace
