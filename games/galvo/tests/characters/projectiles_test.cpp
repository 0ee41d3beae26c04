// The projectile types: their start (place, speed, animation, colour), the
// flight until they hit, clash or leave the screen, the end and the release;
// type 2 on its owner.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/characters/projectile_fields.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/vitality/projectile_runner.h"
#include "games/galvo/tests/characters/characters_guard.h"

namespace galvo {

namespace {

class ProjectilesTest : public CharactersGuard {
protected:
    void SetUp() override {
        CharactersGuard::SetUp();
        for (uint8_t c : {0, 3, 4, 5, 7, 9}) character_projectiles_enter(c);
        for (uint8_t side = 0; side < 2; ++side) give_projectile_anims(side);
        fresh_pools();
    }
    // Empty pools (whose reset also clears the fighters' round parts) and the
    // two fighters in their places, active and fighting.
    static void fresh_pools() {
        obj_pools_reset();
        for (FighterRecord& f : fighters) f.in_use = 1, f.state = 1;
        place(fighters[0], 200, 40, 1);
        place(fighters[1], 300, 40, 0);
    }
    static void place(FighterRecord& f, int16_t x, int16_t y, uint8_t facing) {
        f.set_x_px(x);
        f.set_y_px(y);
        f.facing = facing;
    }
    static int effects_in_use() {
        int n = 0;
        for (const EffectObject& e : effect_pool) n += e.in_use != 0;
        return n;
    }
};

// Per type and strength: the start offset (forward toward the facing), the
// speed, the animation and the colour.
TEST_F(ProjectilesTest, TheStartPlacesEachTypeAndItFliesAtItsSpeed) {
    struct Case {
        uint8_t type, side, strength;
        int8_t variant;
        int dx, dy, speed;  // speed in pixels a frame toward the facing
        uint16_t image;     // the animation's first image
        uint8_t override_;
        int16_t palette;
    };
    // Fighter 0 at (200, 40) faces larger x, fighter 1 at (300, 40) smaller.
    const Case cases[] = {
        {0, 0, 0, 0, 80, 56, 3, anim_image(0, 0), 0, 14},
        {0, 1, 2, 0, -80, 56, 5, anim_image(0, 2), 0, 14},
        {1, 0, 1, 0, 56, 40, 4, anim_image(0, 1), 0, 15},
        {3, 0, 0, 0, 64, 50, 3, anim_image(0, 0), 1, 2},
        {3, 1, 2, 0, -64, 50, 5, anim_image(0, 2), 1, 17},
        {4, 0, 0, 0, 104, 78, 3, anim_image(0, 0), 1, 3},
        {4, 1, 1, 0, -104, 78, 5, anim_image(0, 1), 1, 18},
        {4, 0, 2, 0, 104, 78, 7, anim_image(0, 2), 1, 3},
        {4, 0, 0, 1, 104, 38, 3, anim_image(0, 3), 1, 3},
        {4, 1, 2, 1, -104, 38, 7, anim_image(0, 5), 1, 18},
        {5, 0, 1, 0, 80, 56, 4, anim_image(0, 1), 0, 14},
        {6, 1, 0, 0, -40, 56, 3, anim_image(0, 0), 1, 24},
        {6, 0, 2, 0, 40, 56, 5, anim_image(0, 2), 1, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " side " << int(c.side) << " strength "
                                        << int(c.strength) << " variant " << int(c.variant));
        fresh_pools();
        random_state = kRandomStart;  // the first draw is 200: not a multiple of 127
        FighterRecord& owner = fighters[c.side];
        EffectObject* p = spawn(c.type, owner, c.strength, c.variant);
        run(p);
        expect_projectile_started(p, owner, c.dx, c.dy);
        EXPECT_EQ(projectile_fields(p).hit_live, 1);
        EXPECT_NE(projectile_fields(p).attack_data.get(), nullptr);
        ASSERT_NE(projectile_fields(p).hitbox_table.get(), nullptr);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(p->box_tables[i], projectile_fields(p).hitbox_table->tables[i]);
        EXPECT_EQ(p->image, c.image);
        EXPECT_EQ(p->own_palette, c.override_);
        EXPECT_EQ(p->palette, c.palette);
        const int32_t x0 = p->x;
        const int32_t y0 = p->y;
        for (int frame = 1; frame <= 3; ++frame) {
            run(p);
            const int step = owner.facing == 1 ? c.speed : -c.speed;
            EXPECT_EQ(p->x, x0 + frame * step * 65536) << "frame " << frame;
            EXPECT_EQ(p->y, y0) << "frame " << frame;
            EXPECT_EQ(p->state, kProjectileFlight);
        }
        EXPECT_EQ(owner.own_projectile.get(), p);
    }
}

// A strength past 2 is taken as 2; an owner whose side holds no projectile
// animations gives none (the record keeps the image it had).
TEST_F(ProjectilesTest, StrengthsPastTwoAndMissingAnimationsAreSafe) {
    EffectObject* p = spawn(0, fighters[0], 7);
    run(p);
    EXPECT_EQ(p->image, anim_image(0, 2));
    const int32_t x = p->x;
    run(p);
    EXPECT_EQ(p->x, x + 5 * 65536);

    fighter_table(1).words[fighter_table_word::extra] = 0;
    EffectObject* q = spawn(3, fighters[1], 0);
    run(q);
    EXPECT_EQ(q->state, kProjectileFlight);
    EXPECT_EQ(q->image, 0);
    EXPECT_EQ(q->anim.get(), nullptr);
}

// Type 0 takes palette 15 when the draw is a multiple of 127: state 0 draws 0.
TEST_F(ProjectilesTest, TypeZeroFlashesWhenTheDrawIsAMultipleOf127) {
    random_state = 0;
    EffectObject* p = spawn(0, fighters[0], 0);
    run(p);
    EXPECT_EQ(p->palette, 15);
    EXPECT_EQ(p->own_palette, 0);
}

TEST_F(ProjectilesTest, TypeFourKeepsItsColoursWhileTheOwnerMadeAChoice) {
    fighters[1].choice_flag = 1;
    EffectObject* p = spawn(4, fighters[1], 0);
    run(p);
    EXPECT_EQ(p->own_palette, 0);
    EXPECT_EQ(p->palette, 0);
}

// A projectile that leaves the screen: the registration reports it unseen
// once its x is more than 128 beyond the 384-pixel screen (x + 128 > 640); the
// next frame ends it, the one after gives the owner its throw back, then the
// record goes back to the pool.
TEST_F(ProjectilesTest, LeavingTheScreenEndsItAndFreesItsOwner) {
    place(fighters[0], 400, 40, 1);
    EffectObject* p = spawn(0, fighters[0], 2);  // starts at 480, 5 a frame
    const uint8_t free_before = projectile_free;
    run(p);
    for (int frame = 1; frame <= 6; ++frame) {
        run(p);
        EXPECT_EQ(p->visible, 1) << "frame " << frame << " at " << p->x_px();
    }
    run(p);  // at 515
    EXPECT_EQ(p->x_px(), 515);
    EXPECT_EQ(p->visible, 0);
    EXPECT_EQ(p->state, kProjectileFlight);
    run(p);
    EXPECT_EQ(p->x_px(), 515);
    EXPECT_EQ(p->state, kProjectileEnd);
    EXPECT_EQ(fighters[0].own_projectile.get(), p);
    run(p);
    EXPECT_EQ(p->state, kProjectileRelease);
    EXPECT_EQ(fighters[0].own_projectile.get(), nullptr);
    run(p);
    EXPECT_EQ(p->in_use, 0);
    EXPECT_EQ(projectile_free, free_before + 1);
    EXPECT_EQ(effects_in_use(), 0);
}

TEST_F(ProjectilesTest, InFlightItIsListedForDrawingOnceAFrame) {
    EffectObject* p = spawn(1, fighters[0], 0);
    run(p);
    run(p);
    ASSERT_EQ(draw_count4[0], 1);
    EXPECT_EQ(draw_list4[0][0].get(), p);
}

// Two projectiles flying at each other meet by their push boxes in the real
// hit check, run by the projectile runner frame by frame: both show their
// type's spark where they are and end; both owners may throw again.
TEST_F(ProjectilesTest, AClashShowsEachTypesSparkAndFreesBothOwners) {
    struct Case {
        uint8_t type0, type1;
        uint8_t spark0, spark1;
    };
    const Case cases[] = {{0, 3, 4, 4}, {1, 3, 5, 4}, {5, 6, 4, 4}, {4, 0, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "types " << int(c.type0) << " and " << int(c.type1));
        fresh_pools();
        place(fighters[0], 100, 40, 1);
        place(fighters[1], 400, 40, 0);
        EffectObject* a = spawn(c.type0, fighters[0], 1);
        EffectObject* b = spawn(c.type1, fighters[1], 1);
        int frames = 0;
        while (fighters[0].own_projectile || fighters[1].own_projectile) {
            ASSERT_LT(++frames, 40) << "they never met";
            projectiles_run();
            game_frame_close();
        }
        // The one whose check found the other ends at once, the other at its
        // next run (in the same frame when its slot comes later).
        EXPECT_LE(std::abs(a->x_px() - b->x_px()), 12 + 12);  // their push boxes' half widths
        ASSERT_EQ(effects_in_use(), 2);
        const EffectObject& sa = effect_pool[kEffectCount - 1];  // the pool gives its top slot first
        const EffectObject& sb = effect_pool[kEffectCount - 2];
        EXPECT_EQ(sa.type, 32);
        EXPECT_EQ(sa.sub_type, c.spark0);
        EXPECT_EQ(sa.x_px(), a->x_px());
        EXPECT_EQ(sa.y_px(), a->y_px());
        EXPECT_EQ(sa.facing, 1);
        EXPECT_EQ(sb.type, 32);
        EXPECT_EQ(sb.sub_type, c.spark1);
        EXPECT_EQ(sb.x_px(), b->x_px());
        EXPECT_EQ(sb.y_px(), b->y_px());
        EXPECT_EQ(sb.facing, 0);
        projectiles_run();
        EXPECT_EQ(a->in_use, 0);
        EXPECT_EQ(b->in_use, 0);
        EXPECT_EQ(projectile_free, kProjectileCount);
    }
}

TEST_F(ProjectilesTest, AClashWithTheEffectPoolFullStillFreesTheOwner) {
    for (EffectObject& e : effect_pool) e.in_use = 1;
    effect_free = 0;
    EffectObject* p = spawn(0, fighters[0], 0);
    run(p);
    p->vitality = -1;  // the clash mark of this frame's hit check
    run(p);
    EXPECT_EQ(p->state, kProjectileRelease);
    EXPECT_EQ(fighters[0].own_projectile.get(), nullptr);
    EXPECT_EQ(effect_free, 0);
    run(p);
    EXPECT_EQ(p->in_use, 0);
}

// A projectile that hit a fighter ends without a spark of its own (the hit
// resolution made one): the end, then the owner's throw back, then the release.
TEST_F(ProjectilesTest, AHitOnAFighterEndsItWithoutASpark) {
    EffectObject* p = spawn(3, fighters[1], 0);
    run(p);
    run(p);
    const int32_t x = p->x;
    p->vitality = -2;  // the mark of this frame's hit on a fighter
    run(p);
    EXPECT_EQ(p->state, kProjectileEnd);
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(effects_in_use(), 0);
    EXPECT_EQ(fighters[1].own_projectile.get(), p);
    run(p);
    EXPECT_EQ(fighters[1].own_projectile.get(), nullptr);
    run(p);
    EXPECT_EQ(p->in_use, 0);
    EXPECT_EQ(effects_in_use(), 0);
}

// Type 2 starts 72 behind its owner and 30 up, cannot hit, and takes its
// animation from the second array by its start index.
TEST_F(ProjectilesTest, TypeTwoStartsBehindItsOwner) {
    for (uint8_t side = 0; side < 2; ++side) {
        fresh_pools();
        FighterRecord& owner = fighters[side];
        EffectObject* p = spawn(2, owner, 1);
        run(p);
        EXPECT_EQ(p->x_px(), owner.x_px() + (owner.facing == 1 ? -72 : 72)) << "side " << int(side);
        EXPECT_EQ(p->y_px(), owner.y_px() + 30);
        EXPECT_EQ(projectile_fields(p).hit_live, 0);
        EXPECT_EQ(p->palette, 15);
        EXPECT_EQ(p->image, anim_image(1, 1));
    }
}

// In flight it sits where the entry of the owner's frame event code puts it:
// our table raises it for event codes 1 to 4 (code 2: 64 behind, 46 up).
TEST_F(ProjectilesTest, TypeTwoFollowsItsOwnersFrame) {
    EffectObject* p = spawn(2, fighters[0], 0);
    run(p);
    fighters[0].set_x_px(230);
    fighters[0].set_y_px(60);
    fighters[0].frame_flags() = 0x0102;
    run(p);
    EXPECT_EQ(p->x_px(), 230 - 64);
    EXPECT_EQ(p->y_px(), 60 + 46);
    EXPECT_EQ(p->state, kProjectileFlight);
    fighters[0].facing = 0;  // the projectile keeps its own facing
    fighters[0].frame_flags() = 0;
    run(p);
    EXPECT_EQ(p->x_px(), 230 - 72);
    EXPECT_EQ(p->y_px(), 60 + 30);
}

// It dies with its owner's round end, hit reaction, throw or knock-out: the
// frame after, it ends; with a clash mark it gives the owner back its throw
// at once.
TEST_F(ProjectilesTest, TypeTwoVanishesWithItsOwner) {
    struct Case {
        const char* what;
        void (*apply)(FighterRecord&);
    };
    const Case cases[] = {
        {"round over", [](FighterRecord& f) { f.phase() = 2; }},
        {"hit reaction", [](FighterRecord& f) { f.action() = 7; }},
        {"holds", [](FighterRecord& f) { f.thrower = 1; }},
        {"is held", [](FighterRecord& f) { f.thrower = -1; }},
        {"knocked out", [](FighterRecord& f) { f.vitality = -1; }},
    };
    for (const Case& c : cases) {
        for (int16_t m : {int16_t(0), int16_t(-1)}) {
            SCOPED_TRACE(testing::Message() << c.what << ", mark " << m);
            fresh_pools();
            EffectObject* p = spawn(2, fighters[1], 0);
            run(p);
            run(p);
            c.apply(fighters[1]);
            if (m != 0) p->vitality = m;
            run(p);
            if (m == -1) {
                EXPECT_EQ(p->state, kProjectileRelease);
                EXPECT_EQ(fighters[1].own_projectile.get(), nullptr);
            } else {
                EXPECT_EQ(p->state, kProjectileEnd);
                EXPECT_EQ(fighters[1].own_projectile.get(), p);
                run(p);
                EXPECT_EQ(fighters[1].own_projectile.get(), nullptr);
            }
            run(p);
            EXPECT_EQ(p->in_use, 0);
            EXPECT_EQ(effects_in_use(), 0);
        }
    }
}

// Struck while its owner is sound: it shows animation 3 of the second array
// and takes no mark; its animation's last frame ends it.
TEST_F(ProjectilesTest, TypeTwoStruckRestartsItsAnimationAndEndsWithIt) {
    EffectObject* p = spawn(2, fighters[0], 0);
    run(p);
    run(p);
    p->vitality = -2;
    run(p);
    EXPECT_EQ(p->vitality, 0);
    EXPECT_EQ(p->state, kProjectileFlight);
    // Set on this frame, then stepped once.
    EXPECT_EQ(p->image, anim_image(1, 3));
    EXPECT_EQ(p->timer, kFrameDuration - 1);
    for (int frame = 0; frame < kFrameDuration - 1; ++frame) {
        run(p);
        EXPECT_EQ(p->state, kProjectileFlight);
    }
    EXPECT_EQ(p->image, anim_image(1, 3) + 50);  // the last frame is shown
    EXPECT_LT(p->attr, 0);
    run(p);
    EXPECT_EQ(p->state, kProjectileEnd);
}

}  // namespace

}  // namespace galvo
