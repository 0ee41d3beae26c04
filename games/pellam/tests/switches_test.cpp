// The switch bytes and the saved options put into the program.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/interfaces/option_pack.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/switches.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

// Checks how raw switch bytes and a stored option pack become settings in mem and port. Tests that
// start from switch bytes go through decode(), which puts the complement of both bytes on the
// ports, runs the read first and then the two decoders. Tests that start from saved options fill
// the global option_pack with fill_pack() and hand it over with options_to_game() or
// saved_tables_to_game(). The machine and option_pack are shared between tests, so each test
// resets the machine before it sets its inputs.
void decode(uint8_t a, uint8_t b) {
    mem.switches_a_port = static_cast<uint8_t>(~a);
    mem.switches_b_port = static_cast<uint8_t>(~b);
    tr_switches_read();
    tr_coinage_decode();
    tr_switches_b_decode();
}

TEST(PellamSwitches, SwitchBytes) {
    struct Case {
        uint8_t a, b;
        uint8_t free_play, bonus;
        int extend_list;
    };
    // Free play needs all four low bits of a: 0x1F gives it, 0x07 does not. In b, a set bit 2
    // turns the bonus off, and bits 3 and 4 form the list number: 0x18 shifted right by 3 is list
    // 3, while 0x30 has just bit 4 of the pair and picks list 2.
    const Case cases[] = {
        {0x0F, 0x30, 1, 1, 2},  // the shell's defaults
        {0x0E, 0x30, 0, 1, 2},  // any other low nibble: no free play
        {0xFF, 0x04, 1, 0, 0},  // bonus bit set: no bonus
        {0x07, 0x08, 0, 1, 1},
        {0x1F, 0x18, 1, 1, 3},
        {0x00, 0xE7, 0, 0, 0},  // the other bits of switches_b pick nothing
    };
    for (const Case& c : cases) {
        machine_after_reset();
        decode(c.a, c.b);
        SCOPED_TRACE(testing::Message() << std::hex << int(c.a) << " " << int(c.b));
        EXPECT_EQ(mem.switches_a, c.a);
        EXPECT_EQ(mem.switches_b, c.b);
        // The last decoder leaves switches_b in cpu.a and the carry clear, so these registers are
        // checked as results like the memory cells.
        EXPECT_EQ(cpu.a, c.b);
        EXPECT_EQ(mem.free_play, c.free_play);
        EXPECT_EQ(mem.bonus_flag, c.bonus);
        // Entry 0 of the chosen list is the mode, and the table pointer must point at the entry
        // right after it. The pointer check compares addresses, so a copy of the list would fail
        // it.
        EXPECT_EQ(mem.extend_mode, kExtendLists[c.extend_list][0]);
        EXPECT_EQ(mem.extend_table.get(), &kExtendLists[c.extend_list][1]);
        EXPECT_EQ(cpu.carry, 0);
    }
}

TEST(PellamSwitches, LivesAndDifficultyFromTheOptions) {
    struct Case {
        uint8_t lives_option, difficulty_option, in_play;
        uint8_t lives, difficulty;
    };
    // Lives are the option plus one during play: 0 gives 1, 4 gives 5. Difficulty is a lookup with
    // uneven steps: 0, 4, 24, 32. The demo rows show that difficulty still follows its option when
    // lives do not.
    const Case cases[] = {
        {0, 0, 1, 1, 0},   {4, 1, 1, 5, 4},  {2, 2, 1, 3, 24}, {1, 3, 1, 2, 32},
        {0, 3, 0, 4, 32},  // the attract demo always has 4 lives
        {4, 0, 0, 4, 0},
        // Options outside their tables (damaged stored settings) take the
        // last entry instead of reading past the table.
        {5, 4, 1, 5, 32},  {255, 200, 1, 5, 32},
    };
    for (const Case& c : cases) {
        machine_after_reset();
        // The options must be in place before decode(), because lives_setting and difficulty_value
        // are worked out while the switches are decoded.
        mem.lives_option = c.lives_option;
        mem.difficulty_option = c.difficulty_option;
        mem.in_play = c.in_play;
        decode(0x0F, 0x30);
        SCOPED_TRACE(testing::Message() << int(c.lives_option) << " " << int(c.difficulty_option) << " "
                                        << int(c.in_play));
        EXPECT_EQ(mem.lives_setting, c.lives);
        EXPECT_EQ(mem.difficulty_value, c.difficulty);
    }
}

// Fills the pack with marks that tell entries apart: rank entry i carries 0x10 + i and pair entry
// i carries 0x20 + i, so a shifted or swapped copy shows up. The music level is a parameter so
// that a test can pass one outside the volume table.
void fill_pack(uint8_t music_level) {
    OptionPack& p = option_pack;
    p = OptionPack{};
    p.music_source = 1;
    p.switches_a = 0x0F;
    p.switches_b = 0x34;
    for (int i = 0; i < kRankEntries; ++i) p.rank[i].score[3] = static_cast<uint8_t>(0x10 + i);
    for (int i = 0; i < kPairEntries; ++i) p.pair[i].name[7] = static_cast<uint8_t>(0x20 + i);
    const uint8_t top[4] = {0x00, 0x05, 0x43, 0x20};
    std::memcpy(p.top_score, top, 4);
    p.award_flag = 1;
    p.vibration = 1;
    p.music_level = music_level;
    p.effect_level = 6;
}

TEST(PellamSwitches, OptionsIntoTheGame) {
    machine_after_reset();
    fill_pack(5);
    options_to_game();
    EXPECT_EQ(mem.music_source, 1);
    EXPECT_EQ(mem.switches_b, 0x34);
    // The options reach the ports inverted, as the hardware would present them: 0x0F becomes 0xF0
    // and 0x34 becomes 0xCB. A later read inverts them back.
    EXPECT_EQ(mem.switches_a_port, 0xF0);
    EXPECT_EQ(mem.switches_b_port, 0xCB);
    EXPECT_EQ(std::memcmp(mem.rank_table, option_pack.rank, kRankTableBytes), 0);
    EXPECT_EQ(std::memcmp(mem.pair_table, option_pack.pair, kPairTableBytes), 0);
    EXPECT_EQ(mem.rank_table[39], 0x00);
    // Fixed offsets pin the byte layout, which the whole-table comparisons cannot do. 0x13 is the
    // mark of rank entry 3, and 0x24 below is the mark of pair entry 4.
    EXPECT_EQ(mem.rank_table[27], 0x13);
    EXPECT_EQ(mem.pair_table[59], 0x24);
    EXPECT_EQ(mem.top_score[2], 0x43);
    EXPECT_EQ(mem.award_flag, 1);
    EXPECT_EQ(mem.vibration_switch, 1);
    EXPECT_EQ(mem.music_level, 5);
    EXPECT_EQ(mem.effect_level, 6);
    EXPECT_EQ(port.music_volume_left, 127);
    EXPECT_EQ(port.music_volume_right, 127);
    EXPECT_EQ(port.se_volume_left, 127);
    EXPECT_EQ(port.se_volume_right, 127);
    EXPECT_EQ(port.music_level_volume[0], kVolumeTable[5]);
    EXPECT_EQ(port.music_level_volume[1], kVolumeTable[5]);

    // The reset routine then decodes the switch bytes the options gave.
    tr_reset();
    EXPECT_EQ(mem.switches_b, 0x34);
    // 0x34 has bit 2 set, so the decode inside the reset must turn the bonus off.
    EXPECT_EQ(mem.bonus_flag, 0);
}

TEST(PellamSwitches, DamagedMusicLevelReadsNoPastTheVolumeTable) {
    machine_after_reset();
    fill_pack(200);
    options_to_game();
    // Level 200 lies past the table and is held to its last step.
    EXPECT_EQ(port.music_level_volume[0], kVolumeTable[kVolumeSteps - 1]);
}

TEST(PellamSwitches, SavedTablesAtAGameRun) {
    machine_after_reset();
    fill_pack(3);
    // The 0x99 fill makes cleared bytes stand out from kept ones, so clearing too much fails as
    // surely as clearing too little.
    std::memset(mem.score_p1, 0x99, sizeof mem.score_p1);
    std::memset(mem.score_p2, 0x99, sizeof mem.score_p2);
    std::memset(mem.pair_score, 0x99, sizeof mem.pair_score);
    mem.music_source = 0;
    saved_tables_to_game();
    EXPECT_EQ(std::memcmp(mem.rank_table, option_pack.rank, kRankTableBytes), 0);
    EXPECT_EQ(std::memcmp(mem.pair_table, option_pack.pair, kPairTableBytes), 0);
    EXPECT_EQ(std::memcmp(mem.top_score, option_pack.top_score, 4), 0);
    EXPECT_EQ(std::memcmp(mem.saved_top_score, option_pack.top_score, 4), 0);
    // Player 1's score is bytes 0..3 of its block, player 2's bytes 2..5 of
    // its; the lives and extend cells beside them are kept.
    const uint8_t p1[10] = {0, 0, 0, 0, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99};
    const uint8_t p2[10] = {0x99, 0x99, 0, 0, 0, 0, 0x99, 0x99, 0x99, 0x99};
    EXPECT_EQ(std::memcmp(mem.score_p1, p1, 10), 0);
    EXPECT_EQ(std::memcmp(mem.score_p2, p2, 10), 0);
    // The OR of both halves is 0 just when all four bytes of the pair score were cleared.
    EXPECT_EQ(be16(mem.pair_score) | be16(mem.pair_score + 2), 0);
    EXPECT_EQ(mem.music_source, 0);  // the other options are not reloaded
}

}  // namespace
