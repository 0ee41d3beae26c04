// The fight's game speed (GALVO's form, row 3) and the screens' skip latch.
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/fight/game_speed.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/fight/fight_fixture.h"

namespace galvo {
namespace {

using GameSpeedTest = FightTest;

// Positions 2, 5 and 8 raise the flag. Each raise costs one more call that only clears it, so ten
// frames make 13 calls but move the pattern ten places.
TEST_F(GameSpeedTest, TenFightFramesRunThreeSecondPasses) {
    // Row 3: 0, 0, 1, 0, 0, 1, 0, 0, 1, 0. A pass that raised the flag is
    // followed by one that clears it without moving the pattern.
    int seconds = 0;
    for (int frame = 0; frame < 10; ++frame) {
        flash_timer_step();
        if (extra_pass) {
            ++seconds;
            flash_timer_step();
            EXPECT_EQ(extra_pass, 0);
        }
    }
    EXPECT_EQ(seconds, 3);
    EXPECT_EQ(speed_pattern_pos, 0) << "back at the start after ten";
}

TEST_F(GameSpeedTest, ThePatternPositionWrapsAtTen) {
    // Position 8 holds the last 1 of the row and position 9 a 0, so two steps cover both the raise
    // and the wrap.
    speed_pattern_pos = 8;
    flash_timer_step();
    EXPECT_EQ(extra_pass, 1);
    EXPECT_EQ(speed_pattern_pos, 9);
    // Lowered by hand: with the flag still up, the next call would only clear it and leave the
    // position at 9.
    extra_pass = 0;
    flash_timer_step();
    EXPECT_EQ(extra_pass, 0);
    EXPECT_EQ(speed_pattern_pos, 0);
}

// In the demonstration the latch returns without writing, so the skip flag keeps its 7. When a
// second pass is already set, the flag stays 1 but the skip flag is written 0.
TEST_F(GameSpeedTest, HoldingAnAttackButtonOnAnEnabledSideAsksForASecondPass) {
    struct Case {
        const char* what;
        uint8_t demo, mask;
        uint16_t held0, held1, extra_before;
        uint16_t extra;
        uint8_t skip;
    } const cases[] = {
        {"side 0 holds a punch", 0, 1, 0x80, 0, 0, 1, 1},
        {"side 1 holds a kick", 0, 2, 0, 0x08, 0, 1, 1},
        {"side 1 not enabled", 0, 1, 0, 0x08, 0, 0, 0},
        {"a direction is no attack", 0, 3, 0x2000, 0x0800, 0, 0, 0},
        {"already a second pass", 0, 1, 0x80, 0, 1, 1, 0},
        {"demonstration", 1, 1, 0x80, 0, 0, 0, 7},
    };
    for (const Case& c : cases) {
        demo_flag = c.demo, active_sides = c.mask;
        // Writes the mapped engine bits straight into the fighters, so neither the pads nor the
        // button maps matter here.
        fighters[0].buttons = c.held0, fighters[1].buttons = c.held1;
        extra_pass = c.extra_before;
        // Starts at 7, a value the latch does not write in these rows, to tell an untouched flag
        // from one set to 0.
        skip_flag = 7;
        skip_button_latch();
        EXPECT_EQ(extra_pass, c.extra) << c.what;
        EXPECT_EQ(skip_flag, c.skip) << c.what;
    }
}

}  // namespace
}  // namespace galvo
