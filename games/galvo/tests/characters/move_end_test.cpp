// Every special of the characters, started from the pad against an idle
// pad-driven dummy through the round step: it runs to its end within a
// bound and leaves the fighter standing, crouching or in the landing of
// the airborne action (actions 0, 1, 2), with the travel the move gives.
// A character's rows go in with its modules.
#include <gtest/gtest.h>

#include <string>

#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

constexpr int kBound = 400;  // passes from the special's start to its end

// Where the fighter ends: `from_start`, its travel from where the special
// started (forward positive, it faces toward larger x); else its place
// from the dummy (larger x positive). `any` takes any travel.
struct Travel {
    bool any;
    bool from_start;
    int16_t pixels;
};
constexpr Travel kAnyTravel = {true, true, 0};
constexpr Travel forward(int16_t px) { return {false, true, px}; }
constexpr Travel from_dummy(int16_t px) { return {false, false, px}; }

struct Row {
    const char* what;
    uint8_t character;
    Script script;
    int kind;  // the special that starts
    int16_t x0, x1;  // the fighter's and the dummy's place
    Travel travel;
};

// Character 1's dive travels 19 frames at its speed before it stops (6 px a
// frame light); character 2's flies 25 frames (6 px). Character 7's
// teleport lands 112 (two punches) or 176 (two kicks) pixels behind the
// opponent for a motion started toward it, 112 (punches) or 192 (kicks) in
// front for one started away.
const Row kRows[] = {
    {"1: the light dive", 1, charge(kBack, 60, kFwd, 0, kLP), 0, 40, 340, forward(19 * 6)},
    {"1: the heavy dive meets the dummy and hops back", 1, charge(kBack, 60, kFwd, 0, kHP), 0, 100, 300, kAnyTravel},
    {"1: the rapid punches", 1, presses(kLP, 4, 5), 1, 100, 300, forward(0)},
    {"1: the rising kick", 1, charge(kDown, 60, kUp, 0, kMK), 2, 40, 340, kAnyTravel},
    {"2: the light dive", 2, charge(kBack, 60, kFwd, 0, kLP), 0, 40, 340, forward(25 * 6)},
    {"2: the heavy dive", 2, charge(kBack, 60, kFwd, 0, kHP), 0, 100, 300, kAnyTravel},
    {"2: the rapid attack", 2, presses(kMP, 5, 4), 1, 100, 300, forward(0)},
    {"2: the rising attack", 2, charge(kDown, 60, kUp, 0, kHK), 2, 40, 340, kAnyTravel},
    {"7: projectile type 1", 7, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd, 1}, {kFwd | kHP, 1}}, 0, 60, 300, forward(0)},
    {"7: projectile type 2", 7,
     {{kBack, 1}, {kBack | kDown, 1}, {kDown, 1}, {kDown | kFwd, 1}, {kFwd, 1}, {kFwd | kLP, 1}}, 1, 60, 300,
     forward(0)},
    {"7: teleport, toward and two punches: 112 behind", 7, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLP | kMP, 1}}, 2,
     40, 150, from_dummy(112)},
    {"7: teleport, toward and two kicks: 176 behind", 7, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLK | kHK, 1}}, 2, 40,
     150, from_dummy(176)},
    {"7: teleport, away and two punches: 112 in front", 7, {{kBack, 1}, {kDown, 1}, {kDown | kBack | kLP | kHP, 1}}, 2,
     40, 240, from_dummy(-112)},
    {"7: teleport, away and two kicks: 192 in front", 7, {{kBack, 1}, {kDown, 1}, {kDown | kBack | kMK | kHK, 1}}, 2,
     40, 240, from_dummy(-192)},
    // Character 3: the projectile does not move it; the leaping attack
    // travels 1.5 pixels a frame while it is in the air.
    {"3: the projectile", 3, charge(kBack, 60, kFwd, 0, kHP), 0, 100, 340, kAnyTravel},
    {"3: the light leaping attack", 3, charge(kDown, 65, kUp, 0, kLK), 1, 40, 340, kAnyTravel},
    {"3: the heavy leaping attack", 3, charge(kDown, 65, kUp, 0, kHK), 1, 40, 340, kAnyTravel},
    // Character 4: the projectile does not move it; the rising punch goes
    // forward 9, 17 or 23 frames at 4, 8 or 11 pixels a frame less half a
    // pixel each frame (18, 68 and 126.5 pixels) and none in its fall (the
    // heavy one's half pixel meets the fraction the walk of the motion's
    // first frame left: Char4Test pins its travel in 16.16).
    {"4: the projectile", 4, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kMP, 1}}, 0, 60, 340, forward(0)},
    {"4: the light spinning kick", 4, {{kDown, 1}, {kDown | kBack, 1}, {kBack | kLK, 1}}, 1, 40, 340, kAnyTravel},
    {"4: the heavy spinning kick", 4, {{kDown, 1}, {kDown | kBack, 1}, {kBack | kHK, 1}}, 1, 40, 400, kAnyTravel},
    {"4: the light rising punch", 4, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLP, 1}}, 2, 60, 300, forward(18)},
    {"4: the medium rising punch", 4, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kMP, 1}}, 2, 60, 300, forward(68)},
    {"4: the heavy rising punch", 4, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kHP, 1}}, 2, 40, 340, kAnyTravel},
    // Character 5: the spinning kick drifts forward as it hovers; the flurry
    // and the projectile stand where they started.
    {"5: the light spinning kick", 5, charge(kDown, 60, kUp, 0, kLK), 0, 40, 340, kAnyTravel},
    {"5: the heavy spinning kick", 5, charge(kDown, 60, kUp, 0, kHK), 0, 40, 400, kAnyTravel},
    {"5: the light kick flurry", 5, presses(kLK, 5, 10), 1, 100, 300, forward(0)},
    {"5: the projectile", 5, {{kBack, 1}, {kBack | kDown, 1}, {kDown, 1}, {kDown | kFwd, 1}, {kFwd | kMP, 1}}, 2,
     60, 340, forward(0)},
    // Character 6: the spins with no direction held stay where they
    // started; the command throw leaps and lands with its bounce.
    {"6: the long spin", 6, {{kLP | kHP, 1}}, 1, 100, 300, forward(0)},
    {"6: the short spin", 6, {{kLK | kMK, 1}}, 2, 100, 300, forward(0)},
    {"6: the command throw", 6, {{kDown, 1}, {kFwd, 1}, {kUp, 1}, {kBack, 1}, {kHP, 1}}, 0, 200, 260, kAnyTravel},
    // Character 9: the projectiles do not move it; the rising attack
    // travels 18, 39 or 68 pixels while it climbs and none in its fall; the
    // light leap 9 pixels a frame in its 7 climbing frames and 1 in its 13
    // falling ones.
    {"9: the projectile", 9, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kMP, 1}}, 0, 60, 340, forward(0)},
    {"9: the low projectile", 9, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kLK, 1}}, 2, 60, 340, forward(0)},
    {"9: the light rising attack", 9, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLP, 1}}, 1, 60, 300, forward(18)},
    {"9: the medium rising attack", 9, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kMP, 1}}, 1, 60, 300, forward(39)},
    {"9: the heavy rising attack", 9, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kHP, 1}}, 1, 60, 300, forward(68)},
    {"9: the light leap", 9, {{kDown, 1}, {kFwd, 1}, {kUp | kFwd | kLK, 1}}, 3, 40, 340, forward(7 * 9 + 13)},
    // Character 10: a rush runs its distance (64, 128, 192) at 8 pixels a
    // frame, then brakes 47 pixels; the light burst runs 81 pixels.
    {"10: the light punch rush", 10, charge(kBack, 70, kFwd, 0, kLP), 0, 40, 340, forward(64 + 47)},
    {"10: the medium punch rush", 10, charge(kBack, 70, kFwd, 0, kMP), 0, 40, 380, forward(128 + 47)},
    {"10: the heavy kick rush", 10, charge(kBack, 40, kFwd, 0, kHK), 1, 20, 400, forward(192 + 47)},
    {"10: the burst of level 0", 10, {{kLP | kMP | kHP, 40}, {0, 1}}, 2, 40, 340, forward(81)},
    {"10: the burst of level 7", 10, {{kLK | kMK | kHK, 2500}, {0, 1}}, 2, 40, 340, kAnyTravel},
};

// Character 8: the rush, the low lunge and the leap (which meets the dummy,
// then bounces or falls back).
const Row kRows8[] = {
    {"8: the light rush", 8, charge(kBack, 60, kFwd, 0, kLP), 0, 40, 460, kAnyTravel},
    {"8: the heavy rush stops at the edge", 8, charge(kBack, 60, kFwd, 0, kHP), 0, 40, 340, kAnyTravel},
    {"8: the light low lunge", 8, charge(kBack, 108, kFwd, 0, kLK), 1, 40, 340, kAnyTravel},
    {"8: the heavy low lunge", 8, charge(kBack, 108, kFwd, 0, kHK), 1, 40, 340, kAnyTravel},
    {"8: the leap onto the dummy", 8, charge(kDown, 60, kUp, 0, kMK), 2, 100, 220, kAnyTravel},
    {"8: the leap from afar", 8, charge(kDown, 60, kUp, 0, kLK), 2, 40, 340, kAnyTravel},
};

class SpecialEndTest : public BoutTest, public testing::WithParamInterface<Row> {};

TEST_P(SpecialEndTest, EndsWithinItsBoundWithItsTravel) {
    const Row& row = GetParam();
    BoutTest::round_begin(1, 1, 0x1234, row.character, 0);
    FighterRecord& f = fighters[0];
    const FighterRecord& dummy = fighters[1];
    f.set_x_px(row.x0);
    fighters[1].set_x_px(row.x1);
    for (int n = 0; n < 12; ++n) one_pass();
    // The travel counts from the fighter's place before the pass its
    // special started in.
    int16_t start_x = f.x_px(), before = f.x_px();
    bool started = false;
    script_play(row.script, [&] {
        if (f.action() != 6) {
            before = f.x_px();
            return true;
        }
        started = true;
        start_x = before;
        return false;
    });
    ASSERT_TRUE(started) << row.what;
    EXPECT_EQ(running(f).kind, row.kind) << row.what;
    pad_states[0].held = 0;
    int n = 0;
    while (f.action() == 6 && n < kBound) one_pass(), ++n;
    EXPECT_LT(n, kBound) << row.what << ": the special ended";
    // Standing, crouching or landing; a fighter that ends facing away from
    // the dummy (the teleport behind it) is turning already, the standing
    // step running at once.
    const bool turning = f.action() == 3 && (f.x_px() > dummy.x_px()) != (row.x0 > row.x1);
    EXPECT_TRUE(f.action() <= 2 || turning) << row.what << ": action " << int(f.action());
    EXPECT_EQ(f.airborne, 0) << row.what;
    if (!row.travel.any) {
        if (row.travel.from_start) {
            EXPECT_EQ(f.x_px() - start_x, row.travel.pixels) << row.what;
        } else {
            EXPECT_EQ(f.x_px() - dummy.x_px(), row.travel.pixels) << row.what;
        }
    }
    // The dummy stood through it; nothing is held or frozen.
    EXPECT_EQ(f.thrower, 0);
    EXPECT_EQ(fighters[1].thrower, 0);
}

INSTANTIATE_TEST_SUITE_P(Characters, SpecialEndTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return "Row" + std::to_string(i.index); });
// Character 11: the hops (one to three), the leap to the edge with its
// dive, the back flip (768 back a frame in its flight).
const Row kRows11[] = {
    {"11: one hop", 11, charge(kBack, 80, kFwd, 0, kLP), 0, 40, 340, kAnyTravel},
    {"11: three hops", 11, charge(kBack, 80, kFwd, 0, kHP), 0, 40, 380, kAnyTravel},
    {"11: the leap and its dive", 11, charge(kDown, 60, kUp, 0, kLK), 1, 100, 260, kAnyTravel},
    {"11: the back flip", 11, {{kLP | kMP, 1}}, 2, 200, 300, kAnyTravel},
};
INSTANTIATE_TEST_SUITE_P(Character11, SpecialEndTest, testing::ValuesIn(kRows11),
                         [](const testing::TestParamInfo<Row>& i) { return "Row" + std::to_string(i.index); });
INSTANTIATE_TEST_SUITE_P(Character8, SpecialEndTest, testing::ValuesIn(kRows8),
                         [](const testing::TestParamInfo<Row>& i) { return "Row" + std::to_string(i.index); });

}  // namespace
}  // namespace galvo
