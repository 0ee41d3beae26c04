// GALVO with nobody at the pad, the program's own entry on the test disc,
// watched through its first demonstration fight (demo_fight_watch.h): the
// engine's frame counter advances by one at every blank once the frame loop
// runs, and by the fight's own count of its frames over the fight; with two
// projectiles out, the second strikes the fighter it flies at; the debris
// put into the fight is drawn on the frames whose counter is odd, and only
// on those.
#include <gtest/gtest.h>

#include "games/galvo/tests/program/demo_fight_watch.h"

namespace {

TEST(GalvoDemoFight, TheFrameCounterPacesTheFightsProjectilesAndDebris) {
    galvo_test::DemoFightSeen s;
    const console::RunResult r = galvo_test::demo_fight_run("galvo_demo_fight", s);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;

    EXPECT_GT(s.counted_blanks, 4000) << "the frame loop runs";
    EXPECT_EQ(s.counter_off_steps, 0) << "one game frame a blank, each counted once";
    ASSERT_TRUE(s.fight_over) << "the demonstration fights";
    EXPECT_GE(s.fight_blanks, 1000);
    EXPECT_EQ(s.fight_last_counter - s.fight_first_counter, uint32_t(s.fight_blanks - 1));
    EXPECT_EQ(int16_t(s.fight_last_count - s.fight_first_count), s.fight_blanks - 1)
        << "the demonstration's own count of its frames";

    ASSERT_GT(s.second_handed, 0) << "two projectiles out at once";
    EXPECT_GT(s.second_on_fighter, 0) << "the second strikes the fighter it flies at";
    EXPECT_EQ(s.second_on_projectile, 0) << "the two never met";

    ASSERT_NE(s.debris, nullptr);
    EXPECT_GE(s.debris_frames, 79) << "its 80 frames";
    EXPECT_GE(s.debris_drawn_odd, 30) << "drawn on the odd frames";
    EXPECT_EQ(s.debris_drawn_even, 0) << "and never on the even ones";
}

}  // namespace
