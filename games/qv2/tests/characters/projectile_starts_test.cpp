// The first edition's projectile types 3 and 4: the module inits that bring
// them write the first edition's routines into the types' slots, the starts
// place and colour them and pick the animation by strength alone, and the
// states after the start are the engine's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/characters/projectile_helpers.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/projectile_starts.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

// Animation i of array a of the cell on the sides' word 17 shows image
// 100 (a + 1) + i.
uint16_t anim_image(int array, int index) { return test_anim_image(array, index); }

class ProjectileStarts : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        kept_.keep(hot_state());
        kept_.keep(projectile_pool);
        kept_.keep(projectile_routine_table);
        for (ProjectileRoutine& r : projectile_routine_table) r = nullptr;
        std::memset(hot_state().fighter_table, 0, sizeof hot_state().fighter_table);
        for (int i = 0; i < 2; ++i) {
            FighterRecord& f = fighters[i];
            f = FighterRecord{};
            f.side = static_cast<uint8_t>(i);
            f.opponent = &fighters[1 - i];
            f.in_use = 1;
            f.state = 1;
        }
        place(fighters[0], 200, 40, 1);
        place(fighters[1], 300, 40, 0);
    }
    static void place(FighterRecord& f, int16_t x, int16_t y, uint8_t facing) {
        f.set_x_px(x);
        f.set_y_px(y);
        f.facing = facing;
    }
    static void start_module(int side, int character, bool human) {
        FighterRecord& f = fighters[side];
        f.character = static_cast<uint8_t>(character);
        f.pad_driven = human ? 1 : 0;
        hot_state().current_fighter = &f;
        character_module_init();
    }
    // A projectile as its owner's move hands it over.
    static EffectObject* spawn(uint8_t type, FighterRecord& owner, uint8_t strength, int8_t variant) {
        EffectObject* p = &projectile_pool[2];
        *p = EffectObject{};
        projectile_hand_over(p, owner, type, strength);
        effect_fields(p).variant = variant;
        return p;
    }
    static void run(EffectObject* p) { projectile_run_frame(p); }
};

TEST_F(ProjectileStarts, TheOwnersInitsWriteTheFirstEditionsRoutines) {
    const struct {
        int character;
        bool human;
        uint8_t type;
        ProjectileRoutine routine;
    } cases[] = {
        {3, true, 3, projectile3_routine},
        {3, false, 3, projectile3_routine},
        {9, false, 4, projectile4_routine},
        {9, true, 4, nullptr},  // the skeleton brings no projectile
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << (c.human ? " human" : " computer"));
        for (ProjectileRoutine& r : projectile_routine_table) r = nullptr;
        start_module(1, c.character, c.human);
        EXPECT_EQ(projectile_routine_table[c.type], c.routine);
        if (!c.human) {
            const CharRoutine own = c.character == 9 ? cpu9_init : cpu3_init;
            EXPECT_EQ(fighter_table(1).words[fighter_table_word::init], routine_word(own))
                << "the first edition's computer-player init ran";
        }
        for (uint8_t t = 0; t < kProjectileTypes; ++t) {
            if (t != c.type) {
                EXPECT_EQ(projectile_routine_table[t], nullptr) << "type " << int(t);
            }
        }
    }
}

TEST_F(ProjectileStarts, TheStartsPlaceColourAndAnimateByStrength) {
    struct Case {
        uint8_t type, side, strength;
        int8_t variant;  // not 0: launched by a kick
        uint8_t choice;  // the owner's colour-choice flag
        int dx, dy;
        uint16_t image;
        uint8_t own_palette;
        int16_t palette;
    };
    // Fighter 0 at (200, 40) faces larger x, fighter 1 at (300, 40) smaller.
    const Case cases[] = {
        {3, 0, 0, 0, 0, 64, 50, anim_image(0, 0), 1, 1},
        {3, 1, 2, 0, 0, -64, 50, anim_image(0, 2), 1, 16},
        {3, 1, 1, 0, 1, -64, 50, anim_image(0, 1), 1, 16},  // type 3 has no colour choice
        {4, 0, 0, 0, 0, 104, 78, anim_image(0, 0), 1, 2},
        {4, 1, 1, 0, 0, -104, 78, anim_image(0, 1), 1, 17},
        // A kick: the punch's animation of the strength, 40 pixels lower.
        {4, 0, 2, 1, 0, 104, 38, anim_image(0, 2), 1, 2},
        {4, 1, 0, 1, 0, -104, 38, anim_image(0, 0), 1, 17},
        {4, 0, 7, 1, 0, 104, 38, anim_image(0, 2), 1, 2},  // strengths past 2 are 2
        // A colour choice keeps the object's colours.
        {4, 1, 1, 0, 1, -104, 78, anim_image(0, 1), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " side " << int(c.side) << " strength "
                                        << int(c.strength) << " variant " << int(c.variant) << " choice "
                                        << int(c.choice));
        projectile_routine_table[3] = projectile3_routine;
        projectile_routine_table[4] = projectile4_routine;
        for (uint8_t side = 0; side < 2; ++side)
            fighter_table(side).words[fighter_table_word::extra] = test_projectile_anim_cell();
        FighterRecord& owner = fighters[c.side];
        owner.choice_flag = c.choice;
        EffectObject* p = spawn(c.type, owner, c.strength, c.variant);
        run(p);
        expect_projectile_started(p, owner, c.dx, c.dy);
        EXPECT_EQ(p->image, c.image);
        EXPECT_EQ(p->own_palette, c.own_palette);
        EXPECT_EQ(p->palette, c.palette);
    }
}

// After the start the engine's states run: the end lets the owner throw
// again and releases the record.
TEST_F(ProjectileStarts, TheStatesAfterTheStartAreTheEngines) {
    for (uint8_t type : {uint8_t(3), uint8_t(4)}) {
        SCOPED_TRACE(int(type));
        projectile_routine_table[3] = projectile3_routine;
        projectile_routine_table[4] = projectile4_routine;
        EffectObject* p = spawn(type, fighters[0], 0, 0);
        p->state = kProjectileEnd;
        run(p);
        EXPECT_EQ(p->state, kProjectileRelease);
        EXPECT_EQ(fighters[0].own_projectile.get(), nullptr);
    }
}

}  // namespace
}  // namespace qv2
