// Graphics frame changes and the tile-transfer queue: nothing queued for an
// unchanged frame or an object off the screen; a frame's chunks as records in
// the queue's layout (destinations stepping from the tile slot, sources with
// the adjustment, banks, counts, the port mode); the event's 8-bit offsets
// against the start's 16-bit ones; the queue's 24 records.
#include "games/morevant/program/sprites/frame_changes.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/sprites/queue_records.h"

namespace morevant::test {
namespace {

constexpr uint32_t kGraphicsTable = 0xC000;  // ROM bank 00

class FrameChangesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Frame 0: one chunk; frame 1: three chunks (steps 0x100 and 0x40);
        // frame 2 (the table's word 2 x 0x81 & 0xFF = 2 is frame 1's): a list
        // with no end.
        rom_words(0, kGraphicsTable, {0xC500, 0xC600, 0xC700});
        rom_words(0, 0xC500, {0x8000, 0x0080});
        rom_bytes(0, 0xC504, {0x12, 0xFF});
        rom_words(0, 0xC600, {0x9000, 0x0040});
        rom_bytes(0, 0xC604, {0x13});
        rom_words(0, 0xC605, {0x0100, 0x9040, 0x0020});
        rom_bytes(0, 0xC60B, {0x13});
        rom_words(0, 0xC60C, {0x0040, 0x9060, 0x0010});
        rom_bytes(0, 0xC612, {0x14, 0xFF});
        for (uint32_t i = 0; i < 0x300; ++i) rom_byte(0, 0xC700 + i, 0x01);
        rom_words(0, 0xA75B, {0x0000, 0x0200, 0x0400});
        use_slot(7);
        obj::set_w(obj::kGfxTable, kGraphicsTable);
        obj::set_w(obj::kTileSlot, 0x0010);
        obj::f(obj::kRunFlags) = 0x40;
    }
    static void wants(uint8_t gfx, uint8_t loaded) {
        obj::f(obj::kGfxWanted) = gfx;
        obj::f(obj::kGfxLoaded) = loaded;
    }
};

TEST_F(FrameChangesTest, AnUnchangedFrameQueuesNothing) {
    wants(1, 1);
    xr_obj_update_animation();
    EXPECT_EQ(cells::b(kTileQueueCount), 0);
    EXPECT_EQ(*reg_a.w, 1);
}

TEST_F(FrameChangesTest, AFramesChunksBecomeRecordsFromTheTileSlot) {
    wants(1, 0);
    cells::set_w(kSourceAdjust, 0x7777);  // the start clears it
    xr_obj_update_animation();
    EXPECT_EQ(obj::f(obj::kGfxLoaded), 1);
    const uint16_t first = 0x6000 + 16 * 0x10;
    EXPECT_EQ(queued(), (std::vector<Record>{{first, 0x9000, 0x13, 0x0040, 0x80},
                                             {first + 0x100, 0x9040, 0x13, 0x0020, 0x80},
                                             {first + 0x140, 0x9060, 0x14, 0x0010, 0x80}}));
    EXPECT_EQ(*reg_y.w, 0xC613);  // the closing 0xFF
    EXPECT_EQ(*reg_a.w, 0x00FF);

    // A second object's frame follows the first's records.
    use_slot(8);
    obj::set_w(obj::kGfxTable, kGraphicsTable);
    obj::set_w(obj::kTileSlot, 0x0040);
    wants(0, 3);
    xr_obj_update_animation();
    ASSERT_EQ(queued().size(), 4u);
    EXPECT_EQ(queued()[3], (Record{0x6400, 0x8000, 0x12, 0x0080, 0x80}));
}

TEST_F(FrameChangesTest, OnlyAnObjectOnTheScreenQueuesItsFrameWhenVisibleOnly) {
    wants(1, 0);
    obj::f(obj::kRunFlags) = 0x80;
    xr_obj_update_animation_if_visible();
    EXPECT_EQ(cells::b(kTileQueueCount), 0);
    EXPECT_EQ(obj::f(obj::kGfxLoaded), 0);  // kept until it is back on the screen
    obj::f(obj::kRunFlags) = 0xC0;
    xr_obj_update_animation_if_visible();
    EXPECT_EQ(cells::b(kTileQueueCount), 3);
    EXPECT_EQ(obj::f(obj::kGfxLoaded), 1);
}

TEST_F(FrameChangesTest, TheEventAddsItsSourceAdjustmentAndWrapsItsOffsetsToBytes) {
    wants(0x81, 0);
    obj::f(obj::kRunFlags) = 0x00;
    regs(2, 0x1234, 0);
    xr_obj_animation_event();
    EXPECT_EQ(cells::b(kTileQueueCount), 0);  // off the screen
    EXPECT_EQ(*reg_x.w, 0x34);                // cut to its low byte

    obj::f(obj::kRunFlags) = 0x40;
    regs(0x0102, 0, 0);  // offset 2 of the adjustments (A cut to its low byte)
    xr_obj_animation_event();
    EXPECT_EQ(obj::f(obj::kGfxLoaded), 0x81);
    const uint16_t first = 0x6000 + 16 * 0x10;
    EXPECT_EQ(queued(), (std::vector<Record>{{first, 0x9200, 0x13, 0x0040, 0x80},
                                             {first + 0x100, 0x9240, 0x13, 0x0020, 0x80},
                                             {first + 0x140, 0x9260, 0x14, 0x0010, 0x80}}));
    EXPECT_EQ(cells::w(kSourceAdjust), 0x0200);
    EXPECT_EQ(*reg_x.w, 0xC613);  // the upload's Y

    // The start takes the whole entry offset 2 x 0x81 = 0x102 (past this
    // table's three words).
    cells::b(kTileQueueCount) = 0;
    rom_word(0, kGraphicsTable + 0x102, 0xC500);
    *reg_a.w = 0x81;
    xr_obj_start_animation();
    EXPECT_EQ(queued(), (std::vector<Record>{{first, 0x8000, 0x12, 0x0080, 0x80}}));
}

TEST_F(FrameChangesTest, TheQueueTakes24RecordsAndAListWithoutItsEndStopsThere) {
    for (uint32_t a = 0x043C; a < 0x043C + 65; ++a) cells::b(a) = 0x5A;  // slot 0 follows the queue
    wants(2, 0);
    cells::b(kTileQueueCount) = 20;
    xr_obj_update_animation();
    EXPECT_EQ(cells::b(kTileQueueCount), 24);
    EXPECT_EQ(ram_bytes(0x043C, 65), std::vector<uint8_t>(65, 0x5A));

    wants(0, 2);
    xr_obj_update_animation();  // full: not queued
    EXPECT_EQ(cells::b(kTileQueueCount), 24);
    EXPECT_EQ(ram_bytes(0x043C, 65), std::vector<uint8_t>(65, 0x5A));
    EXPECT_EQ(obj::f(obj::kGfxLoaded), 0);
}

}  // namespace
}  // namespace morevant::test
