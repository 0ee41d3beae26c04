// The sprite-tile cache: its order after a reset, least-recently-used
// eviction over 901 different tiles, hits keeping a tile, each tile's bytes
// at its slot's place, the staging ring, and tiles with nothing to draw.
#include <gtest/gtest.h>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/tests/loaders/loader_fixture.h"

namespace {

using namespace loaders_test;
namespace w = mira2::writer;

// More than the 900 slots, so going through the tiles forces evictions and still leaves some
// uncached.
constexpr int32_t kTiles = 1200;

// Tile t of our object data: its number in its first two bytes.
Bytes tile_bytes(int32_t t) {
    Bytes b(128);
    // Two number bytes keep tiles distinct where t % 9 repeats. Tile 901 starts 0x85, 0x03, then
    // holds 1 up to byte 15 and 120 in its last 16 bytes; the largest fill, 7 * 17 + 8 = 127, fits
    // a byte.
    for (size_t i = 0; i < 128; ++i) b[i] = static_cast<uint8_t>(i < 2 ? t >> (8 * i) : (i / 16) * 17 + t % 9);
    return b;
}

// Object data with tiles 1 to kTiles - 1, packed and raw in turn; tile 0
// and the tiles past them have none.
class TpageCache : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        std::vector<Bytes> tiles(kTiles);
        std::vector<bool> packed(kTiles);
        // Even tiles are packed and odd ones raw, so neighbouring lookups take both forms.
        for (int32_t t = 1; t < kTiles; ++t) tiles[size_t(t)] = tile_bytes(t), packed[size_t(t)] = t % 2 == 0;
        const Bytes file = w::object_data_file(w::object_cells(0), tiles, packed);
        const char* what = nullptr;
        ASSERT_TRUE(mira2::object_data_take(file.data(), uint32_t(file.size()), &what)) << what;
    }
    // A failing ASSERT inside the body returns from that lambda alone.
    static void in_console(const std::function<void()>& body) { run({}, body); }
};

// The slots from the least to the most recently used.
std::vector<int32_t> list_order() {
    std::vector<int32_t> order;
    // Record -2 heads the list and a negative next ends it. The size bound stops a looped list at
    // 901 entries, which the 900 check then reports.
    for (int32_t s = mira2::tpage_record(-2).next; s >= 0 && order.size() <= 900; s = mira2::tpage_record(s).next)
        order.push_back(s);
    return order;
}

TEST_F(TpageCache, AResetListsSlot899FirstAndSlot0LastAllEmpty) {
    in_console([] {
        // Two lookups first, so that the reset has a changed order and filled map entries to undo.
        mira2::tpage_cache_lookup(5);
        mira2::tpage_cache_lookup(6);
        mira2::tpage_cache_reset();
        const std::vector<int32_t> order = list_order();
        ASSERT_EQ(order.size(), 900u);
        for (int32_t i = 0; i < 900; ++i) ASSERT_EQ(order[size_t(i)], 899 - i);
        EXPECT_EQ(mira2::tpage_record(899).previous, -2);
        EXPECT_EQ(mira2::tpage_record(0).next, -1);
        EXPECT_EQ(mira2::tpage_record(-1).previous, 0);
        for (int32_t s = 0; s < 900; ++s) ASSERT_EQ(mira2::tpage_record(s).tile, -1) << s;
        for (int32_t t = 0; t < mira2::kTileMapEntries; ++t) ASSERT_EQ(mira2::tpage_cache.tile_map[t], -1) << t;
    });
}

TEST_F(TpageCache, The901stDifferentTileTakesTheFirstTilesSlot) {
    in_console([] {
        // Misses take slots from the front of the reset order: tile 1 gets slot 899, tile 900 slot
        // 0.
        for (int32_t t = 1; t <= 900; ++t) ASSERT_EQ(mira2::tpage_cache_lookup(uint16_t(t)), 900 - t) << t;
        EXPECT_EQ(mira2::tpage_cache_lookup(901), 899);
        EXPECT_EQ(mira2::tpage_cache.tile_map[1], -1);
        EXPECT_EQ(mira2::tpage_cache.tile_map[901], 899);
        EXPECT_EQ(mira2::tpage_record(899).tile, 901);
        EXPECT_EQ(mira2::tpage_cache.tile_map[2], 898) << "the second tile is still cached";
        EXPECT_EQ(vram_bytes(slot_x(899), slot_y(899), 4, 16), tile_bytes(901));
        // The hit moves slot 898 to the recent end, leaving slot 897, which holds tile 3, at the
        // front for the next miss.
        EXPECT_EQ(mira2::tpage_cache_lookup(2), 898) << "a hit";
        EXPECT_EQ(mira2::tpage_cache_lookup(902), 897) << "the third tile is now the least recently used";
    });
}

TEST_F(TpageCache, ATileUsedEveryFewLookupsIsNeverEvicted) {
    in_console([] {
        const int32_t kept = mira2::tpage_cache_lookup(7);
        for (int32_t i = 0; i < 3000; ++i) {
            mira2::tpage_cache_lookup(uint16_t(8 + i % (kTiles - 8)));
            // Between two uses of tile 7 come 899 other tiles, all different because the cycle is
            // 1192 long. They fill every other slot and bring tile 7 to the front of the list; one
            // more miss would evict it.
            if (i % 899 == 0) {
                ASSERT_EQ(mira2::tpage_cache_lookup(7), kept) << i;
            }
        }
        EXPECT_EQ(mira2::tpage_cache.tile_map[7], kept);
        EXPECT_EQ(vram_bytes(slot_x(kept), slot_y(kept), 4, 16), tile_bytes(7));
    });
}

TEST_F(TpageCache, EachSlotsTileLiesAtItsPlaceInPages28To31) {
    // Slots 899 down to 0 in turn; a page's first, fifteenth and last slots
    // and the last of them all.
    in_console([] {
        for (int32_t t = 1; t <= 900; ++t) mira2::tpage_cache_lookup(uint16_t(t));
        // Each page holds 15 by 15 tiles, 4 VRAM units and 16 lines apart, and pages are 64 units
        // apart. Slot 224 is column 14, row 14 of the first: 770 + 56 = 826, 264 + 224 = 488.
        struct Case {
            int32_t slot, x, y;
        } cases[] = {{0, 770, 264}, {14, 826, 264}, {15, 770, 280}, {224, 826, 488},
                     {225, 834, 264}, {450, 898, 264}, {675, 962, 264}, {899, 1018, 488}};
        for (const Case& c : cases) {
            EXPECT_EQ(slot_x(c.slot), c.x);
            EXPECT_EQ(slot_y(c.slot), c.y);
            EXPECT_EQ(mira2::page_of(c.x, c.y), 28 + c.slot / 225) << c.slot;
            // Tile t went into slot 900 - t, so the slot gives back its tile.
            EXPECT_EQ(vram_bytes(c.x, c.y, 4, 16), tile_bytes(900 - c.slot)) << "slot " << c.slot;
        }
    });
}

TEST_F(TpageCache, EachMissUnpacksIntoTheNextStagingBufferAndHitsDoNot) {
    in_console([] {
        // One miss more than the 64 buffers: the 65th wraps round to buffer 0, over tile 1, and
        // leaves the index at 1, the next buffer to fill.
        for (int32_t t = 1; t <= 65; ++t) mira2::tpage_cache_lookup(uint16_t(t));
        EXPECT_EQ(mira2::tpage_cache.ring_index, 1);
        mira2::tpage_cache_lookup(65);
        EXPECT_EQ(mira2::tpage_cache.ring_index, 1) << "a hit unpacks nothing";
        auto staged = [](int32_t i) {
            const uint8_t* b = reinterpret_cast<const uint8_t*>(mira2::tpage_cache.staging[i]);
            return Bytes(b, b + 128);
        };
        EXPECT_EQ(staged(0), tile_bytes(65));
        EXPECT_EQ(staged(1), tile_bytes(2));
        EXPECT_EQ(staged(63), tile_bytes(64));
    });
}

TEST_F(TpageCache, TilesWithNothingToDrawLeaveTheCacheAlone) {
    in_console([] {
        mira2::tpage_cache_lookup(3);
        const std::vector<int32_t> order = list_order();
        const std::vector<uint16_t> vram = vram_copy();
        // Tile 0 is empty, kTiles is the first number past the data, and 65535 is the largest a
        // lookup can take.
        for (uint32_t t : {0u, uint32_t(kTiles), 9727u, 9728u, 12287u, 12288u, 19455u, 19456u, 65535u}) {
            EXPECT_EQ(mira2::tpage_cache_lookup(uint16_t(t)), -1) << t;
            EXPECT_EQ(mira2::tile_table_entry(t), 0) << t;
        }
        EXPECT_EQ(list_order(), order);
        // The one step is tile 3's miss; the refused lookups used no buffer.
        EXPECT_EQ(mira2::tpage_cache.ring_index, 1);
        EXPECT_TRUE(vram_copy() == vram);
        mira2::object_data_clear();
        // Tile 5 had data and was not cached here, so the -1 comes from the clearing.
        EXPECT_EQ(mira2::tpage_cache_lookup(5), -1) << "no object data";
    });
}

TEST_F(TpageCache, BlankingTheFirstTilesZeroesThe32By32BlockAtPage6sOrigin) {
    in_console([] {
        const std::vector<uint16_t> ones(64 * 64, 0x1111);
        // The filled area reaches 4 units past the block on either side and 8 lines below it, so
        // blanking too much shows as well as too little.
        const PsxRect around{380, 0, 16, 40};
        psx_vram_load_image(&around, ones.data());
        mira2::vram_blank_first_tiles();
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 380; x < 396; ++x) {
                // Eight 16-bit units hold 32 pixels of 4 bits.
                const bool inside = x >= 384 && x < 392 && y < 32;
                ASSERT_EQ(vram_unit(x, y), inside ? 0 : 0x1111) << x << "," << y;
            }
    });
}

}  // namespace
