// The pictures of a scene's data and the DMA substitutions that upload them
// in place of animation frames: the directory and its TIM images read inside
// the data area only, a frame's transfer replaced by its picture (or
// dropped), scene 1's tile-cache copies.
#include <gtest/gtest.h>

#include "games/morevant/tests/video/video_fixture.h"

#include <cstring>
#include <vector>

#include "games/mira2/platform/vram.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/port/video/vram/dma.h"
#include "games/morevant/port/video/vram/scene_pictures.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace morevant;

uint16_t vram_at(int x, int y) { return mira2::vram_page((y / 256) * 16 + x / 64)[(y % 256) * 64 + x % 64]; }

// A TIM of w x h pixels of value `pixel` (with a 16-colour palette at (x, y)
// when given).
std::vector<uint8_t> tim(int w, int h, uint16_t pixel, int clut_x = -1, int clut_y = 0, uint32_t clut_length = 44) {
    std::vector<uint8_t> t;
    const auto put32 = [&t](uint32_t v) {
        for (int i = 0; i < 4; ++i) t.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto put16 = [&t](uint32_t v) {
        t.push_back(static_cast<uint8_t>(v));
        t.push_back(static_cast<uint8_t>(v >> 8));
    };
    put32(0x10);
    put32(clut_x >= 0 ? 8 : 0);
    if (clut_x >= 0) {
        put32(clut_length);
        put16(static_cast<uint32_t>(clut_x)), put16(static_cast<uint32_t>(clut_y)), put16(16), put16(1);
        for (uint32_t i = 0; i + 12 < clut_length; i += 2) put16(0x0421 * (i / 2));
    }
    put32(12 + static_cast<uint32_t>(w * h * 2));
    put16(0), put16(0), put16(static_cast<uint32_t>(w)), put16(static_cast<uint32_t>(h));
    for (int i = 0; i < w * h; ++i) put16(pixel);
    return t;
}

class ScenePicturesTest : public morevant_test::VideoCellsTest {
protected:
    // The data area's directory with these pictures, each at a 4-byte boundary
    // (or at the offsets given).
    static void directory(const std::vector<std::vector<uint8_t>>& pictures, std::vector<uint32_t> offsets = {}) {
        uint8_t* area = emu_at(kDataPartArea, kDataPartAreaBytes);
        wr16(area, static_cast<uint32_t>(pictures.size()));
        uint32_t at = 4 + 4 * static_cast<uint32_t>(pictures.size());
        for (size_t i = 0; i < pictures.size(); ++i) {
            const uint32_t offset = i < offsets.size() ? offsets[i] : at;
            wr16(area + 4 + 4 * i, offset & 0xFFFF);
            wr16(area + 6 + 4 * i, offset >> 16);
            if (offset + pictures[i].size() <= kDataPartAreaBytes)
                std::memcpy(area + offset, pictures[i].data(), pictures[i].size());
            at = (offset + static_cast<uint32_t>(pictures[i].size()) + 3) & ~3u;
        }
    }
};

TEST_F(ScenePicturesTest, TheDirectoryAndItsImagesAreReadInsideTheDataArea) {
    directory({tim(4, 2, 0x1111, 16, 490), tim(2, 2, 0x2222), tim(2, 2, 0x3333), tim(2, 2, 0x4444, 0, 480, 42)},
              {20, kDataPartAreaBytes - 12, 401, 200});
    uint32_t bytes = 0;
    ASSERT_NE(scene_picture(0, &bytes), nullptr);
    EXPECT_EQ(bytes, kDataPartAreaBytes - 20);
    EXPECT_TRUE(scene_picture_upload(0));
    EXPECT_EQ(mira2::clut_row(psx_clut_id(16, 490))[1], 0x8421);
    EXPECT_NE(scene_picture(1, &bytes), nullptr);
    EXPECT_EQ(tim_pixels(scene_picture(1, &bytes), bytes).pixels, nullptr) << "cut off by the area's end";
    EXPECT_EQ(scene_picture(2, &bytes), nullptr) << "off a 4-byte boundary";
    EXPECT_EQ(tim_pixels(scene_picture(3, &bytes), bytes).pixels, nullptr) << "a palette block of 42 bytes";
    EXPECT_EQ(scene_picture(4, &bytes), nullptr) << "past the directory";
    EXPECT_FALSE(scene_picture_load_at(2, 0, 0));
}

// Scene 2: a frame's transfer from $7F uploads that frame's picture at the
// destination's place; the frames between are dropped; other sources go
// through the data port.
TEST_F(ScenePicturesTest, SceneTwosAnimationFramesArePicturesOrDropped) {
    std::vector<std::vector<uint8_t>> pictures;
    for (int i = 0; i < 7; ++i) pictures.push_back(tim(64, 16, static_cast<uint16_t>(0x100 + i)));
    directory(pictures);
    *wram7e(kSceneNumber) = 2;
    *ppu_reg(0x2115) = 0x80;
    *dma_reg(0x4300) = 0x01;
    const auto transfer = [](uint32_t source, uint16_t destination) {
        wr24(dma_reg(0x4302), source);
        wr16(dma_reg(0x4305), 64);
        vram_address_set(destination);
        dma_with_substitutions();
    };
    transfer(0x7F6A20, 0x5300);  // frame 2 to (5 x 64 + 256, 3 x 8)
    EXPECT_EQ(vram_at(576, 24), 0x102);
    EXPECT_EQ(vram_at(576 + 63, 24 + 15), 0x102);
    EXPECT_EQ(vram_word(0x5300), 0) << "no words through the port";
    wr16(wram7f(0x6920), 0x7777);
    transfer(0x7F6920, 0x5300);
    EXPECT_EQ(vram_word(0x5300), 0) << "dropped";
    wr16(wram7f(0x1000), 0x7777);
    transfer(0x7F1000, 0x5300);
    EXPECT_EQ(vram_word(0x5300), 0x7777);
    EXPECT_NE(vram_dirty_mask[5] & (1u << 3), 0);
}

TEST_F(ScenePicturesTest, SceneOneCopiesTheTileCachesFramesWhenTheirBlocksAreDirty) {
    *wram7e(kSceneNumber) = 1;
    std::vector<uint16_t> rows(64 * 16, 0x0AAA);
    const PsxRect cache{256, 144, 64, 16};
    psx_vram_load_image(&cache, rows.data());
    std::fill(rows.begin(), rows.end(), 0x0BBB);
    const PsxRect cache2{256, 176, 64, 16};
    psx_vram_load_image(&cache2, rows.data());
    // Blocks $5A00 and $5B00 written from a source whose bits 9-11 are 1:
    // rows 144 and 176 to (704, 288) and (704, 304).
    *ppu_reg(0x2115) = 0x80;
    *dma_reg(0x4300) = 0x01;
    wr24(dma_reg(0x4302), 0x7E0200);
    wr16(dma_reg(0x4305), 2 * 0x200);
    vram_address_set(0x5A00);
    dma_to_vram(1);
    EXPECT_EQ(vram_at(704, 288), 0x0AAA);
    EXPECT_EQ(vram_at(767, 319), 0x0BBB);
    EXPECT_EQ(vram_dirty_mask[5] & 0x0C00, 0) << "their marks are taken";
    // Bits 9-11 at 7 name no pair: nothing is copied.
    psx_vram_clear();
    wr24(dma_reg(0x4302), 0x7E0E00);
    vram_address_set(0x5A00);
    dma_to_vram(1);
    EXPECT_EQ(vram_at(704, 288), 0);
}

}  // namespace
