// The sprite list: entries placed from an object's size, the walk's order,
// the 255-entry budget with its empty entry after the last one, the
// odd-frame flicker of lists 3 and 4 while the frame costs more than 400, the
// two buffers; and an object's sprite reaching the renderer's quads.
#include <gtest/gtest.h>

#include "games/mira2/framework/renderer/prims.h"
#include "games/mira2/framework/renderer/sprite_quads.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/draw_lists/sprite_list.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::ObjectsTest;

using Mira2SpriteList = ObjectsTest;

GameObject object_at(int x, int y, uint16_t frame_attr, int16_t sprite, uint8_t layer) {
    GameObject o{};
    o.head.state = kObjActive;
    o.head.x = fixed(x) | 0x8000;
    o.head.y = fixed(y) | 0x8000;
    o.frame_attr = frame_attr;
    o.sprite = sprite;
    o.layer = layer;
    return o;
}

bool empty(const SpriteEntry& e) { return e.x == 0 && e.y == 0 && e.tile == 0 && e.attributes == 0; }

int entries_before_empty(const SpriteEntry* list) {
    int n = 0;
    while (n < kSpriteListEntries && !empty(list[n])) ++n;
    return n;
}

TEST_F(Mira2SpriteList, AnEntryTakesTheObjectsTopLeftCorner) {
    struct Case {
        int x, y;
        uint16_t frame_attr;
        uint8_t flash;
        SpriteEntry expected;
    };
    const Case cases[] = {
        // One cell at (100, 50): (100 - 8 + 64, 50 - 8).
        {100, 50, 0x0000, 0, {156, 42, 0x2605, 0x0000}},
        // Three cells wide, two high: x - 24 + 64, y - 16.
        {100, 50, 0x1203, 0, {140, 34, 0x2605, 0x1203}},
        // The flash forces the palette bits to 0x1F, flips and size stay;
        // 2 x 2 cells: x - 16 + 64, y - 16.
        {-10, -20, 0x1162, 4, {38, -36, 0x2605, 0x117F}},
        {0, 0, 0xFF00, 1, {-64, -128, 0x2605, 0xFF1F}},
    };
    for (const Case& c : cases) {
        GameObject o = object_at(c.x, c.y, c.frame_attr, 5, 0);
        o.flash_timer = c.flash;
        SpriteEntry out[2] = {};
        int budget = 9;
        EXPECT_EQ(sprite_entry_put(budget, o, out), &out[1]);
        EXPECT_EQ(budget, 8);
        EXPECT_EQ(out[0].x, c.expected.x) << c.x;
        EXPECT_EQ(out[0].y, c.expected.y) << c.x;
        EXPECT_EQ(out[0].tile, c.expected.tile) << c.x;
        EXPECT_EQ(out[0].attributes, c.expected.attributes) << c.x;
        EXPECT_TRUE(empty(out[1]));
    }
    // The last of the budget: no next place.
    GameObject o = object_at(0, 0, 0, 1, 0);
    SpriteEntry out[1] = {};
    int budget = 1;
    EXPECT_EQ(sprite_entry_put(budget, o, out), nullptr);
    EXPECT_EQ(budget, 0);
    EXPECT_EQ(out[0].tile, 0x2601);
}

TEST_F(Mira2SpriteList, TheWalkTakesListsInTurnEachFromItsLastEntry) {
    // Sprites name the list and the order entered: 10 x list + i.
    const int per_list[6] = {2, 0, 1, 3, 0, 2};
    static GameObject pool[12];
    int k = 0;
    for (int l = 0; l < kDrawLists; ++l)
        for (int i = 0; i < per_list[l]; ++i) {
            pool[k] = object_at(100, 100, 0, static_cast<int16_t>(10 * l + i), static_cast<uint8_t>(l));
            obj_draw_add(pool[k++]);
        }
    game_state.frame_counter = 1;  // odd, but the frame costs far less than 400
    sprite_list_build();
    const SpriteEntry* list = game_state.display.sprite_list;
    const int expected[] = {1, 0, 20, 32, 31, 30, 51, 50};
    ASSERT_EQ(entries_before_empty(list), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(list[i].tile, 0x2600 + expected[i]) << i;
    for (int i = 8; i < kSpriteListEntries; ++i) EXPECT_TRUE(empty(list[i])) << i;
}

TEST_F(Mira2SpriteList, ThreeHundredObjectsGive255EntriesAndOneEmpty) {
    static GameObject many[300];
    for (int i = 0; i < 300; ++i) {
        many[i] = object_at(i, 10, 0, static_cast<int16_t>(i + 1), static_cast<uint8_t>(i / 100));
        obj_draw_add(many[i]);
    }
    SpriteEntry* list = game_state.display.sprite_lists[0];
    for (int i = 0; i < kSpriteListEntries; ++i) list[i] = {1, 1, 1, 1};
    sprite_list_build();
    ASSERT_EQ(game_state.display.sprite_list, list);
    EXPECT_EQ(entries_before_empty(list), 255);
    EXPECT_TRUE(empty(list[255]));
    // List 0 from its last entry (sprite 100) down, then list 1, then list 2
    // until the budget runs out: its last 55 entries.
    EXPECT_EQ(list[0].tile, 0x2600 + 100);
    EXPECT_EQ(list[99].tile, 0x2600 + 1);
    EXPECT_EQ(list[100].tile, 0x2600 + 200);
    EXPECT_EQ(list[254].tile, 0x2600 + 246);
}

TEST_F(Mira2SpriteList, CostlyFramesLeaveListsThreeAndFourOutOnOddFramesUntilPaid) {
    struct Case {
        int cheap;               // 2 x 2 objects (cost 4) in lists 0, 1, 2 and 5
        uint8_t frame;
        int16_t cost_left;       // draw_cost after the build
        std::vector<int> entered;  // the big objects entered, in order
    };
    // Lists 3 and 4 hold two 4 x 4 objects each (cost 16), sprites 31, 32
    // and 41, 42 entered in that order, so met as 32, 31, 42, 41.
    const Case cases[] = {
        // 84 x 4 + 64 = 400: the excess is 0, so an odd frame skips the
        // first one met and is then paid off.
        {84, 1, -16, {31, 42, 41}},
        {84, 2, 0, {32, 31, 42, 41}},
        // 68 x 4 + 64 = 336: below 400, nothing skipped.
        {68, 3, -64, {32, 31, 42, 41}},
        // 93 x 4 + 64 = 436: an excess of 36 takes three skips (20, 4, -12).
        {93, 5, -12, {41}},
        {93, 6, 36, {32, 31, 42, 41}},
    };
    for (const Case& c : cases) {
        static GameObject cheap[100];
        static GameObject big[4];
        ObjectArea& a = game_state.objects;
        draw_lists_reset();
        a.draw_cost = 0;
        const uint8_t cheap_lists[4] = {0, 1, 2, 5};
        for (int i = 0; i < c.cheap; ++i) {
            cheap[i] = object_at(0, 0, 0x1100, static_cast<int16_t>(1000 + i), cheap_lists[i % 4]);
            obj_draw_add(cheap[i]);
        }
        const int16_t sprites[4] = {31, 32, 41, 42};
        for (int i = 0; i < 4; ++i) {
            big[i] = object_at(0, 0, 0x3300, sprites[i], static_cast<uint8_t>(i < 2 ? 3 : 4));
            obj_draw_add(big[i]);
        }
        ASSERT_EQ(a.draw_cost, 4 * c.cheap + 64);
        game_state.frame_counter = c.frame;
        sprite_list_build();
        EXPECT_EQ(a.draw_cost, c.cost_left) << c.cheap << " frame " << int(c.frame);
        const SpriteEntry* list = game_state.display.sprite_list;
        const int n = entries_before_empty(list);
        std::vector<int> entered;
        for (int i = 0; i < n; ++i)
            if (list[i].tile < 0x2600 + 1000) entered.push_back(list[i].tile - 0x2600);
        EXPECT_EQ(entered, c.entered) << c.cheap << " frame " << int(c.frame);
        EXPECT_EQ(n, c.cheap + static_cast<int>(c.entered.size()));
    }
}

TEST_F(Mira2SpriteList, BuildsAlternateBuffers) {
    DisplayWords& d = game_state.display;
    sprite_list_build();
    EXPECT_EQ(d.sprite_list, d.sprite_lists[0]);
    sprite_list_build();
    EXPECT_EQ(d.sprite_list, d.sprite_lists[1]);
    sprite_list_build();
    EXPECT_EQ(d.sprite_list, d.sprite_lists[0]);
    EXPECT_EQ(game_state.objects.sprite_builds, 3);
    // An empty frame: all 256 entries empty.
    for (int i = 0; i < kSpriteListEntries; ++i) EXPECT_TRUE(empty(d.sprite_list[i])) << i;
}

TEST_F(Mira2SpriteList, AnObjectsSpriteReachesTheRenderersQuads) {
    mira2_test::with_frame(2, [] {
        // Two cells wide at (52, 58): the entry's corner is (52 - 16 + 64,
        // 58 - 8) = (100, 50); in mode 2 the quads start at x - 5 - 64 - 192
        // = -161 and y - 9 - 120 = -79, 16 pixels a column.
        static GameObject o;
        o = object_at(52, 58, 0x0103, 5, 2);
        draw_lists_reset();
        game_state.objects.draw_cost = 0;
        obj_draw_add(o);
        sprite_list_build();
        sprite_quads_build();
        const PrimBuffer& b = current_prims();
        EXPECT_EQ(b.sprites[0].x0, -161);
        EXPECT_EQ(b.sprites[0].y0, -79);
        EXPECT_EQ(b.sprites[1].x0, -145);
        EXPECT_EQ(b.sprites[1].y0, -79);
        EXPECT_EQ(b.sprites[2].x0, 1000) << "the rest parked";
    });
}

}  // namespace
