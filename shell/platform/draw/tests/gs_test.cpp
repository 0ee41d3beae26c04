// The Gs-style sorts: entries by priority (kept inside the table), the records
// each sort builds in the packet area, and the tiled background's cells.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/draw/gs.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace {

uint32_t g_entries[16];
PsxGsOt g_ot;
alignas(8) uint8_t g_packets[4096];

uint32_t at(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

void start(uint32_t length) {
    g_ot = {};
    g_ot.length = length;
    g_ot.org = at(g_entries);
    psx_gs_set_packet_base(g_packets);
    psx_gs_clear_ot(0, 0, &g_ot);
}

// The primitives linked at an entry, in walk order (up to the next entry).
std::vector<const PsxPrim*> at_entry(int i) {
    std::vector<const PsxPrim*> out;
    const void* next_entry = i + 1 < 16 ? &g_entries[i + 1] : nullptr;
    for (auto* n = psx_ot_walk_next(reinterpret_cast<const PsxPrim*>(&g_entries[i])); n != nullptr && n != next_entry;
         n = psx_ot_walk_next(n))
        out.push_back(n);
    return out;
}

TEST(PsxGs, PrioritiesAddressEntriesFromTheEnd) {
    const struct { int32_t priority; int entry; } cases[] = {
        {16, 0}, {1, 15}, {8, 8},
        {0, 15},   // one past the end: kept at the last entry
        {-3, 15},
        {17, 0},   // before the start: kept at entry 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priority);
        start(4);
        EXPECT_EQ(at(psx_link_target(g_ot.tag)), at(g_entries));
        const PsxGsBox box{0, 1, 2, 3, 4, 5, 6, 7, 0};
        psx_gs_sort_box(&box, &g_ot, c.priority);
        for (int e = 0; e < 16; ++e) EXPECT_EQ(at_entry(e).size(), e == c.entry ? 1u : 0u) << "entry " << e;
        EXPECT_EQ(psx_gs_packet_offset(), 24u);
    }
}

TEST(PsxGs, BoxesTakeTheirBlendFromADrawModeDrawnFirst) {
    const struct { uint32_t attribute; uint8_t code; int mode_tpage; uint32_t bytes; } cases[] = {
        {0, 0x28, -1, 24},
        {1u << 30, 0x2A, 0x00, 36},                 // semi-transparent, blend 0
        {1u << 30 | 2u << 28, 0x28, 0x40, 36},      // blend 2 carried by the draw mode only
        {2u << 28, 0x28, -1, 24},                   // blend bits without bit 30: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        start(4);
        const PsxGsBox box{c.attribute, 10, 20, 30, 40, 1, 2, 3, 0};
        psx_gs_sort_box(&box, &g_ot, 16);
        const auto prims = at_entry(0);
        ASSERT_EQ(prims.size(), c.mode_tpage < 0 ? 1u : 2u);
        const auto* q = reinterpret_cast<const PsxPolyF4*>(prims.back());
        EXPECT_EQ(q->code, c.code);
        EXPECT_EQ((std::vector<int>{q->x0, q->y0, q->x1, q->y1, q->x2, q->y2, q->x3, q->y3}),
                  (std::vector<int>{10, 20, 40, 20, 10, 60, 40, 60}));
        EXPECT_EQ((std::vector<int>{q->r, q->g, q->b}), (std::vector<int>{1, 2, 3}));
        if (c.mode_tpage >= 0) {
            const auto* mode = reinterpret_cast<const PsxTPagePrim*>(prims.front());
            EXPECT_EQ(mode->code, 0x88);
            EXPECT_EQ(mode->tpage, c.mode_tpage);
        }
        EXPECT_EQ(psx_gs_packet_offset(), c.bytes);
    }
}

TEST(PsxGs, SpritesBuildTexturedQuads) {
    const struct {
        bool flip;
        uint32_t attribute;
        uint8_t u, v;
        uint16_t w, h;
        std::vector<int> uv;  // u0 v0 u1 v1 u2 v2 u3 v3
    } cases[] = {
        {false, 0, 200, 10, 56, 20, {200, 10, 255, 10, 200, 30, 255, 30}},       // u + w reaches 256
        {false, 0, 0, 192, 16, 64, {0, 192, 16, 192, 0, 255, 16, 255}},
        {true, 0, 200, 10, 56, 20, {200, 10, 0, 10, 200, 30, 0, 30}},           // no correction
        {true, 1u << 23, 8, 10, 16, 20, {24, 10, 8, 10, 24, 30, 8, 30}},        // left and right swapped
        {true, 1u << 22, 8, 10, 16, 20, {8, 30, 24, 30, 8, 10, 24, 10}},        // top and bottom swapped
    };
    for (const auto& c : cases) {
        start(4);
        const PsxGsSprite s{c.attribute, 5, 6, c.w, c.h, 0x8C, c.u, c.v, 32, 5, 9, 8, 7, 0};
        (c.flip ? psx_gs_sort_sprite_flip : psx_gs_sort_sprite)(&s, &g_ot, 1);
        const auto prims = at_entry(15);
        ASSERT_EQ(prims.size(), 1u);
        const auto* q = reinterpret_cast<const PsxPolyFT4*>(prims[0]);
        EXPECT_EQ(q->code, 0x2C);
        EXPECT_EQ((std::vector<int>{q->u0, q->v0, q->u1, q->v1, q->u2, q->v2, q->u3, q->v3}), c.uv);
        EXPECT_EQ((std::vector<int>{q->x0, q->y0, q->x3, q->y3}), (std::vector<int>{5, 6, 5 + c.w, 6 + c.h}));
        EXPECT_EQ(q->tpage, 0x8C);
        EXPECT_EQ(q->clut, psx_clut_id(32, 5));
        EXPECT_EQ((std::vector<int>{q->r, q->pad2, q->pad3}), (std::vector<int>{9, 16, 16}));
        EXPECT_EQ(psx_gs_packet_offset(), 40u);
    }
}

TEST(PsxGs, TiledBackgroundSortsTheVisibleCells) {
    // A 4 x 3 map of 16 x 16 cells; the window of 20 x 16 scrolled to (20, 16)
    // sees columns 1-2 and rows 1-2; cell index -1 names no cell.
    static PsxGsCell cells[2] = {{0, 0, 0x0042, 0, 0x0085}, {16, 32, 0, 0, 0x0816}};
    static int16_t index[12] = {0, 0, 0, 0, 0, 1, -1, 0, 0, 0, 1, 0};
    static PsxGsMap map{16, 16, 4, 0x103, 0, at(cells), at(index)};  // cells down taken & 0xFF
    const PsxGsTiledBg bg{0, 100, 50, 20, 16, 20, 16, 60, 70, 80, 0, at(&map)};
    start(4);
    psx_gs_sort_tiled_bg(&bg, &g_ot, 16);
    struct Seen { int x, y, u, v; uint16_t clut, tpage; };
    std::vector<Seen> seen;
    for (const PsxPrim* p : at_entry(0)) {
        const auto* q = reinterpret_cast<const PsxPolyFT4*>(p);
        EXPECT_EQ(q->x1 - q->x0, 16);
        EXPECT_EQ(q->y2 - q->y0, 16);
        EXPECT_EQ((std::vector<int>{q->r, q->g, q->b}), (std::vector<int>{60, 70, 80}));
        seen.push_back({q->x0, q->y0, q->u0, q->v0, q->clut, q->tpage});
    }
    // Screen start: (100 - 20 - 10, 50 - 16 - 8) = (70, 26). Newest first.
    const int sx = 70, sy = 26;
    const uint16_t clut0 = psx_clut_id(2 * 16, 1), tp0 = psx_tpage_id(1, 0, 320, 0);
    const uint16_t clut1 = 0, tp1 = psx_tpage_id(0, 0, 384, 256 + 512);
    const std::vector<std::vector<int>> want = {
        {sx + 32, sy + 32, 16, 32, clut1, tp1},  // row 2, column 2: cell 1
        {sx + 16, sy + 32, 0, 0, clut0, tp0},    // row 2, column 1: cell 0
        {sx + 16, sy + 16, 16, 32, clut1, tp1},  // row 1, column 1 (column 2 has index -1)
    };
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ((std::vector<int>{seen[i].x, seen[i].y, seen[i].u, seen[i].v, seen[i].clut, seen[i].tpage}), want[i])
            << i;
    EXPECT_EQ(psx_gs_packet_offset(), 3 * 40u);
}

TEST(PsxGs, DisplaySetUpReachesTheEnvironmentsOnASwap) {
    PsxDispEnv disp{};
    PsxDrawEnv draw{};
    int32_t offset_x = -1, offset_y = -1;
    const auto result = harness::run_console([&] {
        psx_gs_init_graph(320, 240, 0, 0, 0);
        psx_gs_set_display_buffers(0, 16, 0, 240);
        psx_gs_swap_display();
        psx_gs_center_origin();
        disp = psx_current_disp_env();
        draw = psx_current_draw_env();
        offset_x = psx_draw_state().offset_x;
        offset_y = psx_draw_state().offset_y;
        const PsxRect clip{8, 4, 100, 50};
        psx_gs_set_clip(&clip);
        psx_gs_swap_display();
        draw = psx_current_draw_env();
        psx_gpu_shutdown();
    });
    EXPECT_EQ(result.end, console::RunEnd::EntryReturned) << result.message;
    EXPECT_EQ((std::vector<int>{disp.display.x, disp.display.y, disp.display.w, disp.display.h}),
              (std::vector<int>{0, 16, 320, 240}));
    EXPECT_EQ(offset_x, 160);
    EXPECT_EQ(offset_y, 120);
    EXPECT_EQ((std::vector<int>{draw.clip.x, draw.clip.y, draw.clip.w, draw.clip.h}), (std::vector<int>{8, 4, 100, 50}));
}

// A TIM whose CLUT length is no multiple of 4 (47: a 16-colour CLUT block with
// 3 bytes over) and whose last block is an image of 1 x 1 pixel, in a buffer
// that ends where the size check says the TIM does. The image block lies at
// 8 + 44; read at 8 + 47 it would run 3 bytes past the TIM.
constexpr uint32_t kOddTimBytes = 8 + 44 + 12 + 2;
alignas(4) uint8_t g_odd_tim[1 + kOddTimBytes];

uint8_t* build_odd_tim(size_t offset) {
    uint8_t* t = g_odd_tim + offset;
    std::memset(g_odd_tim, 0, sizeof g_odd_tim);
    const uint32_t words[] = {0x10, 0x08, 47};
    std::memcpy(t, words, sizeof words);
    const PsxRect clut{0, 480, 16, 1}, image{700, 10, 1, 1};
    std::memcpy(t + 12, &clut, 8);
    const uint32_t image_length = 12 + 2;
    std::memcpy(t + 52, &image_length, 4);
    std::memcpy(t + 56, &image, 8);
    const uint16_t pixel = 0x1234;
    std::memcpy(t + 64, &pixel, 2);
    return t;
}

TEST(PsxGs, TimInfoReadsWhatTheSizeCheckCovers) {
    for (const size_t offset : {size_t{0}, size_t{1}}) {
        SCOPED_TRACE(offset == 0 ? "word-aligned TIM" : "TIM at an odd address");
        const uint8_t* t = build_odd_tim(offset);
        ASSERT_EQ(psx_tim_check(t, kOddTimBytes), 0);
        ASSERT_EQ(psx_tim_open(t), 0);
        PsxTimInfo tim{};
        psx_tim_read(&tim);
        PsxGsImageInfo gs{};
        ASSERT_EQ(psx_gs_tim_info(t + 4, &gs), 0);
        EXPECT_EQ(gs.image_data, tim.image_data);
        EXPECT_EQ(gs.image_data, at(t + 64));
        EXPECT_EQ(gs.image_x, 700);
        EXPECT_EQ(gs.image_w, 1);
        if (offset == 0) {
            EXPECT_EQ(gs.image_data % 4, 0u);
        }

        // Image data at any address loads into video memory.
        const PsxRect rect{gs.image_x, gs.image_y, gs.image_w, gs.image_h};
        psx_vram_clear();
        psx_vram_load_image(&rect, static_cast<const uint16_t*>(psx_link_target(gs.image_data)));
        uint16_t back = 0;
        psx_vram_store_image(&rect, &back);
        EXPECT_EQ(back, 0x1234);
    }
}

}  // namespace
