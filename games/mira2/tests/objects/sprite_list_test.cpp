// The sprite list: entries placed from an object's size, the walk's order,
// the 255-entry budget with its empty entry after the last one, the
// odd-frame flicker of lists 3 and 4 while the frame costs more than 400, the
// two buffers; and objects run frame by frame into the renderer's quads.
#include <gtest/gtest.h>

#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/frame/sprite_quads.h"
#include "games/mira2/objects/draw_lists/draw_lists.h"
#include "games/mira2/objects/draw_lists/sprite_list.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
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

// Block 0: at byte 0 a still frame read again every frame; at byte 20 a
// two-cell frame moving one pixel right every frame.
const int16_t card_scripts[] = {
    1, 7, 0x0000, kScriptVelocityCommand, kVelocityStill, MIRA2_SCRIPT_GOTO(script_pos(0, 0)), 0, 0,
    1, 5, 0x0103, 256, 0, MIRA2_SCRIPT_GOTO(script_pos(0, 20)),
};
const ScriptBlock card_blocks[] = {{card_scripts, std::size(card_scripts)}};
const HandlerEntry card_handlers[] = {anim_step_handler};
const ObjectRoutines card_routines = {card_handlers, 1, nullptr, 0, card_blocks, 1, nullptr, 0, nullptr, 0};

TEST_F(Mira2SpriteList, ObjectsRunFrameByFrameIntoTheRenderersQuads) {
    mira2_test::with_frame(2, [] {
        use(card_routines);
        ObjectArea& a = game_state.objects;
        GameObject* walker = obj_alloc();
        GameObject* still = pool_c_alloc();
        ASSERT_TRUE(walker && still);
        ObjectDescriptor d = mira2_test::script_kind(script_pos(0, 20));
        d.layer = 3;
        obj_init(*walker, d, 0);
        walker->head.x = fixed(52), walker->head.y = fixed(58);
        d = mira2_test::script_kind(script_pos(0, 0));
        d.layer = 0;
        obj_init(*still, d, 0);
        still->head.x = fixed(200), still->head.y = fixed(100);
        // Three frames of the object passes' work.
        for (int f = 0; f < 3; ++f) {
            draw_lists_reset();
            a.draw_cost = 0;
            obj_run_slots(a.pool_a, kPoolASlots, true);
            obj_run_slots(a.pool_b_run, kPoolBRunSlots, true);
            draw_lists_sort();
            sprite_list_build();
        }
        sprite_quads_build();
        // List 0 comes first: the still one-cell object at (200, 100), its
        // entry at (256, 92), its quad at x - 5 - 64 - 192 = -5, y - 9 - 120
        // = -37. Then the walker, now at (55, 58): its entry at (103, 50),
        // its two quads from -158 and -79, 16 pixels a column.
        const PrimBuffer& b = current_prims();
        EXPECT_EQ(b.sprites[0].x0, -5);
        EXPECT_EQ(b.sprites[0].y0, -37);
        EXPECT_EQ(b.sprites[1].x0, -158);
        EXPECT_EQ(b.sprites[1].y0, -79);
        EXPECT_EQ(b.sprites[2].x0, -142);
        EXPECT_EQ(b.sprites[2].y0, -79);
        EXPECT_EQ(b.sprites[3].x0, 1000) << "the rest parked";
    });
}

}  // namespace
