// The damage steps of a hold and the final throw: knock-out, pending damage,
// no-damage fights, the knock-down's stun.
#include <gtest/gtest.h>

#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

using ThrowStepsTest = ThrowsGuard;

// Added to the knock-down's base stun of 10, indexed by the low five bits of a draw. The range is
// -3 to 3, so one knock-down gives 7 to 13 points; draw 16 gives 13 and draw 17 gives 7.
constexpr int8_t kStunSpread[32] = {1, -1, 2, 0,  1,  0, 0,  -2, 0,  1, -1, -2, 0,  0, 2, 0,
                                    3, -3, -1, 0, 0,  1, 0,  1,  -1, 0, -2, 2,  -2, 2, 0, -1};

TEST_F(ThrowStepsTest, DrainHitTakesVitalityAndKnocksOut) {
    thrower().cpu_level = 0;
    target().vitality = target().vitality_seen = 100;
    // Edition 2, code 10: 4 at every level; no cut above 30.
    EXPECT_EQ(throw_drain_hit(10, 0, 10, 40, 20), 0);
    EXPECT_EQ(target().vitality, 96);
    // Both values drop together, so a drain leaves no difference between them, which throw_try
    // would take for pending damage.
    EXPECT_EQ(target().vitality_seen, 96);
    EXPECT_EQ(thrower().hit_type, 12);

    target().vitality = target().vitality_seen = 3;
    // The tie is set by hand in place of a catch, to show that the knock-out undoes it.
    thrower().thrower = 1;
    target().thrower = -1;
    thrower().facing = 1;
    thrower().cpu_level = 31;  // code 16: 56, cut at vitality 3 by 56 x 24 >> 5 to 14
    EXPECT_EQ(throw_drain_hit(16, 0, 10, 40, 20), 1);
    // 3 - 14 would be -11; a knock-out stores -1 whatever the excess.
    EXPECT_EQ(target().vitality, -1);
    EXPECT_EQ(target().vitality_seen, -1);
    EXPECT_EQ(target().phase(), 2);
    EXPECT_EQ(target().hit_dir, 1);
    EXPECT_EQ(thrower().thrower, 0);
    EXPECT_EQ(post_throw_holdoff, 28);
    EXPECT_EQ(ko_flash, 1);
}

TEST_F(ThrowStepsTest, DrainTakesThePendingMoveOnce) {
    target().vitality = target().vitality_seen = 100;
    thrower().cpu_level = 31;
    // A pending move that is not -1 replaces the code passed in, for one drain: 100 - 4 = 96, then
    // with the argument's own code 96 - 56 = 40.
    thrower().pending_move = 10;  // 4 where code 16 would take 56
    throw_drain_hit(16, 0, 0, 0, 20);
    EXPECT_EQ(target().vitality, 96);
    EXPECT_EQ(thrower().pending_move, -1);
    throw_drain_hit(16, 0, 0, 0, 20);
    EXPECT_EQ(target().vitality, 40);
}

TEST_F(ThrowStepsTest, NoDamageAndRoundOverLeaveVitality) {
    target().vitality = target().vitality_seen = 100;
    no_damage = 1;
    EXPECT_EQ(throw_drain_hit(16, 0, 0, 0, 20), 0);
    throw_finish_fx(9, 0, 16, 0, 0, 0, 20);
    throw_damage_pending(16, 16);
    EXPECT_EQ(target().pending_damage, 0);
    // Lifted before the winner is set, so that the next refusal rests on the finished round alone.
    no_damage = 0;
    round_work.round_winner = 2;
    EXPECT_EQ(throw_drain_hit(16, 0, 0, 0, 20), 0);
    EXPECT_EQ(target().vitality, 100);
    EXPECT_EQ(target().vitality_seen, 100);
}

TEST_F(ThrowStepsTest, PendingDamageWaitsOrKnocksOut) {
    target().vitality = target().vitality_seen = 100;
    throw_damage_pending(10, 10);
    EXPECT_EQ(target().pending_damage, 4);
    EXPECT_EQ(target().pending_score, 1);
    EXPECT_EQ(target().vitality, 100);

    // Code 10 at vitality 2: 4, cut by 4 x 24 >> 5 to 1, which leaves 1.
    target().vitality = 2;
    throw_damage_pending(10, 10);
    // The new amount replaces the 4 still waiting from the first call; it is not added to it.
    EXPECT_EQ(target().pending_damage, 1);
    EXPECT_EQ(target().vitality, 2);
    thrower().cpu_level = 31;  // code 16: 56, cut to 14
    throw_damage_pending(16, 16);
    // 14 is more than the 2 left, so the knock-out happens at once and the 1 still waiting is
    // dropped, where a smaller hit would have left vitality alone until later.
    EXPECT_EQ(target().vitality, -1);
    EXPECT_EQ(target().pending_damage, 0);
    EXPECT_EQ(ko_flash, 1);
}

TEST_F(ThrowStepsTest, FinishSetsReactionDirectionAndKnockdown) {
    target().vitality = target().vitality_seen = 100;
    throw_finish(13, 1, 10, 10);
    EXPECT_EQ(target().reaction, 13);
    EXPECT_EQ(target().hit_dir, 1);
    // The same action that makes throw_try refuse a target as already thrown.
    EXPECT_EQ(target().action(), 10);
    EXPECT_EQ(target().pending_damage, 4);
    EXPECT_EQ(post_throw_holdoff, 28);
}

TEST_F(ThrowStepsTest, KnockdownStunAndDizziness) {
    for (uint16_t seed : {7, 451, 1234, 60001}) {
        random_state = seed;
        // Needed on each pass, since the previous seed's run ends with the target dizzy.
        target().stun_points = target().stun_timer = 0;
        target().dizzy_pending = 0;
        int r = next_draw();
        throw_knockdown();
        // At most 13 from zero, well short of the 30 that brings dizziness.
        EXPECT_EQ(target().stun_points, 10 + kStunSpread[r]);
        EXPECT_EQ(target().stun_timer, 100);
        EXPECT_EQ(target().dizzy_pending, 0);
        // 25 + 10 + at least -3 reaches 30: dizzy, stun cleared.
        target().stun_points = 25;
        throw_knockdown();
        EXPECT_EQ(target().dizzy_pending, 1);
        EXPECT_EQ(target().stun_points, 0);
        EXPECT_EQ(target().stun_timer, 0);
        // Already dizzy: the stun goes, dizziness stays.
        target().stun_points = 12;
        throw_knockdown();
        EXPECT_EQ(target().dizzy_pending, 1);
        EXPECT_EQ(target().stun_points, 0);
    }
    // A throw out of a reaction takes no stun, once.
    target().dizzy_pending = 0;
    // throw_try fills this from the target's throw_mark; here it is set directly. The knock-down
    // uses it up, so the next one adds stun again.
    target().throw_mark_saved = 1;
    target().stun_points = 5;
    throw_knockdown();
    EXPECT_EQ(target().stun_points, 5);
    EXPECT_EQ(target().throw_mark_saved, 0);
    throw_knockdown();
    // The draw is not peeked, so only a rise is checked: at least 7 points, from 5 to 12 or more.
    EXPECT_GT(target().stun_points, 5);
}

}  // namespace
}  // namespace galvo
