// The option store: the merge of the consoles' tables, the packed settings
// and the peer's record, the snapshot and restore around a wireless game.
#include "games/tallowmere/interfaces/option_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

using OptionMenuTest = RecordsTest;
using Table = std::array<uint8_t, 56>;

// Feeds score tables, settings bytes and key records to the option store, then compares what it
// leaves in the settings area and in the game's own options and score table. Expected tables are
// built from Entry rows: four score bytes, three name bytes and a last byte make eight, and seven
// rows fill the 56-byte Table. The store's constructor takes the game's live settings, so tests
// that need their own values in the area write them after it, while the snapshot test sets up the
// game's options before it.
struct Entry {
    uint32_t score;  // as written, e.g. 0x00100000
    uint8_t name[3];
    uint8_t last;
};

// Writes the score with its highest byte first, whatever the host's byte order: 0x00100000 becomes
// 00 10 00 00. A list shorter than seven leaves the remaining rows zero, which is how an empty
// entry looks; an eighth row would run past the array.
Table table_of(std::initializer_list<Entry> entries) {
    Table t{};
    int i = 0;
    for (const Entry& e : entries) {
        uint8_t* p = t.data() + 8 * i++;
        p[0] = static_cast<uint8_t>(e.score >> 24);
        p[1] = static_cast<uint8_t>(e.score >> 16);
        p[2] = static_cast<uint8_t>(e.score >> 8);
        p[3] = static_cast<uint8_t>(e.score);
        std::memcpy(p + 4, e.name, 3);
        p[7] = e.last;
    }
    return t;
}

TEST_F(OptionMenuTest, MergeTakesTheBetterEntryAndATieOnce) {
    const Table same = table_of({{0x700, {1, 1, 1}, 0}, {0x600, {2, 2, 2}, 0}, {0x500, {3, 3, 3}, 0}, {0x400, {4, 4, 4}, 0},
                                 {0x300, {5, 5, 5}, 0}, {0x200, {6, 6, 6}, 0}, {0x100, {7, 7, 7}, 0}});
    struct Case {
        const char* what;
        Table record, merged, want;
    };
    // In the second case 0x900 and 0x800 occur on both sides, so each pair stays together with the
    // record's entry first, and 0x100 comes fifth. In the last, each hex digit is a decimal one,
    // so 100000 ranks above 99999.
    const Case cases[] = {
        {"the very same seven entries stay as they are", same, same, same},
        {"equal scores with other names: both, the record's first",
         table_of({{0x900, {1, 0, 0}, 0}, {0x800, {1, 0, 0}, 0}, {0x100, {1, 0, 0}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}}),
         table_of({{0x900, {2, 0, 0}, 0}, {0x800, {2, 0, 0}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}}),
         table_of({{0x900, {1, 0, 0}, 0}, {0x900, {2, 0, 0}, 0}, {0x800, {1, 0, 0}, 0}, {0x800, {2, 0, 0}, 0}, {0x100, {1, 0, 0}, 0},
                   {0, {}, 0}, {0, {}, 0}})},
        {"equal score and name but another last byte counts as another entry",
         table_of({{0x900, {1, 2, 3}, 4}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}}),
         table_of({{0x900, {1, 2, 3}, 1}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}}),
         table_of({{0x900, {1, 2, 3}, 4}, {0x900, {1, 2, 3}, 1}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}})},
        {"a higher merged entry goes first; BCD orders by value",
         table_of({{0x00099999, {1, 0, 0}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}}),
         table_of({{0x00100000, {2, 0, 0}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}}),
         table_of({{0x00100000, {2, 0, 0}, 0}, {0x00099999, {1, 0, 0}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}, {0, {}, 0}})},
    };
    for (const Case& c : cases) {
        // The merge writes its result over its second argument, so it works on a copy of the
        // constant case.
        Table merged = c.merged;
        merge_score_tables(c.record.data(), merged.data());
        EXPECT_EQ(merged, c.want) << c.what;
    }
}

TEST_F(OptionMenuTest, ScoreRecordsGoThroughTheMergeIntoTheCurrentLevel) {
    // The store's constructor takes the game's live settings first.
    COptionMenuImpl menu;
    // Level 2 makes tables[2] both the source of LoadScoreRecord and the target of StoreScores.
    area().settings.words[GameSettings::kGameLevel] = 2;
    const Table mine = table_of({{0x5000, {1, 1, 1}, 0}});
    std::memcpy(area().tables[2], mine.data(), 56);
    menu.LoadScoreRecord(0);
    EXPECT_EQ(0, std::memcmp(menu.ScoreSlot(0), mine.data(), 56));
    const Table peer = table_of({{0x9000, {2, 2, 2}, 1}});
    std::memcpy(menu.ScoreSlot(1), peer.data(), 56);
    // The merges accumulate: the own 0x5000 goes in from slot 0, then the peer's 0x9000 from slot
    // 1 moves ahead of it.
    menu.MergeScores(0);
    menu.MergeScores(1);
    menu.MergeScores(7);  // no such slot: nothing
    menu.StoreScores();
    const Table want = table_of({{0x9000, {2, 2, 2}, 1}, {0x5000, {1, 1, 1}, 0}});
    EXPECT_EQ(0, std::memcmp(area().tables[2], want.data(), 56));
    EXPECT_EQ(a5_rl(kHighScoreTable), 0x9000u) << "the stored scores reach the game's table";
}

TEST_F(OptionMenuTest, PackCarriesTheLevelOptionsAndDisplay) {
    COptionMenuImpl menu;
    area().settings.words[GameSettings::kGameLevel] = 1;
    // The pack holds the level byte, the first three record bytes, then display mode and screen
    // size as 32-bit words, lowest byte first. That fills all 12 bytes, so the record's fourth
    // byte does not travel.
    area().record = {6, 5, 1, 1};
    area().settings.words[GameSettings::kDisplayMode] = 2;
    area().settings.words[GameSettings::kScreenSize] = 1;
    EXPECT_EQ(menu.PackSize(), 12);
    const uint8_t* p = menu.Pack();
    const uint8_t want[12] = {1, 6, 5, 1, 2, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(p, want, 12));
}

TEST_F(OptionMenuTest, APeersPackIsCheckedAndUnpackKeepsEveryFieldInRange) {
    COptionMenuImpl menu;
    struct Case {
        uint8_t bytes[12];
        bool valid;
        int32_t level, display, size;
        uint8_t difficulty, option1, bonus;
    };
    // The verdict and the unpacked fields are separate expectations, since a rejected pack still
    // unpacks to usable values. Levels 3 and 255 become 2, and screen size 3 becomes 2. Difficulty
    // 8 becomes 0 and 255 becomes 7, which matches keeping the low three bits. Four bytes of 255
    // read as -1 in a signed word, and display and size then end at 0.
    const Case cases[] = {
        {{2, 7, 7, 2, 3, 0, 0, 0, 0, 0, 0, 0}, true, 2, 3, 0, 7, 7, 2},
        {{2, 1, 2, 9, 1, 0, 0, 0, 2, 0, 0, 0}, true, 2, 1, 2, 1, 2, 2},   // bonus lives 9 count as 2
        {{3, 1, 2, 1, 1, 0, 0, 0, 2, 0, 0, 0}, false, 2, 1, 2, 1, 2, 1},  // level 3 has no table
        {{0, 1, 2, 1, 1, 0, 0, 0, 3, 0, 0, 0}, false, 0, 1, 2, 1, 2, 1},  // screen size 3
        {{0, 8, 2, 1, 1, 0, 0, 0, 2, 0, 0, 0}, false, 0, 1, 2, 0, 2, 1},
        {{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}, false, 2, 0, 0, 7, 7, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu.PackValid(c.bytes), c.valid) << int(c.bytes[0]);
        // Unpack itself holds whatever the buffer has to the ranges.
        std::memcpy(menu.Pack(), c.bytes, 12);
        // Unpack reads the buffer that Pack returned. Pack has to run before the copy, or it would
        // overwrite the peer's bytes with the current settings.
        menu.Unpack();
        EXPECT_EQ(area().settings.words[GameSettings::kGameLevel], c.level);
        EXPECT_EQ(area().settings.words[GameSettings::kDisplayMode], c.display);
        EXPECT_EQ(area().settings.words[GameSettings::kScreenSize], c.size);
        EXPECT_EQ(area().record.difficulty, c.difficulty);
        EXPECT_EQ(area().record.option1, c.option1);
        EXPECT_EQ(area().record.bonus_lives, c.bonus);
        EXPECT_EQ(game_options.bonus_lives, c.bonus) << "the settings reach the game";
    }
}

TEST_F(OptionMenuTest, SnapshotSetsTheWirelessDisplayAndRestoreBringsTheLocalSettingsBack) {
    for (int32_t mode : {2, 3}) {
        area().settings.words[GameSettings::kGameLevel] = 1;
        area().settings.words[GameSettings::kDisplayMode] = mode;
        area().settings.words[GameSettings::kScreenSize] = 0;
        // These are set before the store is constructed, so 1 is the local difficulty that Restore
        // must bring back after the game has changed it to 7.
        game_options.difficulty = game_options.option1 = game_options.bonus_lives = 1;
        COptionMenuImpl menu;
        menu.Snapshot();
        EXPECT_EQ(area().settings.words[GameSettings::kDisplayMode], mode == 3 ? 3 : 1);
        EXPECT_EQ(area().settings.words[GameSettings::kScreenSize], 2);
        EXPECT_EQ(menu.Mode(), 1);

        // The wireless game: other options, new scores, player 2's keys changed.
        menu.SetPlayer(1);
        area().record = {7, 7, 0, 0};
        game_options.difficulty = 7;
        // The values 20 to 27 go into player 1's keys, the player named by SetPlayer, and Restore
        // must carry them over to player 0.
        for (int k = 0; k < 8; ++k) area().settings.Player(1)[k] = 20 + k;
        put_table_entry(0, 0x00777700, 3, 3, 3, 2);
        menu.Restore();

        EXPECT_EQ(area().settings.words[GameSettings::kDisplayMode], mode);
        EXPECT_EQ(area().settings.words[GameSettings::kScreenSize], 0);
        EXPECT_EQ(area().record.difficulty, 1) << "the local options come back";
        EXPECT_EQ(game_options.difficulty, 1);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(area().settings.Player(0)[k], 20 + k) << "into the first player's keys";
        // The score 0x00777700 starts with a zero byte, so byte 1 is the first that can prove the
        // entry arrived. Level 1 was current, hence tables[1].
        EXPECT_EQ(area().tables[1][1], 0x77) << "the level's scores of the wireless game stay";
    }
}

TEST_F(OptionMenuTest, KeyRecordsAreAppliedToTheirPlayer) {
    COptionMenuImpl menu;
    EXPECT_EQ(menu.KeyRecordSize(), 88);
    // The record is 88 bytes long, or 22 words of 32 bits; only the first eight are filled here.
    int32_t* keys = static_cast<int32_t*>(menu.KeyRecord(2));
    for (int k = 0; k < 8; ++k) keys[k] = k == 0 ? 3 : 0;
    menu.ApplyKeyRecord(2);
    EXPECT_EQ(area().settings.Player(2)[0], 3);
    EXPECT_EQ(game_options.button_table[2][3], 3) << "entry 0 is the arcade program's button 3";
    menu.ApplyKeyRecord(5);  // no such player: nothing
    EXPECT_EQ(menu.KeyRecord(9), menu.KeyRecord(2)) << "a player outside 0-2 names the last record";
}

}  // namespace
}  // namespace tallowmere_test
