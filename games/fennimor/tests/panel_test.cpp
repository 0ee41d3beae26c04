// The panel above the deck (lives, hidden pirates, stage number), the deck
// title box with its colour cycle, and the sprite curtain.
#include <gtest/gtest.h>

#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/panel.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorPanel = ProgramTest;

TEST_F(FennimorPanel, LivesInReserve) {
    struct Case {
        uint8_t lives;
        int icons;
    };
    // One icon fewer than the lives, held between 0 and 6: 4 lives give 3 icons, 0 gives none
    // instead of wrapping round, and 9 or 255 stop at 6.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{4, 3}, Case{7, 6}, Case{9, 6}, Case{255, 6}}) {
        program_start();
        // Fills the six cells of the row and one neighbour on each side. The letters show both
        // that unused places are really blanked and that the drawing stays between 0xD061 and
        // 0xD066.
        for (int i = 0; i < 8; ++i) Z80Memory[static_cast<uint16_t>(0xD060 + i)] = 0x41;
        Z80Memory[kPlayerRecord + kRecordLives] = c.lives;
        lives_draw();
        const std::string want = std::string(c.icons, '\x9D') + std::string(6 - c.icons, ' ');
        EXPECT_EQ(cells(0xD061, 6), want) << int(c.lives);
        // Blank places get a colour of their own too, so both colours are checked over the full
        // row.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(colours(0xD061 + i, 1)[0], i < c.icons ? 0x18 : 0x17) << int(c.lives);
        EXPECT_EQ(cells(0xD060, 1), "A");  // nothing outside the row
        EXPECT_EQ(cells(0xD067, 1), "A");
    }
}

TEST_F(FennimorPanel, PiratesStillHidden) {
    struct Case {
        uint8_t left, bonus, frame;
        int icons;
        uint8_t icon, colour;
    };
    // Bit 4 of the frame count picks between two icons, so the picture changes every 16 frames:
    // 0x2F still gives 0xF8, and 0x30, the next frame, gives 0xF9. The bonus value picks the pair
    // of icons and their colour.
    const Case cases[] = {
        {0, 0, 0x00, 0, 0, 0},          {3, 0, 0x00, 3, 0x9E, 0x0E},   {3, 0, 0x10, 3, 0x9F, 0x0E},
        {14, 3, 0x2F, 14, 0xF8, 0x18},  {5, 3, 0x30, 5, 0xF9, 0x18},
        {200, 0, 0x00, 14, 0x9E, 0x0E},  // a damaged count fills the row and no further
    };
    for (const Case& c : cases) {
        program_start();
        // The cell just after the row's 14 places, 0xD069 to 0xD076; it must still hold its letter
        // after a count of 200.
        Z80Memory[0xD077] = 0x41;
        Z80Memory[kHiddenLeft] = c.left;
        Z80Memory[kBonusStage] = c.bonus;
        Z80Memory[kFrameCount] = c.frame;
        pirates_left_draw();
        EXPECT_EQ(cells(0xD069, 14), std::string(c.icons, static_cast<char>(c.icon)) + std::string(14 - c.icons, ' '))
            << int(c.left);
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(colours(0xD069 + i, 1)[0], i < c.icons ? c.colour : 0x07) << int(c.left) << " " << i;
        }
        EXPECT_EQ(cells(0xD077, 1), "A");
    }
}

TEST_F(FennimorPanel, StageNumberInOneOrTwoDigits) {
    struct Case {
        uint8_t number;
        std::string shown;
    };
    // The number is BCD, so 0x12 shows as "12". Below 0x10 the single digit goes in the left cell
    // and the right one is blanked.
    for (const Case& c : {Case{0x07, "7 "}, Case{0x12, "12"}, Case{0x10, "10"}, Case{0x99, "99"}}) {
        program_start();
        Z80Memory[0xD07E] = Z80Memory[0xD07F] = 0x41;
        // The colour of a cell lies 0x400 above it, so this is the colour of 0xD07F. The odd value
        // shows whether the draw touches it.
        Z80Memory[0xD47F] = 0x33;
        Z80Memory[kPlayerRecord + kRecordStageNumber] = c.number;
        stage_number_draw();
        EXPECT_EQ(cells(0xD07E, 2), c.shown) << std::hex << int(c.number);
        EXPECT_EQ(colours(0xD07E, 1)[0], 0x0B);
        EXPECT_EQ(colours(0xD07F, 1)[0], c.number < 0x10 ? 0x33 : 0x0B);  // a blanked cell keeps its colour
        // The whole queue is compared, so a draw must queue this one command and no other,
        // whatever the number.
        EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{0, 0x23}}));
    }
}

TEST_F(FennimorPanel, TheTitleBoxAndItsColourCycle) {
    title_box_draw();
    EXPECT_EQ(cells(0xD148, 16), "\x0A\x0B\x0C\x0D\x0B\x0C\x0D\x0B\x0C\x0D\x0B\x0C\x0D\x0B\x0C\x0E");
    EXPECT_EQ(cells(0xD188, 16), "\x54\x64\x65\x66\x64\x65\x66\x64\x65\x66\x64\x65\x66\x64\x65\x67");
    EXPECT_EQ(cells(0xD168, 1), "\x1A");
    EXPECT_EQ(cells(0xD177, 1), "\x1E");
    // Collects the frame's 34 colours: 16 along the top, 16 along the bottom and one at each side
    // of the middle row. Rows are 0x20 cells apart.
    auto box_colours = [] {
        std::vector<uint8_t> c = colours(0xD148, 16);
        const std::vector<uint8_t> bottom = colours(0xD188, 16);
        c.insert(c.end(), bottom.begin(), bottom.end());
        c.push_back(colours(0xD168, 1)[0]);
        c.push_back(colours(0xD177, 1)[0]);
        return c;
    };
    EXPECT_EQ(box_colours(), std::vector<uint8_t>(34, 0x81));
    EXPECT_EQ(colours(0xD169, 1)[0], 0x0F);  // the title's own cells are not the frame's
    // Calls on frames with bit 1 clear step 0, 1, 2, 0, 0, 1, 2, 0; others change nothing.
    const uint8_t palette[3] = {0x81, 0x95, 0x9A};
    std::vector<uint8_t> seen;
    for (uint8_t frame = 0; frame < 32; ++frame) {
        Z80Memory[kFrameCount] = frame;
        const std::vector<uint8_t> before = box_colours();
        title_box_cycle();
        // Frames 0, 1, 4 and 5 recolour the box with 0x81, 0x95, 0x9A and 0x81; frames 2, 3, 6 and
        // 7 leave it alone. Frame 8 starts again at 0x81, so that colour comes twice in a row. The
        // 32 frames give 16 entries in the list.
        if ((frame & 2) != 0) {
            EXPECT_EQ(box_colours(), before) << int(frame);
        } else {
            seen.push_back(box_colours()[0]);
            EXPECT_EQ(box_colours(), std::vector<uint8_t>(34, box_colours()[0]));
        }
    }
    const std::vector<uint8_t> want = {palette[0], palette[1], palette[2], palette[0], palette[0], palette[1],
                                       palette[2], palette[0], palette[0], palette[1], palette[2], palette[0],
                                       palette[0], palette[1], palette[2], palette[0]};
    EXPECT_EQ(seen, want);
}

TEST_F(FennimorPanel, TheCurtainPartsOnePixelEachWay) {
    curtain_place();
    const uint8_t first_y[4] = {0x40, 0x40, 0x80, 0x80};
    const uint8_t x[4] = {0x60, 0x50, 0x60, 0x50};
    // Sprites go in groups of four that share an X, each 16 below the last. Sprite 9 is in group
    // 2, second place: X 0x60, Y 0x80 + 16 = 0x90. Groups 0 and 1 form the upper half, 2 and 3 the
    // lower.
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(sprite_byte(s, 0), 0xFE);
        EXPECT_EQ(sprite_byte(s, 1), 0);
        EXPECT_EQ(sprite_byte(s, 2), x[s / 4]) << s;
        EXPECT_EQ(sprite_byte(s, 3), first_y[s / 4] + 16 * (s % 4)) << s;
    }
    // The next sprite's first byte stays 0: placing the curtain writes 16 sprites and stops.
    EXPECT_EQ(sprite_byte(16, 0), 0);
    for (int i = 0; i < 3; ++i) curtain_open_step();
    for (int s = 0; s < 16; ++s) {
        // Steps add up, one pixel a call: after three, sprite 7 has gone up from 0x70 to 0x6D and
        // sprite 8 down from 0x80 to 0x83.
        EXPECT_EQ(sprite_byte(s, 3), first_y[s / 4] + 16 * (s % 4) + (s < 8 ? -3 : 3)) << s;
    }
}

}  // namespace
