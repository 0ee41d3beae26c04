// The light enemies placed by a stage script, through the real list-A
// runner: a lobber squad walks in, throws its missiles and walks out; a
// distance-keeping enemy fights a scripted player to its burst; a latching
// creature clings to a player who shakes it off.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/enemies/latching_creature.h"
#include "games/tallowmere/program/enemies/throwers/lobber.h"
#include "games/tallowmere/program/enemies/spacer.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"
#include "games/tallowmere/tests/enemies/scripted_player.h"

namespace tallowmere_test {
namespace {

using LightEnemiesFight = EnemiesTest;

// Runs the script of one entry: `type` at camera X + 330, depth 40.
void place_by_script(const SpawnEntryData* script) {
    a5_wb(kSpawnState, 2);
    // The table's address stays in the spawn state after this function returns, so the table must
    // outlive the call; the callers' tables are static.
    a5_wl(kSpawnState + 8, m68k_address(script));
    spawn_script_run();
}
// Counts the missiles live in list C at the moment of the call, so the result equals the missiles
// thrown just as long as none has been freed.
int missiles_made() {
    int n = 0;
    for (int i = 0; i < 40; ++i) {
        const uint32_t s = a5_address(static_cast<uint16_t>(kListCSlots + i * kObjectBytes));
        n += obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == lobber::kMissileType;
    }
    return n;
}
// The pool counts are words, hence the doubled index. The tests expect 16 at their end: half of
// list A's 32 slots, with nothing still taken.
uint16_t free_low_a() { return a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)); }

TEST_F(LightEnemiesFight, ASquadWalksInThrowsTwiceEachAndWalksOut) {
    static const SpawnEntryData kScript[] = {
        {0, 330, 0, 40, lobber::kSquadType, 0, 0, 0, 0, 0},
        {0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    player_in_play(0, 120, 40);
    place_by_script(kScript);
    // The script entry places the leader alone; its followers are made when it first runs, so a
    // count of three needs this frame.
    frame();
    EXPECT_EQ(list_a_of_type(lobber::kSquadType).size(), 3u);
    // The cap turns a squad that stays into a failed expectation instead of an endless loop.
    int frames_run = 0;
    while (!list_a_of_type(lobber::kSquadType).empty() && frames_run < 3000) frame(), ++frames_run;
    EXPECT_TRUE(list_a_of_type(lobber::kSquadType).empty()) << "all three walk out";
    EXPECT_EQ(missiles_made(), 6) << "two throws each, one missile a throw in stage 0";
    EXPECT_EQ(free_low_a(), 16);
    EXPECT_TRUE(ring(kAwardRing).empty()) << "leaving pays nothing";
}

TEST_F(LightEnemiesFight, TheDistanceKeepingEnemyStrikesRoarsChasesAndBursts) {
    static const SpawnEntryData kScript[] = {
        {0, 330, 0, 40, spacer::kType, 0, 0, 0, 0, 0},
        {0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // The player strikes for 3 every 120 frames: the enemy has time to strike
    // between his blows.
    ScriptedPlayer player{player_in_play(0, 120, 40), 120, 3};
    place_by_script(kScript);
    const std::vector<uint32_t> placed = list_a_of_type(spacer::kType);
    ASSERT_EQ(placed.size(), 1u);
    const uint32_t o = placed[0];
    bool roared = false, chased = false, struck = false;
    int frame_at = 0;
    int16_t x = 0;
    for (; frame_at < 20000 && obj_b(o, obj::active) != 0; ++frame_at) {
        player.before_frame(frame_at, o);
        // Read before the frame, so after the loop x is where the enemy stood going into its last
        // frame, whatever its removal leaves in the slot.
        x = obj_ws(o, obj::x_pixel);
        frame();
        player.after_frame();
        // The sub-state is matched under routine 2 alone, so an equal number under another routine
        // does not count as one of these acts.
        if (obj_b(o, obj::routine) == 2) {
            roared |= obj_b(o, obj::sub_state) == kSpacerRoar;
            chased |= obj_b(o, obj::sub_state) == kSpacerChase;
            struck |= obj_b(o, obj::sub_state) == kSpacerStrike;
        }
    }
    EXPECT_TRUE(struck);
    EXPECT_TRUE(roared) << "each hit it survives leads to the roar";
    EXPECT_TRUE(chased);
    EXPECT_GE(player.blows_taken, 1) << "its strikes reach the player";
    // The loop also ends at its frame limit; this tells a burst from a timeout.
    EXPECT_EQ(obj_b(o, obj::active), 0);
    // An award word has the player's index in its high byte, so for player 0 it is the bare
    // points, 38.
    EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{38});
    int pieces = 0;
    // The window leaves out type 4 objects elsewhere in list F: with x at 200, pieces from 167 to
    // 233 count.
    for (uint32_t p : list_f_of_type(4)) pieces += std::abs(obj_ws(p, obj::x_pixel) - x) <= 33;
    EXPECT_EQ(pieces, 9);
    EXPECT_EQ(free_low_a(), 16);
}

TEST_F(LightEnemiesFight, TheCreatureClingsUntilThePlayerShakesItOff) {
    static const SpawnEntryData kScript[] = {
        {0, 330, 0, 40, creature::kType, 0, 0, 0, 0, 0},
        {0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const uint32_t p = player_in_play(0, 150, 40);
    place_by_script(kScript);
    const uint32_t o = list_a_of_type(creature::kType).at(0);
    int n = 0;
    while (!(obj_b(o, obj::sub_state) == kCreatureLatch && obj_b(o, obj::sub_state2) == 4) && n < 3000) frame(), ++n;
    ASSERT_EQ(obj_b(o, obj::sub_state2), 4) << "it reaches the player and holds him";
    EXPECT_EQ(obj_b(p, obj::routine), 4);
    EXPECT_EQ(obj_b(p, obj::sub_state), 4);
    EXPECT_EQ(obj_l(p, latch::kHolder), o);
    // The test plays the player's part, raising the count by one before each frame so that the
    // creature meets every value in turn; it stops once the slot is free. Four fragments are
    // expected, one each for 6, 7, 8 and 9.
    for (uint8_t count = 1; count <= 10 && obj_b(o, obj::active) != 0; ++count) {
        obj_set_b(p, latch::kShakeCount, count);
        frame();
    }
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(list_f_of_type(creature::kFragmentType).size(), 4u) << "counts 6 to 9";
    EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{28});
    EXPECT_EQ(free_low_a(), 16);
}

}  // namespace
}  // namespace tallowmere_test
