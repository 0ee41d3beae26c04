// The frame's draw order: composites, the slots of the lists and fighters,
// the stage's extra chain, the text step and the resets.
#include <gtest/gtest.h>

#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/draw/draw_fixture.h"
#include "games/galvo/tests/text/text_guard.h"

namespace galvo {
namespace {

// Objects drawn together get different palettes, so a sprite's clut tells which of them it came
// from; the helpers below read the result back that way.
class FrameDrawTest : public DrawTest {
protected:
    static constexpr size_t kFrame = 0x6000;  // an animation frame in the data
    static constexpr size_t kTiles = 0x5000;  // a tile bank in the data

    void SetUp() override {
        DrawTest::SetUp();
        // Bank 1 serves the effects and projectiles, 5 and 6 the fighters of side 0 and side 1.
        // All three show the same four one-tile cells.
        for (int b : {1, 5, 6}) bind_bank(b);
        for (int i = 0; i < 4; ++i) cell(i, 1, 1, 0x10);
        pack_literals(kImages, {});
        // Tile bank 0: item 0 is one present tile on page 28.
        auto* item = reinterpret_cast<TileItem*>(data() + kTiles);
        *item = TileItem{1, 1, 0, 0, 0, 0, 3};
        const uint32_t mask = 0x80000000u;
        std::memcpy(data() + kTiles + 0x100, &mask, 4);
        data()[kTiles + 0x200] = 28;
        tile_banks[0] = TileBank{item, reinterpret_cast<const uint32_t*>(data() + kTiles + 0x100),
                                 data() + kTiles + 0x200, data() + kTiles + 0x300};
    }
    // Low byte first, so 0x8000 puts 0x00 in byte 4 and 0x80 in byte 5. Parts read this word from
    // their owner's frame to choose what to draw.
    void set_frame_image(uint16_t f) {
        data()[kFrame + 4] = uint8_t(f);
        data()[kFrame + 5] = uint8_t(f >> 8);
    }
    // Clears the whole record first, so nothing carries over between cases. Returns its argument,
    // so that a call can stand inside add6().
    EffectObject& object(EffectObject& o, uint8_t draw_class, uint8_t bank, int16_t palette) {
        o = EffectObject{};
        o.in_use = o.visible = 1;
        o.draw_class = draw_class;
        o.bank = bank;
        o.palette = palette;
        o.scroll_layer = 0xFF;
        return o;
    }
    // The lists hold pointers: the object has to stay in place until the frame is drawn. The count
    // is the next free index and has to be zeroed before a new case, or old entries are drawn
    // again.
    static void add8(EffectObject& o, int layer) {
        o.layer = uint8_t(layer);
        draw_list8[layer][draw_count8[layer]++] = &o;
    }
    static void add6(EffectObject& o, int list) { draw_list6[list][draw_count6[list]++] = &o; }
    // The palette of each walk's first sprite, in the order the walks ran.
    static std::vector<uint16_t> walk_cluts() {
        std::vector<uint16_t> out;
        DrawBuffer* b = draw_state().draw_buffer.get();
        // Each walk takes the buffer's next draw mode primitive, which links to the walk's first
        // sprite. The walk has to have drawn at least one sprite, or the link leads elsewhere.
        for (int i = 0; i < b->modes_used; ++i)
            out.push_back(sprite(static_cast<const PsxPrim*>(psx_link_target(b->modes[i].link)))->clut);
        return out;
    }
    // The palettes of the sprites linked in a slot.
    static std::vector<uint16_t> slot_cluts(int slot) {
        std::vector<uint16_t> out;
        for (const PsxPrim* p : of_code(slot_chain(slot), kPsxCodeSprite16)) out.push_back(sprite(p)->clut);
        return out;
    }
};

// The one-part cases place each part: 3 and 2 before the object, 1 and 0 after it. In the last
// case all parts share a palette, so it shows the object third of five but not which part is
// which.
TEST_F(FrameDrawTest, ACompositeDrawsItsFourthThirdItselfSecondAndFirstPart) {
    struct Case {
        std::vector<int> parts_in_use;
        std::vector<char> order;  // 'P' a part, 'S' the object itself
    };
    const Case cases[] = {
        {{3}, {'P', 'S'}},
        {{2}, {'P', 'S'}},
        {{1}, {'S', 'P'}},
        {{0}, {'S', 'P'}},
        {{0, 1, 2, 3}, {'P', 'P', 'S', 'P', 'P'}},
    };
    set_frame_image(0x8000);  // one part drawing: image 1, palette 0 + 1
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        // Nothing flushes the queue between cases. Requests left over would fill its eight places,
        // and a new cell that finds it full is not drawn.
        upload_count = 0;
        for (uint8_t& n : draw_count8) n = 0;
        EffectObject& o = object(effect_pool[0], 8, 0x81, 7);
        o.anim = data() + kFrame;
        for (int k = 0; k < 4; ++k) {
            SmallRecord& p = part_pool[k];
            p = SmallRecord{};
            p.draw_class = 16;
            // All four pointers are set in every case; in_use alone decides which parts draw.
            p.in_use = 0;
            o.parts[k] = &p;
        }
        for (int k : c.parts_in_use) part_pool[k].in_use = 1;
        add8(o, 0);
        frame_draw_scene();
        std::vector<char> seen;
        for (uint16_t clut : walk_cluts()) seen.push_back(clut == palette_clut_id(768, 7) ? 'S' : 'P');
        EXPECT_EQ(seen, c.order) << c.parts_in_use.size() << " parts, first " << c.parts_in_use[0];
        // A walk links its draw mode primitive and one sprite, as the cells have one tile: 4 for
        // two walks, 10 for five.
        EXPECT_EQ(slot_chain(9).size(), 2 * c.order.size()) << "every walk in the slot of class-8 layer 0";
    }
}

// Layer 4 keeps the slot just above side 0's fighter and layer 5 the one just above side 1's. For
// order 0 these pairs are 6 and 7, 4 and 5; for order 1 they are 4 and 5, 6 and 7.
TEST_F(FrameDrawTest, TheFighterOrderByteSwapsTheFightersAndLayersFourAndFive) {
    struct Case {
        uint8_t order;
        int side0_slot, side1_slot, layer4_slot, layer5_slot;
    };
    const Case cases[] = {{0, 6, 4, 7, 5}, {1, 4, 6, 5, 7}};
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        upload_count = 0;
        for (uint8_t& n : draw_count8) n = 0;
        fighter_order = c.order;
        for (int side = 0; side < 2; ++side) {
            FighterRecord& f = fighters[side];
            f.in_use = f.visible = 1;
            f.scroll_layer = 0xFF;
            // Image 0 is cell 0 of the side's own bank and brings no palette with it, so the
            // fighter's 10 or 11 shows in the clut.
            f.image = 0;
            f.palette = int16_t(10 + side);
        }
        EffectObject& a = object(effect_pool[0], 8, 0, 20);
        a.own_palette = 1;
        add8(a, 4);
        EffectObject& b = object(effect_pool[1], 8, 0, 21);
        b.own_palette = 1;
        add8(b, 5);
        frame_draw_scene();
        EXPECT_EQ(slot_cluts(c.side0_slot), std::vector<uint16_t>{palette_clut_id(768, 10)}) << int(c.order);
        EXPECT_EQ(slot_cluts(c.side1_slot), std::vector<uint16_t>{palette_clut_id(768, 11)}) << int(c.order);
        EXPECT_EQ(slot_cluts(c.layer4_slot), std::vector<uint16_t>{palette_clut_id(768, 20)}) << int(c.order);
        EXPECT_EQ(slot_cluts(c.layer5_slot), std::vector<uint16_t>{palette_clut_id(768, 21)}) << int(c.order);
    }
}

TEST_F(FrameDrawTest, ScreenListsProjectilesAndTheStageChainTakeTheirSlots) {
    struct Case {
        uint16_t stage;
        int list;
        uint8_t layer;
        int slot;
    };
    // Of the stages tried, only 13 moves list 0, from slot 1 to slot 3; its neighbour 12 does not.
    // List 1 stays in slot 0 with or without that move.
    const Case cases[] = {{0, 0, 0, 1}, {0, 1, 1, 0}, {13, 0, 0, 3}, {13, 1, 1, 0}, {12, 0, 0, 1}};
    for (const Case& c : cases) {
        draw_buffers_reset();
        draw_buffer_select();
        for (uint8_t& n : draw_count6) n = 0;
        run_state.stage = c.stage;
        EffectObject& o = object(screen_pool[0], 6, 0, 30);
        o.own_palette = 1;
        o.layer = c.layer;
        add6(o, c.list);
        frame_draw_scene_notext();
        EXPECT_EQ(slot_cluts(c.slot), std::vector<uint16_t>{palette_clut_id(768, 30)})
            << "stage " << c.stage << " list " << c.list;
    }

    // Projectiles: slot 8, uploaded again when a new frame comes although cached.
    draw_buffers_reset();
    draw_buffer_select();
    upload_count = 0;
    for (uint8_t& n : draw_count6) n = 0;
    EffectObject& p = object(projectile_pool[0], 4, 1, 31);
    draw_list4[0][draw_count4[0]++] = &p;
    frame_draw_scene_notext();
    EXPECT_EQ(upload_count, 1);
    EXPECT_EQ(slot_cluts(8), std::vector<uint16_t>{palette_clut_id(768, 31)});
    // A plain draw of a cached cell skips the upload. This one repeats it for the new frame and
    // clears new_image, so the third draw leaves the count at 2.
    p.new_image = 1;
    frame_draw_scene_notext();
    EXPECT_EQ(upload_count, 2) << "forced upload of a cached cell with a new frame";
    frame_draw_scene_notext();
    EXPECT_EQ(upload_count, 2);

    // The stage's extra node of the current buffer heads slot 10 while the fight byte is set.
    alignas(8) static PsxTPagePrim nodes[2];
    psx_prim_init_tpage(&nodes[0], 0, 0, 0);
    psx_prim_init_tpage(&nodes[1], 0, 0, 0);
    stage_extra_node[0] = reinterpret_cast<PsxPrim*>(&nodes[0]);
    stage_extra_node[1] = reinterpret_cast<PsxPrim*>(&nodes[1]);
    for (int buffer = 0; buffer < 2; ++buffer) {
        display_buffer_index = buffer;
        draw_buffer_select();
        run_state.fight_byte = 0;
        frame_draw_scene_notext();
        EXPECT_TRUE(slot_chain(10).empty());
        draw_buffer_select();
        run_state.fight_byte = 1;
        frame_draw_scene_notext();
        const auto chain = slot_chain(10);
        ASSERT_EQ(chain.size(), 1u);
        // The node itself is linked in, not a copy. Linking writes its link word, so each buffer
        // has a node of its own.
        EXPECT_EQ(chain[0], reinterpret_cast<PsxPrim*>(&nodes[buffer]));
    }
}

TEST_F(FrameDrawTest, OnlyTheFullDrawPutsTheText) {
    TextStateGuard text;
    for (TextEntry& e : text_entries) e = TextEntry{};
    text_entries[0] = TextEntry{40, 50, 0x21, 2, 27, 0, 0};
    // Both draws go to the same buffer without a select between them, so the single sprite found
    // after the second shows that the first added none.
    frame_draw_scene_notext();
    EXPECT_TRUE(slot_chain(kTextOtSlot).empty());
    frame_draw_scene();
    const auto sprites = of_code(slot_chain(kTextOtSlot), kPsxCodeSprite16);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprite(sprites[0])->x, 40);
    EXPECT_EQ(sprite(sprites[0])->y, 50);
}

TEST_F(FrameDrawTest, ResetsEmptyTheListsTheCacheAndTheFightersBanks) {
    EffectObject& o = object(effect_pool[0], 8, 0, 1);
    add8(o, 3);
    add6(object(screen_pool[0], 6, 0, 1), 1);
    draw_list4[0][draw_count4[0]++] = &object(projectile_pool[0], 4, 1, 1);
    // The draw puts the projectile's cell in the cache. The two resets treat that entry
    // differently: draw_lists_reset() only ages it, while draw_buffers_reset() drops it.
    frame_draw_scene_notext();
    ASSERT_NE(cell_cache[0].state, 0);
    draw_lists_reset();
    EXPECT_EQ(draw_count8[3], 0);
    EXPECT_EQ(draw_count6[1], 0);
    EXPECT_EQ(draw_count4[0], 0);
    EXPECT_NE(cell_cache[0].state, 0) << "drawn this frame: kept by the aging";

    fighters[0].bank = 3, fighters[1].bank = 4;
    draw_buffers_reset();
    EXPECT_EQ(cell_cache[0].state, 0);
    EXPECT_EQ(fighters[0].bank, 0);
    EXPECT_EQ(fighters[1].bank, 0);
    for (const DrawBuffer& b : draw_buffers) {
        EXPECT_EQ(b.sprites[671].code, kPsxCodeSprite16 | kPsxFlagRawTexture);
        EXPECT_EQ(b.modes[39].code, kPsxCodeDrawMode);
    }

    // The reload runs the fighters' graphics load, which ends by clearing the
    // load mode (no character here, so no file is read).
    fighters[0].graphics_loaded = 1, fighters[1].graphics_loaded = 1;
    fighters[0].character = kCharacters;
    side_graphics_state[0].loaded = 0;
    // Non-zero beforehand, so the 0 checked at the end can only come from the load.
    fighters_load_mode = 1;
    fighters_graphics_reload();
    EXPECT_EQ(fighters[0].graphics_loaded, 0);
    EXPECT_EQ(fighters[1].graphics_loaded, 0);
    EXPECT_EQ(fighters_load_mode, 0);
}

}  // namespace
}  // namespace galvo
