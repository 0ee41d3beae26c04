// The projectile runner, the table-format animation step and the three
// spawners of the character code.
#include "games/galvo/engine/vitality/projectile_runner.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

// Covers the run over the projectile pool, the timed stepping of table animations and the effect
// spawners, all on the engine's global pools. For the pool run, recording routines go into the
// routine table; they append to a shared list, which the test compares in order after
// projectiles_run. The other tests call the engine functions directly and read the state they
// leave behind.
struct RoutineRun {
    int slot;
    int type;
    uint8_t edition;
};
std::vector<RoutineRun> runs;
// The table holds functions without arguments, so the type number is built into each instance, and
// the projectile is found through the two globals the runner must set before the call.
template <int Type>
void routine() {
    const EffectObject* p = hot_state().cur_projectile.get();
    // The edition is copied during the call, so it shows that the owner's rules were stored before
    // the routine ran.
    runs.push_back({projectile_slot, Type, p->edition});
    EXPECT_EQ(p, &projectile_pool[projectile_slot]);
}

using ProjectileRunner = HitsGuard;

TEST_F(ProjectileRunner, EachRecordInUseRunsItsTypesRoutineWithItsOwnersRules) {
    runs.clear();
    for (ProjectileRoutine& r : projectile_routine_table) r = nullptr;
    projectile_routine_table[0] = routine<0>;
    projectile_routine_table[3] = routine<3>;
    fighters[0].rules_edition() = 0, fighters[1].rules_edition() = 1;
    // Slot 2 is free and must be skipped though type 0 has a routine; slot 4 shows that in_use 2
    // counts as in use.
    struct Slot {
        int slot;
        uint8_t in_use, type, owner;
    } const slots[] = {{1, 1, 3, 1}, {2, 0, 0, 0}, {4, 2, 0, 0}, {6, 1, 9, 0}, {7, 1, 5, 0}};
    for (const Slot& s : slots) {
        EffectObject& p = projectile_pool[s.slot];
        // Edition 2 belongs to neither owner (they have 0 and 1), so a record that wasn't updated
        // stands out.
        p.in_use = s.in_use, p.type = s.type, p.owner = &fighters[s.owner], p.edition = 2;
    }
    projectiles_run();
    // Slot 6 (type 9, past the table) and 7 (a type no module filled) run nothing.
    ASSERT_EQ(runs.size(), 2u);
    const RoutineRun expected[] = {{1, 3, 1}, {4, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(runs[i].slot, expected[i].slot) << i;
        EXPECT_EQ(runs[i].type, expected[i].type) << i;
        EXPECT_EQ(runs[i].edition, expected[i].edition) << i;
    }
    EXPECT_EQ(projectile_pool[6].edition, 0);  // its owner's rules all the same
}

// Frames: 2 frames of frame 0, then frame 1 (3 frames) jumping back 1.
TEST_F(ProjectileRunner, TableFramesStepOnTheirTimerAndJumpOnANegativeAttribute) {
    static const AnimFrame8 frames[] = {{2, 5, 100, 0}, {3, -1, 101, -1}, {9, 0, 102, 0}};
    EffectObject& o = effect_pool[3];
    obj_anim_set_table(&o, &frames[0]);
    EXPECT_EQ(o.image, 100);
    EXPECT_EQ(o.timer, 2);
    o.new_image = 0;
    obj_anim_step_table(&o);
    EXPECT_EQ(o.image, 100);
    EXPECT_EQ(o.new_image, 0);
    obj_anim_step_table(&o);
    EXPECT_EQ(o.image, 101);
    EXPECT_EQ(o.attr, -1);
    EXPECT_EQ(o.new_image, 1);
    // Frame 1 lasts three steps and then leads to frame 0, with image 100 and timer 2; moving on
    // would give 102 and 9.
    for (int i = 0; i < 3; ++i) obj_anim_step_table(&o);
    EXPECT_EQ(o.image, 100);  // jumped back, not on to frame 2
    EXPECT_EQ(o.timer, 2);
}

TEST_F(ProjectileRunner, TheShakeSpawnsOnceAndTheDustPuffTakesItsTargetsPlace) {
    hot_state().current_fighter = &fighters[0];
    shake_active = 0;
    scripted_scene = 1;
    effect54_spawn_once();
    EXPECT_TRUE(effects_of(54).empty());
    scripted_scene = 0;
    effect54_spawn_once();
    // shake_active is already 1 here, which stops a second spawn.
    effect54_spawn_once();
    EXPECT_EQ(effects_of(54).size(), 1u);
    EXPECT_EQ(shake_active, 1);

    fighters[1].set_x_px(150), fighters[1].set_y_px(44), fighters[1].facing = 1;
    fighters[1].draw_class = 0;
    fighters[0].connected = -1;
    effect77_spawn(&fighters[0], &fighters[1]);
    const auto puffs = effects_of(77);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0]->x_px(), 150);
    EXPECT_EQ(puffs[0]->y_px(), 44);
    EXPECT_EQ(puffs[0]->facing, 1);
    EXPECT_EQ(puffs[0]->sub_type, 2);
    EXPECT_EQ(int8_t(puffs[0]->battle[8]), -1);  // the work area's first byte

    effect35_spawn(&fighters[0]);
    const auto e35 = effects_of(35);
    ASSERT_EQ(e35.size(), 1u);
    EXPECT_EQ(e35[0]->sub_type, 3);
    EXPECT_EQ(e35[0]->owner.get(), &fighters[0]);
}

TEST_F(ProjectileRunner, AFullPoolSpawnsNothingAndTheBlowStillLands) {
    for (EffectObject& e : effect_pool) e.in_use = 1;
    shake_active = 0;
    hot_state().current_fighter = &fighters[0];
    effect54_spawn_once();
    // The flag stays 0 when no object could be had; set without one, it would hold back later
    // shakes.
    EXPECT_EQ(shake_active, 0);
    face_off();
    uint8_t* a = attack(0);
    a[0] = uint8_t(-30), a[1] = 40, a[2] = 10, a[3] = 10, a[kAttackId] = 2, a[kAttackAttribute] = 10;
    set_box(0, 1, 0, 40, 10, 10);
    frame(1)[kBodyBoxByte] = 1;
    // The effect pool is still full here, so this shows that the damage doesn't depend on getting
    // an effect object.
    fighter_attack_check(&fighters[0], &fighters[1]);
    EXPECT_EQ(fighters[1].vitality, 140);
}

}  // namespace
}  // namespace galvo
