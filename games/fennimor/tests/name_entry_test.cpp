// The high-score name entry played through whole frames of play step 10: the
// grid, the box and its moves with hold repeat, CROSS picking and CIRCLE
// erasing, the finish, and the 60-second timer.
#include <gtest/gtest.h>

#include "games/fennimor/port/pads.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/name_entry.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

constexpr uint8_t kRight = 0x01, kLeft = 0x02, kDown = 0x04, kUp = 0x08;
constexpr uint16_t kCross = 0x0040, kCircle = 0x0020;

class FennimorNameEntry : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Z80Memory[kGameMode] = 3;
        Z80Memory[kGameSubstate] = 9;
        Z80Memory[kScorePlace] = 5;
        frame();  // the grid and the start
        ASSERT_EQ(Z80Memory[kGameSubstate], 10);
    }
    // A frame with these directions held and these buttons newly pressed.
    void step(uint8_t directions = 0, uint16_t pressed = 0, bool player2 = false) {
        Z80Memory[kInputPort0] = static_cast<uint8_t>(~directions);
        (player2 ? pad2_pressed : pad1_pressed) = pressed;
        frame();
        pad1_pressed = pad2_pressed = 0;
    }
    uint16_t box() { return Z80Memory.read16(kBoxPosition); }
    uint16_t name_at() { return Z80Memory.read16(kNamePosition); }
    // Moves the box onto `code` of the grid with direction presses.
    void box_to(uint8_t code) {
        for (int i = 0; i < 80 && Z80Memory[box()] != code; ++i) {
            step(kRight);
            step();
        }
        ASSERT_EQ(Z80Memory[box()], code);
    }
    std::string name_line() { return cells(kNameLine, 10); }
};

TEST_F(FennimorNameEntry, TheGridTheNameLineAndTheBox) {
    in_console([&] {
        const char* rows[4] = {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ;:<=", "abcdef>?^_"};
        for (int r = 0; r < 4; ++r) {
            for (int i = 0; i < 10; ++i) {
                const uint16_t cell = static_cast<uint16_t>(0xD146 + 0x40 * r + 2 * i);
                EXPECT_EQ(Z80Memory[cell], rows[r][i]) << r << "," << i;
                EXPECT_EQ(colours(cell, 1)[0], 1);
            }
        }
        EXPECT_EQ(cells(0xD0E8, 16), "RANKING TIMER 60");
        // The box around the end mark, its corners mirrored by their colours.
        const struct {
            int offset;
            uint8_t tile, colour;
        } box_cells[] = {{-1, 0x26, 0x1B}, {-33, 0x7D, 0x1B}, {-32, 0x7E, 0x1B}, {-31, 0x7D, 0x3B},
                         {1, 0x7F, 0x1B},  {31, 0x7D, 0x5B},  {32, 0x10, 0x1B},  {33, 0x7D, 0x7B}};
        EXPECT_EQ(box(), kGridLast);
        for (const auto& b : box_cells) {
            EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kGridLast + b.offset)], b.tile) << b.offset;
            EXPECT_EQ(colours(static_cast<uint16_t>(kGridLast + b.offset), 1)[0], b.colour) << b.offset;
        }
        // The choice under the box blinks at the name's first place.
        for (int f = 0; f < 16; ++f) {
            step();
            EXPECT_EQ(Z80Memory[kNameLine], '_');
            EXPECT_EQ(colours(kNameLine, 1)[0], (Z80Memory[kFrameCount] >> 3) & 1);
        }
        EXPECT_EQ(cells(0xD2AB, 9), ".........");
    });
}

TEST_F(FennimorNameEntry, HoldingADirectionMovesOnTheFirstFrameThenEverySeventh) {
    in_console([&] {
        struct Case {
            const char* name;
            uint8_t held;
            uint16_t hold;  // the moving direction's hold counter, cleared by a move
            uint16_t from;
            std::vector<uint16_t> moves;  // the box after each move
        };
        const Case cases[] = {
            {"right along a row", kRight, kNameHoldRight, 0xD146, {0xD148, 0xD14A, 0xD14C, 0xD14E}},
            {"right, row to row", kRight, kNameHoldRight, 0xD154, {0xD156, 0xD158, 0xD186, 0xD188}},
            {"right from the last", kRight, kNameHoldRight, 0xD216, {0xD218, 0xD146, 0xD148, 0xD14A}},
            {"left from the first", kLeft, kNameHoldLeft, 0xD148, {0xD146, 0xD218, 0xD216, 0xD214}},
            {"left, row to row", kLeft, kNameHoldLeft, 0xD188, {0xD186, 0xD158, 0xD156, 0xD154}},
            {"down, not below the last row", kDown, kNameHoldDown, 0xD14C, {0xD18C, 0xD1CC, 0xD20C, 0xD20C}},
            {"up, not above the first row", kUp, kNameHoldUp, 0xD20C, {0xD1CC, 0xD18C, 0xD14C, 0xD14C}},
            {"right and left held: right only", kRight | kLeft, kNameHoldRight, 0xD150, {0xD152, 0xD154, 0xD156, 0xD158}},
        };
        for (const Case& c : cases) {
            SetUp();
            Z80Memory.write16(kBoxPosition, c.from);
            std::vector<int> move_frames;
            std::vector<uint16_t> places;
            for (int f = 1; f <= 28; ++f) {
                const uint16_t before = box();
                const uint8_t count = Z80Memory[c.hold];
                step(c.held);
                if (box() != before || (count == 6 && Z80Memory[c.hold] == 0)) {
                    move_frames.push_back(f);
                    places.push_back(box());
                }
            }
            EXPECT_EQ(move_frames, (std::vector<int>{1, 14, 21, 28})) << c.name;
            EXPECT_EQ(places, c.moves) << c.name;
        }
    });
}

TEST_F(FennimorNameEntry, AMoveLeavesNoBoxBehind) {
    Z80Memory.write16(kBoxPosition, 0xD150);
    step();
    step(kDown);
    EXPECT_EQ(box(), 0xD190);
    // The old box's top and sides are blank; its bottom is the new box's top.
    for (int offset : {-33, -32, -31, -1, 1}) {
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xD150 + offset)], 0x20) << offset;
    }
    EXPECT_EQ(Z80Memory[0xD150], 'F');  // the grid's character stays
    EXPECT_EQ(Z80Memory[0xD190 - 32], 0x7E);
}

TEST_F(FennimorNameEntry, CrossPicksAndCircleErases) {
    Z80Memory.write16(kBoxPosition, 0xD146);  // 'A'
    step();
    step(0, kCross);
    EXPECT_EQ(name_at(), 0xD2AB);
    EXPECT_EQ(Z80Memory[kNameLine], 'A');
    EXPECT_EQ(colours(kNameLine, 1)[0], 1);  // fixed
    Z80Memory.write16(kBoxPosition, 0xD148);  // 'B'
    step(0, kCross);
    step(0, kCross);
    EXPECT_EQ(name_at(), 0xD2AD);
    EXPECT_EQ(cells(kNameLine, 3), "ABB");
    // Erase on the third place: a point there, back to the second.
    step(0, kCircle);
    EXPECT_EQ(name_at(), 0xD2AC);
    EXPECT_EQ(Z80Memory[0xD2AD], '.');
    EXPECT_EQ(colours(0xD2AD, 1)[0], 1);
    // CROSS and CIRCLE together: the pick alone.
    step(0, kCross | kCircle);
    EXPECT_EQ(name_at(), 0xD2AD);
    // The erase mark picked works as CIRCLE.
    Z80Memory.write16(kBoxPosition, 0xD216);  // '^'
    step(0, kCross);
    EXPECT_EQ(name_at(), 0xD2AC);
    // Erase back to the first place, then once more: nothing.
    step(0, kCircle);
    step(0, kCircle);
    step(0, kCircle);
    EXPECT_EQ(name_at(), kNameLine);
    EXPECT_EQ(Z80Memory[kEntryDone], 0);
    // Player 2's presses while player 2 plays; player 1's are not looked at.
    Z80Memory[kCurrentPlayer] = 1;
    Z80Memory.write16(kBoxPosition, 0xD146);
    step(0, kCross);
    EXPECT_EQ(name_at(), kNameLine);
    step(0, kCross, true);
    EXPECT_EQ(name_at(), 0xD2AB);
}

TEST_F(FennimorNameEntry, TheNameIsFinishedByTheEndMarkOrTheTenthPlace) {
    in_console([&] {
        // The end mark as the first pick: ten points.
        step(0, kCross);
        EXPECT_EQ(Z80Memory[kEntryDone], 1);
        EXPECT_EQ(cells(kEnteredName, 10), "..........");
        EXPECT_EQ(Z80Memory[kGameSubstate], 11);

        // Ten letters: the tenth pick finishes, the tenth letter not fixed.
        SetUp();
        Z80Memory.write16(kBoxPosition, 0xD146);
        const char* letters = "KLMNOPQRST";
        for (int i = 0; i < 10; ++i) {
            Z80Memory.write16(kBoxPosition, static_cast<uint16_t>(0xD186 + 2 * i));
            step(0, kCross);
        }
        EXPECT_EQ(Z80Memory[kEntryDone], 1);
        EXPECT_EQ(cells(kEnteredName, 10), letters);
        EXPECT_EQ(name_at(), 0xD2B3);
        EXPECT_EQ(Z80Memory[kGameSubstate], 11);
    });
}

TEST_F(FennimorNameEntry, TheTimerCountsDownAndEndsTheEntry) {
    in_console([&] {
        // Seconds go down in BCD, shown at 0xD0F6: the divider counts 60 down to
        // 0, and the frame after it is reloaded, so a second is 61 frames.
        std::vector<std::string> shown;
        Z80Memory[kNameTimerFrames] = 0;
        for (int f = 0; f < 123; ++f) {
            step();
            if (f % 61 == 0) shown.push_back(cells(0xD0F6, 2));
            if (f % 61 == 60) {
                EXPECT_EQ(cells(0xD0F6, 2), shown.back()) << f;
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"59", "58", "57"}));
        EXPECT_EQ(colours(0xD0F6, 2), (std::vector<uint8_t>{10, 10}));
        Z80Memory[kNameSeconds] = 0x10;
        Z80Memory[kNameTimerFrames] = 0;
        step();
        EXPECT_EQ(cells(0xD0F6, 2), "09");
        // At 00 the entry ends a second later with what is on the line, the
        // blinking choice included.
        Z80Memory.write16(kBoxPosition, 0xD146);
        step(0, kCross);  // 'A'
        Z80Memory.write16(kBoxPosition, 0xD1C6);  // 'U' under the box
        Z80Memory[kNameSeconds] = 0x01;
        Z80Memory[kNameTimerFrames] = 0;
        step();
        EXPECT_EQ(cells(0xD0F6, 2), "00");
        for (int f = 0; f < 60; ++f) step();
        EXPECT_EQ(Z80Memory[kEntryDone], 0);
        step();
        EXPECT_EQ(Z80Memory[kEntryDone], 1);
        EXPECT_EQ(Z80Memory[kNameSeconds], 0x00);
        EXPECT_EQ(cells(kEnteredName, 10), "AU........");
    });
}

TEST_F(FennimorNameEntry, AnEntryStartsWithTheCountThePreviousOneLeft) {
    // The frame divider is not reset by the start: the first second lasts
    // what the previous entry left of it, plus one.
    name_entry_start();
    Z80Memory[kNameTimerFrames] = 5;
    for (int f = 0; f < 5; ++f) name_timer_step();
    EXPECT_EQ(Z80Memory[kNameSeconds], 0x60);
    name_timer_step();
    EXPECT_EQ(Z80Memory[kNameSeconds], 0x59);
    EXPECT_EQ(Z80Memory[kNameTimerFrames], 60);
}

}  // namespace
