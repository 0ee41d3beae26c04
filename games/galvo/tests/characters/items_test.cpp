// Character 11's item: knocked off (effect type 40) it flies, bounces and is
// freed; worn (effect type 180) it follows its wearer's frame.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/projectile_data.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/tests/characters/characters_guard.h"

namespace galvo {

namespace {

class ItemsTest : public CharactersGuard {
protected:
    EffectObject* item(uint8_t type, FighterRecord& owner) {
        EffectObject* o = obj_alloc();
        o->in_use = 1;
        o->type = type;
        o->owner = &owner;
        o->facing = owner.facing;
        o->set_x_px(owner.x_px());
        o->set_y_px(owner.y_px() + 80);
        return o;
    }
    static void run(EffectObject* o, CharRoutine routine) {
        hot_state().current_effect = o;
        routine();
    }
};

TEST_F(ItemsTest, TheKnockedItemFliesAwayFromItsFacing) {
    struct Case {
        uint8_t side, facing;
        int16_t vx, palette;
    };
    const Case cases[] = {{0, 0, 0x380, 1}, {1, 1, -0x380, 16}, {0, 1, -0x380, 1}, {1, 0, 0x380, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " facing " << int(c.facing));
        obj_pools_reset();
        FighterRecord& f = fighters[c.side];
        f.set_x_px(150);
        f.set_y_px(40);
        f.facing = c.facing;
        EffectObject* o = item(40, f);
        run(o, knocked_item_routine);
        EXPECT_EQ(o->state, 1);
        EXPECT_EQ(o->vx, c.vx);
        EXPECT_EQ(o->ax, 0);
        EXPECT_EQ(o->vy, 0x400);
        EXPECT_EQ(o->ay, 0x40);
        EXPECT_EQ(effect_fields(o).timer, 256);
        EXPECT_EQ(o->palette, c.palette);
        EXPECT_EQ(o->anim.get(), reinterpret_cast<const uint8_t*>(knocked_item_anim()->next.get()));
        // One frame: the velocity loses the gravity, then moves it.
        const int32_t x = o->x, y = o->y;
        run(o, knocked_item_routine);
        EXPECT_EQ(o->vy, 0x400 - 0x40);
        EXPECT_EQ(o->x, x + c.vx * 256);
        EXPECT_EQ(o->y, y + (0x400 - 0x40) * 256);
        EXPECT_EQ(o->visible, 1);
    }
}

// Below the ground line it bounces back up with half its speed, at y 41.
TEST_F(ItemsTest, TheKnockedItemBouncesOnTheGroundLine) {
    EffectObject* o = item(40, fighters[0]);
    run(o, knocked_item_routine);
    o->set_y_px(41);
    o->y &= ~0xFFFF;
    o->vy = -0x200;
    run(o, knocked_item_routine);  // vy -0x240: 2.25 pixels down, to 38.75
    EXPECT_EQ(o->vy, 0x240 / 2);
    EXPECT_EQ(o->y_px(), 41);
    const int16_t vy = o->vy;
    run(o, knocked_item_routine);  // rising again: no bounce
    EXPECT_EQ(o->vy, vy - 0x40);
    EXPECT_GT(o->y_px(), 41);
}

TEST_F(ItemsTest, TheKnockedItemIsFreedAfter256Frames) {
    EffectObject* o = item(40, fighters[1]);
    const uint8_t free_before = effect_free;
    run(o, knocked_item_routine);
    for (int frame = 1; frame < 256; ++frame) {
        run(o, knocked_item_routine);
        ASSERT_EQ(o->in_use, 1) << "frame " << frame;
    }
    run(o, knocked_item_routine);
    EXPECT_EQ(o->in_use, 0);
    EXPECT_EQ(effect_free, free_before + 1);
}

class WornItemTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        wear();
    }
    // Fighter 1 plays character 11 wearing its item, in the air, shaken.
    static void wear() {
        FighterRecord& f = fighters[1];
        f.in_use = 1;
        f.character = 11;
        f.has_item = 1;
        f.set_x_px(150);
        f.set_y_px(40);
        f.facing = 1;
        f.airborne = 1;
        f.shake_x = 3;
        f.anim = frame_;
        frame_[kItemIndexByte] = 2;  // our item entry 2: dx -8, dy 58, image 901
    }
    static inline uint8_t frame_[24];
};

TEST_F(WornItemTest, ItTakesThePlaceOfTheWearersFrame) {
    EffectObject* o = item(180, fighters[1]);
    run(o, item_follow_routine);
    const FighterRecord& f = fighters[1];
    EXPECT_EQ(f.item_shown, 1);
    EXPECT_EQ(f.item_dx, -8);
    EXPECT_EQ(f.item_dy, 58);
    EXPECT_EQ(f.item_image, 901);
    EXPECT_EQ(o->x_px(), 150 + 8);  // mirrored: minus dx
    EXPECT_EQ(o->y_px(), 40 + 58);
    EXPECT_EQ(o->facing, 1);
    EXPECT_EQ(o->layer, 1 + 4);
    EXPECT_EQ(o->own_palette, 1);
    EXPECT_EQ(o->palette, 16);
    EXPECT_EQ(o->quake, 1);
    EXPECT_EQ(o->shake_x, 3);
    EXPECT_EQ(o->image, 901);
    EXPECT_EQ(o->timer, 16 - 1);  // its one frame of 16, stepped once
    EXPECT_EQ(o->visible, 1);
    ASSERT_EQ(draw_count8[5], 1);
    EXPECT_EQ(draw_list8[5][0].get(), o);

    fighters[1].facing = 0;
    fighters[1].airborne = 0;
    frame_[kItemIndexByte] = 6;  // entry 6: dx 0, dy 64, image 905
    run(o, item_follow_routine);
    EXPECT_EQ(o->x_px(), 150);
    EXPECT_EQ(o->y_px(), 40 + 64);
    EXPECT_EQ(o->quake, 0);
    EXPECT_EQ(o->image, 905);
}

// Nothing is shown while the wearer is out, has lost the item, or its frame
// names no item; the wearer's shown byte is cleared every frame.
TEST_F(WornItemTest, NothingShowsWithoutAnItemToShow) {
    struct Case {
        const char* what;
        void (*apply)(FighterRecord&, uint8_t*);
    };
    const Case cases[] = {
        {"not active", [](FighterRecord& f, uint8_t*) { f.in_use = 0; }},
        {"item lost", [](FighterRecord& f, uint8_t*) { f.has_item = 0; }},
        {"index 0", [](FighterRecord&, uint8_t* frame) { frame[kItemIndexByte] = 0; }},
        {"index 255", [](FighterRecord&, uint8_t* frame) { frame[kItemIndexByte] = 255; }},
        {"index past the table", [](FighterRecord&, uint8_t* frame) { frame[kItemIndexByte] = kItemPoints; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        obj_pools_reset();
        wear();
        EffectObject* o = item(180, fighters[1]);
        const EffectObject before = *o;
        fighters[1].item_shown = 1;
        c.apply(fighters[1], frame_);
        run(o, item_follow_routine);
        EXPECT_EQ(fighters[1].item_shown, 0);
        EXPECT_EQ(o->x, before.x);
        EXPECT_EQ(o->y, before.y);
        EXPECT_EQ(o->visible, 0);
        EXPECT_EQ(draw_count8[5], 0);
    }
}

}  // namespace

}  // namespace galvo
