// The sprite cache: where runs of slots go, how long an image stays, the
// upload queue's bound, and the sprite walk of a cached cell.
#include <gtest/gtest.h>

#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/draw/draw_fixture.h"

namespace galvo {
namespace {

using SpriteCacheTest = DrawTest;

// Page 31 (x 960, y 256) holds group 0, page 17 (x 64, y 256) group 1.
uint16_t position_of(int slot) {
    // The low byte is the page and the high byte the first row, 16 rows to a slot: slot 3 is
    // 0x301F, slot 17 is 0x1011. Slots run from 0 to 31.
    return slot < 16 ? uint16_t(31 | (16 * slot) << 8) : uint16_t(17 | (16 * (slot - 16)) << 8);
}

TEST_F(SpriteCacheTest, RunsGoToTheFirstFreeStartOfGroupZeroThenGroupOne) {
    struct Case {
        std::vector<int> taken;
        int slots;
        int start;  // -1: no room
    };
    std::vector<int> zero_to_12, zero_to_13, group0, all, group0_and_16;
    for (int i = 0; i <= 12; ++i) zero_to_12.push_back(i);
    for (int i = 0; i <= 13; ++i) zero_to_13.push_back(i);
    for (int i = 0; i < 16; ++i) group0.push_back(i);
    for (int i = 0; i < 32; ++i) all.push_back(i);
    group0_and_16 = group0;
    group0_and_16.push_back(16);
    std::vector<int> group0_and_17 = group0;
    group0_and_17.push_back(17);
    // A run may not cross from group 0 into group 1. With 2, 5, 8, 11 and 14 taken, group 0 has
    // gaps of two and slot 15 alone, so three slots go to 16 even though 15 to 17 are free in a
    // row. With 0 to 13 taken, 14 and 15 are too few.
    const Case cases[] = {
        {{}, 3, 0},
        {zero_to_12, 3, 13},           // the last start of a group for 3 slots
        {zero_to_13, 3, 16},
        {{2, 5, 8, 11, 14}, 3, 16},
        {{2, 5, 8, 11, 14}, 2, 0},
        {{0, 1}, 1, 2},
        {group0_and_16, 15, 17},
        {group0_and_17, 15, -1},        // 16 and 18-31 are free: no run of 15
        {all, 1, -1},
    };
    SpriteCell& other = cell(9, 1, 1, 0x10);
    for (const Case& c : cases) {
        cell_cache_reset();
        // State -1 marks a slot held by a run of one. The other cell's address keeps a lookup of
        // the tested cell from matching these entries.
        for (int i : c.taken) cell_cache[i] = CellCacheEntry{-1, 0, position_of(i), &other};
        SpriteCell& mine = cell(1, 1, 1, uint8_t(c.slots << 4));
        // Two values that no slot position has, so a failed call that wrote a position would show.
        draw_state().cache_page = 0x55;
        draw_state().cache_row = 0x66;
        // The flip bits in force at the call are stored as the run's key, here 2.
        draw_flip() = 2;
        const bool fitted = cell_cache_alloc(&mine);
        EXPECT_EQ(fitted, c.start >= 0) << c.slots << " slots";
        if (c.start < 0) {
            EXPECT_EQ(draw_state().cache_page, 0x55);  // the position last selected stays
            EXPECT_EQ(draw_state().cache_row, 0x66);
            continue;
        }
        EXPECT_EQ(draw_state().cache_page, position_of(c.start) & 0xFF);
        EXPECT_EQ(draw_state().cache_row, position_of(c.start) >> 8);
        // Every slot of the run carries the same entry, with the run's length negated as its
        // state.
        for (int j = c.start; j < c.start + c.slots; ++j) {
            EXPECT_EQ(cell_cache[j].state, -c.slots);
            EXPECT_EQ(cell_cache[j].cell.get(), &mine);
            EXPECT_EQ(cell_cache[j].key, 2);
        }
        EXPECT_TRUE(cell_cache_lookup(&mine));
        draw_flip() = 0;
        EXPECT_FALSE(cell_cache_lookup(&mine)) << "the flip key is part of the match";
    }
}

struct Frame {
    // Ends a frame as the frame loop does: lists reset (the cache ages), the
    // queue performed, the other buffer selected.
    static void end() {
        // The cache ages here, so a cell has to be drawn before this call to count as used in the
        // frame.
        draw_lists_reset();
        vram_upload_flush();
        display_buffer_index ^= 1;
        draw_buffer_select();
    }
};

TEST_F(SpriteCacheTest, ACellDrawnEveryFrameIsUploadedOnceAndDroppedAfterAFrameWithout) {
    bind_bank(1);
    cell(0, 1, 1, 0x10);
    // One slot's image: 8 words by 16 rows makes 128 words.
    pack_literals(kImages, std::vector<uint16_t>(128, 0x1111));
    EffectObject& obj = effect_pool[0];
    obj = EffectObject{};
    obj.in_use = obj.visible = 1;
    obj.bank = 1;
    obj.scroll_layer = 0xFF;
    obj.new_image = 1;

    cell_draw_cached(&obj, 0, false);
    EXPECT_EQ(upload_count, 1);
    EXPECT_EQ(obj.new_image, 0);
    Frame::end();
    // This draw marks the entry as used again; without it the next end would drop it, as the third
    // one does below.
    cell_draw_cached(&obj, 0, false);
    EXPECT_EQ(upload_count, 0) << "cached: not uploaded again";
    Frame::end();
    EXPECT_NE(cell_cache[0].state, 0) << "drawn in the frame just ended: kept";
    Frame::end();  // a frame without drawing it
    EXPECT_EQ(cell_cache[0].state, 0);
    EXPECT_EQ(cell_cache[0].cell.get(), nullptr);
    cell_draw_cached(&obj, 0, false);
    EXPECT_EQ(upload_count, 1) << "dropped, so unpacked again";
}

TEST_F(SpriteCacheTest, ASkipLatchKeepsTheCacheUnaged) {
    bind_bank(1);
    cell(0, 1, 1, 0x10);
    pack_literals(kImages, {});
    EffectObject& obj = effect_pool[0];
    obj = EffectObject{};
    obj.in_use = obj.visible = 1;
    obj.bank = 1;
    obj.scroll_layer = 0xFF;
    cell_draw_cached(&obj, 0, false);
    // Without the latch the second of these ends would drop the entry. The rest of Frame::end()
    // runs as usual.
    run_state.skip_latch = 1;
    for (int i = 0; i < 3; ++i) Frame::end();
    EXPECT_NE(cell_cache[0].state, 0);
}

TEST_F(SpriteCacheTest, ANinthUploadInAFrameWaitsForTheNext) {
    bind_bank(1);
    // All nine point at the same packed image, but the cache matches on the cell, so each needs a
    // slot and an upload of its own.
    for (int i = 0; i < 9; ++i) cell(i, 1, 1, 0x10);
    pack_literals(kImages, std::vector<uint16_t>(128, 0x2222));
    for (int i = 0; i < 9; ++i) {
        EffectObject& o = effect_pool[i];
        o = EffectObject{};
        o.in_use = o.visible = 1;
        o.bank = 1;
        o.image = uint16_t(i);
        o.scroll_layer = 0xFF;
        o.new_image = 1;
        cell_draw_cached(&o, 0, false);
    }
    EXPECT_EQ(upload_count, kUploadQueueSize);
    // A refused cell leaves nothing behind: its flag stays set and no slot is reserved, so the
    // same call succeeds once the flush has emptied the queue.
    EXPECT_EQ(effect_pool[8].new_image, 1);
    EXPECT_FALSE(cell_cache_lookup(&cells()[8]));
    EXPECT_EQ(of_code(slot_chain(draw_state().ot_layer), kPsxCodeDrawMode).size(), 8u) << "the ninth is not drawn";
    Frame::end();
    cell_draw_cached(&effect_pool[8], 0, false);
    EXPECT_EQ(upload_count, 1);
    EXPECT_EQ(effect_pool[8].new_image, 0);
}

TEST_F(SpriteCacheTest, WithNoFreeSlotACellIsNotDrawnOverAnotherImage) {
    bind_bank(1);
    cell(0, 1, 1, 0x10);
    pack_literals(kImages, {});
    SpriteCell& other = cell(9, 1, 1, 0x10);
    // No entry is free or belongs to the tested cell, so both the lookup and the allocation fail.
    for (int i = 0; i < kCacheEntries; ++i) cell_cache[i] = CellCacheEntry{-1, 0, position_of(i), &other};
    EffectObject& obj = effect_pool[0];
    obj = EffectObject{};
    obj.in_use = obj.visible = 1;
    obj.bank = 1;
    obj.scroll_layer = 0xFF;
    obj.new_image = 1;
    draw_state().ot_layer = 7;
    cell_draw_cached(&obj, 0, false);
    EXPECT_TRUE(slot_chain(7).empty());
    EXPECT_EQ(upload_count, 0);
    EXPECT_EQ(obj.new_image, 1);
    for (const CellCacheEntry& e : cell_cache) EXPECT_EQ(e.cell.get(), &other);
}

// Six objects of one 16 x 8 cell want 768 sprites; the buffer has 672.
TEST_F(SpriteCacheTest, WalksStopWhenTheBuffersSpritesRunOut) {
    bind_bank(1);
    // 128 tiles to a walk: five walks take 640 sprites and the sixth gets the last 32, stopping in
    // the middle of its cell. Its draw mode primitive is linked all the same, which makes six.
    cell(0, 16, 8, 0x80);
    pack_literals(kImages, {});
    draw_state().ot_layer = 7;
    for (int i = 0; i < 6; ++i) {
        EffectObject& o = effect_pool[i];
        o = EffectObject{};
        o.in_use = o.visible = 1;
        o.bank = 1;
        o.scroll_layer = 0xFF;
        cell_draw_cached(&o, 0, false);
    }
    EXPECT_EQ(upload_count, 1) << "one image for all six";
    EXPECT_EQ(draw_state().draw_buffer->sprites_used, kDrawSprites);
    const auto chain = slot_chain(7);
    EXPECT_EQ(of_code(chain, kPsxCodeSprite16).size(), size_t(kDrawSprites));
    EXPECT_EQ(of_code(chain, kPsxCodeDrawMode).size(), 6u);
}

TEST_F(SpriteCacheTest, AnEmptyMaskLinksItsDrawModePrimitiveAlone) {
    bind_bank(1);
    SpriteCell& c = cell(0, 4, 2, 0x10);
    // cell() marked all eight tiles. With none left the walk takes no sprite, but it still links
    // its page setting.
    for (uint32_t& w : c.mask) w = 0;
    pack_literals(kImages, {});
    EffectObject& obj = effect_pool[0];
    obj = EffectObject{};
    obj.in_use = obj.visible = 1;
    obj.bank = 1;
    obj.scroll_layer = 0xFF;
    draw_state().ot_layer = 9;
    cell_draw_cached(&obj, 0, false);
    const auto chain = slot_chain(9);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0]->code, kPsxCodeDrawMode);
    EXPECT_EQ(draw_state().draw_buffer->sprites_used, 0);
}

// A 2 x 2 cell with offsets (5, 7) at pixel (100, height 56), draw offsets
// (3, 2 + 1): flip 0 puts the first tile at (100 + 5 + 3, 200 + 7 + 3).
TEST_F(SpriteCacheTest, TheWalkPlacesTilesByTheFlipBitsOfCellFacingAndArgument) {
    struct Case {
        uint8_t cell_flip, facing, arg;
        int16_t x[4], y[4];
        uint8_t band_flip;
    };
    // The three flip values combine by exclusive or: bit 0 mirrors in x and bit 1 in y, so cell
    // flip 1 with facing 1 cancels out. A flip mirrors the cell offset about the object but not
    // the draw offset: x is 100 - 5 - 16 + 3 = 82 and the next column 66; y is 200 - 7 - 16 + 3 =
    // 180 and the next row 164.
    const Case cases[] = {
        {0, 0, 0, {108, 124, 108, 124}, {210, 210, 226, 226}, 0},
        {0, 1, 0, {82, 66, 82, 66}, {210, 210, 226, 226}, 0},
        {2, 0, 0, {108, 124, 108, 124}, {180, 180, 164, 164}, 1},
        {1, 1, 0, {108, 124, 108, 124}, {210, 210, 226, 226}, 0},
        {0, 0, 3, {82, 66, 82, 66}, {180, 180, 164, 164}, 1},
        {1, 0, 2, {82, 66, 82, 66}, {180, 180, 164, 164}, 1},
    };
    bind_bank(1);
    pack_literals(kImages, {});
    DrawState& ds = draw_state();
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        upload_count = 0;
        cell(0, 2, 2, 0x10, kImages, c.cell_flip, 5, 7);
        ds.draw_ofs_x = 3, ds.draw_ofs_y = 2, ds.draw_ofs_y2 = 1;
        ds.ot_layer = 7;
        EffectObject& obj = effect_pool[0];
        obj = EffectObject{};
        obj.in_use = obj.visible = 1;
        obj.bank = 1;
        obj.scroll_layer = 0xFF;
        // Positions hold the pixel in the upper 16 bits. Height counts upwards, so 56 becomes
        // screen row 256 - 56 = 200.
        obj.x = 100 << 16;
        obj.y = 56 << 16;
        obj.facing = c.facing;
        obj.palette = 5;
        cell_draw_cached(&obj, c.arg, false);
        const auto chain = slot_chain(7);
        ASSERT_EQ(chain.size(), 5u);
        EXPECT_EQ(page_of(chain[0]), 30) << "page 31 is the store's slot 30";
        for (int k = 0; k < 4; ++k) {
            const PsxSprite16* s = sprite(chain[1 + k]);
            EXPECT_EQ(s->x, c.x[k]) << int(c.cell_flip) << int(c.facing) << int(c.arg) << " tile " << k;
            EXPECT_EQ(s->y, c.y[k]) << int(c.cell_flip) << int(c.facing) << int(c.arg) << " tile " << k;
            EXPECT_EQ(s->u, 16 * k);
            EXPECT_EQ(s->v, 0);
            EXPECT_EQ(s->clut, palette_clut_id(768, 5));
            EXPECT_EQ(s->code, kPsxCodeSprite16 | kPsxFlagRawTexture);
        }
        ASSERT_EQ(upload_count, 1);
        const ImageUpload& e = upload_queue[0];
        EXPECT_EQ(e.rect.x, 960);
        EXPECT_EQ(e.rect.y, 256);
        // The rectangle follows the cell's width and slot count, not its columns and rows: width
        // 8, and one slot of 16 rows.
        EXPECT_EQ(e.rect.w, 8);
        EXPECT_EQ(e.rect.h, 16);
        // Equals bit 1 of the combined flip; a flip in x alone leaves it 0.
        EXPECT_EQ(e.band_flip, c.band_flip);
    }
}

TEST_F(SpriteCacheTest, GroupOneUploadsToAndSamplesOneAreaOfTheStore) {
    bind_bank(1);
    cell(0, 1, 1, 0x10);
    pack_literals(kImages, std::vector<uint16_t>(128, 0x3333));
    SpriteCell& other = cell(9, 1, 1, 0x10);
    // Group 0 is full, so the allocation starts at slot 16, the first of group 1.
    for (int i = 0; i < 16; ++i) cell_cache[i] = CellCacheEntry{-1, 0, position_of(i), &other};
    EffectObject& obj = effect_pool[0];
    obj = EffectObject{};
    obj.in_use = obj.visible = 1;
    obj.bank = 1;
    obj.scroll_layer = 0xFF;
    draw_state().ot_layer = 7;
    cell_draw_cached(&obj, 0, false);
    ASSERT_EQ(upload_count, 1);
    EXPECT_EQ(upload_queue[0].rect.x, 64);
    EXPECT_EQ(upload_queue[0].rect.y, 256);
    const auto chain = slot_chain(7);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(page_of(chain[0]), 16) << "(64, 256) is the store's slot 16";
    vram_upload_flush();
    // The first and, below, the last word of the 8 x 16 area. Pages are stored swizzled, so both
    // positions go through the index function.
    EXPECT_EQ(vram_page(16)[vram_swizzle_index(0, 0)], 0x3333 | 0);
    EXPECT_EQ(vram_page(16)[vram_swizzle_index(7, 15)], 0x3333);
}

// Tile rotation about the screen position (10, 20): angle 64 turns a quarter,
// facing 1 turns the other way, zoom 16 doubles the distance from the centre.
TEST_F(SpriteCacheTest, TilesTurnAndScaleByTheRotationTable) {
    struct Case {
        uint16_t angle;
        int16_t zoom;
        uint8_t facing;
        int32_t tx, ty;
        int16_t rot_x, rot_y;
    };
    // The tile turns about its own centre, 8 pixels in from its corner; for a tile at (18, 20)
    // that is (16, 8) from the screen position. With the pair (c, s) in 256ths it moves to (16c +
    // 8s, 8c - 16s). For (0, 256) that is (8, -16), so the centre lands on (18, 4) and the corner
    // on (10, -4). Fine step 1 gives about (13.6, 11.6), cut to (13, 11), so the corner is (15,
    // 23).
    const Case cases[] = {
        {0, 0, 0, 18, 20, 18, 20},       // no turn: the tile stays
        {64, 0, 0, 18, 20, 10, -4},      // (0, 256)
        {64, 0, 1, 18, 20, -6, 28},      // 192: (0, -256)
        {0, 16, 0, 18, 20, 34, 28},      // twice as far from the centre
        {128, 0, 0, 18, 20, -14, 4},     // (-256, 0)
        {1, 0, 0, 18, 20, 15, 23},       // fine step 1: (248, -61)
        {0x17, 0, 0, 18, 20, 19, 13},    // fine step 7 has none: direction 1 (236, 97)
    };
    ObjectHead o{};
    DrawState& ds = draw_state();
    for (const Case& c : cases) {
        ds.screen_x = 10, ds.screen_y = 20;
        o.angle = c.angle, o.zoom = c.zoom, o.facing = c.facing;
        tile_rotate(o, c.tx, c.ty);
        EXPECT_EQ(ds.rot_x, c.rot_x) << c.angle << " " << c.zoom << " " << int(c.facing);
        EXPECT_EQ(ds.rot_y, c.rot_y) << c.angle << " " << c.zoom << " " << int(c.facing);
    }
}

}  // namespace
}  // namespace galvo
