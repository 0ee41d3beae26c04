// GALVO at the pad, the program's own entry on the test disc: a player who
// watches the program's memory (the flow words, the select record, the
// fighter records and the random state) and acts only through the console's
// pad. The attract cycle shows its title; he presses START there, takes the
// shell's play-mode menu's new game (the title menu starts the arcade game),
// waits out the select's input delay and chooses character 0, then walks at
// the opponent, punches, kicks, guards by holding back while the opponent
// attacks and fires the projectile command (down, down-forward, forward +
// punch). Character 0 alone has the computer's scripts, so he presses START
// at a frame whose random state gives the stage order that opens with stage
// 0 (the choose draws the order; the attract draws one number a frame).
#include <gtest/gtest.h>

#include "console/graphics/ge_testhooks.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/tests/program/arcade_pad_player.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

using galvo_test::kFullVitality;
using galvo_test::Seen;
using shell_harness::SeenScreens;

constexpr int kFrames = 9000;

// The press is taken in the next frame, after its own number; the choose
// then draws the order's index: START when it gives order 0.
bool order_zero_next() {
    const uint16_t at_choose = galvo_test::random_next(galvo_test::random_next(galvo::random_state));
    return (at_choose & 7) == 0;
}

TEST(GalvoPadPlayer, HeStartsAGameAtTheTitleChoosesInTheSelectAndFightsTheComputerOpponent) {
    // The play is checked by the game's memory alone: the pictures are not drawn.
    const console::test::NoPixels no_pixels;
    Seen seen;
    SeenScreens screens;
    galvo_test::ArcadePadPlayer player(seen, order_zero_next);
    const console::RunResult r = galvo_test::played_run("galvo_pad_player", kFrames, player, screens);

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.title, 0u) << "the attract cycle shows its title";
    ASSERT_NE(seen.start, 0u);
    EXPECT_TRUE(screens.selected_new_game) << "the shell's play-mode menu: a new game";
    ASSERT_NE(seen.menu, 0u) << "through the title menu's task";
    EXPECT_GT(seen.menu, seen.start);
    ASSERT_NE(seen.select, 0u) << "the select";
    EXPECT_GE(seen.chosen - seen.select, 20u) << "he waits out the select's input delay";
    EXPECT_EQ(seen.first_opponent, 0) << "the order he drew opens with stage 0";
    ASSERT_NE(seen.his_fight, 0u) << "his game's fight";
    EXPECT_EQ(seen.my_character, 0) << "the character he chose";
    EXPECT_EQ(seen.sides_then, 1) << "side 0 enabled, side 1 not";
    EXPECT_TRUE(seen.side1_computer) << "side 1 stays the computer's";
    EXPECT_GT(seen.walks, 0);
    EXPECT_LT(seen.closest, seen.first_distance) << "walking at the opponent brings him closer";
    EXPECT_LE(seen.closest, 72) << "within reach of his blows";
    EXPECT_GT(seen.blows, 0);
    EXPECT_GT(seen.guards, 0);
    EXPECT_GT(seen.commands, 0);
    EXPECT_GT(seen.moving_frames, 0) << "his buttons start his attacks";
    EXPECT_GT(seen.guarding_frames, 0) << "holding back while the opponent attacks guards";
    EXPECT_GT(seen.projectile_frames, 0) << "the command fires his projectile";
    EXPECT_LT(seen.opponent_low, kFullVitality) << "his blows take the opponent's vitality";
    EXPECT_GT(seen.score_high, 0u) << "and score";
    EXPECT_GE(seen.rounds_played, 1) << "rounds end";
    EXPECT_GE(seen.rounds_won + seen.opponent_rounds_won, 1) << "and are won";
    EXPECT_GE(seen.rounds_won, 1) << "he wins one";
}

}  // namespace
