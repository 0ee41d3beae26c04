// The TIM reader: blocks found in place, damaged headers refused, and the
// size check that callers run on images read from files.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/vram.h"

namespace {

// A 4-bit TIM: 16-colour CLUT at (0, 480), 4 x 2 pixel image at (640, 0).
alignas(4) uint8_t g_tim[8 + 12 + 32 + 12 + 16];

void put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
void put_rect(uint8_t* p, PsxRect r) { std::memcpy(p, &r, 8); }

void build(uint32_t clut_length) {
    std::memset(g_tim, 0, sizeof g_tim);
    put32(g_tim, 0x10);
    put32(g_tim + 4, 0x08 | 0x18);  // pixel mode 0 plus higher flag bits
    put32(g_tim + 8, clut_length);
    put_rect(g_tim + 12, {0, 480, 16, 1});
    put32(g_tim + 52, 12 + 16);
    put_rect(g_tim + 56, {640, 0, 4, 2});
}

uint32_t at(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

TEST(PsxTim, OpenFindsTheBlocksInPlace) {
    build(44);
    ASSERT_EQ(psx_tim_open(g_tim), 0);
    PsxTimInfo info{};
    EXPECT_EQ(psx_tim_read(&info), &info);
    EXPECT_EQ(info.mode, 0);
    EXPECT_EQ(info.clut_rect, at(g_tim + 12));
    EXPECT_EQ(info.clut_data, at(g_tim + 20));
    EXPECT_EQ(info.image_rect, at(g_tim + 56));
    EXPECT_EQ(info.image_data, at(g_tim + 64));

    // The Gs form reads the same blocks from the flag word (mode & 0x0F).
    PsxGsImageInfo gs{};
    ASSERT_EQ(psx_gs_tim_info(g_tim + 4, &gs), 0);
    EXPECT_EQ(gs.mode, 0x08);
    EXPECT_EQ(gs.clut_y, 480);
    EXPECT_EQ(gs.clut_w, 16);
    EXPECT_EQ(gs.clut_data, at(g_tim + 20));
    EXPECT_EQ(gs.image_x, 640);
    EXPECT_EQ(gs.image_h, 2);
    EXPECT_EQ(gs.image_data, at(g_tim + 64));

    // A CLUT length that is no multiple of 4 is rounded down by the open.
    build(45);
    ASSERT_EQ(psx_tim_open(g_tim), 0);
    psx_tim_read(&info);
    EXPECT_EQ(info.image_rect, at(g_tim + 56));
}

TEST(PsxTim, DamagedHeaderIsRefusedAndForgetsTheLastImage) {
    build(44);
    ASSERT_EQ(psx_tim_open(g_tim), 0);
    build(4);  // shorter than the CLUT block's own header
    EXPECT_EQ(psx_tim_open(g_tim), -1);
    PsxTimInfo info{};
    psx_tim_read(&info);
    EXPECT_EQ(info.image_rect, 0u);
    EXPECT_EQ(info.clut_data, 0u);
    EXPECT_EQ(psx_tim_open(nullptr), -1);
    PsxGsImageInfo gs{};
    EXPECT_EQ(psx_gs_tim_info(g_tim + 4, &gs), -1);
    EXPECT_EQ(gs.image_data, 0u);
}

TEST(PsxTim, SizeCheckCoversEveryBlock) {
    const struct {
        const char* what;
        uint32_t clut_length;
        PsxRect clut, image;
        uint32_t size;
        int32_t result;
    } cases[] = {
        {"whole", 44, {0, 480, 16, 1}, {640, 0, 4, 2}, sizeof g_tim, 0},
        {"image data cut short", 44, {0, 480, 16, 1}, {640, 0, 4, 2}, sizeof g_tim - 1, -1},
        {"image larger than the file", 44, {0, 480, 16, 1}, {640, 0, 400, 200}, sizeof g_tim, -1},
        {"negative image size", 44, {0, 480, 16, 1}, {640, 0, -4, 2}, sizeof g_tim, -1},
        {"CLUT data past its block", 44, {0, 480, 17, 1}, {640, 0, 4, 2}, sizeof g_tim, -1},
        {"CLUT block past the file", 0x7FFFFFF0, {0, 480, 16, 1}, {640, 0, 4, 2}, sizeof g_tim, -1},
        {"CLUT block shorter than its header", 8, {0, 0, 0, 0}, {640, 0, 4, 2}, sizeof g_tim, -1},
        {"header only", 44, {0, 480, 16, 1}, {640, 0, 4, 2}, 16, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.clut_length);
        put_rect(g_tim + 12, c.clut);
        put_rect(g_tim + 56, c.image);
        EXPECT_EQ(psx_tim_check(g_tim, c.size), c.result);
    }
}

}  // namespace
