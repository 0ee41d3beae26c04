// The option and record pack: its check value, what packing takes from the
// cells (the saved top score, not the live one), what unpacking gives the
// sound cells and the program's switch decoding, and a pack whose check value
// does not hold.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/pellam/tests/interfaces_fixture.h"

namespace {

using pellam::mem;
using pellam::option_pack;
using pellam::port;

class OptionPackTest : public pellam_test::InterfacesTest {
protected:
    // Tests write the pack's fields directly, which leaves the stored check value stale. Without a
    // new one settings_unpack would take the defaults and drop the fields under test.
    void unpack_with_fresh_check() {
        pellam::pack_store_check(option_pack);
        pellam::settings_unpack();
    }
};

// The check is a plain sum: 112 bytes of 1 give 112, and 112 bytes of 255 give 28560. The check's
// own bytes lie behind the summed ones, so storing it doesn't change the sum.
TEST_F(OptionPackTest, CheckValueIsTheSumOfTheFirst112Bytes) {
    uint8_t* p = reinterpret_cast<uint8_t*>(&option_pack);
    std::memset(p, 0x01, 112);
    EXPECT_EQ(pellam::pack_check_value(option_pack), 112u);
    std::memset(p, 0xFF, sizeof option_pack);  // bytes 112.. are not summed
    EXPECT_EQ(pellam::pack_check_value(option_pack), 112u * 255u);
}

TEST_F(OptionPackTest, PackTakesTheSavedTopScoreAndStoresItsCheck) {
    mem.music_source = 1;
    mem.switches_a = 0x0F;
    mem.switches_b = 0x30;
    // Counting values show a shift by one byte: the single entries fill bytes 3 to 42 and end with
    // 39, the pair entries start at byte 43 with 100.
    for (int i = 0; i < 40; ++i) mem.rank_table[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 60; ++i) mem.pair_table[i] = static_cast<uint8_t>(100 + i);
    pellam_test::bcd(mem.top_score, 123450);
    pellam_test::bcd(mem.saved_top_score, 99990);
    mem.award_flag = 1;
    mem.vibration_switch = 1;
    mem.music_level = 7;
    mem.effect_level = 6;
    pellam::settings_pack();
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&option_pack);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[3 + 39], 39);
    EXPECT_EQ(p[43], 100);
    // The saved 99990 is packed; the live 123450 would read 00 12 34 50.
    EXPECT_EQ(std::vector<uint8_t>(p + 103, p + 107), (std::vector<uint8_t>{0x00, 0x09, 0x99, 0x90}));
    EXPECT_EQ(std::vector<uint8_t>(p + 107, p + 111), (std::vector<uint8_t>{1, 1, 7, 6}));
    // Stored in four bytes, low byte first. The sum is at most 28560, so the upper two are zero.
    const uint32_t sum = pellam::pack_check_value(option_pack);
    EXPECT_EQ(std::vector<uint8_t>(p + 112, p + 116),
              (std::vector<uint8_t>{static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8), 0, 0}));
}

// A step is worth 16, held to 127 at the top: step 4 gives 64, and step 8 gives 127 instead of
// 128. Only the two music level cells follow the step; the left and right volumes stay at 127.
TEST_F(OptionPackTest, UnpackSetsTheVolumesOfTheMusicStep) {
    // A step beyond the nine of the table takes the last.
    const std::vector<std::pair<uint8_t, int16_t>> cases = {{0, 0}, {1, 16}, {4, 64}, {8, 127}, {9, 127}, {200, 127}};
    pellam::option_pack_defaults(option_pack);
    for (auto [step, volume] : cases) {
        option_pack.music_level = step;
        unpack_with_fresh_check();
        EXPECT_EQ(port.music_level_volume[0], volume) << "step " << int(step);
        EXPECT_EQ(port.music_level_volume[1], volume) << "step " << int(step);
        EXPECT_EQ(port.music_volume_left, 127);
        EXPECT_EQ(port.music_volume_right, 127);
        EXPECT_EQ(port.se_volume_left, 127);
        EXPECT_EQ(port.se_volume_right, 127);
    }
}

// The port cells hold the switches inverted: 0E gives F1 and 34 gives CB. The top score doesn't go
// back where packing took it from: it lands in the live cell, and the saved one keeps its 1230.
TEST_F(OptionPackTest, UnpackPutsTheRecordIntoTheCellsAndDecodesTheSwitches) {
    pellam::option_pack_defaults(option_pack);
    option_pack.music_source = 1;
    option_pack.switches_a = 0x0E;  // no free play
    option_pack.switches_b = 0x34;  // bonus off, extend list 2
    pellam_test::bcd(option_pack.top_score, 777770);
    option_pack.award_flag = 1;
    option_pack.vibration = 1;
    option_pack.effect_level = 5;
    pellam_test::bcd(mem.saved_top_score, 1230);
    // Set beforehand, so that the 0 below must come from decoding the switches.
    mem.free_play = 1;
    unpack_with_fresh_check();
    EXPECT_EQ(mem.music_source, 1);
    EXPECT_EQ(mem.switches_a, 0x0E);
    EXPECT_EQ(mem.switches_b, 0x34);
    EXPECT_EQ(mem.switches_a_port, 0xF1);
    EXPECT_EQ(mem.switches_b_port, 0xCB);
    EXPECT_EQ(mem.free_play, 0);
    EXPECT_EQ(mem.bonus_flag, 0);
    EXPECT_EQ(std::vector<uint8_t>(mem.top_score, mem.top_score + 4), (std::vector<uint8_t>{0x00, 0x77, 0x77, 0x70}));
    EXPECT_EQ(std::vector<uint8_t>(mem.saved_top_score, mem.saved_top_score + 4),
              (std::vector<uint8_t>{0x00, 0x00, 0x12, 0x30}))
        << "the saved top score is LoadSettings' to write";
    EXPECT_EQ(mem.award_flag, 1);
    EXPECT_EQ(mem.vibration_switch, 1);
    EXPECT_EQ(mem.effect_level, 5);
    EXPECT_EQ(std::memcmp(mem.rank_table, option_pack.rank, 40), 0);
    EXPECT_EQ(std::memcmp(mem.pair_table, option_pack.pair, 60), 0);
}

// One changed byte gives up the whole pack, not just the damaged entry: the intact switches 00 and
// music step 2 are replaced too.
TEST_F(OptionPackTest, APackWhoseCheckDoesNotHoldUnpacksTheDefaults) {
    pellam::option_pack_defaults(option_pack);
    option_pack.switches_a = 0x00;
    option_pack.music_level = 2;
    pellam::pack_store_check(option_pack);
    option_pack.rank[0].score[1] = 0x99;  // changed after the check was made
    pellam::settings_unpack();
    EXPECT_EQ(mem.switches_a, 0x0F);
    EXPECT_EQ(mem.switches_b, 0x30);
    EXPECT_EQ(mem.music_level, 8);
    EXPECT_EQ(mem.rank_table[1], 0x01);
    EXPECT_EQ(mem.free_play, 1);
    // The pack itself is left with a matching check value, so it no longer counts as damaged.
    EXPECT_EQ(pellam::pack_stored_check(option_pack), pellam::pack_check_value(option_pack));
}

}  // namespace
