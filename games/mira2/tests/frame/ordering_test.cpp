// The ordering table of a frame: the backdrop at the bottom, the layers in
// the order the game-flags word's four slots name (a layer whose switch bit is
// clear takes no entry), mode 1's side masks just under the text, mode 0's
// masks on top; within the sprites the first entry's quad is drawn last, and
// plane A is drawn from its last column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/mira2/framework/frame/frame_update.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/tests/frame/frame_fixture.h"

namespace {

using namespace mira2;
using mira2_test::walk_table;
using mira2_test::with_frame;

// A text glyph in every plane, one tile in plane B's window, then one frame;
// the table the frame built.
const PrimBuffer& one_frame() {
    for (int plane = 0; plane < 3; ++plane) text_cell_put(text_cell_address(20, 10, plane), 'A', 1);
    const uint16_t cell[2] = {5, 0};
    std::memcpy(&plane_b_window[plane_b_cell_offset(2, 0)], cell, sizeof cell);
    frame_update();
    return prim_buffers[frame_state.buffer ^ 1];
}

struct OrderCase {
    const char* name;
    int mode;
    uint16_t flags;
    int16_t side_mask;
    std::vector<std::string> layers;
    std::vector<int> entries;
};

const OrderCase kOrders[] = {
    {"0x12CE", 2, 0x12CE, 0, {"backdrop", "planeB", "planeA", "sprites", "text"}, {0, 1, 2, 3, 4}},
    {"bit 3 clear drops plane B", 2, 0x12C6, 0, {"backdrop", "planeA", "sprites", "text"}, {0, 1, 2, 3}},
    {"bit 2 clear drops plane A", 2, 0x12CA, 0, {"backdrop", "planeB", "sprites", "text"}, {0, 1, 2, 3}},
    {"bit 1 clear drops the text", 2, 0x12CC, 0, {"backdrop", "planeB", "planeA", "sprites"}, {0, 1, 2, 3}},
    {"0x138E", 2, 0x138E, 0, {"backdrop", "planeA", "planeB", "sprites", "text"}, {0, 1, 2, 3, 4}},
    {"mode 0 adds its masks on top", 0, 0x12CE, 0,
     {"backdrop", "planeB", "planeA", "sprites", "text", "mask0"}, {0, 1, 2, 3, 4, 5}},
    {"mode 1's masks lie under the text", 1, 0x12CE, 48,
     {"backdrop", "planeB", "planeA", "sprites", "mask1", "text"}, {0, 1, 2, 3, 4, 5}},
    {"a layer named in every slot is drawn once", 2, 0x000E, 0, {"backdrop", "sprites"}, {0, 1}},
    {"text and plane A named twice", 2, 0x164E, 0, {"backdrop", "text", "planeA"}, {0, 1, 2}},
};

TEST(Mira2Ordering, LayersFollowTheGameFlagsSlots) {
    for (const OrderCase& c : kOrders) {
        with_frame(c.mode, [&] {
            game_state.game_flags = c.flags;
            game_state.display.side_mask_width = c.side_mask;
            const mira2_test::Walk w = walk_table(one_frame());
            EXPECT_TRUE(w.ended) << c.name;
            EXPECT_EQ(w.layers, c.layers) << c.name;
            EXPECT_EQ(w.entries, c.entries) << c.name;
        });
    }
}

TEST(Mira2Ordering, WithinALayerTheFirstSpriteIsOnTopAndPlaneAStartsAtItsLastColumn) {
    with_frame(2, [] {
        const PrimBuffer& b = one_frame();
        std::vector<const void*> sprites, plane_a;
        const auto* node = reinterpret_cast<const PsxPrim*>(&b.ot[0]);
        while (node != nullptr) {
            const std::string s = mira2_test::set_of(b, node);
            if (s == "sprites") sprites.push_back(node);
            if (s == "planeA") plane_a.push_back(node);
            node = psx_ot_walk_next(node);
        }
        ASSERT_EQ(sprites.size(), 600u);
        EXPECT_EQ(sprites.front(), &b.sprites[599]);
        EXPECT_EQ(sprites.back(), &b.sprites[0]);
        // Every plane-A cell, a page record and a sprite each.
        ASSERT_EQ(plane_a.size(), 800u);
        EXPECT_EQ(plane_a.front(), &b.plane_a[24 * 16].page);
        EXPECT_EQ(plane_a.back(), &b.plane_a[15].cell);
    });
}

TEST(Mira2Ordering, TheBuffersAlternate) {
    with_frame(2, [] {
        EXPECT_EQ(frame_state.buffer, 0);
        frame_update();
        EXPECT_EQ(frame_state.buffer, 1);
        frame_update();
        EXPECT_EQ(frame_state.buffer, 0);
    });
}

}  // namespace
