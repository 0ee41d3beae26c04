// The first edition's steps of the ending's scene objects: the walkers leave
// their colours to the frame's upload, the second walker (entry 23) takes
// its colours into the sprites' row 9 (source row 121) where the first keeps
// row 126, and the riser draws on layer 4.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/tests/ending/ending_fixture.h"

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

}  // namespace
}  // namespace qv2
