// Character 0's computer-play block: every range of every table walked, the
// telling rows of the chance masks, reach values and delays, the example
// scripts byte for byte, and the block check's refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/characters/char0_cpu_data.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/fighters/cpu_values.h"

namespace galvo {
namespace {

// Words in the block hold addresses as 32-bit numbers, so each step from table to list to script
// goes through here. The caller picks the element type and nothing checks it: the word for a set
// needs uint32_t, the one for its choices uint8_t.
template <typename T>
const T* at(uint32_t address) {
    return console::Ref32<const T>::from_raw(address).get();
}

// The sub-scripts of a set: as many as its 64 choices name.
int sub_count(const uint32_t* set) {
    // Word 0 of a set is the address of its choice list and the scripts follow from word 1. A
    // largest choice of 4 therefore means five scripts, in set[1] to set[5], which is why callers
    // loop from 1 up to and including this count.
    const uint8_t* choices = at<uint8_t>(set[0]);
    return *std::max_element(choices, choices + 64) + 1;
}

// The table starts zeroed, so a word found nonzero afterwards was written by char0_cpu_data_enter.
FighterTable entered() {
    FighterTable t{};
    char0_cpu_data_enter(t);
    return t;
}

// A script carries no length of its own: the check walks it by the rules of its role and reports
// where it ended. With the wrong role the same bytes may be refused, so pass the role the script
// is played in.
std::vector<uint8_t> bytes_of(const uint8_t* script, AiScriptRole role) {
    int length = 0;
    EXPECT_EQ(ai_script_check(script, role, &length), AiDataError::none);
    return std::vector<uint8_t>(script, script + length);
}

// Every choice of a list names a script of the list; returns the scripts'
// count and checks each one.
int walk_list(const uint8_t* choices, int count, const uint32_t* scripts, AiScriptRole role) {
    // These are EXPECT and not ASSERT because GoogleTest's fatal checks can only be used in
    // functions returning void. The plain return below is what keeps a null list from being read.
    EXPECT_NE(choices, nullptr);
    EXPECT_NE(scripts, nullptr);
    if (!choices || !scripts) return 0;
    int largest = 0;
    // The list length isn't stored, so the largest choice stands in for it. Scripts 0 to that
    // number are all checked, even one that no choice names.
    for (int i = 0; i < count; ++i) largest = std::max<int>(largest, choices[i]);
    for (int i = 0; i <= largest; ++i) {
        const uint8_t* s = at<uint8_t>(scripts[i]);
        EXPECT_NE(s, nullptr) << i;
        // A null entry has already been recorded as a failure; skipping it lets the rest of the
        // list still be checked.
        if (s) {
            EXPECT_EQ(ai_script_check(s, role), AiDataError::none) << "script " << i;
        }
    }
    return largest + 1;
}

TEST(Char0CpuData, EveryTableRangeNamesWellFormedScripts) {
    const FighterTable t = entered();
    // The block fills twelve words of the side's table, 21 to 32. ABlockWithAHoleIsRefused clears
    // the same twelve one at a time.
    for (int word = 21; word <= 32; ++word) EXPECT_NE(t.words[word], 0u) << word;
    // Threat kinds 0..63, 64 choice bytes for the low-vitality kinds.
    const auto* threats = at<AiChoicePair>(t.words[kCpuChoicesAWord]);
    // KindTablesOfTheInterpreter holds ai_low_vitality_kinds to this same list. The two must
    // change together, or this walk reads a different number of choices than the interpreter's
    // table implies.
    const std::vector<int> low_kinds = {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 29, 30, 31, 32, 33, 34};
    for (int k = 0; k < 64; ++k) {
        SCOPED_TRACE(k);
        const bool low = std::find(low_kinds.begin(), low_kinds.end(), k) != low_kinds.end();
        // Low-vitality kinds have a second half of 32 choices. The other kinds are walked for 32
        // only, since nothing here promises bytes beyond that.
        walk_list(at<uint8_t>(threats[k].choices), low ? 64 : 32, at<uint32_t>(threats[k].scripts),
                  AiScriptRole::reaction);
    }
    // Opportunity kinds 0..4.
    const auto* openings = at<AiChoicePair>(t.words[kCpuChoicesBWord]);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        walk_list(at<uint8_t>(openings[k].choices), 32, at<uint32_t>(openings[k].scripts), AiScriptRole::reaction);
    }
    // Aggression 0..7: a main script and 2 to 13 sub-scripts over 64 choices.
    const uint32_t* mains = at<uint32_t>(t.words[kCpuScriptsWord]);
    const uint32_t* sets = at<uint32_t>(t.words[kCpuScriptChoicesWord]);
    for (int a = 0; a < 8; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(ai_script_check(at<uint8_t>(mains[a]), AiScriptRole::main), AiDataError::none);
        const uint32_t* set = at<uint32_t>(sets[a]);
        // The script list begins one word into the set, after the address of the choices, so
        // choice 0 means set[1].
        const int subs = walk_list(at<uint8_t>(set[0]), 64, set + 1, AiScriptRole::sub);
        EXPECT_GE(subs, 2);
        EXPECT_LE(subs, 13);
        // Both halves draw from the whole set.
        const uint8_t* choices = at<uint8_t>(set[0]);
        // subs - 1 is the largest of all 64 choices, so equality means the last sub-script can
        // already be picked from the first 32.
        EXPECT_EQ(*std::max_element(choices, choices + 32), subs - 1);
    }
    // The block check agrees, for character 0's table and character 9's
    // shorter one.
    EXPECT_EQ(cpu_script_data_check(t, 0), AiDataError::none);
    // Character 9 has 63 threat kinds where the others have 64, so the same table, one entry
    // longer than needed, must pass for it too.
    EXPECT_EQ(cpu_script_data_check(t, 9), AiDataError::none);
}

// The closing byte depends on the role: 0x80 or 0x82 ends a main script, 0x84 or 0x86 a
// sub-script, and the reactions looked at here end in 0x80. Main and sub-scripts share the headers
// 0x62 and 0x64, while these reactions start with 0x02.
TEST(Char0CpuData, HeadersAndClosingCommandsByRole) {
    const FighterTable t = entered();
    const uint32_t* mains = at<uint32_t>(t.words[kCpuScriptsWord]);
    const uint32_t* sets = at<uint32_t>(t.words[kCpuScriptChoicesWord]);
    for (int a = 0; a < 8; ++a) {
        const std::vector<uint8_t> main = bytes_of(at<uint8_t>(mains[a]), AiScriptRole::main);
        EXPECT_TRUE(main.front() == 0x62 || main.front() == 0x64) << a;
        EXPECT_TRUE(main.back() == 0x80 || main.back() == 0x82) << a;
        const uint32_t* set = at<uint32_t>(sets[a]);
        for (int i = 1; i <= sub_count(set); ++i) {
            const std::vector<uint8_t> sub = bytes_of(at<uint8_t>(set[i]), AiScriptRole::sub);
            EXPECT_TRUE(sub.front() == 0x62 || sub.front() == 0x64) << a << " " << i;
            EXPECT_TRUE(sub.back() == 0x84 || sub.back() == 0x86) << a << " " << i;
        }
    }
    const auto* threats = at<AiChoicePair>(t.words[kCpuChoicesAWord]);
    for (int k = 0; k < 64; ++k) {
        // Just the first script of each kind's list is looked at here;
        // EveryTableRangeNamesWellFormedScripts covers the format of the others.
        const uint8_t* s = at<uint8_t>(at<uint32_t>(threats[k].scripts)[0]);
        const std::vector<uint8_t> b = bytes_of(s, AiScriptRole::reaction);
        EXPECT_EQ(b.front(), 0x02) << k;
        EXPECT_EQ(b.back(), 0x80) << k;
    }
}

TEST(Char0CpuData, TheExampleScripts) {
    const FighterTable t = entered();
    // Aggression 7's main script.
    const std::vector<uint8_t> main7 = {
        0x62, 0x8E, 0x00, 0xBE, 0, 1, 0xBE, 1, 1, 0xBE, 2, 1, 0xBE, 4, 1, 0x04, 0x43, 0x00, 0x9C,
        0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x07, 0x00, 0x9C, 0x04, 0x44, 0x00,
        0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x9C, 0x80};
    const uint32_t* mains = at<uint32_t>(t.words[kCpuScriptsWord]);
    EXPECT_EQ(bytes_of(at<uint8_t>(mains[7]), AiScriptRole::main), main7);
    // Aggression 0's: the kinds enabled, a walk by code row 4, a sub-script.
    const std::vector<uint8_t> main0 = bytes_of(at<uint8_t>(mains[0]), AiScriptRole::main);
    // Only the last four bytes are compared, so the part of the script before them can change
    // without failing this line.
    EXPECT_EQ(std::vector<uint8_t>(main0.end() - 4, main0.end()), (std::vector<uint8_t>{0x04, 0x44, 0x00, 0x82}));
    // A sub-script of aggression 0.
    const std::vector<uint8_t> sub = {
        0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x00, 0x00, 0x00, 0x9E, 0x38, 0x00, 0x04, 0x36, 0x00,
        0x0A, 0x54, 0x00, 0x00, 0x00, 0xA0, 0x9E, 0x38, 0x00, 0x04, 0x36, 0x00, 0x0A, 0x54, 0x00, 0x00,
        0x00, 0xA0, 0x92, 0x04, 0x00, 0x18, 0x00, 0x08, 0x00, 0x00, 0x0C, 0x84, 0x00, 0x94, 0x00, 0x08,
        0x00, 0x00, 0x86};
    const uint32_t* set0 = at<uint32_t>(at<uint32_t>(t.words[kCpuScriptChoicesWord])[0]);
    bool found = false;
    // The sub-script is searched for by content, so its place in the set is free to change, but
    // its bytes are not.
    for (int i = 1; i <= sub_count(set0); ++i) found |= bytes_of(at<uint8_t>(set0[i]), AiScriptRole::sub) == sub;
    EXPECT_TRUE(found);
    // Threat kind 0: the plain guard 17 times in the first 32 choices, and a
    // guard-or-counter script.
    const auto* threats = at<AiChoicePair>(t.words[kCpuChoicesAWord]);
    const uint8_t* choices = at<uint8_t>(threats[0].choices);
    const uint32_t* scripts = at<uint32_t>(threats[0].scripts);
    const std::vector<uint8_t> guard = {0x02, 0x0E, 0x01, 0x80};
    const std::vector<uint8_t> counter = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x50, 0x0E, 0x01,
                                          0xB0, 0x0A, 0x50, 0x04, 0x00, 0x00, 0xB2, 0x80};
    int guards = 0;
    for (int i = 0; i < 32; ++i)
        guards += bytes_of(at<uint8_t>(scripts[choices[i]]), AiScriptRole::reaction) == guard;
    // The count is of choices, not of scripts: a script named by several choices counts once for
    // each. With every choice equally likely, 17 of 32 is a little over half.
    EXPECT_EQ(guards, 17);
    // This one is fixed by position: the counter script must stay at index 1 of kind 0's list,
    // because the choice bytes refer to it by that number.
    EXPECT_EQ(bytes_of(at<uint8_t>(scripts[1]), AiScriptRole::reaction), counter);
    // Opportunity kind 1: the long-form throw with code 0x82 when near.
    const auto* openings = at<AiChoicePair>(t.words[kCpuChoicesBWord]);
    const std::vector<uint8_t> thrown = {0x02, 0xBA, 0x26, 0x00, 0xC6, 0x0A, 0x82, 0x00, 0x00, 0x00, 0xBC, 0x80};
    // Two lookups in one: the first choice byte of kind 1 gives an index, and that index picks the
    // script's address from the list.
    const uint8_t* opp1 = at<uint8_t>(at<uint32_t>(openings[1].scripts)[at<uint8_t>(openings[1].choices)[0]]);
    EXPECT_EQ(bytes_of(opp1, AiScriptRole::reaction), thrown);
    // Kinds 2 and 3 always give their first script.
    for (int k : {2, 3}) {
        const uint8_t* c = at<uint8_t>(openings[k].choices);
        for (int i = 0; i < 32; ++i) EXPECT_EQ(c[i], 0) << k;
    }
}

// A mask's count of set bits is its chance in 32, because a draw tests bit (draw AND 31). Level 0
// of the attack row has 8 bits, so 8 draws in 32 succeed, a quarter; level 31 has 31 and fails on
// a single bit.
TEST(Char0CpuData, ChanceMasksRiseAndFallAsTheirTellingRows) {
    const FighterTable t = entered();
    const struct {
        const char* name;
        int word;
        int row;
        int level0, level31;
        int direction;  // +1 never falls, -1 never rises
        int full_from;  // first level of the top value, -1 when only at 31
    } rows[] = {
        {"script", kCpuChanceScriptWord, 0, 3, 32, 1, -1},
        {"attack", kCpuChanceAttackWord, 0, 8, 31, 1, 23},
        {"react", kCpuChanceReactWord, 0, 5, 31, 1, -1},
        {"follow", kCpuChanceFollowWord, 0, 16, 1, -1, -1},
        {"counter", kCpuChanceCounterWord, 0, 4, 32, 1, -1},
        {"grid 0", kCpuChanceGridWord, 0, 8, 26, 1, -1},
        {"grid 1", kCpuChanceGridWord, 1, 8, 26, 1, -1},
        {"grid 2", kCpuChanceGridWord, 2, 8, 26, 1, -1},
        {"grid 3", kCpuChanceGridWord, 3, 8, 26, 1, -1},
        {"grid 4", kCpuChanceGridWord, 4, 32, 32, 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row is 32 masks, one per level, so row 4 of the grid starts 128 words into its
        // table. The other tables are read at row 0.
        const uint32_t* m = at<uint32_t>(t.words[r.word]) + 32 * r.row;
        EXPECT_EQ(ai_chance_bits(m[0]), r.level0);
        EXPECT_EQ(ai_chance_bits(m[31]), r.level31);
        // Multiplying by the direction lets one comparison serve both ways. For the falling row a
        // step from 16 to 15 gives -1 * -1 = 1, which passes, while a rise of one gives -1 and
        // fails. Equal neighbours pass in either direction.
        for (int l = 1; l < 32; ++l) EXPECT_GE(r.direction * (ai_chance_bits(m[l]) - ai_chance_bits(m[l - 1])), 0) << l;
        if (r.full_from >= 0) {
            // Pins where the plateau begins. For the attack row, levels 23 to 31 must all have 31
            // bits and level 22 fewer. Grid row 4 is full from level 0, so there is no level
            // before it to compare, and rows marked -1 skip this step.
            for (int l = r.full_from; l < 32; ++l) EXPECT_EQ(ai_chance_bits(m[l]), r.level31) << l;
            if (r.full_from > 0) {
                EXPECT_LT(ai_chance_bits(m[r.full_from - 1]), r.level31);
            }
        }
    }
    // The top levels of the react and counter masks.
    EXPECT_EQ(ai_chance_bits(at<uint32_t>(t.words[kCpuChanceReactWord])[30]), 31);
    EXPECT_EQ(ai_chance_bits(at<uint32_t>(t.words[kCpuChanceCounterWord])[30]), 32);
}

// The delay table is sixteen rows of 32 signed bytes: base rows 0 to 7 indexed by level, then
// adder rows 0 to 7 indexed by a draw. Base row 7 at level 31 is byte 255 and adder row 0 starts
// at byte 256. The bytes must be read as signed, since the adders go below zero.
TEST(Char0CpuData, ReachValuesAndDelays) {
    const FighterTable t = entered();
    const uint16_t* reach = at<uint16_t>(t.words[kCpuDistancesWord]);
    const uint16_t first[10] = {90, 144, 154, 130, 130, 130, 130, 130, 140, 140};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(reach[k], first[k]) << k;
    // Only the first ten values are pinned; for the rest of the 96 it is enough that none is zero.
    for (int k = 0; k < 96; ++k) EXPECT_GT(reach[k], 0) << k;
    // Delays: 8 base rows by level, 8 rows of adders by draw.
    const int8_t* d = at<int8_t>(t.words[kCpuDelaysWord]);
    auto base = [d](int row, int level) { return int(d[row * 32 + level]); };
    auto adder = [d](int row, int column) { return int(d[(8 + row) * 32 + column]); };
    for (int l = 0; l < 32; ++l) EXPECT_EQ(base(0, l), 10) << l;
    EXPECT_EQ(base(1, 0), 14);
    // Together with the loop below, this fixes level 27 as the first where row 1 reaches its
    // lowest value, 1.
    EXPECT_GT(base(1, 26), 1);
    for (int l = 27; l < 32; ++l) EXPECT_EQ(base(1, l), 1) << l;
    EXPECT_EQ(base(7, 0), 41);
    EXPECT_EQ(base(7, 31), 1);
    // Row 7 gets down to 1 at the last level only, unlike row 1.
    EXPECT_GT(base(7, 30), 1);
    // No base delay grows with the level, in any row.
    for (int row = 0; row < 8; ++row)
        for (int l = 1; l < 32; ++l) EXPECT_LE(base(row, l), base(row, l - 1)) << row << " " << l;
    const struct {
        int row, low, high;
    } spreads[] = {{0, -2, 2}, {7, -10, 10}};
    for (const auto& s : spreads) {
        // One flag for each value the row may hold: 5 for -2 to 2, and 21 for -10 to 10.
        std::vector<bool> seen(size_t(s.high - s.low + 1));
        for (int c = 0; c < 32; ++c) {
            // Fatal checks here, because the adder becomes an index into seen two lines down and
            // one outside the range would write past the vector.
            ASSERT_GE(adder(s.row, c), s.low);
            ASSERT_LE(adder(s.row, c), s.high);
            // Subtracting the low end shifts the range to start at 0: in row 7, -10 sets flag 0
            // and 10 sets flag 20.
            seen[size_t(adder(s.row, c) - s.low)] = true;
        }
        // Every value of the range must turn up at least once among the 32 columns. For row 7 that
        // is 21 values, so some repeat.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), s.high - s.low + 1) << s.row;
    }
}

// A throw code finds its entry by its low four bits halved, so eight entries cover all codes and
// neighbours such as 0x82 and 0x83 share entry 1.
TEST(Char0CpuData, ThrowPermissionsOfTheTwelveCharacters) {
    const int8_t rows[12][8] = {
        {-1, 0, 0, -1, -1, 1, 1, -1}, {-1, 0, 1, -1, -1, 1, 2, -1}, {-1, 1, 0, -1, -1, 1, 1, -1},
        {-1, 0, 1, -1, -1, 1, 1, -1}, {-1, 0, 0, -1, -1, 1, 1, -1}, {-1, 0, 0, -1, -1, 0, 0, -1},
        {-1, 0, 2, -1, -1, 4, 5, -1}, {-1, 0, 1, -1, -1, 1, 1, -1}, {-1, 0, 0, -1, -1, 1, 1, -1},
        {-1, 0, 0, -1, -1, 1, 1, -1}, {-1, 0, 0, -1, -1, 1, 1, -1}, {-1, 0, 0, -1, -1, 1, 1, -1},
    };
    for (int c = 0; c < 12; ++c)
        for (int e = 0; e < 8; ++e) EXPECT_EQ(ai_throw_permissions[c][e], rows[c][e]) << c << " " << e;
    // The example's code 0x82 of the long form: entry (2 AND 15) >> 1 = 1, box 0.
    EXPECT_EQ(ai_throw_permissions[0][(0x82 & 15) >> 1], 0);
}

TEST(Char0CpuData, KindTablesOfTheInterpreter) {
    const std::vector<int> projectile = {0, 1, 2, 13, 29, 30, 31, 32, 33, 34};
    const std::vector<int> low = {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 29, 30, 31, 32, 33, 34};
    for (int k = 0; k < 64; ++k) {
        // No kind is listed twice, so std::count gives 1 or 0 and the table must hold exactly
        // those values, not just something nonzero.
        EXPECT_EQ(ai_projectile_kinds[k], std::count(projectile.begin(), projectile.end(), k)) << k;
        EXPECT_EQ(ai_low_vitality_kinds[k], std::count(low.begin(), low.end(), k)) << k;
    }
    const uint8_t thresholds[16] = {1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 2, 1, 1, 1, 2, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(ai_low_vitality_thresholds[i], thresholds[i]) << i;
    // By character 0..11.
    const uint16_t projectile_specials[12] = {0x1, 0, 0, 0x1, 0x1, 0x10, 0, 0xf, 0, 0xf, 0, 0};
    const uint8_t air_height_gaps[12] = {64, 56, 80, 56, 64, 80, 64, 80, 64, 56, 48, 80};
    const uint8_t zone_x_sizes[12] = {40, 56, 56, 32, 40, 34, 96, 128, 38, 40, 32, 35};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(ai_projectile_specials[c], projectile_specials[c]) << c;
        EXPECT_EQ(ai_air_height_gaps[c], air_height_gaps[c]) << c;
        EXPECT_EQ(ai_zone_x_sizes[c], zone_x_sizes[c]) << c;
    }
    // A count of 63 means character 9's kinds run from 0 to 62.
    EXPECT_EQ(ai_threat_kind_count(9), 63);
    for (int c = 0; c < 12; ++c)
        if (c != 9) {
            EXPECT_EQ(ai_threat_kind_count(c), 64) << c;
        }
}

// Scripts that break the format, each refused with its fault.
TEST(ScriptCheck, MalformedScriptsAreRefused) {
    // Zeros read as one wait command after another, so this script has no faulty command, only no
    // end. At 300 bytes it outlasts the 256-byte limit, and the check has to stop at that limit
    // with a position fault.
    std::vector<uint8_t> long_script(300, 0x00);
    long_script[0] = 0x62;
    // Several cases differ only in role or in one byte, to show that the role decides. Bytes 0x9E,
    // 0x38, 0xC2 and so on are refused in a main script, where 0xC2 has no operand, and accepted
    // in a reaction, where it has one.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        AiScriptRole role;
        AiDataError error;
    } cases[] = {
        {"well formed", {0x62, 0x00, 0x00, 0x07, 0x00, 0x80}, AiScriptRole::main, AiDataError::none},
        {"a flag byte", {0x02, 0x01, 0x0E, 0x01, 0x80}, AiScriptRole::reaction, AiDataError::none},
        {"0xC2 reads nothing in a main script", {0x62, 0xC2, 0x06, 0x00, 0x80}, AiScriptRole::main, AiDataError::none},
        // The skip steps over 0xC2 and its operand (the restart here) while
        // the main script reads 0xC2 alone: the two would part.
        {"a test's skip across 0xC2 in a main script", {0x62, 0x9E, 0x38, 0xC2, 0x80, 0xA0, 0x80},
         AiScriptRole::main, AiDataError::skip_flow},
        {"a test's skip across 0xC2 in a reaction", {0x02, 0x9E, 0x38, 0xC2, 0x06, 0xA0, 0x80},
         AiScriptRole::reaction, AiDataError::none},
        {"a spare end", {0x62, 0xA0, 0x06, 0x00, 0x80}, AiScriptRole::main, AiDataError::none},
        {"test into a flow command", {0x62, 0x9E, 0x38, 0x06, 0x00, 0x84, 0xA0, 0x84}, AiScriptRole::sub,
         AiDataError::skip_flow},
        {"else without its end", {0x02, 0xAE, 0x00, 0x10, 0x0E, 0x01, 0xB0, 0x06, 0x00, 0x80},
         AiScriptRole::reaction, AiDataError::skip_flow},
        {"no command", {0x62, 0x40, 0x80}, AiScriptRole::main, AiDataError::command},
        {"a wait kind past 6", {0x62, 0x00, 0x0E, 0x00, 0x00, 0x80}, AiScriptRole::main, AiDataError::command},
        {"a condition past 10", {0x02, 0xAE, 0x0C, 0x10, 0xB0, 0xB2, 0x80}, AiScriptRole::reaction,
         AiDataError::command},
        {"0xC4 before a short attack", {0x02, 0xC4, 0x0C, 0x84, 0x00, 0x80}, AiScriptRole::reaction,
         AiDataError::command},
        {"0xC6 before a control command", {0x02, 0xC6, 0x88, 0x80}, AiScriptRole::reaction, AiDataError::command},
        // 0x0D reads as a short attack of 3 bytes, but a refused throw steps
        // over 5 for every byte but 0x0C: the two would part.
        {"0xC6 before a short attack 0x0D", {0x02, 0xC6, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x80}, AiScriptRole::reaction,
         AiDataError::command},
        {"a header past policy 4", {0xA2, 0x06, 0x00, 0x80}, AiScriptRole::main, AiDataError::command},
        {"256 bytes without an end", long_script, AiScriptRole::main, AiDataError::position},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ai_script_check(c.bytes.data(), c.role), c.error) << c.name;
    }
    // A null script has its own fault, so a caller can tell a missing script from a malformed one.
    EXPECT_EQ(ai_script_check(nullptr, AiScriptRole::main), AiDataError::no_script);
}

TEST(ScriptCheck, ABlockWithAHoleIsRefused) {
    const FighterTable good = entered();
    for (int word = 21; word <= 32; ++word) {
        // A fresh copy each time, so that exactly one word is missing and the refusal can be put
        // down to it.
        FighterTable t = good;
        t.words[word] = 0;
        EXPECT_EQ(cpu_script_data_check(t, 0), AiDataError::no_script) << word;
    }
    // A threat kind whose choices name a script its list does not hold.
    static AiChoicePair threats[64];
    // Static, like the other arrays here, because their addresses are stored in 32-bit words and
    // must lie in the program's data, not on the stack.
    static uint8_t choices[64];
    static const uint8_t guard[] = {0x02, 0x0E, 0x01, 0x80};
    static uint32_t one_script[2];
    // All 64 pairs are copied from the good block, so that kind 0, replaced below, is the only one
    // that differs.
    std::memcpy(threats, at<AiChoicePair>(good.words[kCpuChoicesAWord]), sizeof threats);
    one_script[0] = console::Ref32<const uint8_t>(guard).raw();
    one_script[1] = 0;
    std::memset(choices, 0, sizeof choices);
    // Byte 40 lies beyond the first 32 choices, so the hole at one_script[1] is found only if the
    // check reads all 64 for a low-vitality kind.
    choices[40] = 1;  // in the low-vitality half of kind 0
    threats[0] = {console::Ref32<uint8_t>(choices).raw(), console::Ref32<uint32_t>(one_script).raw()};
    FighterTable t = good;
    t.words[kCpuChoicesAWord] = console::Ref32<AiChoicePair>(threats).raw();
    EXPECT_EQ(cpu_script_data_check(t, 0), AiDataError::no_script);
    // The table holds the address of choices, so this change takes effect without rebuilding it.
    // Passing now shows that the one choice caused the refusal, and that an unused null entry in
    // the list does no harm.
    choices[40] = 0;
    EXPECT_EQ(cpu_script_data_check(t, 0), AiDataError::none);
}

}  // namespace
}  // namespace galvo
