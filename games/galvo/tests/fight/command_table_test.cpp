// One command table for the characters: a row is a character, a pad script
// of side 0 frame by frame (held pad bits and how many frames), the rules
// edition, and the special it starts (or none) with its strength. Each row
// plays through the fight task's round step against an idle pad-driven
// character 0, with the real modules, one game pass a frame (the fight's
// speed pattern held at a step without a second pass), so that the script's
// frames are the fighters' frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/tests/fight/bout_fixture.h"
#include "games/galvo/tests/fight/pad_script.h"

namespace galvo {
namespace {

using namespace pad_script;

struct CommandRow {
    const char* name;
    uint8_t character;
    uint8_t edition;  // rules edition: 0 QZ3, 1 WEXA, 2 GALVO
    std::vector<Segment> script;
    int special;  // the character's special number, -1 none
    int strength;
};

// The special a fighter of `character` runs (its own numbering), -1 none.
int running_special(const FighterRecord& f) {
    if (f.action() != 6) return -1;
    FighterRecord& g = const_cast<FighterRecord&>(f);
    switch (f.character) {
    case 9: return char9_work(g).special_command;
    case 10: return char10_work(g).special_kind;
    default: return -1;
    }
}

// Its strength: the fighter's, or character 10's rush strength and burst level.
int running_strength(const FighterRecord& f) {
    FighterRecord& g = const_cast<FighterRecord&>(f);
    if (f.character == 10) {
        const Char10Work& w = char10_work(g);
        return w.special_kind == 0 ? w.rush_strength_punch : w.special_kind == 1 ? w.rush_strength_kick : w.burst_level;
    }
    return f.strength;
}

const CommandRow kRows[] = {
    // Character 9: the four commands by their directions and the button.
    {"Char9Projectile", 9, 2, {{kD, 1}, {kD | kR, 1}, {kR | kLP, 1}}, 0, 0},
    {"Char9ProjectileButtonLater", 9, 2, {{kD, 1}, {kD | kR, 1}, {kR, 2}, {kR | kHP, 1}}, 0, 2},
    {"Char9ProjectileOnRelease", 9, 2, {{kMP, 30}, {kD | kMP, 1}, {kD | kR | kMP, 1}, {kR, 1}}, 0, 1},
    {"Char9RisingAttack", 9, 2, {{kR, 1}, {kD, 1}, {kD | kR | kMP, 1}}, 1, 1},
    {"Char9LowProjectile", 9, 2, {{kD, 1}, {kD | kR, 1}, {kR | kHK, 1}}, 2, 2},
    {"Char9Leap", 9, 2, {{kD, 1}, {kR, 1}, {kU | kR | kLK, 1}}, 3, 0},
    {"Char9LeapQz3", 9, 0, {{kD, 1}, {kR, 1}, {kU | kR | kMK, 1}}, 3, 1},
    {"Char9BackIsNoPattern", 9, 2, {{kD, 1}, {kD | kL, 1}, {kL | kLP, 1}}, -1, 0},
    // Character 10: the punch rush needs away held 70 frames, the kick rush
    // 40; the button comes on the frame toward is reached or within 12
    // after, heavy only up to 8.
    {"Char10PunchRushShortCharge", 10, 2, {{0, 1}, {kL, 69}, {kR, 1}, {kR | kLP, 1}}, -1, 0},
    {"Char10PunchRush", 10, 2, {{0, 1}, {kL, 70}, {kR, 1}, {kR | kLP, 1}}, 0, 0},
    {"Char10KickRushShortCharge", 10, 2, {{0, 1}, {kL, 39}, {kR, 1}, {kR | kHK, 1}}, -1, 0},
    {"Char10KickRush", 10, 2, {{0, 1}, {kL, 40}, {kR, 1}, {kR | kHK, 1}}, 1, 2},
    {"Char10HeavyTooLate", 10, 2, {{0, 1}, {kL, 70}, {kR, 1}, {kR, 9}, {kR | kHP, 1}}, -1, 0},
    {"Char10MediumInTime", 10, 2, {{0, 1}, {kL, 70}, {kR, 1}, {kR, 9}, {kR | kMP, 1}}, 0, 1},
    {"Char10DiagonalToward", 10, 2, {{0, 1}, {kL, 80}, {kD | kR, 1}, {kD | kR | kLP, 1}}, -1, 0},
    // The burst: three punches held, then let go; `held_time` counts the
    // frames after the first.
    {"Char10BurstHeld120", 10, 2, {{kPunches, 121}, {0, 1}}, 2, 0},
    {"Char10BurstHeld121", 10, 2, {{kPunches, 122}, {0, 1}}, 2, 1},
    {"Char10BurstHeld2400", 10, 2, {{kPunches, 2401}, {0, 1}}, 2, 6},
    {"Char10BurstHeld2401", 10, 2, {{kPunches, 2402}, {0, 1}}, 2, 7},
    {"Char10BurstTooShort", 10, 2, {{kPunches, 30}, {0, 1}}, -1, 0},
};

class CommandTableTest : public BoutTest, public testing::WithParamInterface<CommandRow> {};

TEST_P(CommandTableTest, TheScriptStartsItsSpecialOrNone) {
    const CommandRow& row = GetParam();
    round_begin(1, 1, 0x1234, row.character, 0);
    for (uint8_t& e : rules_edition) e = row.edition;
    fight_frame();  // both fighters start: their modules, the activation
    ASSERT_EQ(fighters[0].phase(), 1);
    int special = -1, strength = 0;
    for (const Segment& s : row.script) {
        for (int i = 0; i < s.frames && special < 0; ++i) {
            pad_states[0].held = s.held;
            one_pass_frame();
            special = running_special(fighters[0]);
            if (special >= 0) strength = running_strength(fighters[0]);
        }
    }
    EXPECT_EQ(special, row.special);
    if (row.special >= 0) {
        EXPECT_EQ(strength, row.strength);
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, CommandTableTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<CommandRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace galvo
