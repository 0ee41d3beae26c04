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
    galvo_test::expect_demo_fight(r, s);
}

}  // namespace
