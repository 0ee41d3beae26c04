// The save record: its check value, the record into the game and back, and
// the values from outside that would index past the game's tables.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/interfaces/save_record.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/tests/interfaces_fixture.h"

namespace {

using fennimor::SaveRecord;
using fennimor::Z80Memory;

// These tests take a record through the game in both directions: save_record_apply spreads it over
// the emulated memory and the global settings, and save_record_store builds one from them, check
// value included. They start mostly from sample(), a filled record with a matching check value,
// and then compare bytes or change single fields.
class SaveRecordTest : public fennimor_test::InterfacesTest {
protected:
    SaveRecord sample() {
        SaveRecord r = {};
        r.lives_setting = 1;
        r.remix = 1;
        r.score_flag = 1;
        // Steps of 7 modulo 256 give 130 different bytes (3, 10, 17 and so on), so a shifted or
        // partial copy cannot match by chance.
        for (int i = 0; i < fennimor::kHighScoreAreaBytes; ++i) r.high_scores[i] = static_cast<uint8_t>(i * 7 + 3);
        r.vibration_on = 1;
        r.music_level = 6;
        r.effect_level = 2;
        // The check value comes last because it sums the fields set above.
        r.check = fennimor::save_record_checksum(r);
        return r;
    }
};

TEST_F(SaveRecordTest, ChecksumIsTheSixteenBitSumOfTheFirst140Bytes) {
    SaveRecord r;
    std::memset(&r, 0xFF, sizeof r);  // 140 x 255 = 35700
    EXPECT_EQ(fennimor::save_record_checksum(r), 35700);
    r.check = 0;  // the check value itself is not summed
    EXPECT_EQ(fennimor::save_record_checksum(r), 35700);
    std::memset(&r, 0, sizeof r);
    // The sum runs over bytes, not words: 0x0102 adds 1 + 2 = 3, not 258.
    r.lives_setting = 0x0102;
    EXPECT_EQ(fennimor::save_record_checksum(r), 3);
}

TEST_F(SaveRecordTest, ApplyPutsTheRecordIntoTheGameAndStoreGivesTheSameBytesBack) {
    const SaveRecord r = sample();
    fennimor::save_record_apply(r);
    EXPECT_EQ(fennimor::lives_setting, 1);
    EXPECT_EQ(fennimor::remix, 1);
    EXPECT_EQ(fennimor::score_flag, 1);
    EXPECT_EQ(fennimor::vibration_on, 1);
    EXPECT_EQ(fennimor::music_level, 6);
    EXPECT_EQ(fennimor::effect_level, 2);
    EXPECT_EQ(0, std::memcmp(&Z80Memory.bytes[fennimor::kHighScoreTable], r.high_scores, 130));
    // The top score is a separate cell that must follow the table's first three bytes, here 3, 10
    // and 17.
    EXPECT_EQ(z80(fennimor::kTopScore, 3), std::vector<uint8_t>(r.high_scores, r.high_scores + 3));
    EXPECT_EQ(0, std::memcmp(fennimor::high_score_copy, r.high_scores, 130));

    SaveRecord back;
    // Filled with 0xAA so that a field store leaves unwritten fails the comparison of the whole
    // record.
    std::memset(&back, 0xAA, sizeof back);
    fennimor::save_record_store(back);
    EXPECT_EQ(0, std::memcmp(&back, &r, sizeof r));
}

TEST_F(SaveRecordTest, StoreReadsTheLiveTableNotTheKeptCopy) {
    fennimor::save_record_apply(sample());
    // After apply the table and its kept copy both begin with 3. Changing only the table shows
    // which of them store reads, and the check value must cover the new byte.
    Z80Memory[fennimor::kHighScoreTable] = 0x99;
    SaveRecord back;
    fennimor::save_record_store(back);
    EXPECT_EQ(back.high_scores[0], 0x99);
    EXPECT_EQ(back.check, fennimor::save_record_checksum(back));
}

TEST_F(SaveRecordTest, ValuesOutsideTheirRangesAreBroughtIntoThem) {
    struct Case {
        uint16_t lives;
        uint8_t music, effect;
        uint16_t want_lives;
        uint8_t want_music, want_effect;
    };
    // The two kinds of value are corrected differently: lives above 3 become 3, the nearest end,
    // while a level above 8 falls back to 4 in the middle of its range.
    const Case cases[] = {
        {0, 0, 8, 0, 0, 8},   {3, 8, 0, 3, 8, 0},       // the ends of the ranges stay
        {4, 9, 9, 3, 4, 4},   {0xFFFF, 255, 200, 3, 4, 4},  // past them
    };
    for (const Case& c : cases) {
        SaveRecord r = sample();
        // The check value still belongs to the unchanged sample; apply takes the fields all the
        // same, so comparing it is not part of apply.
        r.lives_setting = c.lives;
        r.music_level = c.music;
        r.effect_level = c.effect;
        fennimor::save_record_apply(r);
        EXPECT_EQ(fennimor::lives_setting, c.want_lives) << c.lives;
        EXPECT_EQ(fennimor::music_level, c.want_music) << int(c.music);
        EXPECT_EQ(fennimor::effect_level, c.want_effect) << int(c.effect);
    }
}

TEST_F(SaveRecordTest, TheMemoryCardLoadFindsNothing) {
    SaveRecord r = sample();
    const SaveRecord before = r;
    // The result is 0 and the record passed in must stay as it was, byte for byte, so what the
    // caller had put there survives.
    EXPECT_EQ(fennimor::save_record_load(r), 0);
    EXPECT_EQ(0, std::memcmp(&r, &before, sizeof r));
}

}  // namespace
