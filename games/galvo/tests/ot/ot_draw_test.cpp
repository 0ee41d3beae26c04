// The ordering-table walk: which sprites share one draw, where a walk ends,
// when the table is not walked at all, and the texture corners and pages of
// sprites.
#include "games/galvo/tests/ot/ot_fixture.h"

#include "shell/platform/draw/draw_internal.h"

namespace galvo {
namespace {

struct TwoSprites {
    uint32_t ot[2];
    PsxTPagePrim page;
    PsxSprite a, b;
    PsxPolyFT4 odd;  // a code no drawer takes
};
TwoSprites g_two;

// Two sprites under one page word; what batches them is the table's layout.
TEST_F(OtTest, SpritesOfOnePageAndClutInOneEntryAreOneDraw) {
    enum Layout { kOneEntry, kTwoEntries, kUnknownBetween };
    struct Case {
        const char* what;
        uint16_t page_word;
        uint16_t clut;
        bool semi;
        Layout layout;
        std::vector<std::string> draws;
    };
    const Case cases[] = {
        {"opaque, 4-bit page, one entry", kPage4, kClut4, false, kOneEntry, {"4x2"}},
        {"opaque, blend bits cleared by the sprite", kPage4 | 1 << 5, kClut4, false, kOneEntry, {"4x2"}},
        {"semi-transparent with blend bits", kPage4 | 1 << 5, kClut4, true, kOneEntry, {"4x1", "4x1"}},
        {"different entries", kPage4, kClut4, false, kTwoEntries, {"4x1", "4x1"}},
        {"an unknown code between", kPage4, kClut4, false, kUnknownBetween, {"4x1", "4x1"}},
        {"8-bit page: its word is not its slot", kPage8, kClut8, false, kOneEntry, {"4x1", "4x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on_display([&] {
            upload_textures();
            TwoSprites& f = g_two;
            psx_ot_clear(f.ot, 2);
            psx_prim_init_tpage(&f.page, 0, 0, c.page_word);
            sprite(&f.a, 10, 10, 0, c.clut, c.semi);
            sprite(&f.b, 40, 10, 0, c.clut, c.semi);
            std::memset(&f.odd, 0, sizeof f.odd);
            f.odd.code = 0x2E;
            psx_ot_add_prim(&f.ot[c.layout == kTwoEntries ? 1 : 0], &f.b);
            if (c.layout == kUnknownBetween) psx_ot_add_prim(&f.ot[0], &f.odd);
            psx_ot_add_prim(&f.ot[0], &f.a);
            psx_ot_add_prim(&f.ot[0], &f.page);
            console::test::ge_log(true);
            ot_draw(f.ot);
            EXPECT_EQ(walk_draws(), c.draws);
        });
    }
}

struct Chain {
    uint32_t ot[2];
    PsxTPagePrim page;
    PsxSprite a, b;
};
Chain g_chain;

// The walk follows console addresses, rebuilds a packet length's top byte
// from the segment byte, and stops at a link outside console memory or after
// its node limit; the frame's end runs in every case.
TEST_F(OtTest, TheWalkEndsAtTheTableEndAndAtLinksOutsideConsoleMemory) {
    enum Bend { kNone, kLengthByte, kBelowRange, kUnmapped, kLoop, kEmptyTable };
    struct Case {
        const char* what;
        Bend bend;
        std::vector<std::string> draws;
    };
    const Case cases[] = {
        {"both sprites, one per entry", kNone, {"4x1", "4x1"}},
        {"a packet length 3 in the link's top byte", kLengthByte, {"4x1", "4x1"}},
        {"a link into the scratchpad ends the walk", kBelowRange, {"4x1"}},
        {"a link to unmapped memory ends the walk", kUnmapped, {"4x1"}},
        {"a node linked to itself", kLoop, {}},
        {"a table of one entry whose link is 0", kEmptyTable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on_display([&] {
            upload_textures();
            Chain& f = g_chain;
            psx_ot_clear(f.ot, c.bend == kEmptyTable ? 1 : 2);
            psx_prim_init_tpage(&f.page, 0, 0, kPage4);
            sprite(&f.a, 10, 10, 0, kClut4);
            sprite(&f.b, 40, 10, 0, kClut4);
            if (c.bend != kEmptyTable) {
                psx_ot_add_prim(&f.ot[1], &f.b);
                psx_ot_add_prim(&f.ot[0], &f.a);
                psx_ot_add_prim(&f.ot[0], &f.page);
            }
            switch (c.bend) {
                case kLengthByte: f.a.link = (f.a.link & 0x00FFFFFFu) | 0x03000000u; break;
                case kBelowRange: f.a.link = 0x00010000u; break;
                case kUnmapped: f.a.link = 0x0E000000u; break;
                case kLoop: f.page.link = psx_link_to(&f.page); break;
                default: break;
            }
            console::test::ge_log(true);
            ot_draw(f.ot);
            EXPECT_EQ(walk_draws(), c.draws);
            bool composed = false;
            for (const std::string& l : console::test::ge_log_lines())
                composed = composed || l.rfind("texture 1 512x256", 0) == 0;
            EXPECT_TRUE(composed) << "the frame is composed";
        });
    }
}

struct TableThenData {
    uint32_t ot[2];
    uint32_t after[4];  // the words that follow the table in memory
    PsxTPagePrim page;
    PsxSprite a;
};
TableThenData g_then;

// A table entry is no primitive, whatever follows the table: words after
// its last entry that read as a sprite (code, colour, position, CLUT, size)
// draw nothing, and the entry still ends the batch.
TEST_F(OtTest, TableEntriesAreNoPrimitivesWhateverFollowsTheTable) {
    enum Layout { kOneEntry, kTwoEntries, kTwoReversed };
    struct Case {
        const char* what;
        uint8_t code;
        Layout layout;
    };
    const Case cases[] = {
        {"one entry, a sprite's code after it", 0x64, kOneEntry},
        {"one entry, a 16 x 16 sprite's code after it", 0x7C, kOneEntry},
        {"two entries, a sprite's code after the last", 0x64, kTwoEntries},
        {"two entries, a 16 x 16 sprite's code after the last", 0x7C, kTwoEntries},
        {"two entries cleared in reverse, a sprite's code after the first walked", 0x64, kTwoReversed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        on_display([&] {
            upload_textures();
            TableThenData& f = g_then;
            // Read as a sprite at the table's last entry: colour 128, at
            // (0, 0), u v 0 and CLUT 0, 16 x 16; the sprite in the table has
            // the same page and CLUT, so a misread entry would join its draw.
            f.after[0] = uint32_t{c.code} << 24 | 0x808080u;
            f.after[1] = 0;
            f.after[2] = 0;
            f.after[3] = 0x00100010u;
            uint32_t* table = f.ot;
            uint32_t* entry = &f.ot[0];
            switch (c.layout) {
                case kOneEntry: psx_ot_clear(&f.ot[1], 1), table = entry = &f.ot[1]; break;
                case kTwoEntries: psx_ot_clear(f.ot, 2); break;
                case kTwoReversed: psx_ot_clear_reverse(f.ot, 2), table = entry = &f.ot[1]; break;
            }
            psx_prim_init_tpage(&f.page, 0, 0, kPage4);
            sprite(&f.a, 10, 10, 0, kClut4);
            psx_ot_add_prim(entry, &f.a);
            psx_ot_add_prim(entry, &f.page);
            console::test::ge_log(true);
            ot_draw(table);
            EXPECT_EQ(walk_draws(), (std::vector<std::string>{"4x1"}));
        });
    }
}

// With swapping off and a wallpaper chosen the table is not walked; the
// frame's end still runs.
TEST_F(OtTest, TheTableIsWalkedWhenSwappingOrWithoutWallpaper) {
    struct Case {
        int32_t swap;
        int32_t wallpaper;
        size_t draws;
    };
    const Case cases[] = {{1, 0, 1}, {1, 3, 1}, {0, 0, 1}, {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "swap " << c.swap << " wallpaper " << c.wallpaper);
        on_display(
            [&] {
                upload_textures();
                Chain& f = g_chain;
                psx_ot_clear(f.ot, 1);
                psx_prim_init_tpage(&f.page, 0, 0, kPage4);
                sprite(&f.a, 10, 10, 0, kClut4);
                psx_ot_add_prim(&f.ot[0], &f.a);
                psx_ot_add_prim(&f.ot[0], &f.page);
                frame_swap_enable(c.swap);
                console::test::ge_log(true);
                ot_draw(f.ot);
                EXPECT_EQ(walk_draws().size(), c.draws);
            },
            3, 1, c.wallpaper);
    }
}

// A sprite's texture corners stop at 255 while its screen size stays; from
// the page's texture width on it samples the next page slot; a CLUT id past
// the store draws nothing.
TEST_F(OtTest, SpriteCornersPagesAndRefusedCluts) {
    struct Case {
        const char* what;
        uint16_t page_word;
        uint8_t u;
        int16_t w;
        uint16_t clut;
        int u0, u1, page;
        bool added;
    };
    const Case cases[] = {
        {"4-bit u 200 width 100", kPage4, 200, 100, kClut4, 200, 255, 0, true},
        {"8-bit u 130: next slot from u 2", kPage8, 130, 16, kClut8, 2, 18, 2, true},
        {"8-bit u 100", kPage8, 100, 16, kClut8, 100, 116, 1, true},
        {"4-bit u 255", kPage4, 255, 8, kClut4, 255, 255, 0, true},
        {"CLUT id 256", kPage4, 0, 16, 256, 0, 0, 0, false},
    };
    on_display([&] {
        int32_t index = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            psx_current_draw_env().tpage = c.page_word;
            PsxSprite s;
            sprite(&s, 10, 20, c.u, c.clut);
            s.w = c.w;
            const int32_t next = sprite_prim_draw(s, index, 0);
            if (!c.added) {
                EXPECT_EQ(next, index);
                continue;
            }
            ASSERT_EQ(next, index + 1);
            const console::gu::VertexTexColor16* v = psx_draw_internal::batch_buffer() + index * 4;
            EXPECT_EQ(v[0].u, c.u0);
            EXPECT_EQ(v[1].u, c.u1);
            EXPECT_EQ(v[3].u, c.u1);
            EXPECT_EQ(v[1].x - v[0].x, c.w) << "the screen width stays";
            EXPECT_EQ(v[2].y - v[0].y, 16);
            EXPECT_EQ(v[0].color, 0xFFFFFFFFu) << "colour 128 is full";
            EXPECT_EQ(sprite_batch().page, c.page);
            index = next;
        }
        sprite_batch_flush(index);
    });
}

// The table word is followed by the page primitive, so that what the walk
// reads past the table's one word is a link and never another code.
struct Many {
    uint32_t ot[1];
    PsxTPagePrim page;
    PsxSprite sprites[1100];
};
Many g_many;

// More sprites of one page and CLUT than the vertex area holds are drawn
// whole: the full area is drawn and the batch starts again.
TEST_F(OtTest, MoreSpritesThanTheVertexAreaHoldsAreDrawnWhole) {
    on_display([&] {
        upload_textures();
        Many& f = g_many;
        psx_ot_clear(f.ot, 1);
        psx_prim_init_tpage(&f.page, 0, 0, kPage4);
        for (PsxSprite& s : f.sprites) {
            sprite(&s, 0, 0, 0, kClut4);
            s.w = s.h = 1;
            psx_ot_add_prim(&f.ot[0], &s);
        }
        psx_ot_add_prim(&f.ot[0], &f.page);
        console::test::ge_log(true);
        ot_draw(f.ot);
        EXPECT_EQ(walk_draws(), (std::vector<std::string>{"4x1024", "4x76"}));
    });
}

// The graphics engine holds a CLUT and a page at one colour depth: the same
// slot and id at the other depth are loaded and bound again.
TEST_F(OtTest, ClutAndPageLoadAgainWhenTheColourDepthChanges) {
    on_display([&] {
        upload_textures();
        sprite_batch() = SpriteBatch{};
        struct Step {
            uint16_t page_word;
            int clut_loads, binds;
        };
        const Step steps[] = {{0x01, 1, 1}, {0x01, 0, 0}, {0x81, 1, 1}, {0x01, 1, 1}};
        int32_t index = 0;
        for (const Step& st : steps) {
            SCOPED_TRACE(st.page_word);
            psx_current_draw_env().tpage = st.page_word;
            PsxSprite s;
            sprite(&s, 0, 0, 0, kClut8);
            console::test::ge_log(true);
            index = sprite_prim_draw(s, index, 0);
            index = sprite_batch_flush(index);
            int clut_loads = 0, binds = 0;
            for (const std::string& l : console::test::ge_log_lines()) {
                clut_loads += l.rfind("clut ", 0) == 0;
                binds += l.rfind("texture 4 ", 0) == 0 || l.rfind("texture 5 ", 0) == 0;
            }
            console::test::ge_log(false);
            EXPECT_EQ(clut_loads, st.clut_loads);
            EXPECT_EQ(binds, st.binds);
        }
    });
}

}  // namespace
}  // namespace galvo
