// A packed cell unpacked into the cache, uploaded to video memory and drawn
// by its sprites: the picture the sprites sample is the cell's image, plain
// or mirrored.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/draw/draw_fixture.h"

namespace galvo {
namespace {

using CellPictureTest = DrawTest;

constexpr int kW = 32, kH = 16;  // the cell: two tiles side by side

// The cell's 4-bit image: every texel a different-looking non-zero index.
int source(int x, int y) { return 1 + (x + 3 * y) % 15; }

std::vector<uint16_t> source_words() {
    std::vector<uint16_t> words;
    for (int y = 0; y < kH; ++y)
        for (int w = 0; w < kW / 4; ++w) {
            uint16_t v = 0;
            for (int i = 0; i < 4; ++i) v = uint16_t(v | source(4 * w + i, y) << (4 * i));
            words.push_back(v);
        }
    return words;
}

// The 4-bit texel (u, v) of a store slot.
int texel(int slot, int u, int v) {
    const uint16_t word = vram_page(slot)[vram_swizzle_index(uint32_t(u / 4), uint32_t(v))];
    return (word >> (4 * (u % 4))) & 15;
}

// What the linked sprites show: for each 16 x 16 sprite after its draw-mode
// primitive, the texels of its page at (u, v) on the screen at (x, y); -1
// where nothing is drawn.
struct Picture {
    std::vector<std::vector<int>> px = std::vector<std::vector<int>>(272, std::vector<int>(480, -1));
};
Picture compose(const std::vector<const PsxPrim*>& chain) {
    Picture p;
    int slot = -1;
    for (const PsxPrim* prim : chain) {
        if (prim->code == kPsxCodeDrawMode) {
            slot = reinterpret_cast<const PsxTPagePrim*>(prim)->tpage & 31;
            continue;
        }
        const auto* s = reinterpret_cast<const PsxSprite16*>(prim);
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const int x = s->x + i, y = s->y + j;
                if (x >= 0 && x < 480 && y >= 0 && y < 272) p.px[y][x] = texel(slot, s->u + i, s->v + j);
            }
    }
    return p;
}

TEST_F(CellPictureTest, APackedCellIsDrawnPlainAndMirrored) {
    struct Case {
        const char* what;
        uint8_t cell_flip, facing;
        bool mirror_x, mirror_y;
    };
    const Case cases[] = {
        {"plain", 0, 0, false, false},
        {"mirrored by facing", 0, 1, true, false},
        {"flipped vertically by the cell", 2, 0, false, true},
        {"both", 2, 1, true, true},
    };
    bind_bank(1);
    pack_literals(kImages, source_words());
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        upload_count = 0;
        std::memset(vram_page(0), 0, kPageSlots * kPageBytes);
        cell(0, 2, 1, 0x10, kImages, c.cell_flip);
        draw_state().ot_layer = 7;
        EffectObject& obj = effect_pool[0];
        obj = EffectObject{};
        obj.in_use = obj.visible = 1;
        obj.bank = 1;
        obj.scroll_layer = 0xFF;
        obj.x = 100 << 16;
        obj.y = 56 << 16;  // screen row 200
        obj.facing = c.facing;
        cell_draw_cached(&obj, 0, false);
        vram_upload_flush();
        const Picture p = compose(slot_chain(7));
        int drawn = 0;
        for (const auto& row : p.px)
            for (int v : row) drawn += v >= 0;
        EXPECT_EQ(drawn, kW * kH) << c.what;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int sx = c.mirror_x ? 99 - x : 100 + x;
                const int sy = c.mirror_y ? 199 - y : 200 + y;
                ASSERT_EQ(p.px[sy][sx], source(x, y)) << c.what << " at cell texel " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace galvo
