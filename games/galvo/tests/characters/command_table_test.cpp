// One table of the characters' commands, read from the pad frame by frame
// through the fight task's round step (pad latch, relative pads, the
// character's recognisers, the special gate): each row is a character, a
// pad script and a rules edition, and gives the special that starts (or
// none) with its strength. Side 0 stands on the left facing right, so
// forward is right on the pad. A character's rows and its reading of the
// running special go in with its modules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/galvo/tests/characters/pad_scripts.h"

namespace galvo {
namespace {

// One case of the table, filled by position in braces, so the order of the fields is part of every
// row below. A new field in the middle would shift the values of every row.
struct Row {
    // Printed with each failed check of the special and its strength. The generated test name
    // holds only the row's index, so this text is what tells which motion failed.
    const char* what;
    uint8_t character;
    // Steps of pad bits and a frame count, with 0 for a released pad. A button stays down only
    // while each step repeats its bit: in {kMP, 20}, {kDown | kMP, 1}, {kDown | kFwd | kMP, 1},
    // {kFwd | kMP, 1}, {kFwd, 1} it is held for 23 frames and let go on the last one. A bit that
    // is missing from one step is a release there, and the recognisers can take that release as
    // the punch.
    Script script;
    // Selects the rules for the whole run and can change the result of the same script:
    // presses(kLP, 4, 3) by character 1 starts special 1 under kQz3 and nothing under kGalvo.
    uint8_t edition;
    // Numbered separately for each character, so 2 is the rising punch in character 4's rows and
    // the teleport in character 7's. The value is compared with what running() reports for that
    // character.
    int kind;  // -1: nothing starts
    // Light, medium and heavy give 0, 1 and 2 where one button picks the strength. Character 7's
    // teleport uses 0 to 3 for its direction and button pair, and character 10's burst gives a
    // level from the held time: 120 gives 0, 121 gives 1, 2400 gives 6 and 2401 gives 7. In a row
    // of kind -1 the value is not compared.
    int strength;
};

// Character 3: 0 the projectile, 1 the leaping attack.
// Character 4: 0 the projectile, 1 the spinning kick, 2 the rising punch.
// Character 1: 0 the dive, 1 the rapid punches, 2 the rising kick.
// Character 2: 0 the dive, 1 the rapid attack, 2 the rising attack.
// Character 7: 0 projectile type 1, 1 type 2, 2 the teleport.
// Character 9: 0 the projectile, 1 the rising attack, 2 the low projectile,
// 3 the leap. Character 10: 0 the punch rush, 1 the kick rush (their
// strengths), 2 the burst (its level).
const Row kRows[] = {
    {"0: down, down-forward, forward + light punch", 0, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, 0, 0},
    {"0: forward, down, down-forward + heavy punch", 0, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kHP, 1}}, kGalvo, 2, 2},
    {"0: down, down-back, back + medium kick", 0, {{kDown, 1}, {kDown | kBack, 1}, {kBack | kMK, 1}}, kQz3, 1, 1},

    // Character 3: 0 the projectile, 1 the leaping attack.
    {"3: back 59 frames, then forward + punch", 3, charge(kBack, 59, kFwd, 0, kLP), kGalvo, -1, 0},
    {"3: back 60 frames, then forward + punch", 3, charge(kBack, 60, kFwd, 0, kLP), kGalvo, 0, 0},
    {"3: back 60, forward 8 frames, heavy punch", 3, charge(kBack, 60, kFwd, 8, kHP), kGalvo, 0, 2},
    {"3: back 60, forward 9 frames, heavy punch refused", 3, charge(kBack, 60, kFwd, 9, kHP), kGalvo, -1, 0},
    {"3: back 60, forward 9 frames, medium punch", 3, charge(kBack, 60, kFwd, 9, kMP), kGalvo, 0, 1},
    {"3: back 60, forward 12 frames, light punch", 3, charge(kBack, 60, kFwd, 12, kLP), kQz3, 0, 0},
    {"3: back 60, forward 13 frames, light punch refused", 3, charge(kBack, 60, kFwd, 13, kLP), kGalvo, -1, 0},
    {"3: back 60, down-forward + punch: not forward alone", 3, charge(kBack, 60, kDown | kFwd, 0, kLP), kGalvo, -1,
     0},
    {"3: back 60, then 16 frames before forward", 3, {{kBack, 60}, {0, 16}, {kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, -1,
     0},
    {"3: a punch released after the push", 3, {{kBack | kMP, 70}, {kFwd | kMP, 1}, {kFwd, 1}}, kGalvo, 0, 1},
    {"3: down 64 frames, then up + kick", 3, charge(kDown, 64, kUp, 0, kLK), kGalvo, -1, 0},
    {"3: down 65 frames, then up + kick", 3, charge(kDown, 65, kUp, 0, kLK), kGalvo, 1, 0},
    {"3: down 65, up-forward + heavy kick", 3, charge(kDown, 65, kUp | kFwd, 0, kHK), kGalvo, 1, 2},
    {"3: down 65, up-back + medium kick", 3, charge(kDown, 65, kUp | kBack, 0, kMK), kGalvo, 1, 1},

    // Character 4: 0 the projectile, 1 the spinning kick, 2 the rising punch.
    {"4: down, down-forward, forward + light punch", 4, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, 0, 0},
    {"4: the punch 11 frames after forward", 4, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd, 11}, {kFwd | kLP, 1}}, kGalvo,
     0, 0},
    {"4: the punch 12 frames after forward: too late", 4, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd, 12}, {kFwd | kLP, 1}},
     kGalvo, -1, 0},
    {"4: a punch released after the motion", 4,
     {{kMP, 20}, {kDown | kMP, 1}, {kDown | kFwd | kMP, 1}, {kFwd | kMP, 1}, {kFwd, 1}}, kGalvo, 0, 1},
    {"4: down-forward held as the third direction", 4, {{kDown, 1}, {kDown | kFwd, 1}, {kDown | kFwd | kLP, 1}},
     kGalvo, -1, 0},
    {"4: down, down-back, back + heavy kick", 4, {{kDown, 1}, {kDown | kBack, 1}, {kBack | kHK, 1}}, kQz3, 1, 2},
    {"4: forward, down, down-forward + medium punch", 4, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kMP, 1}}, kGalvo, 2,
     1},
    {"4: forward, down, down-forward + heavy punch", 4, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kHP, 1}}, kGalvo, 2,
     2},

    {"1: back 59 frames, then forward + punch", 1, charge(kBack, 59, kFwd, 0, kLP), kGalvo, -1, 0},
    {"1: back 60 frames, then forward + punch", 1, charge(kBack, 60, kFwd, 0, kLP), kGalvo, 0, 0},
    {"1: back 60, down-forward + heavy punch", 1, charge(kBack, 60, kDown | kFwd, 0, kHP), kGalvo, 0, 2},
    {"1: back 60, forward 8 frames, heavy punch", 1, charge(kBack, 60, kFwd, 8, kHP), kGalvo, 0, 2},
    {"1: back 60, forward 9 frames, heavy punch refused", 1, charge(kBack, 60, kFwd, 9, kHP), kGalvo, -1, 0},
    {"1: back 60, forward 10 frames, medium punch", 1, charge(kBack, 60, kFwd, 10, kMP), kGalvo, 0, 1},
    {"1: back 60, forward 11 frames, medium punch refused", 1, charge(kBack, 60, kFwd, 11, kMP), kGalvo, -1, 0},
    {"1: back 60, forward 12 frames, light punch", 1, charge(kBack, 60, kFwd, 12, kLP), kQz3, 0, 0},
    {"1: back 60, forward 13 frames, light punch refused", 1, charge(kBack, 60, kFwd, 13, kLP), kGalvo, -1, 0},
    {"1: back 60, then 16 frames before forward", 1, {{kBack, 60}, {0, 16}, {kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, -1, 0},
    {"1: down 60, up + light kick", 1, charge(kDown, 60, kUp, 0, kLK), kGalvo, 2, 0},
    {"1: down 60, up-forward + light kick", 1, charge(kDown, 60, kUp | kFwd, 0, kLK), kGalvo, -1, 0},
    {"1: down 59, up + heavy kick", 1, charge(kDown, 59, kUp, 0, kHK), kGalvo, -1, 0},
    {"1: three light punches 5 apart", 1, presses(kLP, 3, 5), kGalvo, -1, 0},
    {"1: the fourth light punch within 15 frames", 1, presses(kLP, 4, 5), kGalvo, 1, 0},
    {"1: four light punches 15 apart", 1, presses(kLP, 4, 15), kGalvo, 1, 0},
    {"1: a 16-frame gap starts the count again", 1, presses(kLP, 1, 1) + Script{{0, 15}} + presses(kLP, 3, 5), kGalvo,
     -1, 0},
    {"1: four heavy punches 4 apart, the last after the first punch", 1, presses(kHP, 4, 4), kGalvo, 1, 2},
    {"1: four heavy punches 10 apart", 1, presses(kHP, 4, 10), kGalvo, -1, 0},
    {"1: the fourth during the first punch, QZ3", 1, presses(kLP, 4, 3), kQz3, 1, 0},
    {"1: the fourth during the first punch, GALVO: the move is not cancelled", 1, presses(kLP, 4, 3), kGalvo, -1, 0},

    {"2: back 60, forward + light punch", 2, charge(kBack, 60, kFwd, 0, kLP), kGalvo, 0, 0},
    {"2: back 59, forward + light punch", 2, charge(kBack, 60 - 1, kFwd, 0, kLP), kGalvo, -1, 0},
    {"2: back 60, forward 9 frames, heavy punch refused", 2, charge(kBack, 60, kFwd, 9, kHP), kGalvo, -1, 0},
    {"2: back 60, forward 12 frames, light punch", 2, charge(kBack, 60, kFwd, 12, kLP), kGalvo, 0, 0},
    {"2: four light punches", 2, presses(kLP, 4, 5), kGalvo, -1, 0},
    {"2: the fifth light punch", 2, presses(kLP, 5, 5), kGalvo, 1, 0},
    {"2: down 60, up + medium kick", 2, charge(kDown, 60, kUp, 0, kMK), kGalvo, 2, 1},
    {"2: down 59, up + medium kick", 2, charge(kDown, 59, kUp, 0, kMK), kGalvo, -1, 0},
    {"2: down 60, up-forward + kick", 2, charge(kDown, 60, kUp | kFwd, 0, kMK), kGalvo, -1, 0},

    {"7: down, down-forward, forward, light punch", 7,
     {{kDown, 1}, {kDown | kFwd, 1}, {kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, 0, 0},
    {"7: a punch held from before, released in the window", 7,
     {{kMP, 20}, {kDown | kMP, 1}, {kDown | kFwd | kMP, 1}, {kFwd | kMP, 1}, {kFwd, 1}}, kGalvo, 0, 1},
    {"7: back, down-back, down, down-forward, forward + heavy punch", 7,
     {{kBack, 1}, {kBack | kDown, 1}, {kDown, 1}, {kDown | kFwd, 1}, {kFwd, 1}, {kFwd | kHP, 1}}, kQz3, 1, 2},
    {"7: forward, down, down-forward + two punches", 7, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLP | kMP, 1}}, kGalvo,
     2, 2},
    {"7: forward, down, down-forward + two kicks", 7, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kLK | kHK, 1}}, kGalvo,
     2, 3},
    {"7: back, down, down-back + two punches", 7, {{kBack, 1}, {kDown, 1}, {kDown | kBack | kMP | kHP, 1}}, kGalvo, 2,
     1},
    {"7: back, down, down-back + two kicks", 7, {{kBack, 1}, {kDown, 1}, {kDown | kBack | kMK | kHK, 1}}, kGalvo, 2,
     0},
    {"7: down-forward first, then down, down-forward + two punches", 7,
     {{kFwd | kDown, 1}, {kDown, 1}, {kDown | kFwd | kLP | kMP, 1}}, kGalvo, -1, 0},

    {"9: down, down-forward, forward + light punch", 9, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, 0, 0},
    {"9: the heavy punch two frames after forward", 9, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd, 2}, {kFwd | kHP, 1}},
     kGalvo, 0, 2},
    {"9: a medium punch held from before, let go with forward", 9,
     {{kMP, 30}, {kDown | kMP, 1}, {kDown | kFwd | kMP, 1}, {kFwd, 1}}, kGalvo, 0, 1},
    {"9: forward, down, down-forward + medium punch", 9, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kMP, 1}}, kGalvo, 1, 1},
    {"9: down, down-forward, forward + heavy kick", 9, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kHK, 1}}, kGalvo, 2, 2},
    {"9: down, forward, up-forward + light kick", 9, {{kDown, 1}, {kFwd, 1}, {kUp | kFwd | kLK, 1}}, kGalvo, 3, 0},
    {"9: down, forward, up-forward + medium kick, QZ3", 9, {{kDown, 1}, {kFwd, 1}, {kUp | kFwd | kMK, 1}}, kQz3, 3, 1},
    {"9: down, down-back, back + light punch", 9, {{kDown, 1}, {kDown | kBack, 1}, {kBack | kLP, 1}}, kGalvo, -1, 0},

    {"10: back 69 frames, then forward + light punch", 10, charge(kBack, 69, kFwd, 0, kLP), kGalvo, -1, 0},
    {"10: back 70 frames, then forward + light punch", 10, charge(kBack, 70, kFwd, 0, kLP), kGalvo, 0, 0},
    {"10: back 39 frames, then forward + heavy kick", 10, charge(kBack, 39, kFwd, 0, kHK), kGalvo, -1, 0},
    {"10: back 40 frames, then forward + heavy kick", 10, charge(kBack, 40, kFwd, 0, kHK), kGalvo, 1, 2},
    {"10: back 70, forward 9 frames, heavy punch refused", 10, charge(kBack, 70, kFwd, 9, kHP), kGalvo, -1, 0},
    {"10: back 70, forward 9 frames, medium punch", 10, charge(kBack, 70, kFwd, 9, kMP), kGalvo, 0, 1},
    {"10: back 80, down-forward + light punch: not toward alone", 10, charge(kBack, 80, kDown | kFwd, 0, kLP), kGalvo,
     -1, 0},
    {"10: three punches held 121 frames (held_time 120)", 10, {{kLP | kMP | kHP, 121}, {0, 1}}, kGalvo, 2, 0},
    {"10: three punches held 122 frames (held_time 121)", 10, {{kLP | kMP | kHP, 122}, {0, 1}}, kGalvo, 2, 1},
    {"10: three punches held 2401 frames (held_time 2400)", 10, {{kLP | kMP | kHP, 2401}, {0, 1}}, kGalvo, 2, 6},
    {"10: three kicks held 2402 frames (held_time 2401)", 10, {{kLK | kMK | kHK, 2402}, {0, 1}}, kGalvo, 2, 7},
    {"10: three punches held 30 frames", 10, {{kLP | kMP | kHP, 30}, {0, 1}}, kGalvo, -1, 0},
};

// BoutTest is already a test fixture, so the row comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base. The class is empty because play() does the
// set-up and the run. The rows of characters 8 and 11 use this fixture too, through their own
// instantiations.
class CommandTableTest : public BoutTest, public testing::WithParamInterface<Row> {};

// What the script starts: the first special in action 6 with its strength.
Running play(const Row& row) {
    // Starts a new round for each row, so no charge or press count from the row before can help a
    // motion along. The row's character goes to side 0, the fighter whose action is read below.
    BoutTest::round_begin(1, 1, 0x1234, row.character, 0);
    // Every entry is written, so it does not matter which one a fighter reads. This comes after
    // the round has begun and before the first pass, so the standing frames already run under the
    // row's rules.
    for (uint8_t& e : rules_edition) e = row.edition;
    // The fighters enter and stand a while.
    for (int n = 0; n < 12; ++n) one_pass();
    // The result for a script that runs out without a special. Its kind is the same -1 that the
    // refusing rows expect, so those rows need no branch of their own.
    Running got = {-1, 0};
    // The callback looks at the fighter as the script advances and answers whether to go on. It
    // captures by reference, so what it reads lands in the `got` that play() returns.
    script_play(row.script, [&] {
        // Any action other than 6 lets the script continue, including the walking, crouching and
        // normal attacks that the motions cause on the way. Four light punches, for example, first
        // give ordinary punches, and only the last press can bring action 6.
        if (fighters[0].action() != 6) return true;
        // Read at the first sight of action 6. For character 3 with back 60, forward 8 frames and
        // a heavy punch this gives kind 0 and strength 2; with 9 frames forward the line is not
        // reached and `got` stays at -1.
        got = running(fighters[0]);
        // Ends the script at the first special, so a later step cannot replace the result with a
        // second one.
        return false;
    });
    return got;
}

// Runs once for each row of the three tables that instantiate it. Rows that expect a special and
// rows that expect a refusal take the same path, since a refusal is just another value of kind.
// The checks are EXPECTs, so a wrong kind still lets the strength and the edition be reported.
TEST_P(CommandTableTest, StartsItsSpecialWithItsStrengthOrNothing) {
    const Row& row = GetParam();
    const Running got = play(row);
    EXPECT_EQ(got.kind, row.kind) << row.what;
    // Without an expected special the strength has no meaning, so only the kind decides such a
    // row. If a special starts there by mistake, the comparison of -1 with its kind already fails.
    if (row.kind >= 0) {
        EXPECT_EQ(got.strength, row.strength) << row.what;
    }
    // Reads the edition back from the fighter itself. Without this check a kQz3 row whose edition
    // did not reach the fighter could still pass, because many motions start the same special
    // under both sets of rules.
    EXPECT_EQ(fighters[0].rules_edition(), row.edition) << "the fighter ran under the row's rules";
}

// Test names may not hold the spaces, colons and commas of `what`, so the index names the row, as
// in Row0. Inserting a row shifts the names of all rows after it, and a saved test filter may then
// pick another case.
INSTANTIATE_TEST_SUITE_P(Characters, CommandTableTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return "Row" + std::to_string(i.index); });

// Character 8: 0 the rush (away 60, then toward alone with a punch), 1 the
// low lunge (away 108, toward alone with a kick), 2 the leap (down 60, then
// up with anything and a kick).
const Row kRows8[] = {
    {"8: back 59, forward + light punch", 8, charge(kBack, 59, kFwd, 0, kLP), kGalvo, -1, 0},
    {"8: back 60, forward + light punch", 8, charge(kBack, 60, kFwd, 0, kLP), kGalvo, 0, 0},
    {"8: back 300: the charge is kept", 8, charge(kBack, 300, kFwd, 0, kMP), kGalvo, 0, 1},
    {"8: back 59, let go a frame, back 59 again: no charge", 8,
     {{kBack, 59}, {0, 1}, {kBack, 59}, {kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, -1, 0},
    {"8: back 60, forward 8 frames, heavy punch", 8, charge(kBack, 60, kFwd, 8, kHP), kGalvo, 0, 2},
    {"8: back 60, forward 9 frames, heavy punch refused", 8, charge(kBack, 60, kFwd, 9, kHP), kGalvo, -1, 0},
    {"8: back 60, forward 10 frames, medium punch", 8, charge(kBack, 60, kFwd, 10, kMP), kGalvo, 0, 1},
    {"8: back 60, forward 12 frames, light punch", 8, charge(kBack, 60, kFwd, 12, kLP), kQz3, 0, 0},
    {"8: back 60, forward 13 frames, light punch refused", 8, charge(kBack, 60, kFwd, 13, kLP), kGalvo, -1, 0},
    {"8: back 60, down-forward + punch: not toward alone", 8, charge(kBack, 60, kDown | kFwd, 0, kLP), kGalvo, -1,
     0},
    {"8: back 60, a punch held from before let go toward", 8,
     {{kBack | kMP, 60}, {kFwd | kMP, 1}, {kFwd, 1}}, kGalvo, 0, 1},
    {"8: back 107, forward + light kick", 8, charge(kBack, 107, kFwd, 0, kLK), kGalvo, -1, 0},
    {"8: back 108, forward + heavy kick", 8, charge(kBack, 108, kFwd, 0, kHK), kGalvo, 1, 2},
    {"8: back 108, a kick held from before let go toward: no lunge", 8,
     {{kBack | kMK, 108}, {kFwd | kMK, 1}, {kFwd | kMK, 1}, {kFwd, 1}}, kGalvo, -1, 0},
    {"8: down 60, up + medium kick", 8, charge(kDown, 60, kUp, 0, kMK), kGalvo, 2, 1},
    {"8: down 60, up-forward + light kick", 8, charge(kDown, 60, kUp | kFwd, 0, kLK), kGalvo, 2, 0},
    {"8: down 59, up + kick", 8, charge(kDown, 59, kUp, 0, kMK), kGalvo, -1, 0},
};
// Character 11: 0 the hops (away 80, toward alone with a punch; on the
// frame toward is reached without a button the window ticks at once), 1
// the leap (down 60, up with a kick), 2 the back flip (two punches pressed
// on one frame).
const Row kRows11[] = {
    {"11: back 79, forward + light punch", 11, charge(kBack, 79, kFwd, 0, kLP), kGalvo, -1, 0},
    {"11: back 80, forward + light punch", 11, charge(kBack, 80, kFwd, 0, kLP), kGalvo, 0, 0},
    {"11: back 300: the charge is kept", 11, charge(kBack, 300, kFwd, 0, kHP), kGalvo, 0, 2},
    {"11: back 80, forward 7 frames, heavy punch", 11, charge(kBack, 80, kFwd, 7, kHP), kGalvo, 0, 2},
    {"11: back 80, forward 8 frames, heavy punch refused", 11, charge(kBack, 80, kFwd, 8, kHP), kGalvo, -1, 0},
    {"11: back 80, forward 11 frames, light punch", 11, charge(kBack, 80, kFwd, 11, kLP), kGalvo, 0, 0},
    {"11: back 80, forward 12 frames, light punch refused", 11, charge(kBack, 80, kFwd, 12, kLP), kGalvo, -1, 0},
    {"11: back 80, up-forward + punch: not toward alone", 11, charge(kBack, 80, kUp | kFwd, 0, kMP), kGalvo, -1, 0},
    {"11: down 60, up + medium kick", 11, charge(kDown, 60, kUp, 0, kMK), kGalvo, 1, 1},
    {"11: down 60, up-back + heavy kick", 11, charge(kDown, 60, kUp | kBack, 0, kHK), kQz3, 1, 2},
    {"11: down 59, up + kick", 11, charge(kDown, 59, kUp, 0, kMK), kGalvo, -1, 0},
    {"11: light and medium punch on one frame", 11, {{kLP | kMP, 1}}, kGalvo, 2, 0},
    {"11: medium and heavy punch on one frame", 11, {{kMP | kHP, 1}}, kGalvo, 2, 0},
    {"11: light punch, then heavy a frame later", 11, {{kLP, 1}, {kLP | kHP, 1}}, kGalvo, -1, 0},
};
// The prefix must differ from the other instantiations of this fixture, since each of them starts
// again at Row0. The limits in these rows lie one frame earlier than character 8's: a heavy punch
// is last taken after 7 frames of forward instead of 8, a light one after 11 instead of 12.
INSTANTIATE_TEST_SUITE_P(Character11, CommandTableTest, testing::ValuesIn(kRows11),
                         [](const testing::TestParamInfo<Row>& i) { return "Row" + std::to_string(i.index); });
// The rows pin two separate charges on the same direction: a punch needs 60 frames of back, a kick
// 108. The charge must be unbroken, so 59 frames, one frame let go and 59 more start nothing
// although they add up to 118. Letting go of a held punch counts for the rush, while letting go of
// a held kick does not start the lunge.
INSTANTIATE_TEST_SUITE_P(Character8, CommandTableTest, testing::ValuesIn(kRows8),
                         [](const testing::TestParamInfo<Row>& i) { return "Row" + std::to_string(i.index); });
// Characters 5 and 6, each row with the dummy's place. Character 5: 0 the
// spinning kick, 1 the kick flurry, 2 the projectile. Character 6: 0 the
// command throw, 1 the long spin, 2 the short spin; its rows stand it 60
// pixels from the dummy, in reach of the command throw.
// The circle is read a frame behind the pad: the frame after its last
// direction opens the punch window (circle_timer 0, one up a frame). The
// circle's up jumps, and a jump refuses the special from its fourth frame:
// the rows of a late punch hold the jump off (`jump_lock`), as a fighter
// that cannot jump does.
struct Row6 {
    // Nested rather than copied, so the inner braces of each entry read like the rows of the other
    // tables and the extra values follow them.
    Row row;
    // Needed where the button comes long after the up, as in character 5's kicks 9 frames on. Rows
    // that act during a jump must leave it false, or the fighter would never leave the ground.
    bool jump_locked;
    // Left out by the character 6 rows, which gives 260 - 200 = 60 pixels. Character 5's rows set
    // their own places: 200 pixels apart on the ground and 300 for the jumps. The defaults work
    // only while these fields stay last.
    int16_t x0 = 200, x1 = 260;
};

// The full circle: forward, up, back, down (or down, forward, up, back
// with `down_first`), then `button` `late` frames after the frame that
// opens the window.
Script circle6(int late, uint16_t button, bool down_first = false) {
    // Both orders turn the same way and differ only in where they begin. With `down_first` the up
    // is the third direction instead of the second, so at `late` 0 the button follows it after two
    // frames instead of three. The rows that use it run without the jump lock. The opposite turn
    // is written out by hand in its own row.
    Script s = down_first ? Script{{kDown, 1}, {kFwd, 1}, {kUp, 1}, {kBack, 1}}
                          : Script{{kFwd, 1}, {kUp, 1}, {kBack, 1}, {kDown, 1}};
    // These are frames with the pad released, so `late` equals the value of the window's timer
    // when the button goes down. circle6(8, kHP) is four directions, 8 empty frames and the punch,
    // 13 frames in all. With 0 no step is added and the button comes on the frame that opens the
    // window.
    if (late > 0) s.push_back({0, late});
    // The button goes down without a direction, so the circle must already be complete and
    // remembered by then.
    s.push_back({button, 1});
    return s;
}

// Pairs of rows one frame apart fix the limits. Character 6's window takes a heavy punch up to 8
// frames on, a medium one up to 10 and a light one up to 13. Character 5's five medium kicks count
// at 12 frames apart and not at 13. In a forward jump the down charge shrinks from 60 frames to
// 35, but then only a plain up completes it, and a straight jump gives nothing. When a limit
// changes, both rows of its pair have to move.
const Row6 kRows6[] = {
    {{"5: down 60 frames, up + light kick", 5, charge(kDown, 60, kUp, 0, kLK), kGalvo, 0, 0}, false, 100, 300},
    {{"5: down 59 frames, up + light kick", 5, charge(kDown, 59, kUp, 0, kLK), kGalvo, -1, 0}, false, 100, 300},
    {{"5: down 60, up, a medium kick 9 frames on", 5, charge(kDown, 60, kUp, 9, kMK), kGalvo, 0, 1}, true, 100, 300},
    {{"5: down 60, up, a heavy kick 9 frames on refused", 5, charge(kDown, 60, kUp, 9, kHK), kGalvo, -1, 0}, true,
     100, 300},
    {{"5: down 60, up, a heavy kick 8 frames on", 5, charge(kDown, 60, kUp, 8, kHK), kGalvo, 0, 2}, true, 100, 300},
    {{"5: down 60, up, a heavy kick at once", 5, charge(kDown, 60, kUp, 0, kHK), kQz3, 0, 2}, false, 100, 300},
    {{"5: in a forward jump, down 35 frames, then exactly up + light kick", 5,
      {{kUp | kFwd, 1}, {0, 2}, {kDown, 35}, {kUp, 1}, {kUp | kLK, 1}}, kGalvo, 0, 0},
     false, 40, 340},
    {{"5: in a forward jump, down 34 frames", 5, {{kUp | kFwd, 1}, {0, 2}, {kDown, 34}, {kUp, 1}, {kUp | kLK, 1}},
      kGalvo, -1, 0},
     false, 40, 340},
    {{"5: in a forward jump, down 35 frames, then up-forward + light kick", 5,
      {{kUp | kFwd, 1}, {0, 2}, {kDown, 35}, {kUp | kFwd, 1}, {kUp | kFwd | kLK, 1}}, kGalvo, -1, 0},
     false, 40, 340},
    {{"5: in a straight jump, down 35 frames, then up + light kick", 5,
      {{kUp, 1}, {0, 2}, {kDown, 35}, {kUp, 1}, {kUp | kLK, 1}}, kGalvo, -1, 0},
     false, 40, 340},
    {{"5: five light kicks 15 frames apart", 5, presses(kLK, 5, 15), kGalvo, 1, 0}, false, 100, 300},
    {{"5: a 16-frame gap clears the count", 5, presses(kLK, 1, 1) + Script{{0, 15}} + presses(kLK, 4, 15), kGalvo,
      -1, 0},
     false, 100, 300},
    {{"5: five medium kicks 12 apart", 5, presses(kMK, 5, 12), kGalvo, 1, 1}, false, 100, 300},
    {{"5: five medium kicks 13 apart", 5, presses(kMK, 5, 13), kGalvo, -1, 0}, false, 100, 300},
    {{"5: five heavy kicks 9 apart", 5, presses(kHK, 5, 9), kQz3, 1, 2}, false, 100, 300},
    {{"5: back, down-back, down, down-forward, forward + light punch", 5,
      {{kBack, 1}, {kBack | kDown, 1}, {kDown, 1}, {kDown | kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, 2, 0},
     false, 100, 300},
    {{"5: the half circle, then the heavy punch within 12 frames", 5,
      {{kBack, 1}, {kBack | kDown, 1}, {kDown, 1}, {kDown | kFwd, 1}, {kFwd, 1}, {0, 4}, {kHP, 1}}, kGalvo, 2, 2},
     false, 100, 300},
    {{"5: the half circle ending forward with up held", 5,
      {{kBack, 1}, {kBack | kDown, 1}, {kDown, 1}, {kDown | kFwd, 1}, {kFwd | kUp, 1}, {kFwd | kUp | kLP, 1}},
      kGalvo, -1, 0},
     false, 100, 300},
    {{"6: down, forward, up, back + heavy punch", 6, circle6(0, kHP, true), kGalvo, 0, 2}, false},
    {{"6: the circle, heavy punch 8 frames on", 6, circle6(8, kHP), kGalvo, 0, 2}, true},
    {{"6: the circle, heavy punch 9 frames on refused", 6, circle6(9, kHP), kGalvo, -1, 0}, true},
    {{"6: the circle, medium punch 10 frames on", 6, circle6(10, kMP), kGalvo, 0, 1}, true},
    {{"6: the circle, medium punch 11 frames on refused", 6, circle6(11, kMP), kGalvo, -1, 0}, true},
    {{"6: the circle, light punch 13 frames on", 6, circle6(13, kLP), kGalvo, 0, 0}, true},
    {{"6: the circle, light punch 14 frames on: the window has closed", 6, circle6(14, kLP), kGalvo, -1, 0}, true},
    {{"6: a light punch pressed with the circle's last direction, let go in the window", 6,
      {{kFwd, 1}, {kUp, 1}, {kBack, 1}, {kDown | kLP, 1}, {0, 1}}, kGalvo, 0, 0},
     true},
    {{"6: the other way round: forward, down, back, up + medium punch", 6,
      {{kFwd, 1}, {kDown, 1}, {kBack, 1}, {kUp, 1}, {kMP, 1}}, kGalvo, 0, 1},
     true},
    {{"6: a diagonal in the circle", 6, {{kFwd, 1}, {kUp | kFwd, 1}, {kBack, 1}, {kDown, 1}, {kLP, 1}}, kGalvo, -1, 0},
     true},
    {{"6: the circle under QZ3: no throw box is loaded, no command throw", 6, circle6(0, kMP, true), kQz3, -1, 0},
     false},
    {{"6: two punches together", 6, {{kLP | kMP, 1}}, kGalvo, 1, 0}, false},
    {{"6: two kicks together", 6, {{kMK | kHK, 1}}, kQz3, 2, 0}, false},
    {{"6: two punches one frame apart", 6, {{kLP, 1}, {kLP | kHP, 1}}, kGalvo, -1, 0}, false},
};

// A fixture has one parameter type, so rows with places and a jump lock need a class of their own
// beside CommandTableTest.
class CommandTable6Test : public BoutTest, public testing::WithParamInterface<Row6> {};

// Repeats the steps of play() with two additions that have to go between them: the places before
// the standing frames, and the jump lock after them.
TEST_P(CommandTable6Test, StartsItsSpecialWithItsStrengthOrNothing) {
    const Row6& r = GetParam();
    BoutTest::round_begin(1, 1, 0x1234, r.row.character, 0);
    // Set after the round has begun and before the passes, so the fighters stand their twelve
    // frames at the distance that the throw will find.
    fighters[0].set_x_px(r.x0);
    // In every row x1 is greater than x0, which keeps side 0 on the left. With the two swapped,
    // the scripts' forward would point away from the dummy.
    fighters[1].set_x_px(r.x1);
    for (uint8_t& e : rules_edition) e = r.row.edition;
    for (int n = 0; n < 12; ++n) one_pass();
    // Written in both cases, so an unlocked row does not depend on what the standing frames left
    // there. It has to be in place before the script's first up.
    fighters[0].jump_lock = r.jump_locked ? 1 : 0;
    Running got = {-1, 0};
    script_play(r.row.script, [&] {
        // A jump is not action 6 either, so the script plays on through it. The rows that charge
        // down in the air depend on this.
        if (fighters[0].action() != 6) return true;
        got = running(fighters[0]);
        return false;
    });
    // For the QZ3 circle row the expected kind is -1: the motion is complete and the punch is in
    // time, yet no command throw may start.
    EXPECT_EQ(got.kind, r.row.kind) << r.row.what;
    if (r.row.kind >= 0) {
        EXPECT_EQ(got.strength, r.row.strength) << r.row.what;
    }
}

// Row0 to the last index are numbered over both characters together, with character 5's rows
// first, so a row added for character 5 renames all of character 6's.
INSTANTIATE_TEST_SUITE_P(Characters5And6, CommandTable6Test, testing::ValuesIn(kRows6),
                         [](const testing::TestParamInfo<Row6>& i) { return "Row" + std::to_string(i.index); });

}  // namespace
}  // namespace galvo
