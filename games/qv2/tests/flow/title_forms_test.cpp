// The first edition's title: its sequence starts with the three type-18
// lights at (192, 420) in one colour and no lights of type 113, its stand
// puts the three on sub-type 255 and raises the step flag, and its data
// fill the first 1425 words of the first area.
#include <gtest/gtest.h>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2Title : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(title_data_a), kept_.keep(title_data_b), kept_.keep(random_state);
        obj_pools_reset();
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }

private:
    Kept kept_;
};

int in_use_of_type(uint8_t type) {
    int n = 0;
    for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
    return n;
}

TEST_F(Qv2Title, TheSequenceStartsWithThreeLightsOfOneColourAndStands) {
    title_sequence_spawn();
    EXPECT_EQ(in_use_of_type(kTitleLightType), 0) << "no lights of type 113 in the first edition";
    ASSERT_EQ(in_use_of_type(18), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(title_light_table[i], nullptr);
        EXPECT_EQ(title_light_table[i]->type, 18);
        EXPECT_EQ(title_light_table[i]->index, i);
        EXPECT_EQ(title_light_table[i]->x_px(), 192);
        EXPECT_EQ(title_light_table[i]->y_px(), 420);
        EXPECT_EQ(title_light_table[i]->palette, title_light_table[0]->palette) << "one colour for the three";
    }
    screen_step_flag = 0;
    title_stand_step();
    EXPECT_EQ(screen_step_flag, 255);
    for (EffectObject* o : title_light_table) {
        EXPECT_EQ(o->sub_type, 255);
        EXPECT_EQ(o->y_px(), 420 & 0xFF);
    }
}

TEST_F(Qv2Title, TheDataFillTheFirstAreasFirst1425Words) {
    for (uint32_t& w : title_data_a) w = 0xDEADBEEF;
    title_data_copy();
    EXPECT_NE(title_data_a[1424], 0xDEADBEEFu);
    EXPECT_NE(title_data_a[1424], 0u);
    for (int i = 1425; i < kTitleDataWordsA; ++i) ASSERT_EQ(title_data_a[i], 0u) << i;
    EXPECT_EQ(title_data_b[kTitleDataWordsB - 1], uint32_t(kTitleDataWordsB - 1) * 2654435761u);
}

}  // namespace
}  // namespace qv2
