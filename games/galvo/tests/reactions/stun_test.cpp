// Stun: the dizzy thresholds of the rules editions, the blows that gather
// none, the id, heavy and strength tables, and the start of dizziness.
#include <gtest/gtest.h>

#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

class StunTest : public ThrowsGuard {
protected:
    void SetUp() override {
        ThrowsGuard::SetUp();
        // The stun routines take no fighter argument; they work on the current one, which must be
        // the same record that hit() returns.
        hot_state().current_fighter = &fighters[1];
    }
    FighterRecord& hit() { return fighters[1]; }
};

// The test's own copy of the adjustments, indexed by the drawn entry. The expected points are
// worked out from it, so it has to agree with the values the engine adds.
constexpr int8_t kAdjust[32] = {1, -1, 2, 0,  1,  0, 0,  -2, 0,  1, -1, -2, 0,  0, 2, 0,
                                3, -3, -1, 0, 0,  1, 0,  1,  -1, 0, -2, 2,  -2, 2, 0, -1};

TEST_F(StunTest, DizzyAtThirtyUnderQz3AndThirtyOneOtherwise) {
    const struct {
        uint8_t edition;
        int16_t total;
        bool dizzy;
    } cases[] = {{0, 30, true}, {0, 29, false}, {1, 31, true}, {1, 30, false}, {2, 31, true}, {2, 30, false}};
    for (const auto& c : cases) {
        for (uint16_t seed : {3, 451, 20000}) {
            random_state = seed;
            hit().edition = c.edition;
            hit().reaction_type = 0;
            hit().dizzy_pending = 0;
            // Tells which entry stun_check is about to draw. This relies on next_draw leaving the
            // random state as it was; otherwise the check below would draw a different entry.
            const int r = next_draw();
            if (c.edition == 0) {
                // Cancels the adjustment in advance. With entry 2 (adjust 2) and a total of 30,
                // the points start at 28 and the check brings them to exactly 30.
                hit().stun_points = int16_t(c.total - kAdjust[r]);
            } else {
                // Here the adjustment is cancelled in the added points instead. A total of 31
                // starts from 26 and gains 5, which stays clear of the one-point minimum of the
                // later editions.
                stun_add = int16_t(5 - kAdjust[r]);  // 5 after the adjust
                hit().stun_points = int16_t(c.total - 5);
            }
            stun_check();
            EXPECT_EQ(hit().dizzy_pending, c.dizzy ? 1 : 0) << "edition " << int(c.edition) << " total " << c.total;
            // Reaching the threshold spends the points, while a total one short of it is kept for
            // the next blow.
            EXPECT_EQ(hit().stun_points, c.dizzy ? 0 : c.total);
            if (c.dizzy) { EXPECT_EQ(hit().reaction_type, 9); }
        }
    }
}

TEST_F(StunTest, LaterEditionsGatherAtLeastOnePointUnlessTheHitSaysNone) {
    hit().edition = 2;
    for (uint16_t seed : {3, 451, 20000, 777}) {
        random_state = seed;
        // The largest adjustment is 3, so the sum is -2 at best and the result of 1 can come from
        // the minimum alone.
        stun_add = -5;
        hit().stun_points = 0;
        hit().no_stun_hit = 0;
        stun_check();
        EXPECT_EQ(hit().stun_points, 1);
        // The check above has used up a draw, so the state is set again before looking at the next
        // entry.
        random_state = seed;
        const int r = next_draw();
        stun_add = 0;
        hit().stun_points = 10;
        // With this flag the minimum no longer applies and the bare adjustment counts, even when
        // it is negative: entry 1 takes 10 points down to 9.
        hit().no_stun_hit = 1;
        stun_check();
        EXPECT_EQ(hit().stun_points, 10 + kAdjust[r]);
    }
}

TEST_F(StunTest, BlowsGatherByIdHeavinessAndStrength) {
    // Adjust 0 at index 3: each draw below is forced by the seed search.
    const struct {
        uint8_t edition, type, strength, id, heavy;
        int16_t points, frames;
    } cases[] = {
        {0, 0, 0, 0, 0, 6, 40},    {0, 1, 2, 0, 0, 14, 80},  {0, 6, 1, 0, 0, 15, 50},  {0, 7, 0, 0, 0, 8, 130},
        {0, 0, 0, 17, 0, 7, 120},  {0, 0, 0, 22, 0, 8, 120}, {0, 11, 0, 0, 1, 8, 120}, {0, 0, 0, 0, 1, 15, 120},
        {1, 0, 1, 0, 0, 8, 60},    {1, 6, 2, 0, 0, 14, 60},  {1, 6, 1, 0, 0, 8, 50},   {1, 7, 0, 0, 0, 8, 130},
        {1, 0, 0, 29, 0, 18, 140}, {2, 0, 0, 0, 1, 16, 120}, {2, 11, 0, 0, 1, 8, 120}, {2, 0, 0, 21, 0, 1, 60},
    };
    for (const auto& c : cases) {
        // A state whose next draw is entry 3 (adjust 0).
        uint16_t seed = 1;
        // The whole search is in the loop's header. It stops with random_state at the seed just
        // tried, so stun_gain draws entry 3 itself and the points in the rows stand unadjusted.
        for (random_state = seed; next_draw() != 3; random_state = ++seed) {
        }
        FighterRecord& f = hit();
        f.edition = c.edition;
        f.reaction_type = c.type;
        f.reaction_strength = c.strength;
        f.last_hit_id = c.id;
        f.heavy_hit = c.heavy;
        // Starting from zero makes the result the blow's own gain. The guard window is cleared as
        // well, because a running one lets no points gather.
        f.stun_points = f.stun_timer = 0;
        f.stun_guard = 0;
        f.dizzy_pending = 0;
        stun_gain();
        EXPECT_EQ(f.stun_points, c.points) << "edition " << int(c.edition) << " type " << int(c.type) << " id "
                                           << int(c.id);
        EXPECT_EQ(f.stun_timer, c.frames) << "edition " << int(c.edition) << " type " << int(c.type);
    }
}

TEST_F(StunTest, GalvoAlternateSetAndProjectileIds) {
    uint16_t seed = 1;
    for (random_state = seed; next_draw() != 3; random_state = ++seed) {
    }
    FighterRecord& f = hit();
    f.edition = 2;
    // A hit kind of 1 makes the stun come from the projectile's id and not from last_hit_id, which
    // is 0 here.
    f.hit_kind = 1;
    f.last_projectile_id = 26;  // k 10: (31, 120), or pair 16 (23, 120) with the alternate set
    f.last_hit_id = 0;
    alt_stun_set = 1;
    stun_gain();
    EXPECT_EQ(f.stun_points, 23);
    EXPECT_EQ(f.stun_timer, 120);
}

TEST_F(StunTest, GuardedBlowsAndTheGuardWindowGatherNothing) {
    FighterRecord& f = hit();
    // Kept to show at the end that none of the five stun_gain calls made a draw. A draw on a blow
    // that gathers nothing would shift the random results that follow it.
    const uint32_t calls = random_call_count;
    random_count_flag = 1;
    for (uint8_t edition : {0, 2}) {
        f.edition = edition;
        f.stun_points = 7;
        f.blocked = 1;
        stun_gain();
        EXPECT_EQ(f.stun_points, 7);
        f.blocked = 0;
        // Type 3 gathers nothing even when the blow is not guarded, in both editions tried.
        f.reaction_type = 3;
        stun_gain();
        EXPECT_EQ(f.stun_points, 7);
    }
    f.reaction_type = 0;
    f.edition = 1;
    f.stun_guard = 60;
    stun_gain();
    EXPECT_EQ(f.stun_points, 7);
    EXPECT_EQ(random_call_count, calls);
}

TEST_F(StunTest, DizzyStartKnocksDownButKeepsTheFallingTypes) {
    for (int type = 0; type <= 20; ++type) {
        hit().reaction_type = uint8_t(type);
        hit().stun_points = 20;
        hit().stun_timer = 50;
        dizzy_start();
        // The types kept are the trip and the knock-downs, which already bring the fighter down.
        // The air hit, type 8, is turned into 9 like the standing reactions.
        const bool kept = type == 7 || type == 12 || type == 13 || type == 14 || type == 15 || type == 17;
        EXPECT_EQ(hit().reaction_type, kept ? type : 9) << type;
        EXPECT_EQ(hit().dizzy_pending, 1);
        EXPECT_EQ(hit().stun_points, 0);
        EXPECT_EQ(hit().stun_timer, 0);
    }
}

TEST_F(StunTest, ReactionEntryLatchesAndABlowOnADizzyFighterGathersNone) {
    FighterRecord& f = hit();
    f.edition = 2;
    f.reaction = 11;
    f.hit_strength = 2;
    f.effect_hit_flag = 1;
    f.attacking = 1;
    f.blocked = 1;  // guarded: no stun, no draw
    // Entry takes the new vitality as its argument and copies it to both fields. The effect flag
    // is latched before it is cleared, so the reaction can still read it later.
    reaction_enter(77);
    EXPECT_EQ(f.vitality, 77);
    EXPECT_EQ(f.vitality_seen, 77);
    EXPECT_EQ(f.reaction_type, 11);
    EXPECT_EQ(f.reaction_strength, 2);
    EXPECT_EQ(f.effect_hit_latched, 1);
    EXPECT_EQ(f.effect_hit_flag, 0);
    EXPECT_EQ(f.attacking, 0);
    EXPECT_EQ(f.action(), 7);
    EXPECT_EQ(f.ground_invuln, 1);
    EXPECT_EQ(f.blocked, 0);

    // The first entry cleared blocked, so the points staying at 4 now come from the dizziness and
    // not from a guard. The blow ends the dizziness and opens a guard window of 60.
    f.dizzy = 1;
    f.stun_points = 4;
    f.reaction = 0;
    reaction_enter(70);
    EXPECT_EQ(f.dizzy, 0);
    EXPECT_EQ(f.stun_guard, 60);
    EXPECT_EQ(f.stun_points, 4);
    EXPECT_EQ(f.ground_invuln, 0);

    // In edition 0 a blow on a dizzy fighter still adds no points, but it opens no guard window.
    f.edition = 0;
    f.dizzy = 1;
    f.stun_guard = 0;
    reaction_enter(60);
    EXPECT_EQ(f.stun_guard, 0);
    EXPECT_EQ(f.stun_points, 4);
}

}  // namespace
}  // namespace galvo
