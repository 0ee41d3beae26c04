// QV2 at the pad, the program's own entry on the test disc: a player who
// watches the program's memory and acts only through the console's pad
// (games/galvo/tests/program/arcade_pad_player.h). At the standing title he
// presses START, takes the shell's play-mode menu's new game, waits out the
// select's input delay and chooses the character under his cursor, then
// fights the computer opponent of the first edition's ladder: he walks at
// him, punches, kicks, guards and gives the projectile command; his
// projectile flies, the opponent's vitality falls, the score grows, rounds
// end and he wins one. The first edition's fight runs one game pass a
// frame, so he looks again every third blank while he guards (GALVO's
// player every eleventh, in a fight of 13 passes in 10 frames).
#include <gtest/gtest.h>

#include "console/graphics/ge_testhooks.h"
#include "games/galvo/tests/program/arcade_pad_player.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

using galvo_test::kFullVitality;
using galvo_test::Seen;

constexpr int kFrames = 9000;
constexpr int kGuardBlanks = 2;

bool any_start() { return true; }

TEST(Qv2PadPlayer, HeStartsAGameChoosesInTheSelectAndFightsTheFirstEditionsLadder) {
    // The play is checked by the game's memory alone: the pictures are not drawn.
    const console::test::NoPixels no_pixels;
    Seen seen;
    shell_harness::SeenScreens screens;
    galvo_test::ArcadePadPlayer player(seen, any_start, kGuardBlanks);
    const console::RunResult r = galvo_test::played_run("qv2_pad_player", kFrames, player, screens);

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(seen.title, 0u) << "the attract cycle shows its title";
    ASSERT_NE(seen.start, 0u);
    EXPECT_TRUE(screens.selected_new_game) << "the shell's play-mode menu: a new game";
    ASSERT_NE(seen.select, 0u) << "the select";
    EXPECT_GE(seen.chosen - seen.select, 20u) << "he waits out the select's input delay";
    ASSERT_NE(seen.his_fight, 0u) << "his game's fight";
    EXPECT_EQ(seen.my_character, 0) << "the character under his cursor";
    // The first edition's ladder: character 0's orders open with 2, 7, 4 or 5.
    EXPECT_EQ(seen.order_index >> 2, 0) << "an order of his character's four";
    EXPECT_TRUE(seen.first_opponent == 2 || seen.first_opponent == 7 || seen.first_opponent == 4 ||
                seen.first_opponent == 5)
        << seen.first_opponent;
    EXPECT_EQ(seen.opponent_character, seen.first_opponent) << "the opponent is the stage's character, never his own";
    EXPECT_EQ(seen.sides_then, 1) << "side 0 enabled, side 1 not";
    EXPECT_TRUE(seen.side1_computer) << "side 1 stays the computer's";
    EXPECT_GT(seen.walks, 0);
    EXPECT_LT(seen.closest, seen.first_distance) << "walking at the opponent brings him closer";
    EXPECT_GT(seen.blows, 0);
    EXPECT_GT(seen.moving_frames, 0) << "his buttons start his attacks";
    EXPECT_GT(seen.guards, 0);
    EXPECT_GT(seen.guarding_frames, 0) << "holding back while the opponent attacks guards";
    EXPECT_LT(seen.opponent_low, kFullVitality) << "his blows take the opponent's vitality";
    EXPECT_GT(seen.score_high, 0u) << "and score";
    EXPECT_GE(seen.rounds_played, 1) << "rounds end";
    EXPECT_GE(seen.rounds_won + seen.opponent_rounds_won, 1) << "and are won";
    EXPECT_GT(seen.commands, 0);
    EXPECT_GT(seen.projectile_frames, 0) << "the first edition's character 0 fires its projectile on the command";
    EXPECT_GE(seen.rounds_won, 1) << "he wins one";
}

}  // namespace
