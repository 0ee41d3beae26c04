// The first edition's stage-13 displays: the label starts in layer 2 with
// its own colours (no label palette), and the kill digits are drawn on every
// frame, where GALVO's show on their side's frame parity.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/tests/battle/bonus_guard.h"

namespace qv2 {
namespace {

using namespace galvo;

using Qv2Stage13 = SpecialGuard;

TEST_F(Qv2Stage13, TheLabelStartsInLayerTwoWithItsOwnColours) {
    for (uint8_t sub_type : {0, 1, 4}) {
        EffectObject& o = effect_pool[0];
        obj_clear(&o);
        o.in_use = 1, o.type = 22, o.sub_type = sub_type;
        stage13_label_start(&o);
        EXPECT_EQ(o.state, 1);
        EXPECT_EQ(o.layer, 2) << int(sub_type);
        EXPECT_EQ(o.own_palette, 0) << "no label palette";
    }
    obj_clear(&effect_pool[0]);
}

TEST_F(Qv2Stage13, TheKillDigitsAreDrawnOnEveryFrame) {
    EffectObject& o = effect_pool[0];
    obj_clear(&o);
    o.in_use = 1, o.type = 22, o.sub_type = 3;
    effect_fields(&o).variant = 2;  // side 1's tens
    round_work.round_settled = 0;
    camera.set_x_px(256);  // the digits' place in view
    for (uint32_t f = 0; f < 4; ++f) {
        game_frames_until(3, f);
        std::memset(draw_count8, 0, sizeof draw_count8);
        stage13_digit_step(&o);
        EXPECT_TRUE(listed(o)) << "frame " << f;
        EXPECT_EQ(o.palette, 29);
    }
    std::memset(draw_count8, 0, sizeof draw_count8);
    obj_clear(&o);
}

}  // namespace
}  // namespace qv2
