// The sprite-table builder: the reset; the sorting pass's screen boxes (the
// boundary, a wide box, the drawable bit, slot 0 and free slots) and its
// bounded lists; the emit pass's pieces (rows skipped, x's high bit, the
// size), the high table's stores and flush, the 128-piece budget and a frame
// of no pieces, the colour cycle, blinking, priorities, the mirror, the tile
// base, and the order of the lists with the player between them.
#include "games/morevant/program/sprites/sprite_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/sprites/script_writer.h"

namespace morevant::test {
namespace {

constexpr uint32_t kCameraX = 0x15DD, kCameraY = 0x15E1, kFrameCounter = 0x02C3;

uint32_t script_of(int k) { return 0x3000 + 0x100 * static_cast<uint32_t>(k); }

class SpriteBuilderTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Box class 0: a 32-pixel margin round the 256 x 224 screen; class 8:
        // offsets of 0x4000 and widths of 0x8000.
        rom_words(0, 0xA4E9, {0x9F, 0x140, 0x7F, 0x120, 0x4000, 0x8000, 0x4000, 0x8000});
        rom_bytes(0, 0x8000, {0xFF, 0xF1, 0xF1, 0xF1, 0xF1});
        rom_bytes(0, 0x8005, {0x00, 0x02, 0x04, 0x06, 0x08});
        for (uint32_t i = 0; i < 0x200; ++i) cells::b(kSpriteTable + i) = 0x55;
    }
    // Slot k drawn from list `list` with a one-frame script of these pieces,
    // at (x, y) in the world (the camera at 0 unless set).
    static void put_drawn(int k, uint8_t list, int16_t x, int16_t y, const std::vector<Piece>& pieces,
                          uint8_t draw_extra = 0) {
        const uint32_t s = obj::slot(k);
        obj::at(s, obj::kState) = 1;
        obj::at(s, obj::kDrawFlags) = static_cast<uint8_t>(0x08 | list | draw_extra);
        obj::at(s, obj::kRunFlags) = 0x30;  // priority bits 4-5 set: attribute bits 12-13 clear
        obj::set_at_w(s, obj::kX, static_cast<uint16_t>(x));
        obj::set_at_w(s, obj::kY, static_cast<uint16_t>(y));
        write_script(script_of(k), {{pieces, 1, 0, 0}});
        obj::set_at_w(s, obj::kScript, script_of(k));
        obj::set_at_w(s, obj::kFrameOffset, 0);
    }
    static void build() {
        xr_reset_sprite_builder();
        xr_build_sprite_groups();
        xr_emit_sprites();
    }
    struct Entry {
        uint8_t x, y;
        uint16_t tile;
    };
    static Entry entry(int i) {
        const uint32_t at = kSpriteTable + 4 * static_cast<uint32_t>(i);
        return {cells::b(at), cells::b(at + 1), cells::w(at + 2)};
    }
    // The two high-table bits of entry i.
    static uint32_t high_bits(int i) {
        return cells::w(kSpriteHighTable + 2 * static_cast<uint32_t>(i / 8)) >> (2 * (i % 8)) & 3;
    }
    static std::vector<uint16_t> tiles(int n) {
        std::vector<uint16_t> v;
        for (int i = 0; i < n; ++i) v.push_back(entry(i).tile);
        return v;
    }
};

TEST_F(SpriteBuilderTest, TheResetClearsTheBuildersCellsAndGivesTheBudget) {
    for (uint32_t a : {kFrameReady, kSpriteWriteIndex, kSpriteHighOffset, kSpriteHighBits, kSpriteHighLeft})
        cells::set_w(a, 0x7777);
    for (uint32_t i = 0; i < 32; ++i) cells::b(kSpriteHighTable + i) = 0x99;
    cells::set_w(kSpriteBudget, 0x1234);
    xr_reset_sprite_builder();
    EXPECT_EQ(cells::w(kFrameReady), 0);  // $0379 and $037A
    EXPECT_EQ(cells::w(kSpriteWriteIndex), 0);
    EXPECT_EQ(cells::w(kSpriteHighOffset), 0);
    EXPECT_EQ(cells::w(kSpriteHighBits), 0);
    EXPECT_EQ(cells::w(kSpriteHighLeft), 8);
    EXPECT_EQ(ram_bytes(kSpriteHighTable, 32), std::vector<uint8_t>(32, 0));
    EXPECT_EQ(cells::b(kSpriteBudget), 0x80);
    EXPECT_EQ(cells::b(kSpriteBudget + 1), 0x12);  // a byte store
}

TEST_F(SpriteBuilderTest, TheSortingPassTestsEachSlotsScreenBox) {
    cells::set_w(kCameraX, 0x100);
    cells::set_w(kCameraY, 0x40);
    struct Row {
        const char* what;
        int16_t sx, sy;  // on the screen
        uint8_t box;
        bool inside;
    };
    // t = (camera + 0x80 - position) + offset against the width: on x inside
    // for screen x -32 .. 287, on y for -32 .. 255.
    const Row rows[] = {
        {"the left edge", -32, 100, 0, true},
        {"t equal to the width", -33, 100, 0, false},
        {"the right edge", 287, 100, 0, true},
        {"past the right edge", 288, 100, 0, false},
        {"the top edge", 10, -32, 0, true},
        {"above it", 10, -33, 0, false},
        {"the bottom edge", 10, 255, 0, true},
        {"below it", 10, 256, 0, false},
        {"far off inside widths of 0x8000", 0x3000, -0x3000, 8, true},
        {"t of 0x8000 against a width of 0x8000", -0x3F80, 0, 8, false},
    };
    int k = 1;
    for (const Row& row : rows) {
        const uint32_t s = obj::slot(k++);
        obj::at(s, obj::kState) = 1;
        obj::at(s, obj::kDrawFlags) = 0x08;
        obj::at(s, obj::kBoxClass) = row.box;
        obj::at(s, obj::kRunFlags) = row.inside ? 0x80 : 0xC0;
        obj::set_at_w(s, obj::kX, static_cast<uint16_t>(0x100 + row.sx));
        obj::set_at_w(s, obj::kY, static_cast<uint16_t>(0x40 + row.sy));
    }
    // On the screen but not drawable; a free slot; slot 0.
    const uint32_t plain = obj::slot(20), free = obj::slot(21), player = obj::slot(0);
    for (uint32_t s : {plain, free, player}) {
        obj::set_at_w(s, obj::kX, 0x180);
        obj::set_at_w(s, obj::kY, 0x80);
    }
    obj::at(plain, obj::kState) = 1;
    obj::at(free, obj::kRunFlags) = 0x40;
    obj::at(player, obj::kState) = 1;
    obj::at(player, obj::kDrawFlags) = 0x08;
    xr_build_sprite_groups();

    k = 1;
    std::vector<uint16_t> listed;
    for (const Row& row : rows) {
        const uint32_t s = obj::slot(k++);
        EXPECT_EQ(obj::at(s, obj::kRunFlags), row.inside ? 0xC0 : 0x80) << row.what;
        if (row.inside) listed.push_back(static_cast<uint16_t>(s));
    }
    EXPECT_EQ(obj::at(plain, obj::kRunFlags), 0x40);
    EXPECT_EQ(obj::at(free, obj::kRunFlags), 0x40);   // skipped
    EXPECT_EQ(obj::at(player, obj::kRunFlags), 0);    // never visited
    ASSERT_EQ(cells::w(kDrawListCounts), listed.size());
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(cells::w(kDrawLists + 2 * i), listed[i]);
    EXPECT_EQ(cells::w(kDrawListFills), 2 * listed.size());
    for (int list = 1; list < kDrawListCount; ++list) {
        EXPECT_EQ(cells::w(kDrawListCounts + 2 * list), 0);
        EXPECT_EQ(cells::w(kDrawListFills + 2 * list), draw_list_base(list));
    }
    EXPECT_EQ(*reg_d, 0x11B1);
}

TEST_F(SpriteBuilderTest, AFullListTakesNoMoreEntriesAndTheCellsAfterTheListsKeepTheirValues) {
    // 52 objects on screen: 24 in list 7 (room 20), 28 in list 0; then all 52
    // in list 0 (room 48).
    for (uint32_t a = 0x13F1; a < 0x1443; ++a) cells::b(a) = 0xA5;  // the free-slot stack
    for (int k = 1; k <= 52; ++k) {
        const uint32_t s = obj::slot(k);
        obj::at(s, obj::kState) = 1;
        obj::at(s, obj::kDrawFlags) = static_cast<uint8_t>(0x08 | (k <= 24 ? 7 : 0));
        obj::set_at_w(s, obj::kX, 100);
        obj::set_at_w(s, obj::kY, 100);
    }
    xr_build_sprite_groups();
    // List 7: 20 of the 24 (slots 1-20); list 0: all 28 (slots 25-52).
    EXPECT_EQ(cells::w(kDrawListCounts + 14), 20);
    EXPECT_EQ(cells::w(kDrawListFills + 14), 0x1F8 + 40);
    EXPECT_EQ(cells::w(kDrawLists + 0x1F8 + 38), obj::slot(20));
    EXPECT_EQ(cells::w(kDrawListCounts), 28);
    for (int k = 21; k <= 24; ++k) EXPECT_EQ(obj::at(obj::slot(k), obj::kRunFlags), 0x40);  // on screen, not listed
    EXPECT_EQ(ram_bytes(0x13F1, 0x1443 - 0x13F1), std::vector<uint8_t>(0x1443 - 0x13F1, 0xA5));
    for (int list = 1; list < 7; ++list) EXPECT_EQ(cells::w(kDrawListCounts + 2 * list), 0);

    // All 52 in list 0 (room 48).
    for (int k = 1; k <= 52; ++k) obj::at(obj::slot(k), obj::kDrawFlags) = 0x08;
    xr_build_sprite_groups();
    EXPECT_EQ(cells::w(kDrawListCounts), 48);
    EXPECT_EQ(cells::w(kDrawLists + 0x5E), obj::slot(48));
    EXPECT_EQ(cells::w(kDrawListCounts + 2), 0);
    EXPECT_EQ(cells::w(kDrawLists + 0x60), 0);  // list 1's first entry untouched
}

TEST_F(SpriteBuilderTest, PiecesAreSkippedByRowAndWrittenWithXsHighBitAndTheSize) {
    struct Row {
        const char* what;
        int16_t x, y;
        uint16_t tile;
        bool drawn;
        uint8_t x_low, y_byte;
        uint8_t byte2;      // the tile byte (a skipped piece: y's high byte)
        uint32_t high;      // the two high bits (drawn pieces)
    };
    const Row rows[] = {
        {"y -32 is drawn", 10, -32, 0x0012, true, 10, 0xE0, 0x12, 0},
        {"y 224 is skipped", 10, 224, 0x0012, false, 10, 0xE1, 0x00, 0},
        {"y -33 is skipped", 10, -33, 0x0012, false, 10, 0xE1, 0xFF, 0},
        {"x 300", 300, 5, 0x0034, true, 44, 5, 0x34, 1},
        {"x -10", -10, 5, 0x0034, true, 246, 5, 0x34, 1},
        {"a large piece", 20, 5, 0x2034, true, 20, 5, 0x34, 2},
    };
    for (const Row& row : rows) {
        for (uint32_t i = 0; i < 0x200; ++i) cells::b(kSpriteTable + i) = 0x55;
        put_drawn(1, 0, 0, 0, {{row.x, 0, row.y, row.tile}});
        build();
        const Entry e = entry(0);
        EXPECT_EQ(e.x, row.x_low) << row.what;
        EXPECT_EQ(e.y, row.y_byte) << row.what;
        EXPECT_EQ(e.tile & 0xFF, row.byte2) << row.what;
        if (row.drawn) {
            EXPECT_EQ(e.tile, row.tile) << row.what;  // +9's priority bits set: bits 12-13 clear
            EXPECT_EQ(high_bits(0), row.high) << row.what;
            EXPECT_EQ(entry(1).y, 0xE1) << row.what;
            EXPECT_EQ(cells::w(kSpriteWriteIndex), 4) << row.what;
        } else {
            EXPECT_EQ(e.tile >> 8, 0x55) << row.what;  // the attribute byte not written
            EXPECT_EQ(cells::w(kSpriteWriteIndex), 0) << row.what;
        }
        EXPECT_EQ(entry(127).y, 0xE1) << row.what;
    }
}

TEST_F(SpriteBuilderTest, TheHighTableIsStoredEveryEightEntriesAndFlushedAtTheEnd) {
    // Entry i gets x's bit 8 when i is odd, the size when i is a multiple of 3.
    const auto pieces = [](int n) {
        std::vector<Piece> v;
        for (int i = 0; i < n; ++i)
            v.push_back({static_cast<int16_t>(i % 2 ? 256 + i : i), 0, 0, static_cast<uint16_t>(i % 3 ? 0 : 0x2000)});
        return v;
    };
    const auto expected_word = [](int first, int count) {
        uint32_t w = 0;
        for (int i = first; i < first + count; ++i) w |= (i % 2 ? 1u : 0u) << (2 * (i - first)) | (i % 3 ? 0u : 2u) << (2 * (i - first));
        return w;
    };
    put_drawn(1, 0, 0, 0, pieces(8));
    build();
    EXPECT_EQ(cells::w(kSpriteHighTable), expected_word(0, 8));
    EXPECT_EQ(cells::w(kSpriteHighOffset), 2);
    EXPECT_EQ(cells::w(kSpriteHighLeft), 8);
    EXPECT_EQ(cells::w(kSpriteHighTable + 2), 0);  // nothing flushed after a whole word

    put_drawn(1, 0, 0, 0, pieces(11));
    build();
    EXPECT_EQ(cells::w(kSpriteHighTable), expected_word(0, 8));
    EXPECT_EQ(cells::w(kSpriteHighTable + 2), expected_word(8, 3));  // shifted right by 10 bits
    EXPECT_EQ(cells::w(kSpriteHighLeft), 5);
}

TEST_F(SpriteBuilderTest, TheBudgetOf128PiecesDropsWholeObjectsAndAFrameOfNoPiecesIsNotDrawn) {
    const auto many = [](int n, uint16_t tile) { return std::vector<Piece>(static_cast<size_t>(n), Piece{0, 0, 0, tile}); };
    put_drawn(1, 0, 8, 8, many(100, 0x0001));
    put_drawn(2, 1, 8, 8, many(27, 0x0002));  // 27 < 28 left: drawn, 1 left
    put_drawn(3, 2, 8, 8, many(1, 0x0003));   // 1 is not below 1: dropped
    build();
    EXPECT_EQ(cells::w(kSpriteBudget), 1);
    EXPECT_EQ(cells::w(kSpriteWriteIndex), 508);
    EXPECT_EQ(entry(99).tile, 0x0001);
    EXPECT_EQ(entry(126).tile, 0x0002);
    EXPECT_EQ(entry(127).y, 0xE1);  // the one entry left

    // A frame whose count is 0 draws nothing and takes nothing of the budget.
    for (int k = 1; k <= 3; ++k) obj::at(obj::slot(k), obj::kState) = 0;
    put_drawn(4, 0, 8, 8, {});
    put_drawn(5, 1, 8, 8, many(1, 0x0005));
    build();
    EXPECT_EQ(cells::w(kSpriteBudget), 0x7F);
    EXPECT_EQ(entry(0).tile, 0x0005);
    EXPECT_EQ(entry(1).y, 0xE1);
}

TEST_F(SpriteBuilderTest, NoPieceIsWrittenPastTheTablesLastEntryWhateverTheBudgetCell) {
    // A budget word above 128 (its high byte is not the reset's): the table's
    // 128 entries still end the pieces.
    for (uint32_t a = 0xF320; a < 0xF340; ++a) cells::b(a) = 0x6B;
    put_drawn(1, 0, 8, 8, std::vector<Piece>(200, Piece{0, 0, 0, 0x0009}));
    xr_reset_sprite_builder();
    cells::b(kSpriteBudget + 1) = 0x01;
    xr_build_sprite_groups();
    xr_emit_sprites();
    EXPECT_EQ(cells::w(kSpriteWriteIndex), 512);
    EXPECT_EQ(entry(127).tile, 0x0009);
    EXPECT_EQ(cells::w(kSpriteHighOffset), 32);
    EXPECT_EQ(ram_bytes(0xF320, 0x20), std::vector<uint8_t>(0x20, 0x6B));
}

TEST_F(SpriteBuilderTest, ColourCyclingStepsThroughFourMasksEveryEightFrames) {
    put_drawn(1, 0, 8, 8, {{0, 0, 0, 0x0E40}});  // palette 7 in bits 9-11
    for (uint32_t counter = 0; counter < 64; ++counter) {
        cells::b(kFrameCounter) = static_cast<uint8_t>(counter);
        obj::at(obj::slot(1), obj::kDrawFlags) = 0x28;
        build();
        const uint32_t k = ((counter & 0x1F) >> 3) + 1;
        EXPECT_EQ(entry(0).tile, (0x0E40 & 0xF1FF) | k << 9) << "counter " << counter;
        obj::at(obj::slot(1), obj::kDrawFlags) = 0x08;
        build();
        EXPECT_EQ(entry(0).tile, 0x0E40) << "no cycling, counter " << counter;
    }
}

TEST_F(SpriteBuilderTest, ABlinkingObjectIsDrawnOnEvenFramesOnly) {
    put_drawn(1, 0, 8, 8, {{0, 0, 0, 0x0007}}, 0x10);
    for (uint32_t counter = 0; counter < 4; ++counter) {
        cells::b(kFrameCounter) = static_cast<uint8_t>(counter);
        build();
        EXPECT_EQ(entry(0).y, counter % 2 ? 0xE1 : 8) << "counter " << counter;
        EXPECT_EQ(cells::w(kSpriteBudget), counter % 2 ? 0x80 : 0x7F) << "counter " << counter;
    }
}

TEST_F(SpriteBuilderTest, PrioritiesAreInvertedMirroringFlipsAndTheTileBaseIsAdded) {
    struct Row {
        const char* what;
        uint8_t run_flags;
        uint16_t facing;
        uint16_t tile_base;
        uint8_t x_low;
        uint16_t tile;
    };
    const Row rows[] = {
        {"priority bits 0", 0x00, 0, 0, 20, 0x3101},
        {"priority bits 1", 0x10, 0, 0, 20, 0x2101},
        {"priority bits 3", 0xF0, 0, 0, 20, 0x0101},
        {"mirrored: the second x and bit 14", 0x30, 1, 0, 0xF4, 0x4101},
        {"facing 0x0100 is not mirrored", 0x30, 0x0100, 0, 20, 0x0101},
        {"the tile base", 0x30, 0, 0x0020, 20, 0x0121},
    };
    for (const Row& row : rows) {
        put_drawn(1, 0, 10, 8, {{10, -22, 0, 0x0101}});
        const uint32_t s = obj::slot(1);
        obj::at(s, obj::kRunFlags) = row.run_flags;
        obj::set_at_w(s, obj::kFacing, row.facing);
        obj::set_at_w(s, obj::kTileSlot, row.tile_base);
        build();
        EXPECT_EQ(entry(0).x, row.x_low) << row.what;
        EXPECT_EQ(entry(0).tile, row.tile) << row.what;
    }
    EXPECT_EQ(*reg_db, cells::bank7e_db());
}

TEST_F(SpriteBuilderTest, ListsAreDrawnInOrderWithThePlayerAfterList1OrList5) {
    for (int k = 0; k < 8; ++k) put_drawn(k + 1, static_cast<uint8_t>(7 - k), 8, 8, {{0, 0, 0, static_cast<uint16_t>(0x10 + (7 - k))}});
    const uint32_t player = obj::slot(0);
    obj::at(player, obj::kState) = 1;
    obj::at(player, obj::kDrawFlags) = 0x08;
    obj::at(player, obj::kRunFlags) = 0x30;
    write_script(0x2E00, {{{{0, 0, 0, 0x00AA}}, 1, 0, 0}});
    obj::set_at_w(player, obj::kScript, 0x2E00);
    obj::set_at_w(player, obj::kX, 8);
    obj::set_at_w(player, obj::kY, 8);

    build();
    EXPECT_EQ(tiles(9), (std::vector<uint16_t>{0x10, 0x11, 0xAA, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
    cells::b(kPlayerLayer) = 2;
    build();
    EXPECT_EQ(tiles(9), (std::vector<uint16_t>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0xAA, 0x16, 0x17}));
    obj::at(player, obj::kState) = 0;
    build();
    EXPECT_EQ(tiles(8), (std::vector<uint16_t>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}));
    EXPECT_EQ(entry(8).y, 0xE1);
    EXPECT_EQ(cells::w(kSpriteWriteIndex), 32);
}

TEST_F(SpriteBuilderTest, OneObjectsDrawLeavesDAt0AndTheNewWriteIndexInX) {
    put_drawn(1, 0, 8, 8, {{0, 0, 0, 1}, {8, 0, 0, 2}});
    xr_reset_sprite_builder();
    use_slot(1);
    *reg_x.w = 12;
    xr_emit_object_sprite();
    EXPECT_EQ(*reg_d, 0);
    EXPECT_EQ(*reg_x.w, 20);
    EXPECT_EQ(cells::scratch_w(0x20), 0);
    EXPECT_EQ(entry(3).tile, 0x0001);
    EXPECT_EQ(entry(4).tile, 0x0002);
}

}  // namespace
}  // namespace morevant::test
