// Sprite-table building: objects of the draw lists become entries (x, y,
// code, attribute) of the table being filled, by their frame descriptor's
// emitter kind; the budgets, the depth sort of the middle lists, the shadow
// sizes, the stale entries of the last fill, the double buffer; the stage map
// blocks written into layers 2 and 3 with their wrap.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/data/map_blocks.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/tests/video_fixture.h"

namespace tallowmere {
namespace {

using tallowmere_test::VideoTest;

struct Entry {
    uint16_t x, y, code, attribute;
    bool operator==(const Entry&) const = default;
};

class SpriteTables : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        for (int n = 0; n < 5; ++n) list_reset(n);
        a5_ww(kCameraX, 0);
        a5_ww(kCameraY, 0);
    }

    static void list_reset(int n) {
        a5_ww(static_cast<uint16_t>(kDrawListCounts + 2 * n), 0);
        a5_wl(static_cast<uint16_t>(kDrawListTops + 4 * n), a5_address(kDrawLists[n].stack_end));
    }
    // Pushes an object on draw list n as the lists' adds do.
    static void list_push(int n, uint32_t o) {
        const uint16_t count_cell = static_cast<uint16_t>(kDrawListCounts + 2 * n);
        const uint16_t top_cell = static_cast<uint16_t>(kDrawListTops + 4 * n);
        const uint32_t top = a5_rl(top_cell) - 4;
        m68k_write_l(top, o);
        a5_wl(top_cell, top);
        a5_ww(count_cell, a5_rw(count_cell) + 1);
    }

    // Object k in list A's slots, active and on screen, at board (x, height, depth).
    static uint32_t object(int k, int16_t x, int16_t height, int16_t depth, uint32_t desc, uint8_t shadow = 0) {
        const uint32_t o = a5_address(static_cast<uint16_t>(0xBD00 + 128 * k));
        obj_set_b(o, obj::active, 1);
        obj_set_b(o, obj::on_screen, 1);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(height));
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(depth));
        obj_set_l(o, obj::frame, desc);
        obj_set_b(o, obj::shadow, shadow);
        return o;
    }

    // A frame descriptor at image offset `at`: anchor, kind, count, attribute
    // words and the pieces.
    static uint32_t descriptor(uint32_t at, uint8_t anchor, uint8_t kind, uint16_t count, uint16_t attribute2,
                               uint16_t attribute, int16_t shadow_x, const std::vector<uint16_t>& pieces) {
        uint8_t* p = image_ptr(at);
        p[0] = anchor;
        p[1] = static_cast<uint8_t>(kind * 4);
        std::memcpy(p + 2, &count, 2);
        std::memcpy(p + 6, &attribute2, 2);
        std::memcpy(p + 8, &attribute, 2);
        std::memcpy(p + 10, &shadow_x, 2);
        std::memcpy(p + 14, pieces.data(), 2 * pieces.size());
        return image_address(at);
    }

    // Entry i of sprite table t.
    static Entry entry(int t, int i) {
        Entry e;
        std::memcpy(&e, image_ptr((t ? kImageSpriteTable1 : kImageSpriteTable0) + 8 * i), 8);
        return e;
    }
    static int16_t free_count() { return a5_rw_s(kSpriteFree); }
};

// Entry y of board y: low byte inverted, plus 1.
uint16_t ey(int y) { return static_cast<uint16_t>(((static_cast<uint16_t>(y)) ^ 0xFF) + 1); }

TEST_F(SpriteTables, OneSpriteAtItsAnchorMirroredOrNot) {
    struct Case {
        const char* name;
        uint16_t attribute;
        int dx, dy;
    };
    // Anchor 1 is (-16, 16); the sprite is 2 x 3 tiles.
    const Case cases[] = {
        {"plain", 0x2105, -16, 16},
        {"mirrored across", 0x2125, 16 - 16 * 1 - 16, 16},        // -dx - 16 w - 16
        {"mirrored upside down", 0x2145, -16, 16 * 2 - 16 + 16},  // 16 h - dy + 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a5_wb(kSpriteFlag, 0);
        const uint32_t d = descriptor(0x3000, 1, 0, 1, 0, c.attribute, 0, {0x0123});
        list_push(0, object(0, 100, 20, 30, d));
        video_lists_build();
        EXPECT_EQ(entry(0, 0), (Entry{static_cast<uint16_t>(100 + c.dx + 64), ey(50 + c.dy), 0x0123, c.attribute}));
        EXPECT_EQ(free_count(), 254);
        EXPECT_EQ(a5_rl(kSpriteTableDone), image_address(kImageSpriteTable0));
        EXPECT_EQ(a5_b(kSpriteFlag), 1);       // the next fill goes to table 1
        EXPECT_EQ(a5_rw(kDrawListCounts), 0);  // list 0 emptied
    }
    EXPECT_EQ(ey(16), 240);
    EXPECT_EQ(ey(0), 256);
}

TEST_F(SpriteTables, AFillThatUsesFewerEntriesClearsTheRest) {
    const uint32_t d = descriptor(0x3000, 0, 0, 1, 0, 0x0001, 0, {0x0010});
    auto frame = [&](int n) {
        for (int k = 0; k < n; ++k) list_push(0, object(k, static_cast<int16_t>(k), 0, 0, d));
        video_lists_build();
        video_lists_build();  // the other table, empty
    };
    a5_wb(kSpriteFlag, 0);
    frame(30);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(entry(0, i).code, 0x0010) << i;
    frame(10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(entry(0, i).code, 0x0010) << i;
    for (int i = 10; i < 30; ++i) EXPECT_EQ(entry(0, i), (Entry{0, 0, 0, 0})) << i;
    EXPECT_EQ(a5_rw(kSpriteFreeLast0), 245);
}

TEST_F(SpriteTables, ThePiecesBudgetStopsTheObjectsThatWouldOverrunIt) {
    // Five objects counted as 60 pieces each: four fit in 255, the fifth
    // would not; a one-piece object after it still does. A list is emitted
    // from its top, the last pushed first.
    a5_wb(kSpriteFlag, 0);
    const uint32_t small = descriptor(0x3400, 0, 0, 1, 0, 0, 0, {0x0030});
    list_push(4, object(5, 50, 0, 0, small));
    for (int k = 4; k >= 0; --k) {
        const uint32_t d = descriptor(0x3000 + 0x40 * k, 0, 0, 60, 0, 0, 0, {static_cast<uint16_t>(0x0021 + k)});
        list_push(4, object(k, 0, 0, 0, d));
    }
    video_lists_build();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(entry(0, k).code, 0x0021 + k);
    EXPECT_EQ(entry(0, 4).code, 0x0030);
    EXPECT_EQ(a5_rw(kSpritePieces), 255 - 4 * 60 - 1);
    EXPECT_EQ(free_count(), 255 - 5);
}

TEST_F(SpriteTables, AGridLargerThanItsCountStopsAtTheTablesEnd) {
    // 16 x 16 cells counted as one entry: two of them would write 512
    // entries into a 256-entry table; the entries behind it stay.
    a5_wb(kSpriteFlag, 0);
    const uint32_t after = kImageSpriteTable0 + 0x800;
    put_word(after, 0x5A5A);
    std::vector<uint16_t> cells(256, 0x0044);
    const uint32_t d = descriptor(0x3000, 0, 4, 1, 0, 0x0F0F, 0, cells);
    list_push(0, object(0, 0, 0, 0, d));
    list_push(0, object(1, 0, 0, 0, d));
    video_lists_build();
    // The fill's end clears by the counts (two entries used), so only the
    // first two stay; nothing lies past the table.
    EXPECT_EQ(entry(0, 0).code, 0x0044);
    EXPECT_EQ(entry(0, 1).code, 0x0044);
    EXPECT_EQ(word_at(after), 0x5A5A);
}

TEST_F(SpriteTables, TheMiddleListsAreSortedNearestFirst) {
    const uint32_t d1 = descriptor(0x3000, 0, 0, 1, 0, 0, 0, {0x0101});
    const uint32_t d2 = descriptor(0x3100, 0, 0, 1, 0, 0, 0, {0x0202});
    const uint32_t d3 = descriptor(0x3200, 0, 0, 1, 0, 0, 0, {0x0303});
    a5_wb(kSpriteFlag, 0);
    list_push(2, object(0, 10, 0, 100, d1));
    list_push(3, object(1, 20, 0, 50, d2));
    // Player 2's record is active, at depth 75.
    const uint32_t player = a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes));
    obj_set_b(player, obj::active, 1);
    obj_set_b(player, obj::on_screen, 1);
    obj_set_w(player, obj::z_pixel, 75);
    obj_set_l(player, obj::frame, d3);
    video_lists_build();
    EXPECT_EQ(entry(0, 0).code, 0x0202);  // depth 50 first: on top
    EXPECT_EQ(entry(0, 1).code, 0x0303);
    EXPECT_EQ(entry(0, 2).code, 0x0101);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kDrawListCounts + 4)), 0);  // lists 2 and 3 emptied
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kDrawListCounts + 6)), 0);
}

TEST_F(SpriteTables, LinkedObjectsFollowTheDrawKind) {
    struct Case {
        uint8_t kind;
        uint16_t first, second;
    };
    const Case cases[] = {{2, 0x0A0A, 0}, {9, 0x0A0A, 0x0B0B}, {5, 0x0B0B, 0x0A0A}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::memset(image_ptr(kImageSpriteTable0), 0, 0x800);
        a5_wb(kSpriteFlag, 0);
        a5_ww(kSpriteFreeLast0, 0);
        const uint32_t da = descriptor(0x3000, 0, 0, 1, 0, 0, 0, {0x0A0A});
        const uint32_t db = descriptor(0x3100, 0, 0, 1, 0, 0, 0, {0x0B0B});
        const uint32_t a = object(0, 10, 0, 0, da), b = object(1, 20, 0, 0, db);
        obj_set_b(a, obj::draw_link, c.kind);
        obj_set_l(a, obj::linked, b);
        list_push(0, a);
        video_lists_build();
        EXPECT_EQ(entry(0, 0).code, c.first);
        EXPECT_EQ(entry(0, 1).code, c.second);
    }
}

TEST_F(SpriteTables, GridCellsPastTheRightEdgeAreDroppedAndGiveTheirEntryBack) {
    // One row of three cells from anchor 0 (-8, 8): entry x = x - 8 + 64, then
    // 16 apart; a hole in the middle.
    struct Case {
        const char* name;
        int16_t x;
        std::vector<bool> written;
    };
    const Case cases[] = {
        {"last cell at 0x1C0", static_cast<int16_t>(0x1C0 - 32 - 56), {true, false, true}},
        {"last cell at 0x1C1", static_cast<int16_t>(0x1C1 - 32 - 56), {true, false, false}},
        {"first cell left of the table", -60, {false, false, true}},  // entry x -4: dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(image_ptr(kImageSpriteTable0), 0, 0x800);
        a5_wb(kSpriteFlag, 0);
        a5_ww(kSpriteFreeLast0, 0);
        const uint32_t d = descriptor(0x3000, 0, 2, 3, 0, 0x0207, 0, {0x0011, 0xFFFF, 0x0033});
        list_push(0, object(0, c.x, 0, 0, d));
        video_lists_build();
        int written = 0, dropped = 0;
        for (size_t i = 0; i < 3; ++i) {
            if (i == 1) continue;  // the hole
            if (c.written[i]) {
                EXPECT_EQ(entry(0, written).x, static_cast<uint16_t>(c.x - 8 + 64 + 16 * static_cast<int>(i)));
                EXPECT_EQ(entry(0, written).attribute, 0x0007);  // size bits cleared
                ++written;
            } else {
                ++dropped;
            }
        }
        EXPECT_EQ(free_count(), 255 - 3 + dropped);
    }
}

TEST_F(SpriteTables, ListPiecesMoveOnEvenWithoutAnEntry) {
    // Kind 1, anchor 0: three pieces, the second with a negative code.
    a5_wb(kSpriteFlag, 0);
    const uint32_t d = descriptor(0x3000, 0, 1, 3, 0, 0x0003, 0, {10, 0, 0x0041, 10, 5, 0xFFFF, 10, 5, 0x0042});
    list_push(0, object(0, 100, 0, 40, d));
    video_lists_build();
    const int x0 = 100 - 8 + 64, y0 = ey(40 + 8);
    EXPECT_EQ(entry(0, 0), (Entry{static_cast<uint16_t>(x0 + 10), static_cast<uint16_t>(y0), 0x0041, 0x0003}));
    EXPECT_EQ(entry(0, 1), (Entry{static_cast<uint16_t>(x0 + 30), static_cast<uint16_t>(y0 + 10), 0x0042, 0x0003}));
    EXPECT_EQ(entry(0, 2), (Entry{0, 0, 0, 0}));
    EXPECT_EQ(free_count(), 255 - 3);  // the negative piece stays counted
}

TEST_F(SpriteTables, ShadowSizesShrinkWithHeight) {
    struct Case {
        int16_t height;
        int size;  // 0: no shadow
    };
    const Case cases[] = {{40, 3}, {15, 5}, {16, 4}, {0, 0}, {-3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        std::memset(image_ptr(kImageSpriteTable0), 0, 0x800);
        a5_wb(kSpriteFlag, 0);
        a5_ww(kSpriteFreeLast0, 0);
        const uint32_t d = descriptor(0x3000, 0, 0, 1, 0, 0x0000, 6, {0x0050});
        list_push(0, object(0, 100, c.height, 60, d, 5));
        video_lists_build();
        const Entry shadow = entry(0, 1);
        if (c.size == 0) {
            EXPECT_EQ(shadow, (Entry{0, 0, 0, 0}));
            EXPECT_EQ(free_count(), 254);
            continue;
        }
        // Our shadow table: size n is tile 0x0F00 + n, n tiles wide, x offset -8 n.
        EXPECT_EQ(shadow, (Entry{static_cast<uint16_t>(100 + 64 + 6 - 8 * c.size), ey(60 + 8),
                                 static_cast<uint16_t>(0x0F00 + c.size), static_cast<uint16_t>((c.size - 1) * 256)}));
        EXPECT_EQ(free_count(), 253);
        EXPECT_EQ(a5_rw(kSpritePieces), 255 - 1 - c.size);
    }
}

TEST_F(SpriteTables, MapBlocksWrapInsideTheirPage) {
    // Layer 3: 64 cells from 16 bytes before the end of the second 2 KB page.
    const uint32_t at = kImageScroll3Map + 0x800 + 0x800 - 16;
    M68kRegs.A1 = image_address(at);
    M68kRegs.D0 = 2;
    scroll3_map_block_put();
    const uint32_t* block = scroll3_block(2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m68k_read_l(image_address(at + 4 * i)), block[i] + 0x1B00) << i;
    for (int i = 4; i < 64; ++i)
        EXPECT_EQ(m68k_read_l(image_address(kImageScroll3Map + 0x800 + 4 * (i - 4))), block[i] + 0x1B00) << i;
    EXPECT_EQ(m68k_read_l(image_address(kImageScroll3Map + 0x1000)), 0u);  // the next page untouched

    // Layer 2: 256 cells from the start of its first page.
    M68kRegs.A1 = image_address(kImageScroll2Map);
    M68kRegs.D0 = 5;
    scroll2_map_block_put();
    const uint32_t* b2 = scroll2_block(5);
    EXPECT_EQ(m68k_read_l(image_address(kImageScroll2Map)), b2[0] + 0x4800);
    EXPECT_EQ(m68k_read_l(image_address(kImageScroll2Map + 1020)), b2[255] + 0x4800);
    EXPECT_EQ(m68k_read_l(image_address(kImageScroll2Map + 1024)), 0u);
    // A block past the last, or a position outside the map, writes nothing.
    M68kRegs.D0 = 99;
    M68kRegs.A1 = image_address(kImageScroll2Map + 0x2000);
    scroll2_map_block_put();
    EXPECT_EQ(m68k_read_l(image_address(kImageScroll2Map + 0x2000)), 0u);
    M68kRegs.D0 = 1;
    M68kRegs.A1 = image_address(0x100);
    scroll2_map_block_put();
    EXPECT_EQ(m68k_read_l(image_address(0x100)), 0u);
}

}  // namespace
}  // namespace tallowmere
