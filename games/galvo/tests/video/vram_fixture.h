// Keeps the page and CLUT stores as a test found them, with helpers that read
// the store through the swizzle rule.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/video/vram.h"

namespace galvo {

// Keeps both stores as the test found them.
class VramTest : public ::testing::Test {
protected:
    void SetUp() override {
        pages_.assign(vram_page(0), vram_page(0) + kPageSlots * kPageBytes / 2);
        cluts_.assign(clut_slot(0), clut_slot(0) + kClutSlots * kClutSlotColours);
        std::memset(vram_page(0), 0, kPageSlots * kPageBytes);
        std::memset(clut_slot(0), 0, kClutSlots * kClutSlotColours * 2);
    }
    void TearDown() override {
        std::memcpy(vram_page(0), pages_.data(), pages_.size() * 2);
        std::memcpy(clut_slot(0), cluts_.data(), cluts_.size() * 2);
    }
    // The stored pixel at video-memory position (x, y), through the swizzle rule.
    static uint16_t pixel(int x, int y) {
        const int slot = (y / 256) * 16 + (x - 64) / 64;
        return vram_page(slot)[vram_swizzle_index(x % 64, y % 256)];
    }
    static int nonzero_in_slot(int slot) {
        int n = 0;
        for (int i = 0; i < kPageWidth * kPageHeight; ++i) n += vram_page(slot)[i] != 0;
        return n;
    }
    std::vector<uint16_t> pages_, cluts_;
};

}  // namespace galvo
