// Script selection on character 0's block: the main script by aggression,
// the sub-script drawn from the first or the second half of its list, the
// threat script with its low-vitality half, and the hold flag of a reaction
// script's second byte.
#include <gtest/gtest.h>

#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/tests/cpu/ai_guard.h"

namespace galvo {
namespace {

using ScriptSelectTest = AiGuard;

// Turns a 32-bit console address into a typed pointer. The script tables hold their links as such
// raw words, so following a list inside a list takes one call per level.
template <typename T>
const T* at(uint32_t address) {
    return console::Ref32<const T>::from_raw(address).get();
}

TEST_F(ScriptSelectTest, TheSubScriptComesFromTheHalfOfTheRound) {
    FighterRecord& f = fighters[0];
    const uint32_t* mains = at<uint32_t>(hot_state().fighter_table[0].words[kCpuScriptsWord]);
    const uint32_t* sets = at<uint32_t>(hot_state().fighter_table[0].words[kCpuScriptChoicesWord]);
    for (int aggression : {0, 4, 7}) {
        for (uint8_t alt : {0, 1}) {
            for (uint16_t seed : {uint16_t(0x0102), uint16_t(0x4321), uint16_t(0xBEEF)}) {
                // ai_watch_low starts at 1 so that the 0 expected after the call proves the
                // selection cleared it.
                f.cpu_aggression = int16_t(aggression), f.ai_alt_choices = alt, f.ai_watch_low = 1;
                random_state = seed;
                ai_select_scripts();
                // Word 0 of a set is the address of its choice bytes and the script addresses
                // follow from word 1, hence the 1 + choice below.
                const uint32_t* set = at<uint32_t>(sets[aggression]);
                // The low five bits of the draw pick within a half: a draw of 0x25 gives 5, so
                // byte 5 with alt 0 and byte 37 with alt 1.
                const uint8_t choice = at<uint8_t>(set[0])[(alt ? 32 : 0) + (draw_from(seed) & 31)];
                EXPECT_EQ(f.ai_script0.raw(), mains[aggression]);
                EXPECT_EQ(f.ai_header0, at<uint8_t>(mains[aggression])[0]);
                EXPECT_EQ(f.ai_sub_choice, int8_t(choice));
                EXPECT_EQ(f.ai_script1.raw(), set[1 + choice]);
                EXPECT_EQ(f.ai_header1, at<uint8_t>(set[1 + choice])[0]);
                // Byte 0 has already been taken as the header, so reading resumes at byte 1.
                EXPECT_EQ(f.ai_pos0, 1);
                EXPECT_EQ(f.ai_pos1, 1);
                EXPECT_EQ(f.ai_watch_low, 0);
                EXPECT_EQ(draws_since(seed), 1);
            }
        }
    }
}

TEST_F(ScriptSelectTest, AThreatScriptAtLowVitalityTakesTheSecondHalf) {
    FighterRecord& f = fighters[0];
    const AiChoicePair* pairs = at<AiChoicePair>(hot_state().fighter_table[0].words[kCpuChoicesAWord]);
    // Kind 0 has a low-vitality half: one draw for the threshold, one for
    // the choice. Kind 3 has none: one draw.
    for (int kind : {0, 3}) {
        for (int16_t vitality : {0, 1, 2, 3, 100}) {
            for (uint16_t seed : {uint16_t(0x0777), uint16_t(0x1357), uint16_t(0x8642)}) {
                f.ai_threat_kind = int8_t(kind), f.vitality = vitality;
                int half = 0;
                uint16_t s = seed;
                if (ai_low_vitality_kinds[kind]) {
                    const uint8_t r = draw_from(s);
                    // The real generator steps the state once, so that the choice below is worked
                    // out from the second draw, not from the threshold's.
                    random_state = s, random_byte(), s = random_state;
                    // Equality counts as low: a threshold of 2 takes the second half at vitality 2
                    // but not at 3.
                    if (ai_low_vitality_thresholds[r & 15] >= vitality) half = 32;
                }
                const uint8_t choice = at<uint8_t>(pairs[kind].choices)[half + (draw_from(s) & 31)];
                const uint8_t* script = at<uint8_t>(at<uint32_t>(pairs[kind].scripts)[choice]);
                // Working out the expectation may have moved random_state, so the seed is put back
                // before the call under test.
                random_state = seed;
                ai_pick_threat_script();
                EXPECT_EQ(f.ai_script2.get(), script) << kind << " " << vitality;
                EXPECT_EQ(f.ai_header2, script[0]);
                EXPECT_EQ(f.ai_threat_hold, script[1] & 1);
                // With bit 0 set, the second byte is used up as the hold flag and the script
                // starts at byte 2; otherwise it starts at byte 1.
                EXPECT_EQ(f.ai_pos2, (script[1] & 1) ? 2 : 1);
                EXPECT_EQ(draws_since(seed), ai_low_vitality_kinds[kind] ? 2 : 1);
            }
        }
    }
    // These two keep the loop honest: if the table changed, it could pass without covering both
    // the one-draw and the two-draw path.
    EXPECT_TRUE(ai_low_vitality_kinds[0]);
    EXPECT_FALSE(ai_low_vitality_kinds[3]);
}

TEST_F(ScriptSelectTest, EnablesSavedAndPutBack) {
    FighterRecord& f = fighters[0];
    f.ai_react_enable[1] = 1, f.ai_react_enable[2] = 0;
    ai_save_enables();
    // Both flags are inverted after the save, so a restore that did nothing would fail on either
    // one.
    f.ai_react_enable[1] = 0, f.ai_react_enable[2] = 1;
    f.ai_react_cool[1] = 9, f.ai_react_cool[2] = 9, f.ai_react_cool[5] = 9;
    ai_restore_enables();
    EXPECT_EQ(f.ai_react_enable[1], 1);
    EXPECT_EQ(f.ai_react_enable[2], 0);
    EXPECT_EQ(f.ai_react_cool[1], 9);  // enabled: its cool-down stays
    EXPECT_EQ(f.ai_react_cool[2], 0);
    EXPECT_EQ(f.ai_react_cool[5], 0);
}

}  // namespace
}  // namespace galvo
