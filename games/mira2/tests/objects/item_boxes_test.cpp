// Item boxes: the spawn routines' kinds and scripts, four stages of four hit
// points, the burst and the item (with or without room for the burst), the
// random box's kinds by the random word, the item's slide out and back, its
// stop on the map after 48 frames, and its end at the left edge.
#include <gtest/gtest.h>

#include "games/mira2/objects/emitters/emitter_scripts.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/item_boxes/item_box_scripts.h"
#include "games/mira2/objects/item_boxes/item_boxes.h"
#include "games/mira2/objects/segments/vehicles.h"
#include "games/mira2/tests/objects/vehicles_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::next_random;
using mira2_test::objects_frame;
using mira2_test::pixels;
using mira2_test::pool_a_fill;

class Mira2ItemBoxes : public mira2_test::ObjectsTest {
protected:
    // A box of the routine at (x, y) through the routine's spawner id.
    GameObject& spawn(uint32_t spawner, int x = 200, int y = 120) {
        game_state.world.spawn_x = static_cast<int16_t>(x);
        game_state.world.spawn_y = static_cast<int16_t>(y);
        GameObject* o = obj_alloc();
        const SpawnRoutine r = spawner_lookup(vehicles_spawner(spawner));
        EXPECT_NE(r, nullptr);
        const uint8_t record[10] = {};
        r(record);
        return *o;
    }
    // A player shot of `damage` as the hit tests deal it: the hit points go
    // down; at 0 the object is destroyed (state 32), else hit (64).
    static void shoot(GameObject& o, int damage) {
        if (damage >= o.hp) {
            o.hp = 0;
            o.head.state = kObjDestroyed;
        } else {
            o.hp = static_cast<uint16_t>(o.hp - damage);
            o.head.state = kObjHit;
        }
        obj_run(o);
    }
    static bool is_item(const GameObject& o) { return o.is_item != 0; }
};

TEST_F(Mira2ItemBoxes, EachSpawnRoutineMakesABoxOfItsKind) {
    struct Case {
        uint32_t spawner;
        int16_t param;
        int kind;
        bool score;
    };
    const Case cases[] = {
        {kVsItemBoxKind1, 630, 1, false},   {kVsItemBoxKind2, 631, 2, false},  {kVsItemBoxKind3, 632, 3, false},
        {kVsItemBoxKind4, 633, 4, true},    {kVsItemBoxKind22, 634, 22, true}, {kVsItemBoxKind23, 635, 23, false},
        {kVsItemBoxKind5, 636, 5, true},    {kVsItemBoxKind6, 637, 6, true},   {kVsItemBoxKind7, 638, 7, true},
        {kVsItemBoxKind8, 639, 8, false},   {kVsItemBoxKind9, 640, 9, false},  {kVsItemBoxKind10, 641, 10, false},
        {kVsItemBoxKind11, 642, 11, false}, {kVsItemBoxKind12, 643, 12, false}, {kVsItemBoxKind13, 644, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = spawn(c.spawner, 150, 70);
        EXPECT_EQ(o.head.state, kObjActive);
        EXPECT_EQ(o.head.param, c.param);
        EXPECT_EQ(pixels(o.head.x), 150);
        EXPECT_EQ(pixels(o.head.y), 70);
        EXPECT_EQ(o.hp, 4);
        EXPECT_EQ(o.layer, 4);
        EXPECT_EQ(o.flags, 0x03);
        EXPECT_EQ(o.touch_w, 24);
        EXPECT_EQ(o.touch_h, 20);
        EXPECT_EQ(o.shot_w, 24);
        EXPECT_EQ(o.shot_h, 20);
        EXPECT_EQ(o.is_item, 0) << "a box is no contact yet";
        const BoxWork& w = box_work(o);
        EXPECT_EQ(w.box_rounds, 0);
        EXPECT_EQ(w.item_kind, c.kind);
        EXPECT_EQ(w.item_script, item_script_of(c.kind));
        EXPECT_EQ(w.score_script != 0, c.score);
    }
    pool_a_fill();
    const uint8_t record[10] = {};
    item_box_kind1(record);  // no slot: nothing, no fault
}

TEST_F(Mira2ItemBoxes, ABoxTakesFourStagesOfFourHitPoints) {
    // Damage per shot, and the shots that open the box: more damage than the
    // stage's hit points still ends only that stage.
    const struct {
        int damage;
        int shots;
    } cases[] = {{4, 4}, {1, 16}, {2, 8}, {3, 8}, {10, 4}, {200, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = spawn(kVsItemBoxKind2);
        objects_frame();
        int shots = 0;
        while (!is_item(o) && shots < 100) {
            const int round = box_work(o).box_rounds;
            shoot(o, c.damage);
            ++shots;
            if (!is_item(o)) {
                EXPECT_EQ(o.head.state, kObjActive);
                if (box_work(o).box_rounds != round) {
                    EXPECT_EQ(box_work(o).box_rounds, round + 1);
                    EXPECT_EQ(o.hp, 4) << "the next stage starts with 4";
                    EXPECT_EQ(o.sprite, kSpriteBox + round + 1) << "the damage picture of the stage";
                }
            }
        }
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(o.is_item, 2);
    }
}

TEST_F(Mira2ItemBoxes, TheBoxBurstsIntoItsItemWithOrWithoutRoomForTheBurst) {
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = spawn(kVsItemBoxKind10, 220, 90);
        box_work(o).box_rounds = 3;
        game_state.objects.spawn_tag = 9;
        if (!room) pool_a_fill(1);
        shoot(o, 4);
        EXPECT_EQ(o.head.state, kObjActive);
        EXPECT_EQ(o.flags, 0x1b);
        EXPECT_EQ(o.layer, 3);
        EXPECT_EQ(o.is_item, 10);
        EXPECT_EQ(o.block_w, 0);
        EXPECT_EQ(o.block_h, 0);
        EXPECT_EQ(o.touch_w, 16);
        EXPECT_EQ(o.touch_h, 8);
        EXPECT_EQ(o.vx, 768);
        EXPECT_EQ(o.vy, 0);
        EXPECT_EQ(o.handler_active, vehicles_handler(kVhItemSlide));
        EXPECT_EQ(o.handler_other, kHandlerAnimStep);
        EXPECT_EQ(o.sprite, kSpriteItem + 4 * 9) << "the item script runs from its start";
        const GameObject& burst = game_state.objects.pool_a[1];
        if (room) {
            EXPECT_EQ(burst.head.state, kObjActive);
            EXPECT_EQ(burst.head.param, 646);
            EXPECT_EQ(burst.head.x, o.head.x - (768 << 8)) << "the box's place before the item's first move";
            EXPECT_EQ(burst.head.y, o.head.y);
            EXPECT_EQ(burst.spawn_tag, 0);
            EXPECT_EQ(burst.flags, 0x1d);
            EXPECT_EQ(burst.layer, 4);
            EXPECT_EQ(burst.touch_w, 0);
            EXPECT_EQ(burst.shot_w, 0);
        }
    }
}

TEST_F(Mira2ItemBoxes, TheRandomBoxGivesOnlyScoreItemsByTheLowBitsOfTheRandomWord) {
    // r = the low byte of the new random word & 15.
    const int expected[16] = {6, 6, 6, 6, 7, 7, 7, 7, 5, 5, 5, 5, 22, 22, 4, 4};
    int counts[24] = {};
    for (uint32_t seed = 0; seed < 256; ++seed) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.random = static_cast<uint16_t>(seed * 257);
        const int r = next_random(game_state.random) & 0xFF & 15;
        GameObject& o = spawn(kVsItemBoxRandom);
        EXPECT_EQ(o.head.param, 645);
        const BoxWork& w = box_work(o);
        ASSERT_EQ(w.item_kind, expected[r]) << seed;
        EXPECT_NE(w.score_script, 0u) << "every kind it gives has a score picture";
        EXPECT_EQ(w.item_script, item_script_of(expected[r]));
        ++counts[w.item_kind];
    }
    for (int kind : {4, 5, 6, 7, 22}) EXPECT_GT(counts[kind], 0) << kind;
}

TEST_F(Mira2ItemBoxes, TheItemSlidesOutAndBackAndStopsOnTheMapAfter48Frames) {
    GameObject& o = spawn(kVsItemBoxKind1, 200, 120);
    box_work(o).box_rounds = 3;
    const int32_t x0 = o.head.x;
    shoot(o, 4);  // the burst frame: the first move at 3 pixels
    int32_t expected_x = x0 + (768 << 8);
    EXPECT_EQ(o.head.x, expected_x);
    for (int frame = 1; frame <= 60; ++frame) {
        obj_run(o);
        const int vx = frame < 48 ? 768 - 32 * frame : 0;
        expected_x += vx << 8;
        ASSERT_EQ(o.head.x, expected_x) << frame;
        ASSERT_EQ(o.vx, frame < 48 ? vx : 0) << frame;
        if (frame == 24) { EXPECT_EQ(o.vx, 0) << "it stands after 24 frames"; }
        if (frame == 47) { EXPECT_EQ(o.layer, 3); }
        if (frame == 48) {
            EXPECT_EQ(o.layer, 4);
            EXPECT_EQ(o.handler_active, vehicles_handler(kVhItemDrift));
            EXPECT_EQ(o.sprite, kSpriteItem) << "the idle loop's first picture";
        }
    }
    // Out and back again: 3 pixels right of the box in all.
    EXPECT_EQ(o.head.x - x0, 3 << 16);
    // The idle loop: 16 frames of the picture, 2 of its flash, over and over.
    int flashes = 0;
    for (int frame = 0; frame < 180; ++frame) {
        obj_run(o);
        flashes += o.sprite == kSpriteItem + 1;
        ASSERT_EQ(o.vx, 0);
    }
    EXPECT_EQ(flashes, 20);
    EXPECT_EQ(o.head.state, kObjActive);
}

TEST_F(Mira2ItemBoxes, AnItemIsFreedAtTheLeftEdgeAndKeptElsewhereOutOfView) {
    struct Case {
        int x;
        bool kept;
    };
    const Case cases[] = {{-31, true}, {-32, true}, {-33, false}, {-200, false}, {500, true}, {30000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = spawn(kVsItemBoxKind3);
        box_work(o).box_rounds = 3;
        shoot(o, 4);
        for (int i = 0; i < 48; ++i) obj_run(o);  // standing on the map
        o.head.x = fixed(c.x);
        obj_run(o);
        EXPECT_EQ(o.head.state != 0, c.kept);
    }
    // A box that scrolls out on the left goes too.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    GameObject& box = spawn(kVsItemBoxKind3);
    box.head.x = fixed(-33);
    obj_run(box);
    EXPECT_EQ(box.head.state, 0);
    // While it slides too.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    GameObject& o = spawn(kVsItemBoxKind3);
    box_work(o).box_rounds = 3;
    shoot(o, 4);
    o.head.x = fixed(-40);
    obj_run(o);
    EXPECT_EQ(o.head.state, 0);
}

}  // namespace
