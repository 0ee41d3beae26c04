// The cell-map layers: where a map's cells land in the grids, their texture
// places and palettes, the ordering of each slot, and maps that reach past
// the grid.
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/text/text_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/tests/core/core_guard.h"

namespace galvo {
namespace {

class CellLayersTest : public CoreGuard {
protected:
    void SetUp() override {
        CoreGuard::SetUp();
        for (LayerObjectEntry& e : layer_objects) e = {};
        cell_layers_prepare();
    }

    // The records linked in one slot of a table, head first, up to the next
    // slot (or the end); at most `limit` so that a loop shows as a long list.
    static std::vector<const void*> slot_records(uint32_t* table, int slot, size_t limit = 1000) {
        std::vector<const void*> out;
        const void* stop = slot + 1 < kCellLayerSlots ? &table[slot + 1] : nullptr;
        uint32_t link = table[slot];
        while (link != 0 && out.size() < limit) {
            const void* p = psx_link_target(link);
            if (p == stop) break;
            out.push_back(p);
            link = static_cast<const PsxPrim*>(p)->link;
        }
        return out;
    }

    // Objects keep their map's address in 32 bits: the maps live in the
    // program's data, not on the test's stack.
    static const CellMap* map_at(int k, CellMap m) {
        static CellMap maps[2];
        maps[k] = m;
        return &maps[k];
    }

    static EffectObject map_object(int px, int py, const CellMap* map, uint8_t kind) {
        EffectObject o{};
        o.in_use = 1;
        o.layer_kind = kind;
        o.x = px << 16;
        o.y = py << 16;
        o.cell_map = map;
        return o;
    }
};

TEST_F(CellLayersTest, SixteenPixelCellsLandAtTheirGridIndexWithTextureAndPalette) {
    const CellEntry cells[] = {
        {0x0021, 3, 5},   // row 0, column 0
        {0x8000, 3, 5},   // empty
        {0x00FF, 40, 5},  // row 1, column 0: palette 40 is 8 of the upper set
        {0x0010, 31, 26},
    };
    const CellMap& map = *map_at(0, {2, 2, cells});
    // x = 256 + 32: two cells across; y = 255 - 48: three cells down.
    EffectObject o = map_object(256 + 32, 255 - 48, &map, 0);
    layer_objects[7] = {1, &o};
    display_buffer_index = 1;
    cell_layers_draw();

    auto& grid = cell_layer_a.grid[1];
    const int first = 2 * 16 + 3;  // (i + 2) x 16 + 3 + j
    EXPECT_EQ(grid[first].u, 16);
    EXPECT_EQ(grid[first].v, 32);
    EXPECT_EQ(grid[first].clut, palette_clut_id(256, 3));
    EXPECT_EQ(grid[first].x, 2 * 16);  // grid index k: column k / 16, row k % 16
    EXPECT_EQ(grid[first].y, 3 * 16);
    EXPECT_EQ(grid[first].code, kPsxCodeSprite16);
    EXPECT_EQ(grid[first + 16].u, 240);
    EXPECT_EQ(grid[first + 16].v, 240);
    EXPECT_EQ(grid[first + 16].clut, palette_clut_id(1024, 8));
    EXPECT_EQ(grid[first + 17].u, 0);
    EXPECT_EQ(grid[first + 17].v, 16);
    EXPECT_EQ(grid[first + 17].clut, palette_clut_id(256, 31));

    uint32_t* table = cell_layer_a.ot[1];
    // Slot 5: its texture-page primitive, then the later cell, then the first.
    const std::vector<const void*> slot5 = {&cell_layer_a.pages[1][5], &grid[first + 16], &grid[first]};
    EXPECT_EQ(slot_records(table, 5), slot5);
    EXPECT_EQ(slot_records(table, 26), std::vector<const void*>{&grid[first + 17]});
    // The empty cell linked nothing: its grid place (column 1 of row 0) is in no slot.
    for (int s = 0; s < kCellLayerSlots; ++s)
        for (const void* p : slot_records(table, s)) EXPECT_NE(p, &grid[first + 1]) << "slot " << s;
    // Every other slot up to 25 holds just its page; buffer 0 and layer B only pages.
    for (int s = 0; s < kCellLayerPages; ++s) {
        if (s != 5) {
            EXPECT_EQ(slot_records(table, s), std::vector<const void*>{&cell_layer_a.pages[1][s]});
        }
        EXPECT_EQ(slot_records(cell_layer_b.ot[1], s), std::vector<const void*>{&cell_layer_b.pages[1][s]});
    }
}

TEST_F(CellLayersTest, ThirtyTwoPixelCellsUseTheEightByEightGrid) {
    const CellEntry cells[] = {{0x003F, 2, 0}, {0x0009, 33, 1}};
    const CellMap& map = *map_at(0, {1, 2, cells});
    EffectObject o = map_object(256 + 64, 255 - 32, &map, 1);
    layer_objects[0] = {1, &o};
    display_buffer_index = 0;
    cell_layers_draw();

    auto& grid = cell_layer_b.grid[0];
    const int first = 2 * 8 + 1;
    EXPECT_EQ(grid[first].u, 224);
    EXPECT_EQ(grid[first].v, 224);
    EXPECT_EQ(grid[first].clut, palette_clut_id(512, 2));
    EXPECT_EQ(grid[first].w, 32);
    EXPECT_EQ(grid[first + 1].u, 32);
    EXPECT_EQ(grid[first + 1].v, 32);
    EXPECT_EQ(grid[first + 1].clut, palette_clut_id(1024, 1));
    EXPECT_EQ(slot_records(cell_layer_b.ot[0], 0),
              (std::vector<const void*>{&cell_layer_b.pages[0][0], &grid[first]}));
    EXPECT_EQ(slot_records(cell_layer_a.ot[0], 0), std::vector<const void*>{&cell_layer_a.pages[0][0]});
}

TEST_F(CellLayersTest, MapsPastTheGridAndBadSlotsWriteNothingOutside) {
    struct Case {
        const char* what;
        int px, py;
        uint8_t slot;
        int linked;  // cells linked of the 3 x 3 map
    } const cases[] = {
        {"inside", 256, 255, 3, 9},
        {"left of the grid", 0, 255, 3, 0},
        {"below the grid's last column", 256 + 15 * 16, 255, 3, 3},
        {"past the grid's end", 256 + 20 * 16, 255, 3, 0},
        // Four cells above: the index falls before the grid for row 0 and
        // into columns 0 and 1 of the grid (12-14, 28-30) for rows 1 and 2.
        {"above the top", 256, 255 + 64, 3, 6},
        {"slot past the table", 256, 255, 27, 0},
    };
    std::vector<CellEntry> cells(9);
    for (const Case& c : cases) {
        for (CellEntry& e : cells) e = {0x0001, 0, c.slot};
        const CellMap& map = *map_at(0, {3, 3, cells.data()});
        EffectObject o = map_object(c.px, c.py, &map, 0);
        layer_objects[31] = {1, &o};
        display_buffer_index = 0;
        cell_layers_draw();
        size_t total = 0;
        for (int s = 0; s < kCellLayerSlots; ++s) total += slot_records(cell_layer_a.ot[0], s).size();
        EXPECT_EQ(total, size_t(kCellLayerPages + c.linked)) << c.what;
    }
}

TEST_F(CellLayersTest, ObjectsOnTheSameCellsLinkEachSpriteOnceAndTheFirstEntryDrawsLast) {
    const CellEntry first_cells[] = {{0x0002, 0, 4}};
    const CellEntry second_cells[] = {{0x0005, 0, 4}};
    const CellMap& first_map = *map_at(0, {1, 1, first_cells});
    const CellMap& second_map = *map_at(1, {1, 1, second_cells});
    EffectObject a = map_object(256, 255, &first_map, 0), b = map_object(256, 255, &second_map, 0);
    EffectObject idle = map_object(256 + 16, 255, &first_map, 0);
    layer_objects[0] = {1, &a};
    layer_objects[9] = {1, &b};
    layer_objects[12] = {0, &idle};  // not active
    display_buffer_index = 0;
    cell_layers_draw();
    const auto& grid = cell_layer_a.grid[0];
    EXPECT_EQ(slot_records(cell_layer_a.ot[0], 4),
              (std::vector<const void*>{&cell_layer_a.pages[0][4], &grid[0]}));
    EXPECT_EQ(grid[0].u, 32);  // entry 0 is written after entry 9
    EXPECT_EQ(grid[16].u, 0);  // the idle object's cell stays as prepared
    // The next frame starts from clear tables.
    layer_objects[0] = {};
    layer_objects[9] = {};
    cell_layers_draw();
    EXPECT_EQ(slot_records(cell_layer_a.ot[0], 4), std::vector<const void*>{&cell_layer_a.pages[0][4]});
}

}  // namespace
}  // namespace galvo
