// The draw lists: entries and their cost, the lists' bound, the order by x
// of lists 3 and 4, and the players' overlays moved left.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::ObjectsTest;

using Mira2DrawLists = ObjectsTest;

// The cost is the product of both sides, each class being the size in cells less one: 0x2300 is 3
// + 1 wide and 2 + 1 high, so 12. The pair 0x0F00 and 0xF000 shows that either side alone reaches
// 16, and 0xFF7F that the result can be 256, one more than a byte holds.
TEST(Mira2DrawCost, EachSizeCostsTheCellsItCovers) {
    struct Case {
        uint16_t frame_attr;
        int cost;
    };
    // Width class in bits 8-11, height class in bits 12-15; the low byte is
    // the drawer's.
    const Case cases[] = {{0x0000, 1}, {0x00FF, 1}, {0x0100, 2}, {0x1000, 2}, {0x1100, 4},
                          {0x2300, 12}, {0x0F00, 16}, {0xF000, 16}, {0xFF7F, 256}, {0x7A00, 88}};
    for (const Case& c : cases) EXPECT_EQ(draw_cost_of(c.frame_attr), c.cost) << std::hex << c.frame_attr;
}

TEST_F(Mira2DrawLists, EntriesGoToTheirLayersListInOrderWithTheirCost) {
    GameObject objects[5]{};
    const uint8_t layers[5] = {3, 0, 3, 5, 3};
    const uint16_t attrs[5] = {0x0000, 0x1100, 0x0100, 0x2200, 0x0000};
    for (int i = 0; i < 5; ++i) {
        objects[i].layer = layers[i];
        objects[i].frame_attr = attrs[i];
        // Lists 0 and 5 are the ends of the valid range; the three objects on layer 3 are added
        // with others in between, so their order there comes from the calls alone.
        obj_draw_add(objects[i]);
    }
    const ObjectArea& a = game_state.objects;
    EXPECT_EQ(a.draw_counts[3], 3);
    // The lists hold pointers to the objects themselves, so an object has to stay where it is for
    // as long as it is listed.
    EXPECT_EQ(a.draw_lists[3][0], &objects[0]);
    EXPECT_EQ(a.draw_lists[3][1], &objects[2]);
    EXPECT_EQ(a.draw_lists[3][2], &objects[4]);
    EXPECT_EQ(a.draw_counts[0], 1);
    EXPECT_EQ(a.draw_counts[5], 1);
    EXPECT_EQ(a.draw_counts[1] + a.draw_counts[2] + a.draw_counts[4], 0);
    EXPECT_EQ(a.draw_cost, 1 + 4 + 2 + 9 + 1);
    draw_lists_reset();
    for (int l = 0; l < kDrawLists; ++l) EXPECT_EQ(a.draw_counts[l], 0);
}

TEST_F(Mira2DrawLists, HiddenLayersAndFullListsTakeNothing) {
    GameObject o{};
    // This size would cost 4, so a refused object that was still charged would show in the draw
    // cost below.
    o.frame_attr = 0x1100;
    // 0x83 has 3 in its low bits and still must not reach list 3: the layer is judged as a whole
    // byte. 6, 7 and 0x7F have the top bit clear but lie past the last list.
    for (uint8_t layer : {0x80, 0x83, 0xFF, 6, 7, 0x7F}) {
        o.layer = layer;
        obj_draw_add(o);
    }
    const ObjectArea& a = game_state.objects;
    for (int l = 0; l < kDrawLists; ++l) EXPECT_EQ(a.draw_counts[l], 0);
    EXPECT_EQ(a.draw_cost, 0);
    // A list takes 109 entries; the 110th is left out, cost and all, and the
    // next list is untouched.
    static GameObject many[120];
    // Each object costs 1 cell, so the draw cost must come out equal to the number of entries
    // taken. Eleven of the 120 calls find the list full.
    for (GameObject& m : many) {
        m = {};
        m.layer = 1;
        obj_draw_add(m);
    }
    EXPECT_EQ(a.draw_counts[1], kDrawListEntries);
    EXPECT_EQ(a.draw_lists[1][108], &many[108]);
    EXPECT_EQ(a.draw_counts[2], 0);
    EXPECT_EQ(a.draw_lists[2][0], nullptr);
    EXPECT_EQ(a.draw_cost, 109);
}

TEST_F(Mira2DrawLists, SortingRunsFromTheLargestXAndPutsLaterEqualsFirst) {
    struct Case {
        std::vector<int> x;         // whole pixels, in the order entered
        std::vector<int> expected;  // entered indexes, in the order sorted
    };
    const Case cases[] = {
        {{10, 30, 20}, {1, 2, 0}},
        {{5}, {0}},
        {{7, 7, 7}, {2, 1, 0}},          // of equal x, the one met later first
        {{50, 7, 50, 7}, {2, 0, 3, 1}},
        {{-1, 0, 300}, {0, 2, 1}},       // unsigned: -1 is 65535
        {{-200, -100}, {1, 0}},
    };
    // Negative positions wrap to 16 bits before comparing: -200 counts as 65336 and -100 as 65436,
    // so the second entry goes first.
    for (const Case& c : cases) {
        // Sized once up front, because the list keeps pointers into this vector and growing it
        // later would move the objects.
        std::vector<GameObject> objects(c.x.size());
        std::vector<GameObject*> list;
        for (size_t i = 0; i < c.x.size(); ++i) {
            objects[i] = {};
            // The same full fraction on every x leaves the whole pixels to decide the order, and
            // equal pixels stay exactly equal.
            objects[i].head.x = fixed(c.x[i]) | 0xFFFF;
            list.push_back(&objects[i]);
        }
        draw_list_sort(static_cast<int>(list.size()), list.data());
        std::vector<int> order;
        for (GameObject* o : list) order.push_back(static_cast<int>(o - objects.data()));
        EXPECT_EQ(order, c.expected) << "first x " << c.x[0];
    }
}

TEST_F(Mira2DrawLists, OnlyListsThreeAndFourAreSorted) {
    static GameObject objects[kDrawLists][3];
    for (int l = 0; l < kDrawLists; ++l)
        for (int i = 0; i < 3; ++i) {
            objects[l][i] = {};
            objects[l][i].layer = static_cast<uint8_t>(l);
            // With x at 10, 20 and 30 a sorted list comes out exactly reversed, entry i being
            // object 2 - i, while an untouched one keeps the order of entry. The two outcomes
            // cannot be confused.
            objects[l][i].head.x = fixed(10 * (i + 1));  // rising x
            obj_draw_add(objects[l][i]);
        }
    draw_lists_sort();
    const ObjectArea& a = game_state.objects;
    for (int l = 0; l < kDrawLists; ++l) {
        const bool sorted = l == 3 || l == 4;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(a.draw_lists[l][i], &objects[l][sorted ? 2 - i : i]) << "list " << l << " entry " << i;
    }
}

TEST_F(Mira2DrawLists, ActiveOverlaysMoveSixteenPixelsLeft) {
    const uint8_t overlay_state[3] = {0x88, 0, 1};
    for (int p = 0; p < 3; ++p) {
        // The overlay is reached by its byte offset in the player's state: its state byte comes
        // first and its 16.16 x four bytes later. The x is copied with memcpy because it is
        // addressed through a byte pointer.
        uint8_t* overlay = reinterpret_cast<uint8_t*>(&game_state.players[p]) + 132;
        overlay[0] = overlay_state[p];
        const int32_t x = fixed(100 + p) | 0x4000;
        std::memcpy(overlay + 4, &x, sizeof x);
    }
    // No object was listed, so the shift does not depend on there being anything to sort.
    draw_lists_sort();
    for (int p = 0; p < 3; ++p) {
        const uint8_t* overlay = reinterpret_cast<const uint8_t*>(&game_state.players[p]) + 132;
        int32_t x;
        std::memcpy(&x, overlay + 4, sizeof x);
        // Any nonzero state counts as active, 1 as well as 0x88. Player 0 goes from 100.25 to
        // 84.25, keeping its fraction; player 1, with state 0, stays at 101.25.
        EXPECT_EQ(x, (fixed(100 + p) | 0x4000) - (overlay_state[p] ? fixed(16) : 0)) << "player " << p;
        EXPECT_EQ(game_state.players[p].head.x, 0) << "the player stays";
    }
}

}  // namespace
