// The text layer drawn into slot 10 of the current draw buffer.
#include "games/galvo/tests/text/text_fixture.h"

namespace galvo {
namespace {

constexpr int8_t kPage = 26;
// palette_clut_id(768, p) for p < 16 is CLUT row 496, column 16 p.
constexpr uint16_t clut_of(int palette) { return uint16_t(496 * 16 + palette - 7840); }

// Shows one entry on page 26. Since reset() hides the entries with page 0, giving an entry a page
// other than 0 is what makes the draw take it up. Left out, w and h are 0, which suits the
// attributes without bit 7.
void show(int index, int16_t x, int16_t y, uint16_t code, uint8_t attribute, uint8_t w = 0, uint8_t h = 0) {
    text_entries[index] = TextEntry{x, y, code, attribute, kPage, w, h};
}

// The attribute's bit 7 makes a sized entry, bit 6 mirrors it, and the low bits hold the palette,
// 2 in each case here. A code's low digit picks the column and its high digit the row: 0x13 starts
// at u 3 * 16 = 48, v 1 * 16 = 16. With font mode 0 the size counts units of 16 pixels, so w 2 is
// 32 pixels (x 40 to 72); with mode 1 it counts pixels, so w 24 ends at x 64.
TEST_F(TextTest, EachKindOfEntryMakesItsPrimitives) {
    struct Quad {
        int x0, y0, x1, y1;  // top-left and bottom-right corners
        int u_left, u_right, v_top, v_bottom;
    };
    struct Case {
        const char* what;
        uint16_t font_mode;
        uint16_t code;
        uint8_t attribute, w, h;
        Quad quad;
    } cases[] = {
        // A sized entry of 16 units at u 0: the right edge is 255, not 256.
        {"sized, 16 x 1 units", 0, 0x20, 0x82, 16, 1, {40, 60, 296, 76, 0, 255, 32, 48}},
        {"sized, mirrored", 0, 0x13, 0xC2, 2, 1, {40, 60, 72, 76, 48 + 31, 48, 16, 32}},
        {"sized, pixels", 1, 0x13, 0x82, 24, 8, {40, 60, 64, 68, 48, 72, 16, 24}},
        {"sized, bottom edge", 0, 0xF0, 0x82, 1, 1, {40, 60, 56, 76, 0, 16, 240, 255}},
        {"mirrored 16 x 16", 0, 0x13, 0x42, 0, 0, {40, 60, 56, 76, 63, 48, 16, 32}},
    };
    for (const Case& c : cases) {
        // Each case needs the slot empty again and the entries hidden, or the chain would hold
        // more than the one quad asked for below.
        reset();
        text_font_mode = c.font_mode;
        show(4, 40, 60, c.code, c.attribute, c.w, c.h);
        text_layer_draw();
        const auto chain = slot_chain(*draw_state().draw_buffer, kTextOtSlot);
        ASSERT_EQ(chain.size(), 1u) << c.what;
        ASSERT_EQ(chain[0]->code, 0x2D) << c.what;
        const auto* q = reinterpret_cast<const PsxPolyFT4*>(chain[0]);
        const Quad& e = c.quad;
        // The corners run top left, top right, bottom left, bottom right, so 0 and 2 share the
        // left edge and 0 and 1 the top. A mirrored entry keeps its x values and swaps only u: the
        // left edge reads 63 and the right 48 for code 0x13 at 16 x 16.
        EXPECT_EQ(q->x0, e.x0) << c.what;
        EXPECT_EQ(q->x2, e.x0) << c.what;
        EXPECT_EQ(q->x1, e.x1) << c.what;
        EXPECT_EQ(q->x3, e.x1) << c.what;
        EXPECT_EQ(q->y0, e.y0) << c.what;
        EXPECT_EQ(q->y1, e.y0) << c.what;
        EXPECT_EQ(q->y2, e.y1) << c.what;
        EXPECT_EQ(q->y3, e.y1) << c.what;
        EXPECT_EQ(q->u0, e.u_left) << c.what;
        EXPECT_EQ(q->u2, e.u_left) << c.what;
        EXPECT_EQ(q->u1, e.u_right) << c.what;
        EXPECT_EQ(q->u3, e.u_right) << c.what;
        EXPECT_EQ(q->v0, e.v_top) << c.what;
        EXPECT_EQ(q->v1, e.v_top) << c.what;
        EXPECT_EQ(q->v2, e.v_bottom) << c.what;
        EXPECT_EQ(q->v3, e.v_bottom) << c.what;
        EXPECT_EQ(q->tpage, kPage) << c.what;
        EXPECT_EQ(q->clut, clut_of(2)) << c.what;
    }
}

// With neither bit 6 nor bit 7 set, an entry becomes a page primitive followed by a sprite, as the
// sprite record has no page field of its own. The offset (3, -2) moves (10, 20) to (13, 18), and
// code 0x35 reads from u 5 * 16 = 80, v 3 * 16 = 0x30.
TEST_F(TextTest, PlainEntriesAreAPageAndASpriteAtTheDrawOffset) {
    draw_state().draw_ofs_x = 3;
    draw_state().draw_ofs_y = -2;
    show(0, 10, 20, 0x35, 0x07);
    text_entries[0].page = -3;  // the page byte is sign-extended
    text_layer_draw();
    const auto chain = slot_chain(*draw_state().draw_buffer, kTextOtSlot);
    ASSERT_EQ(chain.size(), 2u);
    const auto* page = reinterpret_cast<const PsxTPagePrim*>(chain[0]);
    EXPECT_EQ(page->code, 0x84);
    EXPECT_EQ(page->tpage, 0xFFFD);
    const auto* s = reinterpret_cast<const PsxSprite16*>(chain[1]);
    EXPECT_EQ(s->code, 0x7D);
    EXPECT_EQ(s->x, 13);
    EXPECT_EQ(s->y, 18);
    EXPECT_EQ(s->u, 80);
    EXPECT_EQ(s->v, 0x30);
    EXPECT_EQ(s->clut, clut_of(7));
}

TEST_F(TextTest, TheChainGoesInFrontOfWhatSlotTenHeld) {
    // Something already at the head of slot 10, then three entries, one hidden.
    static PsxTPagePrim earlier{};
    earlier.code = 0x84;
    // The earlier record keeps the slot's old link, so the walk from slot 10 still runs on to the
    // next slot after passing it.
    earlier.link = draw_state().draw_buffer->ot[kTextOtSlot];
    draw_state().draw_buffer->ot[kTextOtSlot] = psx_link_to(&earlier);
    show(2, 0, 0, 1, 0x00);
    show(5, 0, 0, 2, 0x40);
    text_entries[6] = TextEntry{0, 0, 3, 0, 0, 0, 0};
    show(9, 0, 0, 4, 0x00);
    uint8_t* const start = draw_state().prim_next.get();
    text_layer_draw();
    EXPECT_EQ(draw_state().ot_layer, kTextOtSlot);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(draw_state().chain_first.get()), start);
    const auto chain = slot_chain(*draw_state().draw_buffer, kTextOtSlot);
    ASSERT_EQ(chain.size(), 6u);
    EXPECT_EQ(static_cast<const void*>(chain[0]), start) << "the first primitive heads the slot";
    // Entry 2 gives 0x84 and 0x7D, the mirrored entry 5 gives 0x2D alone, entry 9 gives 0x84 and
    // 0x7D, and the last 0x84 is the record that was there before. Entry 6 has page 0 and adds
    // nothing.
    const uint8_t codes[] = {0x84, 0x7D, 0x2D, 0x84, 0x7D, 0x84};
    for (size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i]->code, codes[i]) << i;
    EXPECT_EQ(reinterpret_cast<const PsxSprite16*>(chain[4])->u, 64) << "entry 9 drawn after entry 5";
    EXPECT_EQ(static_cast<const void*>(chain[5]), &earlier);
    EXPECT_EQ(draw_state().prim_next.get(), start + 2 * (sizeof(PsxTPagePrim) + sizeof(PsxSprite16)) + sizeof(PsxPolyFT4));
}

TEST_F(TextTest, NoVisibleEntryLeavesSlotTenAsItWas) {
    const uint32_t before = draw_state().draw_buffer->ot[kTextOtSlot];
    uint8_t* const start = draw_state().prim_next.get();
    text_layer_draw();
    EXPECT_EQ(draw_state().draw_buffer->ot[kTextOtSlot], before);
    EXPECT_EQ(draw_state().prim_next.get(), start);
    EXPECT_EQ(draw_state().ot_layer, kTextOtSlot);
}

TEST_F(TextTest, ASpentPrimitiveAreaStopsTheDraw) {
    // Room for one plain entry (28 bytes) and a little more, not for a second.
    uint8_t* const end = draw_state().draw_buffer->prims + kDrawPrimAreaBytes;
    // The first entry takes 28 of the 40 bytes, and the 12 left are too few for the second. The
    // draw must still link what it has made, which is the page and sprite checked below.
    draw_state().prim_next = end - 40;
    for (int i = 0; i < 3; ++i) show(i, int16_t(16 * i), 0, uint16_t(i), 0);
    text_layer_draw();
    const auto chain = slot_chain(*draw_state().draw_buffer, kTextOtSlot);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(draw_state().prim_next.get(), end - 40 + 28);
}

// Only the index is set here and draw_buffer_select() is not called, so frame_begin_text() must
// itself select buffer 1 and start its primitives at the head of that buffer's area before it
// draws.
TEST_F(TextTest, FrameBeginTextDrawsIntoTheCurrentBuffer) {
    display_buffer_index = 1;
    show(0, 0, 0, 1, 0);
    frame_begin_text();
    EXPECT_EQ(draw_state().draw_buffer.get(), &draw_buffers[1]);
    EXPECT_EQ(slot_chain(draw_buffers[1], kTextOtSlot).size(), 2u);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(draw_state().chain_first.get()), draw_buffers[1].prims);
}

}  // namespace
}  // namespace galvo
