// The scroll-position triggers: the palette triggers start their animators
// once their threshold lies below the middle of the screen ($15DD + 128), one
// a frame; the scroll events copy their palette rows and queue their VRAM
// transfers, and a damaged list keeps to the palette buffer and the queue's
// 24 records.
#include <gtest/gtest.h>

#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class ScrollTriggersTest : public RuntimeTest {
protected:
    // Stage 2's palette list at offset 0x40: two triggers at 0x0200 and
    // 0x0210, then the end.
    static void palette_list() {
        cells::b(0x028D) = 2;
        rom_words(0, kPaletteTriggerTable + 4, {0x0040});
        rom_bytes(0, kPaletteTriggerTable + 0x40, {0x00, 0x02, 28, 7, 1, 0x10, 0x02, 84, 9, 3, 0xFF, 0xFF});
        xr_palette_triggers_init();
    }
    static void scroll_to(uint16_t x) { cells::set_w(0x15DD, x); }
};

TEST_F(ScrollTriggersTest, ATriggerFiresOnceItsThresholdLiesBelowTheMiddleOfTheScreen) {
    palette_list();
    EXPECT_EQ(cells::w(kPaletteTriggerNext), 0x40);
    scroll_to(0x0200 - 128);  // threshold = $15DD + 128: not yet
    xr_palette_triggers_step();
    EXPECT_EQ(cells::w(kPaletteTriggerNext), 0x40);
    EXPECT_EQ(cells::b(kPaletteAnimators + 28), 0);
    scroll_to(0x0200 - 127);  // one less than $15DD + 128: fires
    cells::b(kPaletteAnimators + 28 + 0x0C) = 5;
    xr_palette_triggers_step();
    EXPECT_EQ(cells::w(kPaletteTriggerNext), 0x45);
    EXPECT_EQ(cells::b(kPaletteAnimators + 28), 1) << "run flag from the entry";
    EXPECT_EQ(cells::b(kPaletteAnimators + 28 + 1), 7) << "script";
    EXPECT_EQ(cells::b(kPaletteAnimators + 28 + 0x0C), 0) << "step back to the start";
}

TEST_F(ScrollTriggersTest, TwoPassedTriggersFireOnTwoFramesAndTheEndIsNeverReached) {
    palette_list();
    scroll_to(0xFF00);
    xr_palette_triggers_step();
    EXPECT_EQ(cells::b(kPaletteAnimators + 28 + 1), 7);
    EXPECT_EQ(cells::b(kPaletteAnimators + 84 + 1), 0) << "one a frame";
    xr_palette_triggers_step();
    EXPECT_EQ(cells::b(kPaletteAnimators + 84 + 1), 9);
    EXPECT_EQ(cells::b(kPaletteAnimators + 84), 3);
    for (int i = 0; i < 3; ++i) xr_palette_triggers_step();
    EXPECT_EQ(cells::w(kPaletteTriggerNext), 0x4A) << "0xFFFF is never passed";
}

TEST_F(ScrollTriggersTest, AnAnimatorStartedAgainKeepsRunningWithTheNewScript) {
    cells::b(kPaletteAnimators + 14) = 1;
    cells::b(kPaletteAnimators + 14 + 0x0C) = 4;
    regs(6, 14, 0);
    xr_palette_anim_start();
    EXPECT_EQ(cells::b(kPaletteAnimators + 14), 2);
    EXPECT_EQ(cells::b(kPaletteAnimators + 14 + 1), 6);
    EXPECT_EQ(cells::b(kPaletteAnimators + 14 + 0x0C), 0);
}

// Stage 1's scroll events at bank 04 $9000: event 4 at 0x0300 with two
// palette rows and two transfers, event 6 at 0x0310 with neither.
void scroll_event_data() {
    cells::b(0x028D) = 1;
    rom_words(4, kScrollEventLists + 2, {0x9000});
    rom_bytes(4, 0x9000, {0x00, 0x03, 4, 0x10, 0x03, 6, 0xFF, 0xFF, 0});
    rom_words(4, kScrollEventPalettes + 4, {0x0100});
    rom_bytes(4, kScrollEventPalettes + 0x100, {2, 0x20, 0x00, 2, 0x11, 0x11, 0x22, 0x22, 0xFE, 0x01, 1, 0x33, 0x33});
    rom_words(4, kScrollEventPalettes + 6, {0x0200});
    rom_words(4, kScrollEventPalettes + 0x200, {0x0000});
    rom_words(4, kScrollEventTransfers + 4, {0x0100});
    rom_bytes(4, kScrollEventTransfers + 0x100,
              {2, 0x00, 0x40, 0x00, 0xA0, 0x7F, 0x00, 0x02, 0x00, 0x50, 0x00, 0xB0, 0x7E, 0x40, 0x01});
    rom_words(4, kScrollEventTransfers + 6, {0x0200});
    rom_bytes(4, kScrollEventTransfers + 0x200, {0});
}

TEST_F(ScrollTriggersTest, AScrollEventCopiesItsPaletteRowsAndQueuesItsTransfers) {
    scroll_event_data();
    xr_scroll_events_init();
    EXPECT_EQ(cells::w(kScrollEventNext), 0x9000);
    cells::b(kTileQueueCount) = 1;
    cells::set_w(0xF5FE, 0xAAAA);
    scroll_to(0x0300 - 127);
    xr_scroll_events_step();
    EXPECT_EQ(cells::w(kScrollEventNext), 0x9003);
    EXPECT_EQ(cells::w(0xF420), 0x1111);
    EXPECT_EQ(cells::w(0xF422), 0x2222);
    EXPECT_EQ(cells::w(0xF5FE), 0x3333) << "the last colour of the buffer";
    EXPECT_EQ(cells::b(0x0331), 1);
    EXPECT_EQ(cells::b(kTileQueueCount), 3);
    EXPECT_EQ(ram_bytes(kTileQueue + 8, 16),
              (std::vector<uint8_t>{0x00, 0x40, 0x00, 0xA0, 0x7F, 0x00, 0x02, 0x80, 0x00, 0x50, 0x00, 0xB0, 0x7E, 0x40,
                                    0x01, 0x80}));
    // Event 6: only the pointer moves.
    scroll_to(0x0310);
    xr_scroll_events_step();
    EXPECT_EQ(cells::w(kScrollEventNext), 0x9006);
    EXPECT_EQ(cells::b(0x0331), 1);
    EXPECT_EQ(cells::b(kTileQueueCount), 3);
}

// A damaged event: a row aimed past the buffer's end and more transfers
// than the queue has room for.
TEST_F(ScrollTriggersTest, ADamagedEventKeepsToThePaletteBufferAndTheQueuesRoom) {
    scroll_event_data();
    rom_bytes(4, kScrollEventPalettes + 0x100, {1, 0xFE, 0x01, 3, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66});
    rom_bytes(4, kScrollEventTransfers + 0x100, {200});
    xr_scroll_events_init();
    cells::b(kTileQueueCount) = 22;
    cells::set_w(0xF600, 0x1234);
    cells::b(obj::slot(0)) = 0x5A;
    scroll_to(0x0300);
    xr_scroll_events_step();
    EXPECT_EQ(cells::w(0xF5FE), 0x4444);
    EXPECT_EQ(cells::w(0xF600), 0x1234) << "nothing past $F5FF";
    EXPECT_EQ(cells::b(kTileQueueCount), kTileQueueRoom);
    EXPECT_EQ(cells::b(obj::slot(0)), 0x5A) << "the player's slot after the queue";
}

TEST_F(ScrollTriggersTest, ATriggerNamingNoAnimatorOnlyMovesOn) {
    cells::b(0x028D) = 0;
    rom_words(0, kPaletteTriggerTable, {0x0010});
    rom_bytes(0, kPaletteTriggerTable + 0x10, {0x00, 0x00, 98, 7, 1});
    xr_palette_triggers_init();
    scroll_to(0);
    xr_palette_triggers_step();
    EXPECT_EQ(cells::w(kPaletteTriggerNext), 0x15);
    EXPECT_EQ(cells::b(kPaletteAnimators + 98), 0);
    EXPECT_EQ(cells::b(kPaletteAnimators + 98 + 1), 0);
}

}  // namespace
}  // namespace morevant::test
