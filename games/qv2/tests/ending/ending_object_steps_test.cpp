// The first edition's steps of the ending's scene objects: the walkers leave
// their colours to the frame's upload, the second walker (entry 23) takes
// its colours into the sprites' row 9 (source row 121) where the first keeps
// row 126, and the riser draws on layer 4. Type 45 is the fighter object: it
// stands with its fighter, with two palettes in rows 126 and 125.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "games/qv2/program/ending/fighter_object.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2EndingObjects : public EndingFlowTest {
protected:
    void SetUp() override {
        EndingFlowTest::SetUp();
        kept_.keep(working_palettes), kept_.keep(fighters);
        obj_pools_reset();
    }
    void TearDown() override {
        obj_pools_reset();
        kept_.restore();
        EndingFlowTest::TearDown();
    }
    Kept kept_;
};

TEST_F(Qv2EndingObjects, TheWalkersColoursWaitForTheUploadAndTheSecondWalkerTakesRow121) {
    struct Case {
        uint8_t sub_type;   // of type 37: entries 22 and 23
        int row;            // where its 16 colours go
        int untouched_row;  // the other walker's row
    };
    for (const Case k : {Case{9, 126, 121}, Case{10, 121, 126}}) {
        obj_pools_reset();
        for (int i = 0; i < 16; ++i) source_palettes[16 * k.row + i] = source_palettes[16 * k.untouched_row + i] = 0;
        std::memset(working_palettes, 0, sizeof working_palettes);
        EffectObject* w = ending_spawn(37, k.sub_type, 0, 0);
        ASSERT_NE(w, nullptr);
        w->owner = &fighters[0];
        ending_objects_run();
        int coloured = 0, other = 0, uploaded = 0;
        for (int i = 0; i < 16; ++i) {
            coloured += source_palettes[16 * k.row + i] != 0;
            other += source_palettes[16 * k.untouched_row + i] != 0;
            uploaded += working_palettes[16 * k.row + i] != 0;
        }
        EXPECT_EQ(coloured, 16) << int(k.sub_type);
        EXPECT_EQ(other, 0) << int(k.sub_type);
        EXPECT_EQ(uploaded, 0) << "left to the frame's upload: " << int(k.sub_type);
    }
}

TEST_F(Qv2EndingObjects, TheRiserDrawsOnLayerFour) {
    EffectObject* riser = ending_spawn(37, 15, 200, 140);  // entry 28
    ASSERT_NE(riser, nullptr);
    ending_objects_run();
    EXPECT_EQ(riser->layer, 4);
    EXPECT_EQ(riser->state, 1);
}

TEST_F(Qv2EndingObjects, TheFighterObjectTakesItsTwoPalettesAndStandsWithItsFighter) {
    FighterRecord& f = fighters[1];
    f.set_x_px(150), f.set_y_px(40), f.facing = 1;
    std::memset(working_palettes, 0, sizeof working_palettes);
    EffectObject* o = ending_spawn(45, 0, 0, 0);
    ASSERT_NE(o, nullptr);
    o->owner = &f;
    ending_objects_run();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(source_palettes[16 * 126 + i], fighter_object_colours[0][i]) << i;
        EXPECT_EQ(source_palettes[16 * 125 + i], fighter_object_colours[1][i]) << i;
        EXPECT_EQ(working_palettes[16 * 126 + i], fighter_object_colours[0][i]) << "uploaded: " << i;
        EXPECT_EQ(working_palettes[16 * 125 + i], fighter_object_colours[1][i]) << "uploaded: " << i;
    }
    EXPECT_EQ(effect_work<EndingObjectWork>(o).toggle, 1) << "the set-up flag";
    EXPECT_NE(o->anim.get(), nullptr);
    EXPECT_EQ(o->state, 1);
    EXPECT_EQ(o->x_px(), 150);
    EXPECT_EQ(o->y_px(), 40);
    EXPECT_EQ(o->facing, 1);
    f.set_x_px(180), f.facing = 0;
    ending_objects_run();
    EXPECT_TRUE(o->in_use);
    EXPECT_EQ(o->x_px(), 180) << "it stands where its fighter stands";
    EXPECT_EQ(o->facing, 0);
}

TEST_F(Qv2EndingObjects, ATypeFortyFiveOfTheRiserIsItsRiderAndOneOfNothingIsFreed) {
    EffectObject* riser = ending_spawn(37, 15, 200, 140);  // entry 28: its rider is a type 45 owned by it
    ASSERT_NE(riser, nullptr);
    ending_objects_run();
    auto* rider = reinterpret_cast<EffectObject*>(riser->owner.get());
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->type, 45);
    for (int i = 0; i < 14; ++i) ending_objects_run();  // 2 pixels a frame, 140 to 112
    EXPECT_TRUE(rider->in_use) << "the riser holds it";
    EXPECT_EQ(rider->state, 1) << "carried, as the engine's rider";
    EXPECT_EQ(rider->y_px(), 128) << "it comes down with its riser";
    EffectObject* alone = ending_spawn(45, 0, 10, 10);
    ASSERT_NE(alone, nullptr);
    ending_objects_run();
    EXPECT_FALSE(alone->in_use) << "owned by nothing";
}

}  // namespace
}  // namespace qv2
