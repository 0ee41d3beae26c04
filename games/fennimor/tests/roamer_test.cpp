// The roamer: where it comes out, its 120 frames of appearing and the
// directions it prefers then, its speed, its turns at the deck's edges and at
// crossings, and a deck with no room for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fennimor/program/play/roamer.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorRoamer = ::testing::Test;

uint8_t& roamer(int f) { return field(kRoamerRecord, f); }
uint8_t& roamer_spr(int f) { return field(kRoamerSprite, f); }

// The next draw of `random` is `draw` (frame_count 0x80 or 0, the hero's pose 0).
void next_draw(uint8_t draw, uint8_t frame = 0) {
    Z80Memory[kRandomState] = static_cast<uint8_t>(draw - frame);
    Z80Memory[kFrameCount] = frame;
    field(kHeroSprite, kSpriteCode) = 0;
}

void fill_deck() {
    for (int cell = 0; cell < kDeckCells; ++cell) {
        if ((cell & 0x0F) != 0x0F) deck_at(cell) = 2;
    }
}

TEST_F(FennimorRoamer, ComesOutNearTheCornerTheDrawPicks) {
    struct Case {
        uint8_t draw;  // bits 6-7 pick the corner
        std::vector<int> taken;
        int cell;
        int direction;
    };
    const Case cases[] = {
        {0x00, {}, 0x00, 0},
        {0x7F, {}, 0x0E, 3},           // column 15 is off the deck: on along +16
        {0x80, {}, 0xB0, 0},
        {0xC5, {}, 0xBE, 2},           // below row 11 is off the deck too
        {0x00, {0x00, 0x01, 0x02}, 0x03, 0},
        {0x00, {0x00, 0x02}, 0x01, 3},  // a free cell whose +1 is taken
        // 0x00 free but shut in: the search goes on 13 cells back, round the deck's end.
        {0x00, {0x01, 0x10}, 0xB3, 0},
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        for (int cell : c.taken) deck_at(cell) = 2;
        next_draw(c.draw);
        roamer_step();
        const std::string label = "draw " + std::to_string(c.draw);
        EXPECT_EQ(roamer(kRoamerState), kRoamerAppearing) << label;
        EXPECT_EQ(roamer_spr(kSpriteY), centre_y(c.cell)) << label;
        EXPECT_EQ(roamer_spr(kSpriteX), centre_x(c.cell)) << label;
        EXPECT_EQ(roamer(kRoamerDirection), c.direction) << label;
        EXPECT_EQ(roamer(kRoamerCell), 120) << label;
        EXPECT_EQ(roamer(kRoamerMark), 0x80) << label;
    }
}

TEST_F(FennimorRoamer, ComesOnlyEvery128FramesAndNotOnABonusStage) {
    struct Case {
        uint8_t frame;
        uint8_t bonus;
        bool comes;
    };
    for (const Case& c : {Case{0x00, 0, true}, Case{0x80, 0, true}, Case{0x40, 0, false}, Case{0x01, 0, false},
                          Case{0x00, 3, false}}) {
        play_start();
        clear_deck();
        Z80Memory[kBonusStage] = c.bonus;
        next_draw(0x00, c.frame);
        roamer_step();
        EXPECT_EQ(roamer(kRoamerState), c.comes ? kRoamerAppearing : 0) << int(c.frame) << " " << int(c.bonus);
    }
}

TEST_F(FennimorRoamer, ADeckWithoutRoomKeepsItOutUntilALaterTry) {
    play_start();
    fill_deck();
    next_draw(0x00);
    roamer_step();  // five starts of 16 cells, then no roamer
    EXPECT_EQ(roamer(kRoamerState), 0);
    EXPECT_EQ(roamer_spr(kSpriteX), 0);
    deck_at(0x00) = 0;
    deck_at(0x01) = 0;
    for (int frame = 1; frame < 0x80; ++frame) {
        Z80Memory[kFrameCount] = static_cast<uint8_t>(frame);
        roamer_step();
        ASSERT_EQ(roamer(kRoamerState), 0) << frame;
    }
    next_draw(0x00, 0x80);
    roamer_step();
    EXPECT_EQ(roamer(kRoamerState), kRoamerAppearing);
    EXPECT_EQ(roamer_spr(kSpriteX), centre_x(0x00));
}

TEST_F(FennimorRoamer, AppearsFor120FramesThenPrefersTheWaysIntoTheDeck) {
    // At cell 0x00 both preferred ways point inwards: +16 (3) and +1 (0); the
    // one across its way of travel comes first.
    struct Case {
        int cell;
        int direction;
        int first, second;
    };
    const Case cases[] = {
        {0x00, 0, 3, 0}, {0x00, 1, 0, 3}, {0x00, 3, 0, 3},
        {0xBE, 2, 1, 2}, {0xBE, 1, 2, 1}, {0x0E, 2, 3, 2}, {0xB0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        roamer(kRoamerState) = kRoamerAppearing;
        roamer(kRoamerCell) = 120;
        roamer(kRoamerDirection) = static_cast<uint8_t>(c.direction);
        roamer_spr(kSpriteY) = centre_y(c.cell);
        roamer_spr(kSpriteX) = centre_x(c.cell);
        std::string codes;
        for (int frame = 1; frame < 120; ++frame) {
            Z80Memory[kFrameCount] = static_cast<uint8_t>(frame);
            roamer_step();
            ASSERT_EQ(roamer(kRoamerState), kRoamerAppearing) << frame;
            if (frame % 8 == 0 && frame <= 32) codes += std::to_string(roamer_spr(kSpriteCode) - 0xAD);
        }
        EXPECT_EQ(codes, "1010");  // 0xAD and 0xAE by bit 3 of the frame count
        EXPECT_EQ(roamer_spr(kSpriteX), centre_x(c.cell));
        roamer_step();
        const std::string label = std::to_string(c.cell) + " direction " + std::to_string(c.direction);
        EXPECT_EQ(roamer(kRoamerState), kActive) << label;
        EXPECT_EQ(roamer(kRoamerFirst), c.first) << label;
        EXPECT_EQ(roamer(kRoamerSecond), c.second) << label;
    }
}

TEST_F(FennimorRoamer, RoamsThirteenSixteenthsOfAPixelAFrame) {
    for (int d = 0; d < 4; ++d) {
        play_start();
        clear_deck();
        roamer(kRoamerState) = kActive;
        roamer(kRoamerDirection) = static_cast<uint8_t>(d);
        roamer(kRoamerCell) = 0x57;
        roamer_spr(kSpriteY) = centre_y(0x57);
        roamer_spr(kSpriteX) = centre_x(0x57);
        for (int frame = 0; frame < 8; ++frame) {
            const int y = roamer_spr(kSpriteY) << 8 | roamer(kRoamerYFraction);
            const int x = roamer_spr(kSpriteX) << 8 | roamer(kRoamerXFraction);
            roamer_step();
            const int dy = (roamer_spr(kSpriteY) << 8 | roamer(kRoamerYFraction)) - y;
            const int dx = (roamer_spr(kSpriteX) << 8 | roamer(kRoamerXFraction)) - x;
            EXPECT_EQ(dy, d == 0 ? 0xD0 : d == 2 ? -0xD0 : 0) << d << " frame " << frame;
            EXPECT_EQ(dx, d == 3 ? 0xD0 : d == 1 ? -0xD0 : 0) << d << " frame " << frame;
        }
    }
}

TEST_F(FennimorRoamer, EdgesTurnThePreferredWaysInwards) {
    struct Case {
        int cell;
        uint8_t first, second;
        uint8_t first_after, second_after;
    };
    const Case cases[] = {
        {0xBE, 1, 0, 1, 2},  // row 11, column 14
        {0x00, 0, 1, 0, 3},
        {0x05, 2, 1, 2, 3},  // row 0: the one along X points +16
        {0x50, 1, 2, 1, 0},  // column 0
        {0x5E, 3, 0, 3, 2},
        {0x55, 2, 3, 2, 3},  // inside: as they were
    };
    for (const Case& c : cases) {
        play_start();
        roamer(kRoamerCell) = static_cast<uint8_t>(c.cell);
        roamer(kRoamerFirst) = c.first;
        roamer(kRoamerSecond) = c.second;
        Z80Regs.IX = kRoamerRecord;
        roamer_edge_rows();
        EXPECT_EQ(roamer(kRoamerFirst), c.first_after) << std::hex << c.cell;
        EXPECT_EQ(roamer(kRoamerSecond), c.second_after) << std::hex << c.cell;
    }
}

TEST_F(FennimorRoamer, ChoosesItsWayAtANewCell) {
    struct Case {
        uint8_t open, blocked, direction, first, second, last;
        uint8_t direction_after, first_after, second_after, last_after;
    };
    const Case cases[] = {
        // One or two ways open: the open one that is not back.
        {1, 0x0D, 0, 3, 0, 0, 1, 3, 0, 1},
        {2, 0x0A, 0, 3, 0, 0, 0, 3, 0, 1},
        // A crossing: the first preferred way open and tried last time: the second.
        {4, 0x00, 0, 3, 0, 0, 0, 3, 0, 0},
        // ... blocked last time: swap them and take the old first.
        {4, 0x00, 0, 3, 0, 1, 3, 0, 3, 0},
        // The first blocked: the second when it is open, the test result kept.
        {3, 0x08, 0, 3, 0, 0, 0, 3, 0, 0x08},
        // Both blocked: straight on stays.
        {0, 0x09, 2, 3, 0, 0, 2, 3, 0, 0x08},
        // The first on the axis of travel: exchanged first; the second, now back, is
        // blocked, so they swap once more and the second is taken.
        {4, 0x00, 1, 3, 0, 0, 0, 3, 0, 0x08},
    };
    for (const Case& c : cases) {
        play_start();
        roamer(kRoamerCell) = 0x55;
        roamer(kRoamerOpen) = c.open;
        roamer(kRoamerBlocked) = c.blocked;
        roamer(kRoamerDirection) = c.direction;
        roamer(kRoamerFirst) = c.first;
        roamer(kRoamerSecond) = c.second;
        roamer(kRoamerLastTest) = c.last;
        Z80Regs.IX = kRoamerRecord;
        roamer_choose_direction();
        const std::string label = "open " + std::to_string(c.open) + " blocked " + std::to_string(c.blocked) +
                                  " direction " + std::to_string(c.direction) + " last " + std::to_string(c.last);
        EXPECT_EQ(roamer(kRoamerDirection) & 3, c.direction_after) << label;
        EXPECT_EQ(roamer(kRoamerFirst), c.first_after) << label;
        EXPECT_EQ(roamer(kRoamerSecond), c.second_after) << label;
        EXPECT_EQ(roamer(kRoamerLastTest), c.last_after) << label;
    }
}

TEST_F(FennimorRoamer, NeverRunsOffTheDeckWhileRoaming) {
    // On stage 0's deck the roamer roams for 4000 frames inside the deck and
    // never on a taken cell's centre.
    play_start();
    stage_start(0);
    clear_deck();
    const char* const rows[kDeckRows] = {
        "..o....#.......", ".###.#...#.###.", "...............", ".#.#.o.#.o.#.#.", "...............",
        ".###.#.#.#.###.", "...............", ".#.o.#...#.o.#.", "...............", ".###.#.#.#.###.",
        "...............", "..o.....o..#...",
    };
    set_deck(rows);
    next_draw(0x00);
    int centres = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        Z80Memory[kFrameCount] = static_cast<uint8_t>(frame);
        roamer_step();
        if (roamer(kRoamerState) != kActive) continue;
        const uint8_t y = roamer_spr(kSpriteY);
        const uint8_t x = roamer_spr(kSpriteX);
        ASSERT_GE(y, 0x08) << frame;
        ASSERT_LE(y, 0xE8) << frame;
        ASSERT_GE(x, 0x28) << frame;
        ASSERT_LE(x, 0xD8) << frame;
        if (((y - x) & 0x0F) == 0) {
            ++centres;
            ASSERT_EQ(deck_at(((x - 0x28) & 0xF0) + ((y - 8) >> 4)), 0) << frame;
        }
    }
    EXPECT_GT(centres, 100);
}

}  // namespace
