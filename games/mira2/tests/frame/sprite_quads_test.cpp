// The sprite quads: a sprite-list entry's block of tiles becomes one quad a
// tile at the mode's place, flips swap the texture's edges, the palette is
// bank 0's row, tiles without an entry (and numbers past the table once
// folded) are left out, and at most 600 quads are filled; the rest are parked.
#include <gtest/gtest.h>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/frame/sprite_quads.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace mira2;

bool parked(const PsxPolyFT4& q) {
    return q.x0 == 1000 && q.y0 == 1000 && q.x1 == 1000 && q.y1 == 1000 && q.x2 == 1000 && q.y2 == 1000 &&
           q.x3 == 1000 && q.y3 == 1000;
}

int filled() {
    int n = 0;
    for (const PsxPolyFT4& q : current_prims().sprites) n += !parked(q);
    return n;
}

// The list with entries from `first`, the others empty.
void list_set(std::initializer_list<SpriteEntry> entries) {
    SpriteEntry* list = game_state.display.sprite_lists[0];
    for (int i = 0; i < kSpriteListEntries; ++i) list[i] = {0, 0, 0, 0};
    int i = 0;
    for (const SpriteEntry& e : entries) list[i++] = e;
    game_state.display.sprite_list = list;
    tpage_cache_reset();
}

struct Corners {
    int x0, y0, x3, y3;
};
void expect_corners(const PsxPolyFT4& q, Corners c, const char* what) {
    EXPECT_EQ(q.x0, c.x0) << what;
    EXPECT_EQ(q.y0, c.y0) << what;
    EXPECT_EQ(q.x2, c.x0) << what;
    EXPECT_EQ(q.y1, c.y0) << what;
    EXPECT_EQ(q.x3, c.x3) << what;
    EXPECT_EQ(q.y3, c.y3) << what;
    EXPECT_EQ(q.x1, c.x3) << what;
    EXPECT_EQ(q.y2, c.y3) << what;
}

// The texture of a cache slot starts 8 texels into a 16-texel cell of one of
// the pages 28-31.
void expect_cache_texture(const PsxPolyFT4& q) {
    EXPECT_GE(q.tpage, 28);
    EXPECT_LE(q.tpage, 31);
    EXPECT_EQ(std::min(q.u0, q.u1) % 16, 8);
    EXPECT_EQ(std::min(q.v0, q.v2) % 16, 8);
}

TEST(Mira2SpriteQuads, ModeTwoPlacesABlockAtOneToOne) {
    mira2_test::with_frame(2, [] {
        // Two columns, one row, palette 3, at (100, 50).
        list_set({{100, 50, 5, 3 | 1 << 8}});
        sprite_quads_build();
        ASSERT_EQ(filled(), 2);
        const PrimBuffer& b = current_prims();
        // x - 5 - 64 - 192 = -161, y - 9 - 120 = -79.
        expect_corners(b.sprites[0], {-161, -79, -145, -63}, "column 0");
        expect_corners(b.sprites[1], {-145, -79, -129, -63}, "column 1");
        for (int q = 0; q < 2; ++q) {
            EXPECT_EQ(b.sprites[q].clut, psx_clut_id(48, 483));
            EXPECT_EQ(b.sprites[q].u1, b.sprites[q].u0 + 16);
            EXPECT_EQ(b.sprites[q].v2, b.sprites[q].v0 + 16);
            expect_cache_texture(b.sprites[q]);
        }
    });
}

TEST(Mira2SpriteQuads, FlipsSwapTheTexturesEdges) {
    struct Case {
        int mode;
        uint16_t flips;
        bool u_swapped, v_swapped;
    };
    // Mode 2: X flip runs along u, Y flip along v; the rotated modes turn them.
    const Case cases[] = {{2, 0x20, true, false}, {2, 0x40, false, true}, {2, 0x60, true, true},
                          {0, 0x20, false, true}, {0, 0x40, true, false}, {1, 0x60, true, true}};
    for (const Case& c : cases) {
        mira2_test::with_frame(c.mode, [&] {
            list_set({{100, 50, 5, c.flips}});
            if (c.mode == 2)
                sprite_quads_build();
            else
                sprite_quads_build_rotated();
            const PsxPolyFT4& q = current_prims().sprites[0];
            const int v_span = c.mode == 2 ? 16 : c.mode == 1 ? 12 : 10;
            EXPECT_EQ(q.u0 - q.u1, c.u_swapped ? 16 : -16) << c.mode << " " << c.flips;
            EXPECT_EQ(q.v0 - q.v2, c.v_swapped ? v_span : -v_span) << c.mode << " " << c.flips;
        });
    }
}

TEST(Mira2SpriteQuads, RotatedModesSqueezeTheStagesX) {
    struct Case {
        int mode;
        Corners first, second;  // columns 0 and 1 of a two-column block
    };
    // Mode 0: o = 100 - 464 + 26 = -338, r = -1690 / 8 = -211, T = 63 + 50;
    // mode 1: o = -300, r = -225, T = 11 + 50. Column m at y = -(r + s m).
    const Case cases[] = {
        {0, {113 - 192, 211 - 120, 113 - 176, 211 - 110}, {113 - 192, 201 - 120, 113 - 176, 201 - 110}},
        {1, {61 - 192, 225 - 120, 61 - 176, 225 - 108}, {61 - 192, 213 - 120, 61 - 176, 213 - 108}},
    };
    for (const Case& c : cases) {
        mira2_test::with_frame(c.mode, [&] {
            list_set({{100, 50, 5, 1 << 8}});
            sprite_quads_build_rotated();
            ASSERT_EQ(filled(), 2);
            expect_corners(current_prims().sprites[0], c.first, "column 0");
            expect_corners(current_prims().sprites[1], c.second, "column 1");
        });
    }
}

TEST(Mira2SpriteQuads, TileNumbersFoldOnceAndAbsentTilesAreLeftOut) {
    struct Case {
        uint16_t tile;
        int quads;
    };
    const Case cases[] = {
        {0, 0},        // an empty entry
        {9728, 0},     // folds to tile 0, which no table holds
        {9729, 1},     // folds to tile 1
        {19456, 0},    // folds to 9728: still past the table
        {65535, 0},
        {9727, 1},
        {9699, 0},     // no tile in this object data
    };
    for (const Case& c : cases) {
        mira2_test::with_frame(2, [&] {
            list_set({{10, 10, c.tile, 0}});
            sprite_quads_build();
            EXPECT_EQ(filled(), c.quads) << c.tile;
        });
    }
    // A block that runs past the table's last tile draws the tiles before it.
    mira2_test::with_frame(2, [] {
        list_set({{10, 10, 9726, 3 << 8}});
        sprite_quads_build();
        EXPECT_EQ(filled(), 2);
    });
}

TEST(Mira2SpriteQuads, AtMostSixHundredQuadsAndTheRestParked) {
    mira2_test::with_frame(2, [] {
        SpriteEntry* list = game_state.display.sprite_lists[1];
        for (int i = 0; i < kSpriteListEntries; ++i) list[i] = {int16_t(i), 20, 1, 0xFF00};  // 16 x 16 tiles each
        game_state.display.sprite_list = list;
        sprite_quads_build();
        EXPECT_EQ(filled(), 600);
        list_set({{10, 10, 1, 0x1100}});  // 2 x 2
        sprite_quads_build();
        EXPECT_EQ(filled(), 4);
        game_state.display.sprite_list = nullptr;
        sprite_quads_build_rotated();
        EXPECT_EQ(filled(), 0);
    });
}

}  // namespace
