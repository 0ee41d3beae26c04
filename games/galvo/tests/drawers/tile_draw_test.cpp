// The tile-by-tile drawer: tile positions and pages, sprites or quads, the
// palette choice, the bank aliases, the clipped type, the mended palette and
// data that ends early.
#include <gtest/gtest.h>

#include "games/galvo/engine/drawers/tile_draw.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/draw/draw_fixture.h"

namespace galvo {
namespace {

class TileDrawTest : public DrawTest {
protected:
    static constexpr size_t kItems = 0x100, kMasks = 0x200, kPairs = 0x300, kEnd = 0x400;

    // Item 0: 2 x 2 tiles, offsets (5, 7), tile 1 absent, palette 3; pairs
    // (page 28, tile 0x00), (28, 0x21), (0x9D: 8-bit page 29, 0x3F).
    void SetUp() override {
        DrawTest::SetUp();
        item() = TileItem{2, 2, 5, 7, 0, 0, 3};
        const uint32_t mask = 0xB0000000u;
        std::memcpy(data() + kMasks, &mask, 4);
        const uint8_t pairs[] = {28, 0x00, 28, 0x21, 0x9D, 0x3F};
        std::memcpy(data() + kPairs, pairs, sizeof pairs);
        for (TileBank& b : tile_banks) b = bank(kEnd);
        obj_ = &effect_pool[0];
        *obj_ = EffectObject{};
        obj_->in_use = obj_->visible = 1;
        obj_->draw_class = 8;
        obj_->scroll_layer = 0xFF;
        obj_->x = 100 << 16;
        obj_->y = 56 << 16;  // screen row 200
        draw_state().ot_layer = 5;
    }
    TileItem& item() { return *reinterpret_cast<TileItem*>(data() + kItems); }
    TileBank bank(size_t end) {
        return TileBank{reinterpret_cast<TileItem*>(data() + kItems), reinterpret_cast<const uint32_t*>(data() + kMasks),
                        data() + kPairs, data() + end};
    }
    void redraw() {
        draw_buffers_reset();
        draw_buffer_select();
        cell_draw_tiles(obj_);
    }
    EffectObject* obj_ = nullptr;
};

struct Tile {
    int16_t x, y;
    uint8_t u, v;
    uint16_t page;
};

TEST_F(TileDrawTest, PresentTilesTakeTheirPairsUnmirroredAsSpritesMirroredAsQuads) {
    const uint16_t page28 = tpage_id(0, 0, 768, 256), page29_8bit = tpage_id(1, 0, 832, 256);
    struct Case {
        uint8_t facing;
        Tile tiles[3];
    };
    const Case cases[] = {
        {0, {{95, 193, 0, 0, page28}, {95, 209, 16, 32, page28}, {111, 209, 240, 48, page29_8bit}}},
        {1, {{89, 193, 0, 0, page28}, {89, 209, 16, 32, page28}, {73, 209, 240, 48, page29_8bit}}},
    };
    for (const Case& c : cases) {
        obj_->facing = c.facing;
        redraw();
        const auto chain = slot_chain(5);
        if (c.facing == 0) {
            ASSERT_EQ(chain.size(), 6u);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(chain[2 * i]->code, kPsxCodeDrawMode);
                EXPECT_EQ(page_of(chain[2 * i]), c.tiles[i].page) << "tile " << i;
                const PsxSprite16* s = sprite(chain[2 * i + 1]);
                EXPECT_EQ(s->code, kPsxCodeSprite16 | kPsxFlagRawTexture);
                EXPECT_EQ(s->x, c.tiles[i].x) << "tile " << i;
                EXPECT_EQ(s->y, c.tiles[i].y) << "tile " << i;
                EXPECT_EQ(s->u, c.tiles[i].u);
                EXPECT_EQ(s->v, c.tiles[i].v);
                EXPECT_EQ(s->clut, palette_clut_id(768, 3));
            }
            continue;
        }
        ASSERT_EQ(chain.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const auto* q = reinterpret_cast<const PsxPolyFT4*>(chain[i]);
            EXPECT_EQ(q->code, kPsxCodePolyFT4 | kPsxFlagRawTexture);
            EXPECT_EQ(q->x0, c.tiles[i].x) << "tile " << i;
            EXPECT_EQ(q->y0, c.tiles[i].y) << "tile " << i;
            EXPECT_EQ(q->x3, c.tiles[i].x + 16);
            EXPECT_EQ(q->y3, c.tiles[i].y + 16);
            EXPECT_EQ(q->u0, c.tiles[i].u + 15) << "mirrored texture";
            EXPECT_EQ(q->u1, c.tiles[i].u);
            EXPECT_EQ(q->v0, c.tiles[i].v);
            EXPECT_EQ(q->v2, c.tiles[i].v + 15);
            EXPECT_EQ(q->tpage, c.tiles[i].page);
            EXPECT_EQ(q->clut, palette_clut_id(768, 3));
        }
    }
}

TEST_F(TileDrawTest, PaletteBankAndTypeRules) {
    // Its own palette when the object says so.
    obj_->own_palette = 1;
    obj_->palette = 12;
    redraw();
    EXPECT_EQ(sprite(slot_chain(5)[1])->clut, palette_clut_id(768, 12));

    // Banks 3 to 5 are banks 0 to 2 again; 6 and above draw nothing.
    struct BankCase {
        uint8_t bank;
        size_t tiles;
    };
    tile_banks[1] = bank(kEnd);
    tile_banks[0] = TileBank{};
    tile_banks[2] = TileBank{};
    for (const BankCase& b : {BankCase{4, 6}, BankCase{1, 6}, BankCase{3, 0}, BankCase{6, 0}, BankCase{0x81, 0}}) {
        obj_->bank = b.bank;
        redraw();
        EXPECT_EQ(slot_chain(5).size(), b.tiles) << "bank " << int(b.bank);
    }
    obj_->bank = 1;

    // Type 37, sub-type 13 with the fix byte 1 mends an item palette of 16 once.
    obj_->own_palette = 0;
    obj_->type = kPaletteFixType;
    obj_->sub_type = kPaletteFixSubType;
    item().palette = 16;
    obj_->flag = 1;
    redraw();
    EXPECT_EQ(item().palette, 1);
    EXPECT_EQ(obj_->flag, 0);
    EXPECT_EQ(sprite(slot_chain(5)[1])->clut, palette_clut_id(768, 1));
    item().palette = 16;
    redraw();
    EXPECT_EQ(item().palette, 16) << "once only";
}

// Mirrored, the tiles of the clipped type lie at x 89, 89, 73: inside the
// window of columns 48-176 and rows above 144 only when moved there.
TEST_F(TileDrawTest, TheClippedTypeMovesTilesOutsideItsWindowBelowThePicture) {
    struct Case {
        int32_t y_pixel;  // height of the object
        bool inside;
    };
    for (const Case& c : {Case{56, false}, Case{150, true}}) {  // rows 193-225, or 99-131
        obj_->type = kClippedTileType;
        obj_->facing = 1;
        obj_->y = c.y_pixel << 16;
        redraw();
        const auto chain = slot_chain(5);
        ASSERT_EQ(chain.size(), 3u);
        const auto* q = reinterpret_cast<const PsxPolyFT4*>(chain[0]);
        const int16_t row = int16_t(256 - c.y_pixel - 7);
        EXPECT_EQ(q->y0, c.inside ? row : row + 512) << c.y_pixel;
    }
}

TEST_F(TileDrawTest, RotatedTilesAreQuadsAboutTheirTurnedCentre) {
    obj_->angle = 64;  // a quarter turn: (0, 256)
    redraw();
    const auto chain = slot_chain(5);
    ASSERT_EQ(chain.size(), 3u);
    const auto* q = reinterpret_cast<const PsxPolyFT4*>(chain[0]);
    // Tile (95, 193) about (100, 200): mx = 3, my = 1, so the corner is
    // (100 + 1 - 8, 200 - 3 - 8) and the centre 8 further.
    EXPECT_EQ((q->x0 + q->x3) / 2, 101);
    EXPECT_EQ((q->y0 + q->y3) / 2, 197);
}

// Data that ends before the item, its mask or its pairs: what lies inside is
// drawn, nothing is read past the end.
TEST_F(TileDrawTest, DataEndingEarlyDrawsWhatIsInside) {
    struct Case {
        size_t end;
        size_t prims;
    };
    const Case cases[] = {
        {kItems + 11, 0},   // the item is cut
        {kMasks + 3, 0},    // the mask word is cut
        {kPairs + 4, 4},    // two pairs of three
        {kPairs + 6, 6},
    };
    for (const Case& c : cases) {
        for (TileBank& b : tile_banks) b = bank(c.end);
        redraw();
        EXPECT_EQ(slot_chain(5).size(), c.prims) << c.end;
    }
    item().first_mask = 0xFFFF;  // far past the data
    for (TileBank& b : tile_banks) b = bank(kEnd);
    redraw();
    EXPECT_TRUE(slot_chain(5).empty());
}

}  // namespace
}  // namespace galvo
