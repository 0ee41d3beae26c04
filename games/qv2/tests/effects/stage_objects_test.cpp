// The first edition's stage objects: the debris spawner's 22 objects and its
// stop at a full pool, the cluster spawner's four type-19 objects, the
// type-19 motion, the debris pieces' end, and the types the first edition
// leaves empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/battle/props/props.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/qv2/program/effects/stage_objects.h"
#include "games/qv2/tests/boot/boot_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class StageObjects : public EngineStateTest {
protected:
    void SetUp() override {
        EngineStateTest::SetUp();
        kept_.keep(effect_pool);
        kept_.keep(screen_pool);
        kept_.keep(effect_free);
        kept_.keep(screen_free);
        kept_.keep(hot_state());
        obj_pools_reset();
    }

    // A spawner in the 16-record pool at (200, 60), its delay about to run out.
    static EffectObject* spawner() {
        EffectObject* s = obj_alloc16();
        s->in_use = 1;
        s->state = 1;
        s->layer = 2;
        s->param = 1;
        s->set_x_px(200);
        s->set_y_px(60);
        s->flag = 1;
        object_delay(s) = 1;
        return s;
    }
    // Takes effect records until `free` are left.
    static void fill_effects(int free) {
        int live = 0;
        for (const EffectObject& e : effect_pool) live += e.in_use != 0;
        for (int n = kEffectCount - live; n > free; --n) obj_alloc()->in_use = 1;
    }
    static std::vector<EffectObject*> live_of(uint8_t type) {
        std::vector<EffectObject*> out;
        for (EffectObject& e : effect_pool)
            if (e.in_use && e.type == type) out.push_back(&e);
        return out;
    }
};

TEST_F(StageObjects, TheDebrisSpawnerMakesTwentyTwoObjectsOrStopsAtAFullPool) {
    const struct {
        int free;  // effect records left before the burst
        int made;
    } rows[] = {{kEffectCount, 22}, {22, 22}, {21, 21}, {18, 18}, {5, 5}, {0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.free);
        obj_pools_reset();
        fill_effects(row.free);
        EffectObject* s = spawner();
        EXPECT_EQ(debris_spawner_run(s), row.made);
        const std::vector<EffectObject*> debris = live_of(kDebrisType);
        ASSERT_EQ(int(debris.size()), row.made);
        EXPECT_EQ(s->state, 2) << "the spawner advances";
        if (row.made == 22) {
            EXPECT_EQ(s->flag, 0) << "its linked flag is cleared";
            int loose = 0, fixed = 0;
            for (EffectObject* d : debris) {
                const bool is_fixed = d->sub_type == 5 || d->sub_type == 6;
                if (is_fixed) {
                    ++fixed;
                    EXPECT_EQ(d->x_px(), 184);
                    EXPECT_EQ(d->link.get(), s);
                } else {
                    ++loose;
                    EXPECT_GE(d->sub_type, 7);
                    EXPECT_LE(d->sub_type, 11);
                    EXPECT_EQ(d->x_px(), 200);
                    EXPECT_EQ(d->y_px(), 105);
                }
                EXPECT_EQ(d->layer, 2);
            }
            EXPECT_EQ(loose, 18);
            EXPECT_EQ(fixed, 4);
        }
    }
}

// The engine's breakables and fliers call this edition's forms.
TEST_F(StageObjects, TheBreakablesBurstsAndTheFliersSpawnerAreTheFirstEditions) {
    EffectObject* b = spawner();
    debris_pair_spawn(b);
    const std::vector<EffectObject*> debris = live_of(kDebrisType);
    EXPECT_EQ(debris.size(), 22u) << "18 loose pieces and the four fixed ones";
    for (EffectObject* d : debris)
        if (d->sub_type == 5 || d->sub_type == 6) { EXPECT_EQ(d->link.get(), nullptr) << "the breakable goes"; }

    obj_pools_reset();
    cluster_burst(spawner());
    std::vector<int> subs;
    for (EffectObject* o : live_of(kFourPartType)) subs.push_back(o->sub_type);
    std::sort(subs.begin(), subs.end());
    EXPECT_EQ(subs, (std::vector<int>{0, 1, 2, 3})) << "four type-19 objects, no type-28 pieces";
    EXPECT_TRUE(live_of(kDebrisType).empty());

    // Three fliers alive: the first edition's spawner still makes a pair.
    obj_pools_reset();
    EffectObject* f = spawner();
    f->sub_state = 1;
    flier_wait(f) = 1;
    flier_alive(f) = 3;
    flier_pair_spawner(f);
    EXPECT_EQ(flier_alive(f), 4);
    EXPECT_EQ(f->sub_state, 0);
    flier_wait(f) = 1, f->sub_state = 1;
    flier_pair_spawner(f);
    EXPECT_EQ(flier_alive(f), 4) << "not past four";
}

// The pair spawner's second condition: a pair only while the effect pool
// holds more than one free record (room for both of the pair).
TEST_F(StageObjects, TheFliersSpawnerMakesAPairOnlyWhileTwoRecordsAreFree) {
    for (int free_left : {1, 2}) {
        obj_pools_reset();
        EffectObject* f = spawner();
        int free_records = 0;
        for (const EffectObject& e : effect_pool) free_records += e.in_use == 0;
        for (EffectObject& e : effect_pool)
            if (free_records > free_left && e.in_use == 0) e.in_use = 1, --free_records;
        f->sub_state = 1;
        flier_wait(f) = 1;
        flier_alive(f) = 0;
        flier_pair_spawner(f);
        EXPECT_EQ(flier_alive(f), free_left == 2 ? 1 : 0) << free_left << " free";
        EXPECT_EQ(f->sub_state, 0) << "the wait starts again either way";
    }
    obj_pools_reset();
}

TEST_F(StageObjects, SpawnersWaitForTheirDelay) {
    EffectObject* s = spawner();
    object_delay(s) = 3;
    EXPECT_EQ(debris_spawner_run(s), 0);
    EXPECT_EQ(debris_spawner_run(s), 0);
    EXPECT_EQ(debris_spawner_run(s), 22);
    EXPECT_EQ(debris_spawner_run(s), 0) << "it bursts once";
}

TEST_F(StageObjects, TheClusterSpawnerMakesFourPartObjectsThatMoveByTheirTable) {
    EffectObject* s = spawner();
    EXPECT_EQ(cluster_spawner_run(s), 4);
    std::vector<EffectObject*> parts = live_of(kFourPartType);
    ASSERT_EQ(parts.size(), 4u);
    int seen = 0;
    for (EffectObject* p : parts) seen |= 1 << p->sub_type;
    EXPECT_EQ(seen, 0xF);
    // Sub-type 3: x offset 8, y offset 38, speeds 160 and 1024.
    EffectObject* p = nullptr;
    for (EffectObject* q : parts)
        if (q->sub_type == 3) p = q;
    ASSERT_NE(p, nullptr);
    hot_state().current_effect = p;
    four_part_object();
    EXPECT_EQ(p->layer, 2);
    four_part_object();
    EXPECT_EQ(p->x_px(), 208);
    EXPECT_EQ(p->y_px(), 98);
    EXPECT_EQ(p->vx, 160);
    EXPECT_EQ(p->vy, 1024);
    EXPECT_EQ(p->ay, 64);
    // Then one frame and 60 more of motion, and it ends.
    for (int i = 0; i < 61 && p->in_use; ++i) four_part_object();
    EXPECT_EQ(p->in_use, 0);
}

// Every debris piece ends by itself (80 frames of motion), so a burst never
// keeps the pool.
TEST_F(StageObjects, DebrisPiecesEndAfterTheirFrames) {
    EffectObject* s = spawner();
    ASSERT_EQ(debris_spawner_run(s), 22);
    for (int frame = 0; frame < 83; ++frame) effects_run();
    EXPECT_TRUE(live_of(kDebrisType).empty());
}

// Besides its own types the first edition's table is GALVO's: the stages'
// scenery, creatures and performers run the battle engine's routines, and
// type 79 is character 1's arms object.
TEST_F(StageObjects, TheStagesSceneryCreaturesAndPerformersRunGalvosRoutines) {
    const struct {
        int type;
        galvo::EffectRoutine routine;
    } cases[] = {
        {0, scenery_tiles_run},  {4, scenery_tiles_run},   {5, scenery_tiles_run},  {6, scenery_tiles_run},
        {8, scenery_tiles_run},  {10, scenery_tiles_run},  {12, scenery_tiles_run}, {13, scenery_tiles_run},
        {21, scenery_tiles_run}, {1, decoration_run},      {15, rising_run},        {3, flicker_light_run},
        {25, static_sprite_run}, {51, floor_scenery_run},  {17, hover_creature_run}, {2, flier_run},
        {7, performers_run},     {9, thrower_run},         {14, thrown_piece_run},  {11, dropper_run},
        {16, spark_run},         {24, group_object_run},   {23, group_debris_run},  {79, char1_arms_routine},
    };
    for (const auto& c : cases) EXPECT_EQ(EffectTypeTable.routines[c.type], c.routine) << c.type;
}

TEST_F(StageObjects, TheFirstEditionsEmptyTypesRunNothing) {
    for (int type : {80, 81, 84, 192, 195}) EXPECT_EQ(EffectTypeTable.routines[type], effect_none) << type;
    EXPECT_EQ(EffectTypeTable.routines[19], four_part_object);
    EXPECT_EQ(EffectTypeTable.routines[20], effect_type20);
    EffectObject* e = obj_alloc();
    e->in_use = 1;
    e->type = 80;
    e->state = 0;
    e->set_x_px(50);
    effects_run();
    EXPECT_EQ(e->in_use, 1);
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(e->x_px(), 50);
}

}  // namespace
}  // namespace qv2
