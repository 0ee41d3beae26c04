// The start-up tables with their host addresses, the title-menu text, and the
// rotated tile plane: the scroll split, the texels of a tile, the window by
// angle and margins, and a drawn grid's quads in their entries.
#include "games/morevant/port/files/startup_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/program_entries.h"
#include "shell/platform/psx/geometry.h"
#include "shell/platform/psx/ot.h"

namespace morevant {
namespace {

class StartupTablesTest : public ::testing::Test {
protected:
    void SetUp() override { machine_state_attach(true); }
    void TearDown() override {
        emu_memory_clear();
        title_menu_flag = 0;
        std::memset(tile_plane_margins, 0, sizeof tile_plane_margins);
        psx_geom_set_offset(0, 0);
    }
};

TEST_F(StartupTablesTest, TheTablesHoldHostAddressesOfTheirEmulatedPlaces) {
    init_constant_tables();
    EXPECT_EQ(rd24(long_address_block), long_address_of(wram7e(0x7400))) << "the first entry is $7E:7400";
    EXPECT_EQ(host_long_address(0x7F9000), long_address_of(wram7f(0x9000)));
    EXPECT_EQ(host_long_address(0x008871), long_address_of(emu_at(kRomImage + 0x0871)));
    EXPECT_EQ(host_long_address(0x04984F), long_address_of(emu_at(kRomImage + 4 * 0x8000 + 0x184F)));
    for (int i = 0; i < kTaskRecordAddresses; ++i) EXPECT_EQ(task_record_addresses[i], 0x0125 + 48 * i);
    EXPECT_EQ(video_transfer_pointers[0], emu_at(0x1F0740));
    EXPECT_EQ(video_transfer_pointers[1], emu_at(0x1F0980));
    EXPECT_EQ(video_transfer_pointers[2], emu_at(0x1F0BC0));
    EXPECT_EQ(video_transfer_pointers[3], emu_at(0x1F0E00));
    EXPECT_EQ(std::vector<uint8_t>(small_counters, small_counters + 4), (std::vector<uint8_t>{0, 0, 10, 10}));
}

// The menu area's cells: their low bytes (tile codes).
std::vector<uint8_t> menu_codes(int row) {
    std::vector<uint8_t> out;
    for (int c = 0; c < kTitleMenuCells; ++c) out.push_back(*wram7f(kTitleMenuMap + kTitleMenuRowBytes * row + 2 * c));
    return out;
}

TEST_F(StartupTablesTest, TheTitleMenuTextIsOursWithTheFlagAndTheProgramsWithout) {
    // Attribute bytes the program set up stay.
    for (int row = 0; row < kTitleMenuRows; ++row)
        for (int c = 0; c < kTitleMenuCells; ++c) {
            *wram7f(kTitleMenuMap + kTitleMenuRowBytes * row + 2 * c) = 0x33;
            *wram7f(kTitleMenuMap + kTitleMenuRowBytes * row + 2 * c + 1) = 0x20;
        }
    title_menu_flag = 1;
    write_title_menu_text();
    // "a" is tile 10; a space keeps the blank tile 69 written first.
    EXPECT_EQ(menu_codes(0), (std::vector<uint8_t>{16, 10, 22, 14, 69, 28, 29, 10, 27, 29}));
    EXPECT_EQ(menu_codes(1), (std::vector<uint8_t>{24, 25, 29, 18, 24, 23, 69, 69, 69, 69}));
    EXPECT_EQ(menu_codes(2), (std::vector<uint8_t>{14, 33, 18, 29, 69, 69, 69, 69, 69, 69}));
    EXPECT_EQ(*wram7f(kTitleMenuMap + 1), 0x20);
    EXPECT_EQ(*wram7f(kTitleMenuMap + 2 * kTitleMenuCells), 0) << "nothing past the menu area";
    title_menu_flag = 0;
    write_title_menu_text();
    const uint8_t* rows = program_startup_data().title_menu_rows;
    for (int row = 0; row < kTitleMenuRows; ++row)
        EXPECT_EQ(menu_codes(row), std::vector<uint8_t>(rows + 10 * row, rows + 10 * row + 10));
}

TEST(TilePlane, TheScrollSplitsIntoCellsAndPixelsKeepingItsSign) {
    struct Case {
        int32_t x, y;
        PlaneScroll s;
    } const cases[] = {
        {8, 8, {1, 1, 0, 0}},
        {1031, 1031, {0, 128, 7, 7}},  // 128 cells reduced to 0 in x only
        {-9, -9, {-1, -1, -1, -1}},
        {-1031, 0, {0, 0, -7, 0}},
        {1039, 3, {1, 0, 7, 3}},
    };
    for (const Case& c : cases) {
        const PlaneScroll s = tile_plane_scroll(c.x, c.y);
        EXPECT_EQ(s.cell_x, c.s.cell_x) << c.x;
        EXPECT_EQ(s.cell_y, c.s.cell_y) << c.y;
        EXPECT_EQ(s.pixel_x, c.s.pixel_x) << c.x;
        EXPECT_EQ(s.pixel_y, c.s.pixel_y) << c.y;
    }
    int32_t u = 0, v = 0;
    tile_texel(0x3F, &u, &v);
    EXPECT_EQ(u, 120);
    EXPECT_EQ(v, 24);
}

TEST_F(StartupTablesTest, TheWindowFollowsTheAngleAndTheMargins) {
    for (int i = 0; i < 32; ++i) tile_plane_margins[i] = static_cast<int8_t>(i % 5);
    TilePlane p{};
    p.columns = 40, p.rows = 38, p.height = 38;
    struct Case {
        uint16_t angle;
        PlaneWindow w;
    } const cases[] = {
        {0, {2, 38, 8, 33, 8, 8, false}},
        {4096 + 1024, {40 / 2 + 3 - 11, 40 / 2 - 4 + 14, 0 + 2, 38 - 1 - 3, 7, 7, false}},  // m8 3, m9 4, m10 0, m11 1
        {2048, {2, 38, 7, 32, 7, 7, false}},
        {3072, {40 / 2 + 3 - 12, 40 / 2 - 4 + 13, 2, 38 - 1 - 3, 7, 8, false}},
        {100, {2, 40 - 3, 4, 38 - 0 - 3, 7, 7, true}},  // m12 2, m13 3, m14 4, m15 0
    };
    for (const Case& c : cases) {
        p.angle = c.angle;
        const PlaneWindow w = tile_plane_window(p);
        EXPECT_EQ(w.first_column, c.w.first_column) << c.angle;
        EXPECT_EQ(w.end_column, c.w.end_column) << c.angle;
        EXPECT_EQ(w.first_row, c.w.first_row) << c.angle;
        EXPECT_EQ(w.end_row, c.w.end_row) << c.angle;
        EXPECT_EQ(w.span_u, c.w.span_u) << c.angle;
        EXPECT_EQ(w.span_v, c.w.span_v) << c.angle;
        EXPECT_EQ(w.cull, c.w.cull) << c.angle;
    }
    // The fixed-window plane (41 rows): m24-m27 and no culling.
    p.rows = p.height = 41;
    p.angle = 100;
    const PlaneWindow w = tile_plane_window(p);
    EXPECT_EQ(w.first_column, 4);          // m24
    EXPECT_EQ(w.end_column, 40 - 0);       // m25
    EXPECT_EQ(w.first_row, 1);             // m26
    EXPECT_EQ(w.end_row, 41 - 2 - 3);      // m27
    EXPECT_FALSE(w.cull);
    // Margins that would leave the grid keep the window inside it.
    tile_plane_margins[12] = -20;
    tile_plane_margins[13] = -20;
    p.rows = p.height = 38;
    const PlaneWindow inside = tile_plane_window(p);
    EXPECT_EQ(inside.first_column, 0);
    EXPECT_EQ(inside.end_column, 40);
}

// Quads and an ordering table in console memory (static storage).
PsxPolyFT4 g_quads[40 * 38];
uint32_t g_table[2];
uint8_t g_map[128 * 128];
uint8_t g_flags[256];

// The primitives linked into one entry, up to the next entry or the end.
int chain_length(const uint32_t* entry) {
    int n = 0;
    for (uint32_t link = *entry; link != 0 && n < 5000; ++n) {
        const auto at = static_cast<uintptr_t>(link);
        if (at == reinterpret_cast<uintptr_t>(&g_table[0]) || at == reinterpret_cast<uintptr_t>(&g_table[1])) break;
        link = reinterpret_cast<const PsxPolyFT4*>(at)->link;
    }
    return n;
}

TEST_F(StartupTablesTest, ADrawnGridPutsEachVisibleCellsQuadInItsEntryWithItsTile) {
    for (int i = 0; i < 128 * 128; ++i) g_map[i] = static_cast<uint8_t>((i / 128) * 16 + i % 128);
    std::memset(g_flags, 0, sizeof g_flags);
    g_flags[0x23] = 1;
    TilePlane plane;
    tile_plane_init(&plane, g_quads, g_map, 128, 38, 40, 38, 0x88, 0x7C00, g_flags);
    EXPECT_EQ(plane.translation[2], 512);
    EXPECT_EQ(g_quads[0].r, 120);
    EXPECT_EQ(g_quads[0].u1, 0);
    EXPECT_EQ(g_quads[0].v1, 7);
    EXPECT_EQ(g_quads[0].tpage, 0x88);
    psx_ot_clear(g_table, 2);
    psx_geom_set_offset(128, 136);
    // Angle 0: columns 2-37, rows 8-32 (25 rows), cells 8 x 8 texels.
    tile_plane_draw(&g_table[0], &g_table[1], g_quads, &plane, 16, 8);
    // Scroll (16, 8): cells (2, 1) on; the cell at column 2, row 8 reads map
    // (row 9, column 4).
    const PsxPolyFT4& q = g_quads[8 * 40 + 2];
    const uint8_t tile = g_map[9 * 128 + 4];
    EXPECT_EQ(q.u0, (tile & 15) * 8);
    EXPECT_EQ(q.v0, (tile / 16) * 8);
    EXPECT_EQ(q.u3, (tile & 15) * 8 + 8);
    EXPECT_EQ(q.v3, (tile / 16) * 8 + 8);
    // Unturned, the quad is the cell's 8 x 8 square around the offset.
    EXPECT_EQ(q.x1 - q.x0, 8);
    EXPECT_EQ(q.y2 - q.y0, 8);
    EXPECT_EQ(q.x0, (2 - 20) * 8 + 128);
    EXPECT_EQ(q.y0, (8 - 19) * 8 + 136);
    // One quad a visible cell; those whose tile is flagged (0x23) in front.
    int flagged = 0;
    for (int row = 8; row < 33; ++row)
        for (int column = 2; column < 38; ++column) flagged += g_map[(row + 1) * 128 + column + 2] == 0x23;
    EXPECT_GT(flagged, 0);
    EXPECT_EQ(chain_length(&g_table[0]), flagged);
    EXPECT_EQ(chain_length(&g_table[1]), 36 * 25 - flagged);
    // Rows before the map's first read its first (its last past its end).
    psx_ot_clear(g_table, 2);
    tile_plane_draw(&g_table[0], &g_table[1], g_quads, &plane, 16, -200);
    EXPECT_EQ(g_quads[8 * 40 + 2].v0, (g_map[0 * 128 + 4] / 16) * 8) << "map row 8 - 25 reads row 0";
    psx_ot_clear(g_table, 2);
    tile_plane_draw(&g_table[0], &g_table[1], g_quads, &plane, 16, 8 * 120);
    EXPECT_EQ(g_quads[32 * 40 + 2].v0, (g_map[127 * 128 + 4] / 16) * 8) << "map row 32 + 120 reads row 127";
}

}  // namespace
}  // namespace morevant
