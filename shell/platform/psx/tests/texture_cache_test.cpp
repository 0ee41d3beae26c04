// The texture cache: slots reused strictly in turn, reloads into the same
// slot, release, freeing the slots a range of EDRAM overlaps, and the page
// address the draw textures from.
#include <gtest/gtest.h>

#include <cstring>

#include "console/kernel/memory.h"
#include "shell/platform/psx/texture_cache.h"
#include "shell/platform/psx/vram.h"

namespace {

uint8_t* slot(int s) { return console::edram() + kPsxTextureCacheOffset + s * kPsxPageBytes; }

void fill_page(int page, uint16_t v) {
    uint16_t* p = psx_vram_page(page);
    for (int i = 0; i < 64 * 256; ++i) p[i] = v;
}

TEST(PsxTextureCache, SlotsAreReusedInTurn) {
    console::map_console_memory();
    EXPECT_EQ(psx_texture_cache_find(0), nullptr);  // nothing before the set-up
    psx_texture_cache_init();
    ASSERT_EQ(psx_texture_cache_slots(), 16);
    for (int page = 0; page <= 16; ++page) {
        fill_page(page, static_cast<uint16_t>(0x100 + page));
        psx_texture_cache_load(page);
    }
    EXPECT_EQ(psx_texture_cache_find(16), slot(0));
    EXPECT_EQ(psx_texture_cache_find(0), nullptr);
    EXPECT_EQ(psx_texture_page_address(0), reinterpret_cast<uint8_t*>(psx_vram_page(0)));
    EXPECT_EQ(psx_texture_page_address(15), slot(15));
    EXPECT_EQ(std::memcmp(slot(0), psx_vram_page(16), kPsxPageBytes), 0);

    // Uploads do not refresh a cached copy; loading the page again does, in
    // its own slot, without moving the turn on.
    fill_page(5, 0x7777);
    EXPECT_NE(std::memcmp(slot(5), psx_vram_page(5), kPsxPageBytes), 0);
    psx_texture_cache_load(5);
    EXPECT_EQ(psx_texture_cache_find(5), slot(5));
    EXPECT_EQ(std::memcmp(slot(5), psx_vram_page(5), kPsxPageBytes), 0);
    psx_texture_cache_load(17);
    EXPECT_EQ(psx_texture_cache_find(17), slot(1));
    EXPECT_EQ(psx_texture_cache_find(1), nullptr);

    // Numbers that name no page change nothing.
    psx_texture_cache_load(22);
    psx_texture_cache_load(-1);
    EXPECT_EQ(psx_texture_cache_find(2), slot(2));
    EXPECT_EQ(psx_texture_page_address(22), nullptr);
}

TEST(PsxTextureCache, ReleaseFreesOnlyThatPage) {
    console::map_console_memory();
    psx_texture_cache_init();
    psx_texture_cache_load(3);
    psx_texture_cache_load(4);
    psx_texture_cache_release(9);  // not cached: nothing changes
    EXPECT_EQ(psx_texture_cache_find(3), slot(0));
    EXPECT_EQ(psx_texture_cache_find(4), slot(1));
    psx_texture_cache_release(3);
    EXPECT_EQ(psx_texture_cache_find(3), nullptr);
    EXPECT_EQ(psx_texture_cache_find(4), slot(1));
    // The freed slot is not reused out of turn.
    psx_texture_cache_load(6);
    EXPECT_EQ(psx_texture_cache_find(6), slot(2));
}

// A range of EDRAM frees exactly the slots it overlaps, however little.
TEST(PsxTextureCache, InvalidatingARangeFreesTheSlotsItOverlaps) {
    console::map_console_memory();
    psx_texture_cache_init();
    uint8_t* top = console::edram() + console::edram_size();
    const struct {
        const char* name;
        uint8_t* begin;
        uint8_t* end;
        int first, last;  // slots freed; first > last: none
    } cases[] = {
        {"above the cache", slot(16), top, 0, -1},
        {"last byte of slot 15", slot(16) - 1, top, 15, 15},
        {"from the middle of slot 14", slot(14) + 0x4000, top, 14, 15},
        {"ending where slot 3 begins", slot(1), slot(3), 1, 2},
        {"below the cache", console::edram(), slot(0), 0, -1},
        {"empty", slot(5), slot(5), 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        psx_texture_cache_init();
        for (int page = 0; page < 16; ++page) psx_texture_cache_load(page);
        psx_texture_cache_invalidate_range(c.begin, c.end);
        for (int page = 0; page < 16; ++page) {
            const bool freed = page >= c.first && page <= c.last;
            EXPECT_EQ(psx_texture_cache_find(page), freed ? nullptr : slot(page)) << page;
        }
    }
    // Freed slots are not reused out of turn either.
    psx_texture_cache_load(16);
    EXPECT_EQ(psx_texture_cache_find(16), slot(0));
}

}  // namespace
