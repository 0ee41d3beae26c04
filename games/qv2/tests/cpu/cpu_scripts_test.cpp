// Our scripts of the twelve characters: every script reads whole, element by
// element, inside itself, ends on a command that leaves it, has the marker of
// each conditional command after it, and picks only scripts its set has;
// characters 0 to 7 close to their reach bytes, and each character plays its
// own set with the specials of its style.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/qv2/program/cpu/cpu_scripts.h"
#include "games/qv2/program/cpu/interpreter.h"

namespace qv2 {
namespace {

struct Element {
    uint8_t byte;
    std::vector<uint8_t> params;
};

// The elements of a script past its head byte; an element no table has or
// parameters past the end fail the test.
std::vector<Element> elements(const Script& s) {
    std::vector<Element> out;
    int at = 1;
    while (at < s.size) {
        const int n = script_element_length(s.bytes + at, s.size - at);
        EXPECT_GT(n, 0) << "element at " << at;
        if (n <= 0) break;
        out.push_back(Element{s.bytes[at], std::vector<uint8_t>(s.bytes + at + 1, s.bytes + at + n)});
        at += n;
    }
    EXPECT_EQ(at, s.size) << "the last element ends the script";
    return out;
}

// The marker each conditional command skips to.
int marker_of(uint8_t command) {
    switch (command) {
    case 0x92: return 148;
    case 0x9E: return 160;
    case 0xA2: return 164;
    case 0xA6: return 168;
    case 0xAA: return 172;
    case 0xAE: return 176;
    case 0xB0: return 178;
    case 0xB6: return 184;
    default: return -1;
    }
}

// Checks one script; returns the special indices it asks for (punch p1 80
// and up) and the approach distances it closes to.
void check_script(const Script& s, bool reaction, std::set<int>& specials, std::vector<int>& approaches) {
    const std::vector<Element> e = elements(s);
    ASSERT_FALSE(e.empty());
    for (size_t i = 0; i < e.size(); ++i) {
        const int marker = marker_of(e[i].byte);
        if (marker >= 0) {
            bool found = false;
            for (size_t j = i + 1; j < e.size() && !found; ++j) found = e[j].byte == marker;
            EXPECT_TRUE(found) << "the marker " << marker << " of command " << int(e[i].byte);
        }
        if (e[i].byte == 0x0A && e[i].params[0] >= 80 && e[i].params[0] < 0x80) specials.insert((e[i].params[0] >> 1) & 7);
        if (e[i].byte == 0x04) approaches.push_back(e[i].params[1]);
    }
    const uint8_t last = e.back().byte;
    if (reaction) {
        EXPECT_EQ(last, 0x80) << "a reaction script ends itself";
    } else {
        EXPECT_TRUE(last == 0x80 || last == 0x82 || last == 0x84) << "a script ends on a loop or a level change";
    }
}

TEST(CpuScripts, EveryCharactersScriptsReadWholeInsideThemselvesAndTheirTables) {
    for (int c = 0; c < kScriptCharacters; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        const ScriptTables& t = cpu_scripts(c);
        const ScriptStyle& st = script_style(c);
        ASSERT_EQ(t.behaviours, 1);
        ASSERT_EQ(t.reaction_types, 2) << "an opponent's punch (0) and kick (1)";
        std::set<int> specials;
        std::vector<int> approaches;
        check_script(t.main[0], false, specials, approaches);
        const std::vector<Element> main = elements(t.main[0]);
        ASSERT_GE(main.size(), 2u);
        EXPECT_EQ(main[main.size() - 2].byte, 0x9A) << "each time round the main script picks a new opening";
        EXPECT_EQ(main.back().byte, 0x80) << "and, back from it, loops";
        const SubScriptSet& set = t.sub[0];
        std::set<int> picked;
        for (int i = 0; i < 32; ++i) {
            EXPECT_LT(set.picks[i], set.count);
            picked.insert(set.picks[i]);
        }
        EXPECT_EQ(picked.size(), set.count) << "every opening can be picked";
        for (int i = 0; i < set.count; ++i) check_script(set.scripts[i], false, specials, approaches);
        for (int r = 0; r < t.reaction_types; ++r) {
            const ReactionEntry& e = t.reactions[r];
            int strong_half = 0;
            for (int i = 0; i < 64; ++i) {
                EXPECT_LT(e.picks[i], e.count);
                if (i >= 32) strong_half += e.picks[i];
            }
            EXPECT_GT(strong_half, 16) << "the strong half picks the strong answer more often";
            for (int i = 0; i < e.count; ++i) check_script(e.scripts[i], true, specials, approaches);
        }
        for (int k : specials) EXPECT_LT(k, st.specials) << "a special of the character's style";
        EXPECT_EQ(int(specials.size()), int(st.specials)) << "every special of the style is asked for";
        // The close attacks close to the character's reach.
        ASSERT_FALSE(approaches.empty());
        EXPECT_EQ(approaches.front(), st.reach) << "the main script closes to the reach";
    }
    EXPECT_EQ(&cpu_scripts(12), &cpu_scripts(0)) << "a character past 11 plays character 0's";
}

TEST(CpuScripts, EachCharacterPlaysItsOwnSetClosingToItsReach) {
    // The reach bytes of characters 0 to 7.
    const uint8_t kReach[8] = {64, 56, 80, 56, 64, 80, 64, 80};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(script_style(c).reach, kReach[c]) << c;
    std::set<const ScriptTables*> sets;
    for (int c = 0; c < kScriptCharacters; ++c) sets.insert(&cpu_scripts(c));
    EXPECT_EQ(sets.size(), size_t(kScriptCharacters));
    // A character whose first special is thrown from afar asks for it only
    // past its range (the 0xA6 test before the request).
    for (int c = 0; c < kScriptCharacters; ++c) {
        SCOPED_TRACE(c);
        const ScriptStyle& st = script_style(c);
        const SubScriptSet& set = cpu_scripts(c).sub[0];
        bool from_afar = false;
        for (int i = 0; i < set.count; ++i) {
            const Script& s = set.scripts[i];
            if (s.size > 3 && s.bytes[1] == 0xA6) {
                from_afar = true;
                EXPECT_EQ(s.bytes[2], st.special_range);
                EXPECT_EQ(s.bytes[3], 0x0A);
                EXPECT_EQ(s.bytes[4], 80) << "special 0";
            }
        }
        EXPECT_EQ(from_afar, st.special_range != 0);
    }
}

}  // namespace
}  // namespace qv2
