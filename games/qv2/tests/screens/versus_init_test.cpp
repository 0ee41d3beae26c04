// The first edition's set-up of the screen before a fight: the engine's
// screen with the blend words 0x0421 in entries 6 and 7 of palette set 6,
// layer 2 at (384, 0), the layer words 0x3012 and 12, its 10-frame timer.
#include <gtest/gtest.h>

#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

using Qv2VersusInit = FlowTest;
GameThreadSlot g_after;

TEST_F(Qv2VersusInit, TheScreenTakesTheFirstEditionsBlendWords) {
    uint16_t* blend = &source_palettes[6 * kPaletteSetColours + 6];
    const uint16_t kept[2] = {blend[0], blend[1]};
    blend[0] = blend[1] = 0x5000;
    run_flow([&] {
        run_slot0_task(
            [] {
                game_flow = GameFlowState{};
                versus_screen_init();
                task_end();
            },
            200, nullptr, g_after);
    });
    EXPECT_EQ(blend[0], 0x0421);
    EXPECT_EQ(blend[1], 0x0421);
    EXPECT_EQ(bg2_scroll.x_px(), 384);
    EXPECT_EQ(bg2_scroll.y_px(), 0);
    EXPECT_EQ(plane_order, 0x3012);
    EXPECT_EQ(text_slot, 12);
    EXPECT_EQ(game_flow.timers[3], 10);
    EXPECT_EQ(game_flow.sub_step, 1);
    blend[0] = kept[0], blend[1] = kept[1];
}

}  // namespace
}  // namespace qv2
