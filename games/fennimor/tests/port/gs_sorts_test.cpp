// The module's Gs sorts read back from the packet area: 48-byte quads with
// 16-bit texture edges (an edge at 256 kept by the mirroring sort, stopped one
// short by the plain one), the palette identifier by the module's rule, and
// the tile map's window of cells placed where the sprites of the same place
// appear.
#include <gtest/gtest.h>

#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/quads.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

alignas(16) uint8_t g_area[2000 * sizeof(FenPolyFT4)];
PsxGsOt g_table;

const FenPolyFT4& quad(int n) { return reinterpret_cast<const FenPolyFT4*>(g_area)[n]; }

void start_sorts() {
    psx_gs_set_packet_base(g_area);
    g_table = ordering_tables[0];
    psx_gs_clear_ot(0, 0, &g_table);
}

TEST(FennimorSorts, SpritesBecomeWideQuadsWithTheirEdges) {
    struct Case {
        const char* name;
        bool flip;
        uint32_t attribute;
        uint8_t u, v;
        uint16_t w, h;
        int left, top, right, bottom;  // texture edges of the quad's corners 0 and 3
    };
    const Case cases[] = {
        {"plain", false, 0, 16, 32, 16, 16, 16, 32, 32, 48},
        {"plain, edge at 256", false, 0, 240, 248, 16, 8, 240, 248, 255, 255},
        {"mirroring, edge at 256", true, 0, 240, 248, 16, 8, 240, 248, 256, 256},
        {"mirrored across", true, 0x800000, 16, 32, 16, 16, 32, 32, 16, 48},
        {"mirrored both ways", true, 0xC00000, 16, 32, 16, 16, 32, 48, 16, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_console([&] {
            start_sorts();
            PsxGsSprite s{};
            s.attribute = c.attribute;
            s.x = -20;
            s.y = 30;
            s.w = c.w;
            s.h = c.h;
            s.tpage = 0x1F;
            s.u = c.u;
            s.v = c.v;
            s.clut_x = 16;
            s.clut_y = 483;
            s.r = 10, s.g = 20, s.b = 30;
            if (c.flip) psx_gs_sort_sprite_flip(&s, &g_table, 10);
            else psx_gs_sort_sprite(&s, &g_table, 10);
            EXPECT_EQ(psx_gs_packet_offset(), sizeof(FenPolyFT4));
            const FenPolyFT4& q = quad(0);
            EXPECT_EQ(q.code, 0x2C);
            EXPECT_EQ(q.spare2, 16);
            EXPECT_EQ(q.spare3, 16);
            EXPECT_EQ(q.clut, 3 * 20 + 1);  // palette row 483, x 16
            EXPECT_EQ(q.tpage, 0x1F);
            EXPECT_EQ(q.r + q.g + q.b, 60);
            EXPECT_EQ(q.p0.x, -20);
            EXPECT_EQ(q.p0.y, 30);
            EXPECT_EQ(q.p3.x, -20 + c.w);
            EXPECT_EQ(q.p3.y, 30 + c.h);
            EXPECT_EQ(q.p0.u, c.left);
            EXPECT_EQ(q.p0.v, c.top);
            EXPECT_EQ(q.p3.u, c.right);
            EXPECT_EQ(q.p3.v, c.bottom);
            EXPECT_EQ(q.p1.u, c.right);
            EXPECT_EQ(q.p2.v, c.bottom);
        });
    }
}

TEST(FennimorSorts, TheTileMapSortsTheCellsOfItsWindow) {
    in_console([] {
        start_sorts();
        tile_layer_clear();
        // A tile cell in each of the two pages, the second mirrored upside down.
        PsxGsCell& a = tile_cell(0, 2);
        a.u = 136, a.v = 64, a.clut = static_cast<uint16_t>(kTilePalettes + 5 * 64), a.tpage = kTilePage;
        PsxGsCell& b = tile_cell(31, 29);
        b.u = 8, b.v = 200, b.clut = static_cast<uint16_t>(kTilePalettes + 31 * 64), b.tpage = kTilePageFlipped;
        psx_gs_sort_tiled_bg(&tile_map.gs, &g_table, 12);
        // Map columns 4-44 and rows 3-34, one quad each, row by row.
        ASSERT_EQ(psx_gs_packet_offset(), 41u * 32u * sizeof(FenPolyFT4));
        struct Want {
            int column, row;  // the tile's video column and row
            const PsxGsCell& cell;
            uint16_t clut, page;
        };
        for (const Want& w : {Want{0, 2, a, static_cast<uint16_t>(5 * 20), 7}, Want{31, 29, b, static_cast<uint16_t>(31 * 20), 18}}) {
            const int n = (w.row - 2 + kMapRowOfTile0 - 3) * 41 + (w.column + kMapColumnOfTile0 - 4);
            const FenPolyFT4& q = quad(n);
            // Where a sprite at X = 8c, Y = 16 + 8r would appear.
            EXPECT_EQ(q.p0.x, origin_x + 8 * w.column) << w.column;
            EXPECT_EQ(q.p0.y, origin_y + 16 + 8 * (w.row - 2)) << w.row;
            EXPECT_EQ(q.p3.x, q.p0.x + 8);
            EXPECT_EQ(q.p3.y, q.p0.y + 8);
            EXPECT_EQ(q.p0.u, w.cell.u);
            EXPECT_EQ(q.p3.u, w.cell.u + 8);
            EXPECT_EQ(q.p0.v, w.cell.v);
            EXPECT_EQ(q.p3.v, w.cell.v + 8);
            EXPECT_EQ(q.clut, w.clut);
            EXPECT_EQ(q.tpage, w.page);  // (768, 0) or (768, 256), 4-bit
        }
    });
}

TEST(FennimorSorts, PaletteIdentifiersCountTwentyARowFromRow480) {
    struct Case {
        int x, y;
        uint16_t id;
    };
    for (const Case& c : {Case{0, 480, 0}, Case{16, 480, 1}, Case{32, 483, 62}, Case{0, 511, 620}, Case{304, 490, 219}})
        EXPECT_EQ(psx_clut_id(c.x, c.y), c.id) << c.x << " " << c.y;
}

}  // namespace
