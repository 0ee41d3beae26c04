// The fighter drawer: images and palettes, the parts, the fixed slot and the
// picture moves of a fighter's frame, and the stage's overlay tiles.
#include <gtest/gtest.h>

#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/draw/draw_fixture.h"

namespace galvo {
namespace {

class FighterDrawTest : public DrawTest {
protected:
    static constexpr size_t kFrame = 0x6000;
    static constexpr size_t kOverlay = 0x6800;

    void SetUp() override {
        DrawTest::SetUp();
        for (int b : {5, 6, 7}) bind_bank(b);
        // Cell i is one tile with x offset i, so a sprite's x names its cell.
        for (int i = 0; i < 0x100; ++i) cell(i, 1, 1, 0x10, kImages, 0, int16_t(i), 0);
        pack_literals(kImages, {});
        for (int side = 0; side < 2; ++side) {
            FighterRecord& f = fighters[side];
            f.in_use = f.visible = 1;
            f.scroll_layer = 0xFF;
            f.x = 100 << 16;
            f.y = 56 << 16;  // screen row 200
            f.anim = data() + kFrame + 32 * side;
        }
    }
    uint8_t* frame(int side) { return data() + kFrame + 32 * side; }
    void set_frame_image(int side, uint16_t f) {
        frame(side)[4] = uint8_t(f);
        frame(side)[5] = uint8_t(f >> 8);
    }
    struct Walk {
        int16_t x, y;
        uint16_t clut, page;
        uint8_t v;
    };
    // The first sprite of every walk, in the order the walks ran.
    static std::vector<Walk> walks() {
        std::vector<Walk> out;
        DrawBuffer* b = draw_state().draw_buffer.get();
        for (int i = 0; i < b->modes_used; ++i) {
            const PsxSprite16* s = sprite(static_cast<const PsxPrim*>(psx_link_target(b->modes[i].link)));
            out.push_back({s->x, s->y, s->clut, b->modes[i].tpage, s->v});
        }
        return out;
    }
};

TEST_F(FighterDrawTest, ImagesPickBankCellAndPalette) {
    struct Case {
        uint16_t image;
        int side;
        int bank;
        uint32_t cell;
        int32_t palette;
    };
    const Case cases[] = {
        {0x805A, 0, 5, 0x5A, 9}, {0x805B, 1, 6, 0x5B, 9}, {0x0803, 0, 7, 3, 9},  {0x0800, 1, 7, 0, 15},
        {0x0804, 0, 7, 4, 24},   {0x0807, 0, 7, 7, -1},   {0x1034, 0, 5, 0x34, -1}, {0x0434, 1, 6, 0x34, 15},
        {0x0034, 0, 5, 0x34, -1},
    };
    for (const Case& c : cases) {
        const FighterImage img = fighter_image(c.image, c.side);
        EXPECT_EQ(img.bank, c.bank) << std::hex << c.image;
        EXPECT_EQ(img.cell, c.cell) << std::hex << c.image;
        EXPECT_EQ(img.palette, c.palette) << std::hex << c.image;
    }
}

// Side 0's S is 1, side 1's 16; each drawing is the part's cell (its x offset
// shows in the sprite's x) with its palette.
TEST_F(FighterDrawTest, APartDrawsWhatItsOwnersFrameWordSays) {
    struct Case {
        int side;
        uint16_t f;
        uint8_t owner_type;
        std::vector<std::pair<int, int>> drawings;  // image, palette
    };
    const Case cases[] = {
        {0, 0x9B45, 0, {{0x46, 2}, {0x47, 4}}},
        {1, 0x9B45, 0, {{0x46, 17}, {0x47, 19}}},
        {0, 0x0145, 0, {}},
        {0, 0x2200, 0, {{2, 24}, {3, 21}}},
        {0, 0x0240, 0, {{0x41, 21}}},
        {0, 0x8010, 80, {{0x11, 4}}},
    };
    SmallRecord& part = part_pool[0];
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        upload_count = 0;
        part = SmallRecord{};
        part.in_use = 1;
        part.draw_class = 16;
        part.palette = 99;
        FighterRecord& owner = fighters[c.side];
        owner.type = c.owner_type;
        set_frame_image(c.side, c.f);
        draw_part(&part, &owner);
        const auto w = walks();
        ASSERT_EQ(w.size(), c.drawings.size()) << std::hex << c.f;
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].x, 100 + c.drawings[i].first) << std::hex << c.f << " drawing " << i;
            EXPECT_EQ(w[i].clut, palette_clut_id(768, c.drawings[i].second)) << std::hex << c.f << " drawing " << i;
        }
        EXPECT_EQ(part.palette, 99) << "the part's palette is given back";
        EXPECT_EQ(part.visible, 1);
        if (c.drawings.empty()) continue;
        EXPECT_EQ(part.bank, c.owner_type == 80 ? 0x85 : 0x85 + c.side);
        EXPECT_EQ(draw_state().draw_obj.get(), &owner) << "the owner is the object being drawn again";
    }
}

TEST_F(FighterDrawTest, TheBodyGoesToItsSidesSlotOnPage27) {
    for (int side = 0; side < 2; ++side) {
        draw_buffers_reset();
        draw_buffer_select();
        upload_count = 0;
        FighterRecord& f = fighters[side];
        f.image = 0x0010;
        f.new_image = 1;
        f.palette = 6;
        f.airborne = int8_t(side);  // side 1 in the air
        f.quake = 7;
        draw_fighter(&f);
        EXPECT_EQ(f.quake, side) << "the quake byte follows the airborne byte";
        const auto w = walks();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].page, tpage_id(0, 0, 704, 256));
        EXPECT_EQ(w[0].v, side == 0 ? 64 : 128);
        EXPECT_EQ(w[0].clut, palette_clut_id(768, 6));
        EXPECT_EQ(w[0].x, 100 + 0x10);
        ASSERT_EQ(upload_count, 1);
        EXPECT_EQ(upload_queue[0].rect.x, 704);
        EXPECT_EQ(upload_queue[0].rect.y, 256 + (side == 0 ? 64 : 128));
        EXPECT_EQ(f.new_image, 0);
        EXPECT_TRUE(slot_chain(draw_state().ot_layer).size() == 2);
    }
}

TEST_F(FighterDrawTest, FrameBytesMoveThePictureAndOverridesLastOnlyWhileDrawing) {
    struct Case {
        uint8_t facing, b11, b19, b20;
        int16_t x, y;  // of the first sprite: cell 0 (x offset 0)
    };
    // Draw-offset entry 3 is (7, -5); flip bit 0 of byte 19 mirrors as facing does.
    const Case cases[] = {
        {0, 0x00, 0, 0, 100, 200},
        {0, 0x83, 0, 0, 107, 195},
        {1, 0x83, 0, 0, 100 - 16 - 7, 195},
        {0, 0x03, 0, 0, 100, 200},       // bit 7 clear: no move
        {0, 0x00, 2, 9, 100, 200 - 9 - 16},  // low bits of byte 19: up by byte 20 (and flipped vertically)
    };
    fighter_draw_offsets[3] = DrawOffset{7, -5};
    FighterRecord& f = fighters[0];
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        f.image = 0x0800;  // common cell 0: palette 15 while drawn
        f.palette = 6;
        f.facing = c.facing;
        frame(0)[11] = c.b11;
        frame(0)[19] = c.b19;
        frame(0)[20] = c.b20;
        draw_fighter(&f);
        const auto w = walks();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].x, c.x) << int(c.facing) << " " << int(c.b11) << " " << int(c.b19);
        EXPECT_EQ(w[0].y, c.y) << int(c.facing) << " " << int(c.b11) << " " << int(c.b19);
        EXPECT_EQ(w[0].clut, palette_clut_id(768, 15));
        EXPECT_EQ(f.palette, 6);
    }
}

// Overlay entry 1: dx 100, dy -3, 2 columns x 1 row, tile list 2 (tiles 0x12,
// 0x34). The list starts at 192 + 16 x 2.
TEST_F(FighterDrawTest, OverlayTilesFollowTheirEntryAndStayInTheTable) {
    uint8_t* table = data() + kOverlay;
    table[4] = 100, table[5] = uint8_t(-3), table[6] = 0x12, table[7] = 2;
    table[192 + 32] = 0x12, table[192 + 33] = 0x34;
    DrawState& ds = draw_state();
    ds.overlay_table = table;
    ds.overlay_bytes = 192 + 16 * 3;
    struct Case {
        uint8_t k, facing, off;
        uint16_t bytes;
        std::vector<int16_t> xs;
    };
    // Ground line 40: screen row 216; (100 + 40) as a signed byte - 40 = -156.
    const Case cases[] = {
        {1, 0, 0, 192 + 48, {100 - 156, 100 - 156 + 16}},
        {1, 1, 0, 192 + 48, {100 + 156 - 16, 100 + 156 - 32}},
        {0, 0, 0, 192 + 48, {}},
        {1, 0, 1, 192 + 48, {}},          // the fighter's overlay-off byte
        {48, 0, 0, 192 + 48, {}},         // past the 48 entries
        {1, 0, 0, 192 + 47, {}},          // its tile list is not wholly in the table
    };
    FighterRecord& f = fighters[0];
    f.scroll_layer = 0;  // on the stage's layer 0 (unscrolled): height 40 is screen row 216
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        frame(0)[14] = c.k;
        f.facing = c.facing;
        f.overlay_off = c.off;
        ds.overlay_bytes = c.bytes;
        draw_overlay_tiles(&f);
        const auto quads = slot_chain(2);
        ASSERT_EQ(quads.size(), c.xs.size()) << int(c.k) << " " << int(c.facing);
        for (size_t i = 0; i < quads.size(); ++i) {
            const auto* q = reinterpret_cast<const PsxPolyFT4*>(quads[i]);
            EXPECT_EQ(q->code, kPsxCodePolyFT4 | kPsxFlagRawTexture);
            EXPECT_EQ(q->x0, c.xs[i]);
            EXPECT_EQ(q->x3, c.xs[i] + 16);
            EXPECT_EQ(q->y0, 216 - 3);
            EXPECT_EQ(q->y3, 216 - 3 + 16);
            const uint8_t tile = i == 0 ? 0x12 : 0x34;
            const uint8_t u = uint8_t((tile & 15) * 16), v = uint8_t((tile >> 4) * 16);
            EXPECT_EQ(q->u0, c.facing ? u + 15 : u);
            EXPECT_EQ(q->u1, c.facing ? u : u + 15);
            EXPECT_EQ(q->v0, v);
            EXPECT_EQ(q->v3, v + 15);
            EXPECT_EQ(q->tpage, tpage_id(0, 0, 704, 256));
            EXPECT_EQ(q->clut, clut_id(160, 496));
        }
    }
}

}  // namespace
}  // namespace galvo
