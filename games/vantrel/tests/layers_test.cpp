// The layer builders on a frame record: which sprites, cells and tiles go
// into the ordering table and where, the quarter turn's sizes, the blank
// cell that draws and the one that does not, nothing while the layers are
// held, and the brightness of a pause on every layer.
#include <gtest/gtest.h>

#include <set>

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "shell/platform/psx/ot.h"
#include "games/vantrel/tests/layers_fixture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace vantrel;

// The primitives the record's table links, walked from its back entry.
std::set<const void*> linked(FrameRecord& r) {
    std::set<const void*> out;
    for (const PsxPrim* p = reinterpret_cast<const PsxPrim*>(&r.ot[kOtEntries - 1]); p != nullptr;
         p = psx_ot_walk_next(p))
        out.insert(p);
    return out;
}

// Record 0 built afresh for the screen of `layout`, with the layers as the
// test left them, released or held.
std::set<const void*> build(int layout, bool release = true) {
    display_layout = static_cast<uint8_t>(layout);
    screen_set(layout == 2 ? 2 : 0, 0);
    if (release) layers_release();
    else layers_hold();
    FrameRecord& r = frame_records[0];
    psx_ot_clear_reverse(r.ot, kOtEntries);
    text_items_build(r);
    text_layer_build(r);
    sprite_layer_build(r);
    scroll_layer_build(r);
    return linked(r);
}

TEST(Layers, SpritesAreDrawnWherePlacedAndSkippedOffThePicture) {
    harness::run_console([] {
        vantrel_test::blank_layers();
        sprite_table[0] = {5, 0, 0, 100};     // x 0: an empty entry
        sprite_table[1] = {5, 0, 100, 100};
        sprite_table[2] = {5, 0, 241, 100};   // right of the picture
        sprite_table[3] = {5, 0x10, 50, 250}; // y bit 8: at y -6
        sprite_table[4] = {5, 0x40, 60, 30};  // 32 wide
        std::set<const void*> in = build(1);
        FrameRecord& r = frame_records[0];
        EXPECT_FALSE(in.count(&r.sprites[0]));
        EXPECT_TRUE(in.count(&r.sprites[1]));
        EXPECT_FALSE(in.count(&r.sprites[2]));
        ASSERT_TRUE(in.count(&r.sprites[3]));
        EXPECT_EQ(r.sprites[3].y0, 255 + 6 - 24) << "below the picture's bottom line";
        EXPECT_EQ(r.sprites[1].x0, 100);
        EXPECT_EQ(r.sprites[1].y0, 255 - 100 - 24);
        EXPECT_EQ(r.sprites[4].x1 - r.sprites[4].x0, 32);
        EXPECT_EQ(r.sprites[4].y2 - r.sprites[4].y0, 16);

        in = build(2);
        EXPECT_EQ(r.sprites[4].x1 - r.sprites[4].x0, 16) << "turned: 16 wide";
        EXPECT_EQ(r.sprites[4].y2 - r.sprites[4].y0, 32) << "and 32 high";
        EXPECT_EQ(r.sprites[4].x0, 30) << "the game's y across";
        EXPECT_EQ(r.sprites[4].y0, 60 - 8) << "the game's x down";

        in = build(0);
        EXPECT_EQ(r.sprites[1].x1 - r.sprites[1].x0, 14) << "scaled to 7/8";
        EXPECT_EQ(r.sprites[1].y2 - r.sprites[1].y0, 14);
    });
}

// The screen adjust of the card record moves sprites and background tiles
// by the same screen pixels in every layout: in the scaled layout too, where
// an adjust of 16 once moved a sprite 14 pixels and a tile 16.
TEST(Layers, TheScreenAdjustMovesSpritesAndTilesAlike) {
    harness::run_console([] {
        uint8_t* const kept = card_record;
        const uint8_t kept_layout = display_layout;
        uint8_t record[kCardRecordSize] = {};
        card_record = record;
        vantrel_test::blank_layers();
        sprite_table[1] = {5, 0, 100, 100};
        FrameRecord& r = frame_records[0];
        for (int layout : {0, 1, 2}) {
            record[2] = record[3] = record[4] = record[5] = 0;
            build(layout);
            const int sprite_x = r.sprites[1].x0, sprite_y = r.sprites[1].y0;
            const int tile_x = r.tiles[0].x0, tile_y = r.tiles[0].y0;
            record[2] = 16;  // x + 16
            record[4] = 8;   // y - 8
            build(layout);
            EXPECT_EQ(r.sprites[1].x0 - sprite_x, 16) << "layout " << layout;
            EXPECT_EQ(r.sprites[1].y0 - sprite_y, -8) << "layout " << layout;
            EXPECT_EQ(r.tiles[0].x0 - tile_x, 16) << "layout " << layout;
            EXPECT_EQ(r.tiles[0].y0 - tile_y, -8) << "layout " << layout;
        }
        card_record = kept;
        sprite_table_clear();
        build(kept_layout);
    });
}

TEST(Layers, ABlankCellDrawsOnlyWithItsAttributesTopBit) {
    harness::run_console([] {
        vantrel_test::blank_layers();
        text_attrs[40] = 0x80;  // code 48, second half
        status1_codes[3] = 7;
        std::set<const void*> in = build(1);
        FrameRecord& r = frame_records[0];
        EXPECT_FALSE(in.count(&r.text_cells[39]));
        ASSERT_TRUE(in.count(&r.text_cells[40]));
        EXPECT_EQ(r.text_cells[40].u0, 128) << "glyph 48 of the second half";
        EXPECT_EQ(r.text_cells[40].v0, 24);
        EXPECT_TRUE(in.count(&r.status_cells[3]));
        in = build(2);
        EXPECT_FALSE(in.count(&r.status_cells[3])) << "no status areas on the turned screen";
    });
}

TEST(Layers, HeldLayersDrawOnlyTheTextItems) {
    harness::run_console([] {
        vantrel_test::blank_layers();
        text_codes[0] = 1;
        sprite_table[0] = {5, 0, 100, 100};
        text_draw(20, 20, 0, "A");
        const std::set<const void*> in = build(1, false);
        FrameRecord& r = frame_records[0];
        EXPECT_TRUE(in.count(&r.items[0]));
        EXPECT_FALSE(in.count(&r.text_cells[0]));
        EXPECT_FALSE(in.count(&r.sprites[0]));
        EXPECT_FALSE(in.count(&r.tiles[0]));
        layers_release();
    });
}

TEST(Layers, EveryLayerIsDimmedWhileAPauseIsOn) {
    harness::run_console([] {
        for (uint8_t state : {uint8_t{0}, uint8_t{1}, uint8_t{0x81}, uint8_t{0x80}}) {
            vantrel_test::blank_layers();
            text_codes[0] = 1;
            status1_codes[0] = 1;
            sprite_table[0] = {5, 0, 100, 100};
            pause_state = state;
            build(1);
            FrameRecord& r = frame_records[0];
            const uint8_t expected = (state & 3) != 0 ? 48 : 128;
            for (const PsxPolyFT4* q : {&r.text_cells[0], &r.status_cells[0], &r.sprites[0], &r.tiles[0]})
                EXPECT_EQ(q->r, expected) << "pause state " << int(state);
        }
        pause_state = 0;
    });
}

}  // namespace
