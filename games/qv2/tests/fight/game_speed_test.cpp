// The first edition's fight speed: one game pass in every fight frame.
#include "games/galvo/engine/fight/game_speed.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/fight/fight_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;
using Qv2GameSpeed = FightTest;

TEST_F(Qv2GameSpeed, TenFightFramesRunNoSecondPassAndThePatternWrapsAtTen) {
    // From 7 the position has to pass the end of the pattern within the ten steps; from 0 it comes
    // round only at the last.
    for (uint8_t start : {uint8_t(0), uint8_t(7)}) {
        speed_pattern_pos = start;
        int seconds = 0;
        for (int frame = 0; frame < 10; ++frame) {
            flash_timer_step();
            // The request is cleared as it is counted. Left set, it would make the next step clear
            // it without moving the pattern, and ten steps would not come round.
            if (extra_pass) ++seconds, extra_pass = 0;
        }
        EXPECT_EQ(seconds, 0) << "from position " << int(start);
        EXPECT_EQ(speed_pattern_pos, start) << "ten steps bring the position round";
    }
}

TEST_F(Qv2GameSpeed, ASecondPassAlreadyAskedForIsClearedWithoutMovingThePattern) {
    speed_pattern_pos = 4;
    extra_pass = 1;  // the skip latch's
    flash_timer_step();
    EXPECT_EQ(extra_pass, 0);
    EXPECT_EQ(speed_pattern_pos, 4);
}

}  // namespace
}  // namespace qv2
