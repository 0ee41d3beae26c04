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

#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/characters/char2/char2.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/tests/fight/bout_fixture.h"

namespace galvo {
namespace {

// Pad bits: directions as the pad gives them, buttons.
constexpr uint16_t kUp = 0x1000, kDown = 0x4000, kFwd = 0x2000, kBack = 0x8000;
constexpr uint16_t kLP = 0x80, kMP = 0x10, kHP = 0x04, kLK = 0x40, kMK = 0x20, kHK = 0x08;
constexpr uint8_t kQz3 = 0, kGalvo = 2;

// Held bits for a number of frames.
struct Hold {
    uint16_t bits;
    int frames;
};

// A script: holds one after the other.
using Script = std::vector<Hold>;

// `count` presses of `button`, `gap` frames from one to the next.
Script presses(uint16_t button, int count, int gap) {
    Script s;
    for (int i = 0; i < count; ++i) {
        s.push_back({button, 1});
        if (i + 1 < count) s.push_back({0, gap - 1});
    }
    return s;
}
Script operator+(Script a, const Script& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A charge: `held` for `frames`, then `release` for one frame (the charge
// lets go), then `release` for `after` frames more, then `release` with
// `button`. With after 0 the button comes the frame after the release
// frame, the first the recogniser sees the release direction in.
Script charge(uint16_t held, int frames, uint16_t release, int after, uint16_t button) {
    Script s = {{held, frames}, {release, 1}};
    if (after > 0) s.push_back({release, after});
    s.push_back({uint16_t(release | button), 1});
    return s;
}

// The special a character runs in action 6 and its strength.
struct Running {
    int kind, strength;
};
Running running(FighterRecord& f) {
    switch (f.character) {
    case 0: return {char0_work(f).special_kind, f.strength};
    case 1: {
        const Char1Work& w = char1_work(f);
        const int s[3] = {w.dive_strength, w.rapid_strength, w.rising_strength};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    case 2: {
        const Char2Work& w = char2_work(f);
        const int s[3] = {w.dive_strength, w.rapid_strength, w.rising_strength};
        return {w.special_kind, s[w.special_kind % 3]};
    }
    case 7: return {char7_work(f).special_kind, f.strength};
    default: return {-2, -2};
    }
}

struct Row {
    const char* what;
    uint8_t character;
    Script script;
    uint8_t edition;
    int kind;  // -1: nothing starts
    int strength;
};

// Character 1: 0 the dive, 1 the rapid punches, 2 the rising kick.
// Character 2: 0 the dive, 1 the rapid attack, 2 the rising attack.
// Character 7: 0 projectile type 1, 1 type 2, 2 the teleport.
const Row kRows[] = {
    {"0: down, down-forward, forward + light punch", 0, {{kDown, 1}, {kDown | kFwd, 1}, {kFwd | kLP, 1}}, kGalvo, 0, 0},
    {"0: forward, down, down-forward + heavy punch", 0, {{kFwd, 1}, {kDown, 1}, {kDown | kFwd | kHP, 1}}, kGalvo, 2, 2},
    {"0: down, down-back, back + medium kick", 0, {{kDown, 1}, {kDown | kBack, 1}, {kBack | kMK, 1}}, kQz3, 1, 1},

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
};

class CommandTableTest : public BoutTest, public testing::WithParamInterface<Row> {};

// One fight frame of one game pass: the frame's pass of the speed pattern
// is the one without a second pass, so that a script's frame is a pass.
void one_pass() {
    extra_pass = 0;
    speed_pattern_pos = 0;
    fight_frame();
}

// What the script starts: the first special in action 6 with its strength.
Running play(const Row& row) {
    BoutTest::round_begin(1, 1, 0x1234, row.character, 0);
    for (uint8_t& e : rules_edition) e = row.edition;
    // The fighters enter and stand a while.
    for (int n = 0; n < 12; ++n) one_pass();
    for (const Hold& h : row.script) {
        for (int n = 0; n < h.frames; ++n) {
            pad_states[0].held = h.bits;
            one_pass();
            if (fighters[0].action() == 6) return running(fighters[0]);
        }
    }
    return {-1, 0};
}

TEST_P(CommandTableTest, StartsItsSpecialWithItsStrengthOrNothing) {
    const Row& row = GetParam();
    const Running got = play(row);
    EXPECT_EQ(got.kind, row.kind) << row.what;
    if (row.kind >= 0) {
        EXPECT_EQ(got.strength, row.strength) << row.what;
    }
    EXPECT_EQ(fighters[0].rules_edition(), row.edition) << "the fighter ran under the row's rules";
}

INSTANTIATE_TEST_SUITE_P(Characters, CommandTableTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return "Row" + std::to_string(i.index); });

}  // namespace
}  // namespace galvo
