// Tile animation and the VRAM transfer queue: a channel's start and its frames
// (frame 0 first, a one-frame script asking again each time its duration runs
// out), the upload of a frame's DMA list (one transfer when the first entry
// ends it, a byte count of 0 as 65536), a list without its end, and the queue
// performed whole and emptied (a count of 0 leaves it; a count past the
// queue's room performs its 24 records).
#include <gtest/gtest.h>

#include <cstring>

#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/video/tile_animation.h"
#include "games/morevant/tests/video/video_fixture.h"

namespace morevant::test {
namespace {

class TileAnimationTest : public morevant_test::VideoCellsTest {
protected:
    void SetUp() override {
        VideoCellsTest::SetUp();
        cells::b(0x028D) = 5;  // a scene whose transfers the port takes as they are
        for (uint32_t i = 0; i < 0x4000; ++i) wr16(rom_ptr(1, 0x8000 + 2 * i, 2), 0x6000 + i);
    }
    static uint32_t channel(int c) { return kTileAnimChannels + kTileAnimChannelBytes * c; }
    // Animation index `index`: length and script; frames (duration, list).
    static void animation(uint8_t index, uint8_t length, uint16_t script) {
        *rom_ptr(0, kTileAnimTable + index) = length;
        wr16(rom_ptr(0, kTileAnimTable + index + 1, 2), script);
    }
    static void frame(uint16_t at, uint8_t duration, uint16_t list) {
        *rom_ptr(0, at) = duration;
        wr16(rom_ptr(0, at + 1, 2), list);
    }
    static void list_entry(uint16_t at, uint16_t vram, uint16_t source, uint16_t bytes, uint8_t more) {
        wr16(rom_ptr(0, at, 2), vram);
        wr16(rom_ptr(0, at + 2, 2), source);
        *rom_ptr(0, at + 4) = 1;
        wr16(rom_ptr(0, at + 5, 2), bytes);
        *rom_ptr(0, at + 7) = more;
    }
};

TEST_F(TileAnimationTest, AChannelStartsAtFrameZeroAndStepsByItsDurations) {
    animation(3, 9, 0xC100);  // three frames
    frame(0xC100, 2, 0xC200);
    frame(0xC103, 1, 0xC210);
    frame(0xC106, 3, 0xC220);
    animation(6, 3, 0xC110);  // one frame
    frame(0xC110, 2, 0xC230);
    const uint32_t a = channel(1), b = channel(3);
    cells::b(a + kAnimActive) = 1, cells::b(a + kAnimIndex) = 3;
    cells::b(b + kAnimActive) = 1, cells::b(b + kAnimIndex) = 6;
    cells::b(channel(0) + kAnimIndex) = 3;  // not active
    struct Step {
        uint16_t list_a;
        uint8_t upload_a;
        uint16_t list_b;
        uint8_t upload_b;
    };
    // Frame by frame (the upload byte cleared after each, as the frame routine
    // does when it uploads).
    const Step steps[] = {{0xC200, 2, 0xC230, 2}, {0xC200, 0, 0xC230, 0}, {0xC210, 2, 0xC230, 2},
                          {0xC220, 2, 0xC230, 0}, {0xC220, 0, 0xC230, 2}, {0xC220, 0, 0xC230, 0},
                          {0xC200, 2, 0xC230, 2}};
    *reg_d = 0x0581;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        xr_tile_anim_frame();
        EXPECT_EQ(*reg_d, 0x0581);
        EXPECT_EQ(cells::w(a + kAnimList), steps[i].list_a);
        EXPECT_EQ(cells::b(a + kAnimUpload), steps[i].upload_a);
        EXPECT_EQ(cells::w(b + kAnimList), steps[i].list_b);
        EXPECT_EQ(cells::b(b + kAnimUpload), steps[i].upload_b);
        cells::b(a + kAnimUpload) = cells::b(b + kAnimUpload) = 0;
    }
    EXPECT_EQ(cells::b(a + kAnimStarted), 0x80);
    EXPECT_EQ(cells::b(a + kAnimLength), 9);
    EXPECT_EQ(cells::w(a + kAnimScript), 0xC100);
    EXPECT_EQ(cells::b(channel(0) + kAnimStarted), 0) << "an inactive channel is not started";
}

TEST_F(TileAnimationTest, AnUploadPerformsTheFramesListUntilItsEnd) {
    list_entry(0xC200, 0x6800, 0x8000, 0x10, 0);
    list_entry(0xC208, 0x6900, 0x8100, 0x10, 0);  // not reached
    list_entry(0xC300, 0x6A00, 0x8200, 0x08, 1);
    list_entry(0xC308, 0x6B00, 0x8300, 0x08, 0);
    const uint32_t c = channel(2);
    cells::set_w(c + kAnimList, 0xC200);
    cells::b(c + kAnimUpload) = 2;
    *reg_x.w = 32;
    xr_tile_anim_upload();
    EXPECT_EQ(cells::b(c + kAnimUpload), 0);
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(vram_word(0x6800 + i), 0x6000 + i);
    EXPECT_EQ(vram_word(0x6808), 0);
    EXPECT_EQ(vram_word(0x6900), 0) << "the first entry ends the list";
    EXPECT_EQ(*ppu_reg(0x2115), 0x80);
    cells::set_w(c + kAnimList, 0xC300);
    xr_tile_anim_upload();
    EXPECT_EQ(vram_word(0x6A00), 0x6000 + 0x100);
    EXPECT_EQ(vram_word(0x6B03), 0x6000 + 0x183);
    EXPECT_EQ(vram_word(0x6B04), 0);

    // A byte count of 0: 65536 bytes, the whole image once.
    list_entry(0xC400, 0x0000, 0x8000, 0, 0);
    cells::set_w(c + kAnimList, 0xC400);
    xr_tile_anim_upload();
    EXPECT_EQ(vram_word(0x3FFF), 0x6000 + 0x3FFF);
    EXPECT_EQ(vram_word(0x7FFF), rd16(rom_ptr(1, 0x8000 + 2 * 0x7FFF, 2)));

    // Entries that never end stop after a bank's worth.
    for (uint32_t at = 0; at < 0x10000; at += 8) {
        *emu_at(paged_offset(0, at + 7, 0)) = 1;
        *emu_at(paged_offset(0, at + 5, 0)) = 2;
        *emu_at(paged_offset(0, at + 6, 0)) = 0;
    }
    cells::set_w(c + kAnimList, 0);
    xr_tile_anim_upload();
    SUCCEED() << "ended";
}

TEST_F(TileAnimationTest, TheQueueIsPerformedWholeAndEmptied) {
    auto put_record = [](uint32_t i, uint16_t vram, uint16_t source, uint16_t bytes, uint8_t mode) {
        const uint32_t r = kTileQueue + 8 * i;
        cells::set_w(r + kRecordDestination, vram);
        cells::set_w(r + kRecordSource, source);
        cells::b(r + kRecordBank) = 1;
        cells::set_w(r + kRecordCount, bytes);
        cells::b(r + kRecordMode) = mode;
    };
    put_record(0, 0x6000, 0x8000, 8, 0x80);
    put_record(1, 0x6100, 0x8100, 8, 0x81);  // stride 32
    cells::b(kTileQueueGo) = 1;
    cells::b(kTileQueueCount) = 0;
    xr_vram_queue_flush();
    EXPECT_EQ(cells::b(kTileQueueGo), 1) << "a count of 0 leaves the queue";
    EXPECT_EQ(vram_word(0x6000), 0);
    cells::b(kTileQueueCount) = 2;
    xr_vram_queue_flush();
    EXPECT_EQ(cells::b(kTileQueueGo), 0);
    EXPECT_EQ(cells::b(kTileQueueCount), 0);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(vram_word(0x6000 + i), 0x6000 + i);
        EXPECT_EQ(vram_word(0x6100 + 32 * i), 0x6000 + 0x80 + i);
    }
    EXPECT_EQ(*dma_reg(0x4300), 1);

    // A count past the queue's 24 records: the 24, nothing read past them.
    for (uint32_t i = 0; i < 24; ++i) put_record(i, static_cast<uint16_t>(0x2000 + 0x10 * i), 0x8000, 2, 0x80);
    std::memset(cells::bank7e() + kTileQueue + 8 * 24, 0x11, 8 * 8);
    std::memset(vram_image(), 0, kVramImageBytes);
    cells::b(kTileQueueGo) = 1;
    cells::b(kTileQueueCount) = 30;
    xr_vram_queue_flush();
    for (uint32_t i = 0; i < 24; ++i) EXPECT_EQ(vram_word(0x2000 + 0x10 * i), 0x6000) << i;
    EXPECT_EQ(vram_word(0x1111), 0);
    EXPECT_EQ(cells::b(kTileQueueCount), 0);
}

}  // namespace
}  // namespace morevant::test
