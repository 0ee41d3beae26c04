// The off-screen cull and the draw lists of each class.
#include "games/galvo/engine/anim/draw_register.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/objects/objects_guard.h"

namespace galvo {
namespace {

using DrawRegisterTest = ObjectsGuard;

// The view runs from -128 to 512 inclusive, measured after the layer's scroll is taken off. On
// layer 1, 812 - 300 = 512 is shown and 813 is not; on layer 2, -178 + 50 = -128 is shown.
TEST_F(DrawRegisterTest, ObjectsOutsideTheirLayersViewAreCulled) {
    // Scroll layer 0 follows the camera, 1 the foreground, 2 layer 2.
    camera.set_x_px(100);
    // The three scrolls differ, so reading the wrong one changes results: 812 less the camera's
    // 100 would be 712 and culled.
    fg_scroll.set_x_px(300);
    bg2_scroll.set_x_px(-50);
    struct Case {
        const char* what;
        uint8_t scroll_layer;
        int px;
        bool shown;
    } const cases[] = {
        {"screen-fixed at -128", 0xFF, -128, true},
        {"screen-fixed at 512", 0xFF, 512, true},
        {"screen-fixed at 513", 0xFF, 513, false},
        {"screen-fixed at 520: 648 > 640", 0xFF, 520, false},
        {"screen-fixed at -129", 0xFF, -129, false},
        {"layer 0 scrolled 100: 612 shown", 0, 612, true},
        {"layer 0 scrolled 100: -29 culled", 0, -29, false},
        {"layer 1 scrolled 300: 812 shown", 1, 812, true},
        {"layer 1 scrolled 300: 813 culled", 1, 813, false},
        {"layer 2 scrolled -50: -178 shown", 2, -178, true},
        {"layer 2 scrolled -50: 463 culled", 2, 463, false},
        {"a layer byte past 2 counts as screen-fixed", 7, 520, false},
        {"a layer byte past 2 counts as screen-fixed", 7, 0, true},
    };
    for (const Case& c : cases) {
        // The reset empties the draw lists, so a count of 0 or 1 belongs to this case alone.
        obj_pools_reset();
        EffectObject& o = effect_pool[3];
        o.scroll_layer = c.scroll_layer;
        // The half pixel must not matter: 512.5 still counts as 512 and is shown. Shifting as
        // unsigned keeps negative pixels well defined.
        o.x = int32_t(uint32_t(c.px) << 16 | 0x8000);
        // The flag starts as the opposite of the expected result, so showing and culling both have
        // to write it.
        o.visible = c.shown ? 0 : 1;
        obj_draw_register(&o);
        EXPECT_EQ(o.visible, c.shown ? 1 : 0) << c.what << " " << c.px;
        EXPECT_EQ(draw_count8[0], c.shown ? 1 : 0) << c.what << " " << c.px;
    }
}

TEST_F(DrawRegisterTest, EachClassListsUpToItsLimitAndMarksTheRestVisible) {
    // Where the layer has a list, the case registers one record more than fits: 86 for 85, 16 for
    // 15 and 8 for 7. A null count stands for a layer that has no list.
    struct Case {
        const char* what;
        EffectObject* pool;
        int records;
        uint8_t layer;
        uint8_t* count;
        int listed;
    } const cases[] = {
        {"class 8, layer 7", effect_pool, 86, 7, &draw_count8[7], 85},
        {"class 8, layer 8 is past the lists", effect_pool, 3, 8, nullptr, 0},
        {"class 6, layer 1", screen_pool, 16, 1, &draw_count6[1], 15},
        {"class 6, layer 2 is past the lists", screen_pool, 3, 2, nullptr, 0},
        {"class 4, layer 0", projectile_pool, 8, 0, &draw_count4[0], 7},
        {"class 4, layer 1 is past the list", projectile_pool, 3, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        obj_pools_reset();
        for (int i = 0; i < c.records; ++i) {
            c.pool[i].layer = c.layer;
            // Screen-fixed at 200 is well inside the view, so the cull plays no part and only the
            // list limits decide.
            c.pool[i].scroll_layer = 0xFF;
            c.pool[i].x = 200 << 16;
            obj_draw_register(&c.pool[i]);
            EXPECT_EQ(c.pool[i].visible, 1) << c.what << " record " << i;
        }
        if (c.count) {
            EXPECT_EQ(*c.count, c.listed) << c.what;
        }
        // The sum of all eleven counts must equal the tested list's own, which shows a record
        // counted in a neighbouring list. For a layer without a list, this is the check that
        // nothing was counted at all.
        const int all = draw_count8[0] + draw_count8[1] + draw_count8[2] + draw_count8[3] + draw_count8[4] +
                        draw_count8[5] + draw_count8[6] + draw_count8[7] + draw_count6[0] + draw_count6[1] +
                        draw_count4[0];
        EXPECT_EQ(all, c.listed) << c.what << ": no other list grows";
    }
    // A fresh run checks the order: entries follow the order of the calls, from the first record
    // on.
    obj_pools_reset();
    for (int i = 0; i < 86; ++i) effect_pool[i].layer = 2, obj_draw_register(&effect_pool[i]);
    EXPECT_EQ(draw_list8[2][0].get(), &effect_pool[0]);
    EXPECT_EQ(draw_list8[2][84].get(), &effect_pool[84]);
    EXPECT_FALSE(draw_list8[2][85]);  // the 86th is visible but not listed
}

// Parts are marked visible when in view, as listed objects are, but no count grows for them.
TEST_F(DrawRegisterTest, PartsAndTheOtherClassesAreNotListed) {
    obj_pools_reset();
    SmallRecord& part = part_pool[0];
    part.scroll_layer = 0xFF, part.x = 10 << 16;
    obj_draw_register(&part);
    EXPECT_EQ(part.visible, 1);
    // The two pools hold different record types, so both are reached through their common head.
    for (ObjectHead* o : {static_cast<ObjectHead*>(&pool128[0]), static_cast<ObjectHead*>(&single_records[0])}) {
        o->scroll_layer = 0xFF, o->x = 10 << 16;
        // In view, these classes keep the flag they had. Both values are tried because one alone
        // could not tell an untouched flag from a written one.
        for (uint8_t kept : {0, 1}) {
            o->visible = kept;
            obj_draw_register(o);
            EXPECT_EQ(o->visible, kept) << "class " << int(o->draw_class);
        }
        // 600 is past the right limit of 512, and here the flag is cleared even for these classes.
        o->x = 600 << 16;
        o->visible = 1;
        obj_draw_register(o);
        EXPECT_EQ(o->visible, 0) << "class " << int(o->draw_class) << " culled";
    }
    for (uint8_t n : draw_count8) EXPECT_EQ(n, 0);
    EXPECT_EQ(draw_count6[0] + draw_count6[1] + draw_count4[0], 0);
}

}  // namespace
}  // namespace galvo
