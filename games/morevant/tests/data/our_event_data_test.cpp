// Our stages' event data read through the translated routines: over each
// stage's course at 2 pixels a frame the palette triggers and scroll events
// fire in order, once each (the first even middle past each threshold), the queue never past its 24 records and the
// lists never run out; stage 0's thresholds rise and its patches land inside
// the layer-1 map buffer; the banded background's bands and edge rows and
// its upload source.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/data/writer/event_tables.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/events/stage0_events.h"
#include "games/morevant/program/scenery/banded_background.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

// Lays the writer's program image into emulated memory at kRomImage and runs the event and
// background routines on it, so the event tables they read are the ones the writer produced. Each
// test then compares what the routines leave in work RAM, or the table words themselves, with the
// writer's values or with fixed bounds. Tests that loop over stages or events call fresh() and
// then SetUp() on each pass, which puts the image in place again before the routines run.
class OurEventDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const std::vector<uint8_t> image = writer::program_image();
        std::memcpy(emu_at(kRomImage, static_cast<uint32_t>(image.size())), image.data(), image.size());
    }
};

TEST_F(OurEventDataTest, EveryStagesTriggersFireInOrderOverItsCourse) {
    for (uint32_t s = 0; s < writer::kEventStages; ++s) {
        fresh();
        SetUp();
        cells::b(0x028D) = static_cast<uint8_t>(s);
        xr_palette_triggers_init();
        xr_scroll_events_init();
        std::vector<uint16_t> palette_at, scroll_at;
        for (uint32_t x = 0; x < 0xF000; x += 2) {
            cells::set_w(0x15DD, x);
            // The next-entry cells are sampled before the steps, and a change afterwards counts as
            // a firing. An entry fires only once the middle, x + 128, is past its threshold: with
            // an even threshold of 0x0400 that is x = 0x0382, recorded as 0x0402, hence the + 2
            // below.
            const uint16_t p = cells::w(kPaletteTriggerNext), e = cells::w(kScrollEventNext);
            xr_palette_triggers_step();
            xr_scroll_events_step();
            if (cells::w(kPaletteTriggerNext) != p) palette_at.push_back(static_cast<uint16_t>(x + 128));
            if (cells::w(kScrollEventNext) != e) scroll_at.push_back(static_cast<uint16_t>(x + 128));
            ASSERT_LE(cells::b(kTileQueueCount), kTileQueueRoom);
            // Nothing else empties the queue in this loop, so without this the count would add up
            // over the course and the bound would no longer be per frame.
            cells::b(kTileQueueCount) = 0;  // the frame's flush
        }
        EXPECT_EQ(palette_at, (std::vector<uint16_t>{static_cast<uint16_t>(writer::palette_trigger_at(s) + 2)}))
            << "stage " << s;
        EXPECT_EQ(scroll_at, (std::vector<uint16_t>{static_cast<uint16_t>(writer::scroll_event_at(s, 0) + 2),
                                                    static_cast<uint16_t>(writer::scroll_event_at(s, 1) + 2)}))
            << "stage " << s;
        EXPECT_EQ(cells::b(kPaletteAnimators + 0), 1) << "animator 0 started";
        for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(cells::w(0xF400 + 0x1E0 + 2 * i), writer::scroll_event_colour(0, i));
    }
}

TEST_F(OurEventDataTest, StageZerosThresholdsRiseAndItsPatchesStayInTheMapBuffer) {
    uint16_t last = 0;
    for (uint32_t i = 0; i < kStage0Events; ++i) {
        const uint16_t t = cells::rom_w(0, kStage0Thresholds + 2 * i);
        // Strictly greater, so equal neighbours fail too, as does a first threshold of 0.
        EXPECT_GT(t, last) << i;
        last = t;
    }
    EXPECT_GE(cells::rom_w(0, kStage0Thresholds), 0x0400) << "past the course's first screens";
    EXPECT_LT(cells::rom_w(0, kStage0Thresholds + 2 * 5), 0x0800) << "six in section 0";
    EXPECT_GT(cells::rom_w(0, kStage0Thresholds + 2 * 6), 0x0800) << "section 1's restart from index 6";
    for (uint32_t section = 0; section < 3; ++section) EXPECT_LT(cells::rom_b(0, kStage0FirstIndex + section), kStage0Events);
    for (uint32_t i = 0; i < kStage0Events; ++i) {
        if (i >= 9 && i <= 11) continue;  // the ride's events take no patch
        fresh();
        SetUp();
        *reg_d = kStage0Task;
        // Entries are 4 bytes apart. The low byte of this word is the bank and bit 15 picks the 2
        // at +0x13: 0x8012 gives bank 0x12 and 2, 0x0012 the same bank and 0.
        const uint16_t w = cells::rom_w(0, kStage0PatchWords + 4 * i);
        cells::set_w(kStage0Task + 0x07, cells::rom_w(0, kStage0Patches + 4 * i));
        cells::b(kStage0Task + 0x09) = static_cast<uint8_t>(page_of_bank(w & 0xFF));
        cells::set_w(kStage0Task + 0x13, (w & 0x8000) != 0 ? 2 : 0);
        // Taken after the task's fields are set, so that only the patch's own writes differ.
        const std::vector<uint8_t> before(cells::bank7e(), cells::bank7e() + 0x10000);
        uint16_t y = stage0_patch_begin();
        // Read before the loop runs the count down to 0; a patch of no steps would otherwise pass
        // without writing anything.
        const uint16_t steps = cells::w(kStage0Task + 0x0D);
        EXPECT_GE(steps, 1) << i;
        while (cells::w(kStage0Task + 0x0D) != 0) y = stage0_patch_step(y);
        for (uint32_t a = 0; a < 0x10000; ++a) {
            // The task's own 0x18 bytes change as it steps and lie outside the map buffer.
            if (a >= kStage0Task && a < kStage0Task + 0x18) continue;
            if (cells::bank7e()[a] != before[a]) { ASSERT_TRUE(a >= 0xB000 && a < 0xF000) << "event " << i << " at " << a; }
        }
    }
}

TEST_F(OurEventDataTest, TheBandedBackgroundsBandsEdgeRowsAndSource) {
    xr_build_banded_bg();
    for (uint32_t row = 0; row < 112; ++row) {
        // 112 rows make 14 bands of 8, each opening with an edge row: row 8 takes edge_tile(1, i),
        // row 9 band_tile(1, i).
        const uint32_t b = row / 8;
        for (uint32_t i = 0; i < 16; ++i) {
            const uint16_t want = row % 8 == 0 ? writer::edge_tile(b % 2, i) : writer::band_tile(b, i);
            ASSERT_EQ(rd16(wram7f(kBandedMap + 64 * row + 2 * i)), want) << row << " " << i;
        }
    }
    xr_queue_tile_upload();
    EXPECT_EQ(cells::b(kTileQueueCount), 4);
    EXPECT_EQ(ram_bytes(kTileQueue, 8), (std::vector<uint8_t>{0x00, 0x10, 0x00, 0xE0, 0x7F, 0x00, 0x02, 0x80}));
}

}  // namespace
}  // namespace morevant::test
