// The current fighter's countdowns at the start of its run routine, and the
// vitality that does not fall on a special stage or in a scripted scene.
#include "games/galvo/engine/fighters/fighter_timers.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/fighters/fighters_guard.h"

namespace galvo {
namespace {

using FighterTimersTest = FightersGuard;

// The points are cleared whenever the stun timer stands at 0 after the tick, not only when it gets
// there: 1 with 20 points and 0 with 7 points both end at 0 points, while 30 with 12 goes to 29
// and keeps them.
TEST_F(FighterTimersTest, CountdownsStopAtZeroAndTheStunWindowClearsItsPoints) {
    struct Counters {
        int8_t rehit, protect;
        int16_t stun_timer, stun_points, stun_guard;
        int8_t effect_guard;
    };
    struct Case {
        const char* what;
        uint8_t pad, special;
        Counters before, after;
    } const cases[] = {
        {"all running", 1, 0, {18, 5, 30, 12, 60, 120}, {17, 4, 29, 12, 59, 120}},
        {"at 0 they stay", 1, 0, {0, 0, 0, 7, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"the window runs out", 0, 0, {1, 1, 1, 20, 1, 1}, {0, 0, 0, 0, 0, 1}},
        {"a special stage counts the effect guard of a pad fighter", 1, 1, {2, 2, 2, 3, 2, 120}, {1, 1, 1, 3, 1, 119}},
        {"but not of a computer fighter", 0, 1, {2, 2, 2, 3, 2, 120}, {1, 1, 1, 3, 1, 120}},
    };
    FighterRecord& f = fighters[0];
    // The tick takes no argument and works on the current fighter, so this must be set before the
    // call.
    hot_state().current_fighter = &f;
    for (const Case& c : cases) {
        f.pad_driven = c.pad, run_state.special_stage = c.special;
        f.rehit_guard = c.before.rehit, f.throw_protect = c.before.protect, f.stun_timer = c.before.stun_timer;
        // The effect guard drops only when both flags are set: 120 becomes 119 for a pad fighter
        // on a special stage and stays 120 with either flag at 0.
        f.stun_points = c.before.stun_points, f.stun_guard = c.before.stun_guard, f.effect_guard = c.before.effect_guard;
        fighter_timers_tick();
        EXPECT_EQ(f.rehit_guard, c.after.rehit) << c.what;
        EXPECT_EQ(f.throw_protect, c.after.protect) << c.what;
        EXPECT_EQ(f.stun_timer, c.after.stun_timer) << c.what;
        EXPECT_EQ(f.stun_points, c.after.stun_points) << c.what;
        EXPECT_EQ(f.stun_guard, c.after.stun_guard) << c.what;
        EXPECT_EQ(f.effect_guard, c.after.effect_guard) << c.what;
    }
}

// Where a blow is undone, the vitality becomes the seen value with its lowest bit flipped: 120
// gives 121, 121 gives 120 and 144 gives 145. It is thus at most one point off, yet still differs
// from the seen value.
TEST_F(FighterTimersTest, VitalityHoldsWhereItCannotFall) {
    struct Case {
        const char* what;
        uint8_t pad, special, scripted;
        int16_t vitality, seen, after;
    } const cases[] = {
        {"a fight: the blow counts", 1, 0, 0, 100, 120, 100},
        {"special stage, pad fighter", 1, 1, 0, 100, 120, 121},
        {"special stage, seen odd", 1, 1, 0, 100, 121, 120},
        {"special stage, nothing new", 1, 1, 0, 120, 120, 120},
        {"special stage, computer fighter", 0, 1, 0, 1, 0, 1},
        {"scripted scene, computer fighter", 0, 0, 1, -1, 144, 145},
        {"scripted scene, pad fighter", 1, 0, 1, 90, 144, 90},
    };
    FighterRecord& f = fighters[1];
    hot_state().current_fighter = &f;
    for (const Case& c : cases) {
        f.pad_driven = c.pad, run_state.special_stage = c.special, scripted_scene = c.scripted;
        f.vitality = c.vitality, f.vitality_seen = c.seen;
        fighter_timers_tick();
        EXPECT_EQ(f.vitality, c.after) << c.what;
        // The tick changes only the vitality of this pair; the seen value is what the result is
        // derived from.
        EXPECT_EQ(f.vitality_seen, c.seen) << c.what;
        // Passes when exactly one side is true, so the two values differ after the tick just when
        // they differed before. With 100 and 120 the tick gives 121, still unequal; 120 and 120
        // stay equal.
        EXPECT_NE(f.vitality == f.vitality_seen, c.vitality != c.seen) << c.what << ": a new blow stays visible";
    }
}

}  // namespace
}  // namespace galvo
