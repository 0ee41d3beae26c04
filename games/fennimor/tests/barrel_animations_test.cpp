// A stage's first pirates placed on random plain barrels, hidden pirates
// released one at a time, a smashed barrel's frames, and the special barrels'
// flash.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/program/flow/barrel_animations.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorBarrels = ProgramTest;

uint8_t& deck(int cell) { return Z80Memory[static_cast<uint16_t>(kDeckMap + cell)]; }
uint8_t& pirate(int i, int offset) { return Z80Memory[static_cast<uint16_t>(kPirateRecords + 16 * i + offset)]; }

// `random` draws these (its ten bytes, on frame 0 with the hero's pose 0: a
// longer list repeats every ten).
void set_draws(const std::vector<uint8_t>& draws) {
    Z80Memory[kFrameCount] = 0;
    Z80Memory[kSpriteTable + 8] = 0;
    for (size_t i = 0; i < draws.size() && i < 10; ++i) Z80Memory[static_cast<uint16_t>(kRandomState + i)] = draws[i];
}

TEST_F(FennimorBarrels, PiratesArePlacedOnPlainBarrels) {
    struct Case {
        const char* name;
        uint8_t wanted;
        std::vector<uint8_t> draws;
        std::vector<int> cells;  // the placed pirates' cells
    };
    const Case cases[] = {
        {"on the barrel at or after the draw", 2, {0x10, 0x40}, {0x20, 0x50}},
        {"two on one barrel", 2, {0x12, 0x15}, {0x20, 0x20}},
        {"a draw past the deck is drawn again", 1, {0xC0, 0xFF, 0x51}, {0x60}},
        {"a search reaching 0xC0 is drawn again", 1, {0xB5, 0x00}, {0x20}},
        // 31 draws in all, then the placing stops for good.
        {"the tries run out", 3, std::vector<uint8_t>(40, 0xC5), {}},
        {"no more records than there are", 12, std::vector<uint8_t>(12, 0x20), {0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
                                                                            0x20, 0x20, 0x20}},
    };
    for (const Case& c : cases) {
        program_start();
        for (int cell : {0x20, 0x50, 0x60}) deck(cell) = 1;
        deck(0x30) = 0xC1;  // a barrel that hides a pirate is no plain barrel
        deck(0x40) = 2;
        Z80Memory[kMostPirates] = c.wanted;
        Z80Memory[kComeOutTime] = 0x33;
        set_draws(c.draws);
        pirates_place();
        std::vector<int> placed;
        for (int i = 0; i < kPirateRecordCount; ++i) {
            if (pirate(i, 0) == 0xFF) placed.push_back(pirate(i, 6));
        }
        EXPECT_EQ(placed, c.cells) << c.name;
        // A try each draw: 31 at most, then none is left.
        if (c.cells.empty()) {
            EXPECT_EQ(Z80Memory[kPlaceTries], 0) << c.name;
        }
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kPirateRecords + 16 * 9)], 0) << c.name;  // past the nine
        EXPECT_EQ(deck(0x20), 1) << c.name;  // the barrel stays in the map
    }
    // A placed record: coming out of its barrel, its sprite on the cell.
    program_start();
    deck(0x25) = 1;
    Z80Memory[kMostPirates] = 1;
    Z80Memory[kComeOutTime] = 0x33;
    std::memset(&Z80Memory.bytes[kPirateRecords], 0x77, 16);
    set_draws({0x25});
    pirates_place();
    // (+13 and +14 are the sprite's fractions, which the placing on the cell sets.)
    const uint8_t want[13] = {0xFF, 0x77, 0x77, 0x77, 0x77, 0x77, 0x25, 0, 0, 0, 0x10, 0x33, 0};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(pirate(0, i), want[i]) << i;
    EXPECT_EQ(pirate(0, 15), 0x11);  // an odd cell
    EXPECT_EQ(sprite_byte(5, 3), 0x5 * 16 + 8);
    EXPECT_EQ(sprite_byte(5, 2), 0x20 + 0x28);
}

class FennimorRelease : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Z80Memory[kMostPirates] = 3;
        Z80Memory[kPiratesInUse] = 1;
        Z80Memory[kHiddenLeft] = 2;
        Z80Memory[kReleaseInterval] = 40;
        Z80Memory[kComeOutTime] = 0x22;
        Z80Memory[kHiddenCells + 1] = 0x34;
        Z80Memory[kHiddenCells + 5] = 0x47;
        deck(0x34) = 0xC1;
        deck(0x47) = 0xC1;
        pirate(0, 0) = 0xFF;  // the first record is in use
    }
};

TEST_F(FennimorRelease, OneHiddenPirateComesOutOfItsBarrel) {
    pirate_release();
    EXPECT_EQ(pirate(1, 0), 0xFF);
    EXPECT_EQ(pirate(1, 6), 0x34);
    EXPECT_EQ(pirate(1, 10), 0x10);
    EXPECT_EQ(pirate(1, 11), 0x22);
    EXPECT_EQ(pirate(1, 15), 0x01);  // eight records from the second to the last: even
    EXPECT_EQ(sprite_byte(6, 0), 0xC1);
    EXPECT_EQ(sprite_byte(6, 3), 0x4 * 16 + 8);
    EXPECT_EQ(deck(0x34), 0);
    EXPECT_EQ(Z80Memory[kHiddenCells + 1], 0);
    EXPECT_EQ(Z80Memory[kHiddenLeft], 1);
    EXPECT_EQ(Z80Memory[kReleaseTimer], 40);
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{15, 0x34}}));
    // Not again before the timer has run out.
    pirate_release();
    EXPECT_EQ(pirate(2, 0), 0);
    Z80Memory[kReleaseTimer] = 0;
    pirate_release();
    EXPECT_EQ(pirate(2, 6), 0x47);
    EXPECT_EQ(pirate(2, 15), 0x11);  // seven: odd
    EXPECT_EQ(Z80Memory[kHiddenLeft], 0);
}

TEST_F(FennimorRelease, WhatHoldsAReleaseBack) {
    struct Case {
        const char* name;
        uint8_t timer, in_use, hidden;
        bool all_records_busy;
    };
    const Case cases[] = {
        {"timer running", 1, 1, 2, false},
        {"deck full", 0, 3, 2, false},
        {"none hidden", 0, 1, 0, false},
        {"no free record", 0, 1, 2, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Z80Memory[kReleaseTimer] = c.timer;
        Z80Memory[kPiratesInUse] = c.in_use;
        Z80Memory[kHiddenLeft] = c.hidden;
        if (c.all_records_busy) {
            for (int i = 0; i < kPirateRecordCount; ++i) pirate(i, 0) = 0xFF;
        }
        const Machine before = Machine::capture();
        pirate_release();
        EXPECT_EQ(machine_diff(before), "") << c.name;
    }
}

TEST_F(FennimorRelease, AnEmptyListOrAPickedUpBarrel) {
    // The list used up: the count of hidden pirates goes to 0.
    Z80Memory[kHiddenCells + 1] = 0;
    Z80Memory[kHiddenCells + 5] = 0;
    pirate_release();
    EXPECT_EQ(Z80Memory[kHiddenLeft], 0);
    EXPECT_EQ(pirate(1, 0), 0);
    EXPECT_EQ(pending_commands().size(), 0u);
    // The barrel was picked up before: no pirate, but the count goes down and
    // the floor is drawn there.
    SetUp();
    deck(0x34) = 0;
    pirate_release();
    EXPECT_EQ(pirate(1, 0), 0);
    EXPECT_EQ(Z80Memory[kHiddenLeft], 1);
    EXPECT_EQ(Z80Memory[kReleaseTimer], 40);
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{15, 0x34}}));
}

TEST_F(FennimorBarrels, ASmashedBarrelShowsItsFramesThenTheFloor) {
    // Cell 0x2B: row 2, column 11; its block from 0xD0A1 + 0x80 + 22.
    const uint16_t tile = 0xD0A1 + 0x80 + 22;
    Z80Memory[kBreakingSlots + 4] = 1;  // the second slot, as break_barrel fills it
    Z80Memory[kBreakingSlots + 5] = 1;
    Z80Memory[kBreakingSlots + 6] = 0x2B;
    Z80Memory[static_cast<uint16_t>(tile + 0x400)] = 0x5C;
    const uint8_t pairs[7][2] = {{0, 0}, {0, 0}, {0xEC, 0xFC}, {0xAA, 0xBA}, {0xD7, 0xE7}, {0xF0, 0xF2}, {0xF4, 0xF6}};
    std::vector<int> changes;
    for (int stepno = 1; stepno <= 41; ++stepno) {
        const uint8_t before = Z80Memory[tile];
        breaking_barrels_step();
        const int frame = Z80Memory[kBreakingSlots + 4];
        if (Z80Memory[tile] != before) changes.push_back(stepno);
        if (frame != 0) {
            ASSERT_EQ(Z80Memory[tile], pairs[frame][0]) << stepno;
            ASSERT_EQ(Z80Memory[static_cast<uint16_t>(tile + 1)], pairs[frame][0] + 1);
            ASSERT_EQ(Z80Memory[static_cast<uint16_t>(tile + 0x20)], pairs[frame][1]);
            ASSERT_EQ(Z80Memory[static_cast<uint16_t>(tile + 0x21)], pairs[frame][1] + 1);
        }
        if (stepno < 41) {
            ASSERT_TRUE(pending_commands().empty()) << stepno;
        }
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 9, 17, 25, 33}));
    EXPECT_EQ(Z80Memory[kBreakingSlots + 4], 0);  // the slot is free
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{15, 0x2B}}));
    EXPECT_EQ(Z80Memory[static_cast<uint16_t>(tile + 0x400)], 0x5C);  // colours untouched
    // Free slots are not stepped.
    const Machine before = Machine::capture();
    breaking_barrels_step();
    EXPECT_EQ(machine_diff(before), "");
}

TEST_F(FennimorBarrels, TheSpecialBarrelsFlashThenRest) {
    Z80Memory[kBlockAttribute] = 0x13;
    Z80Memory[kSpecialCells + 0] = 0x25;  // row 2, column 5
    Z80Memory[kSpecialCells + 3] = 0xB0;  // row 11, column 0
    Z80Memory[kFlashTimer] = 0x80;
    Z80Memory[kFlashPause] = 0x20;
    const uint16_t blocks[2] = {0xD4A1 + 0x80 + 10, 0xD4A1 + 0x2C0};
    std::string flash;
    int flashing = 0;
    for (int f = 0; f < 128; ++f) {
        ++Z80Memory[kFrameCount];
        special_barrels_flash();
        const uint8_t colour = Z80Memory[blocks[0]];
        for (uint16_t b : blocks) {
            for (int o : {0x00, 0x01, 0x20, 0x21}) ASSERT_EQ(Z80Memory[static_cast<uint16_t>(b + o)], colour) << f;
        }
        const uint8_t timer = Z80Memory[kFlashTimer];
        const uint8_t cycle[4] = {0x02, 0x05, 0x13, 0x06};
        ASSERT_EQ(colour, timer != 0 ? cycle[(timer >> 2) & 3] : 0x13) << f;
        flashing += timer != 0;
    }
    EXPECT_EQ(flashing, 127);  // the 128th frame gives the barrels their colour back
    // The rest: 0x20 steps on every fourth frame, then the flash again.
    Z80Memory[kSpecialCells + 0] = 0;  // picked up: it flashes no more
    Z80Memory[blocks[0]] = 0x44;
    int rest = 0;
    while (Z80Memory[kFlashTimer] == 0 && rest < 1000) {
        ++Z80Memory[kFrameCount];
        special_barrels_flash();
        ++rest;
    }
    EXPECT_GE(rest, 125);
    EXPECT_LE(rest, 128);
    EXPECT_EQ(Z80Memory[kFlashTimer], 0x80);  // restarted: 128 frames of flash
    EXPECT_EQ(Z80Memory[kFlashPause], 0x20);
    ++Z80Memory[kFrameCount];
    special_barrels_flash();
    EXPECT_EQ(Z80Memory[blocks[0]], 0x44);
    EXPECT_NE(Z80Memory[blocks[1]], 0x13);
}

}  // namespace
