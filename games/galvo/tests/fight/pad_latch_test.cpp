// The pad latch: pad words through the button map into command bits.
#include "games/galvo/engine/fight/pad_latch.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/fight/fight_fixture.h"

namespace galvo {
namespace {

using PadLatchTest = FightTest;

TEST_F(PadLatchTest, TheMapGivesEngineBitsAndKeepsDirectionsStartAndSelect) {
    // Entry 3 on pad bit 0x01 presses all punches, entry 7 on 0x02 all kicks.
    const uint16_t map[kButtonMapEntries] = {0x80, 0x10, 0x04, 0x01, 0x40, 0x20, 0x08, 0x02};
    struct Case {
        uint16_t raw, held, dirs;
    } const cases[] = {
        {0x0080, 0x0080, 0x0000},
        {0x0001, 0x0094, 0x0000},  // all punches: 128 + 16 + 4
        {0x0002, 0x0068, 0x0000},  // all kicks: 64 + 32 + 8
        {0xa000, 0x0000, 0x0000},  // Left and Right together: neither
        {0xb000, 0x1000, 0x1000},  // ... but up stays
        {0x2900, 0x2900, 0x2900},  // Right, START, SELECT
        {0x4044, 0x4044, 0x4000},
    };
    for (const Case& c : cases) {
        FighterRecord& f = fighters[0];
        f.buttons = c.raw, f.buttons_prev = 0;
        pad_map_buttons(map, f);
        EXPECT_EQ(f.buttons, c.held) << std::hex << c.raw;
        EXPECT_EQ(f.buttons_dir, c.dirs) << std::hex << c.raw;
        EXPECT_EQ(f.buttons_new, c.held) << std::hex << c.raw;
    }
}

TEST_F(PadLatchTest, NewPressesAndReleasesComeFromThePreviousFrame) {
    default_button_maps();
    pad_states[0].held = 0x0080 | 0x2000;
    pad_latch_both();
    EXPECT_EQ(fighters[0].buttons, 0x2080);
    EXPECT_EQ(fighters[0].buttons_new, 0x2080);
    pad_states[0].held = 0x0010 | 0x2000;
    pad_states[1].held = 0x0800;
    pad_latch_both();
    EXPECT_EQ(fighters[0].buttons_prev, 0x2080);
    EXPECT_EQ(fighters[0].buttons, 0x2010);
    EXPECT_EQ(fighters[0].buttons_new, 0x0010);
    EXPECT_EQ(fighters[0].buttons_released, 0x0080);
    EXPECT_EQ(fighters[1].buttons, 0x0800) << "side 1 through its own pad";
}

TEST_F(PadLatchTest, AnEmptyMapEntryMapsNothing) {
    const uint16_t map[kButtonMapEntries] = {0x80, 0x10, 0x04, 0, 0x40, 0x20, 0x08, 0};
    fighters[0].buttons = 0x0003;  // bits no entry names
    pad_map_buttons(map, fighters[0]);
    EXPECT_EQ(fighters[0].buttons, 0);
}

}  // namespace
}  // namespace galvo
