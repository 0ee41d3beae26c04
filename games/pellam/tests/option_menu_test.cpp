// The option menu object: the 12-byte options record both ways (a peer's
// record kept in range), the snapshot before a wireless game and the restore
// after it, the key records and the merge of the consoles' score tables.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "games/pellam/interfaces/option_menu.h"
#include "games/pellam/tests/interfaces_fixture.h"
#include "shell/platform/settings_store.h"

namespace {

using pellam::mem;
using pellam::ScoreTable;

// A table whose single entries score the given values (in thousands) with
// names 'A'+n, pair entries twice that, top score the first value.
ScoreTable table_of(std::initializer_list<uint32_t> thousands, uint8_t name = 0x11) {
    // Entries without a value stay zero. The list needs at least one value, since the top score
    // reads the first, and at most five, the number of entries in each list.
    ScoreTable t{};
    int n = 0;
    for (uint32_t v : thousands) {
        pellam_test::bcd(t.rank[n].score, v * 1000);
        std::memset(t.rank[n].name, name, 4);
        // Doubled so that single and pair entries can't be mistaken for each other: 7 gives 7000
        // in the one and 14000 in the other.
        pellam_test::bcd(t.pair[n].score, 2 * v * 1000);
        std::memset(t.pair[n].name, name, 8);
        ++n;
    }
    pellam_test::bcd(t.top_score, *thousands.begin() * 1000);
    return t;
}

// Reads eight decimal digits, two to a byte and the highest first: 00 09 99 90 gives 99990. A
// half-byte above 9 counts with its full value, so F0 in the first byte gives 150 million; even
// four bytes of FF stay within 32 bits.
uint32_t value(const uint8_t bcd[4]) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v * 100 + (bcd[i] >> 4) * 10 + (bcd[i] & 0x0F);
    return v;
}

std::vector<uint32_t> rank_scores(const ScoreTable& t) {
    std::vector<uint32_t> v;
    for (const pellam::RankEntry& e : t.rank) v.push_back(value(e.score) / 1000);
    return v;
}

std::vector<uint32_t> pair_scores(const ScoreTable& t) {
    std::vector<uint32_t> v;
    for (const pellam::PairEntry& e : t.pair) v.push_back(value(e.score) / 1000);
    return v;
}

// The merge writes into its second argument, so each case builds a new table. Swapping source and
// target gives the same scores, and an entry with equal score and name in both tables is kept
// once, which is why the last case doesn't come out as 9, 9, 7, 7, 5.
TEST(ScoreMerge, TakesTheFiveBestOfBoth) {
    struct Case {
        std::initializer_list<uint32_t> source, merged;
        std::vector<uint32_t> want;
    };
    const Case cases[] = {
        {{9, 7, 5, 3, 1}, {8, 6, 4, 2, 0}, {9, 8, 7, 6, 5}},
        {{8, 6, 4, 2, 0}, {9, 7, 5, 3, 1}, {9, 8, 7, 6, 5}},
        {{9, 8, 7, 6, 5}, {4, 3, 2, 1, 0}, {9, 8, 7, 6, 5}},
        {{4, 3, 2, 1, 0}, {9, 8, 7, 6, 5}, {9, 8, 7, 6, 5}},
        {{9, 7, 5, 3, 1}, {9, 7, 5, 3, 1}, {9, 7, 5, 3, 1}},  // the same entries once each
    };
    for (const Case& c : cases) {
        ScoreTable m = table_of(c.merged);
        pellam::merge_score_tables(table_of(c.source), m);
        EXPECT_EQ(rank_scores(m), c.want);
        std::vector<uint32_t> doubled;
        for (uint32_t v : c.want) doubled.push_back(2 * v);
        EXPECT_EQ(pair_scores(m), doubled);
        EXPECT_EQ(value(m.top_score) / 1000, c.want[0]);
    }
}

// An equal score is a duplicate only if the name is equal too. With other names both stay, the
// source's entry ahead, so the fifth place goes to the source's 5 and the target's 5 drops out.
TEST(ScoreMerge, EqualScoresWithOtherNamesKeepBothSourceFirst) {
    ScoreTable s = table_of({9, 7, 5, 3, 1}, 0x11);
    ScoreTable m = table_of({9, 7, 5, 3, 1}, 0x12);
    pellam::merge_score_tables(s, m);
    EXPECT_EQ(rank_scores(m), (std::vector<uint32_t>{9, 9, 7, 7, 5}));
    const uint8_t names[5] = {0x11, 0x12, 0x11, 0x12, 0x11};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(m.rank[n].name[0], names[n]) << "entry " << n;
        // The last of the eight name bytes, to show that the whole pair name moves with its score.
        EXPECT_EQ(m.pair[n].name[7], names[n]) << "pair entry " << n;
    }
}

// The first byte reads as 15 * 10 + 0, which puts the entry above anything true decimal digits can
// reach. It must sort first and keep its bytes as they were, with the target's 9 next.
TEST(ScoreMerge, NotBcdDigitsCompareByTheirValue) {
    ScoreTable s = table_of({1, 1, 1, 1, 1});
    s.rank[0].score[0] = 0xF0;  // 150000000 as the digits are read
    ScoreTable m = table_of({9, 8, 7, 6, 5});
    pellam::merge_score_tables(s, m);
    EXPECT_EQ(m.rank[0].score[0], 0xF0);
    EXPECT_EQ(rank_scores(m)[1], 9u);
}

class OptionMenuTest : public pellam_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        settings_reset_defaults();
        settings_apply_to_game();
        menu = static_cast<pellam::COptionMenuImpl*>(game_option_menu_factory());
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // The menu belongs to the shell's game option menu, so it is taken back from there and
        // ended through Destroy, not deleted through the fixture's pointer. The null test covers a
        // SetUp that made no menu.
        if (COptionMenu* m = game_option_menu_take()) m->Destroy();
        InterfacesTest::TearDown();
    }
    pellam::OptionExchangeRecord record() {
        pellam::OptionExchangeRecord r;
        std::memcpy(&r, menu->Pack(), sizeof r);
        return r;
    }

    pellam::COptionMenuImpl* menu = nullptr;
};

// Byte 0 is the level, byte 1 the players from area byte 612, byte 2 the difficulty from 613. The
// display mode starts at byte 4 and the screen size at byte 8, each a four-byte word with its low
// byte first.
TEST_F(OptionMenuTest, PackCarriesLevelOptionsAndDisplayWords) {
    EXPECT_EQ(menu->PackSize(), 12);
    settings_set_game_level(2);
    area_byte(612) = 4;
    area_byte(613) = 0;
    settings_set_display_mode(2);
    settings_set_screen_size(1);
    const uint8_t* p = menu->Pack();
    EXPECT_EQ(std::vector<uint8_t>(p, p + 12), (std::vector<uint8_t>{2, 4, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(OptionMenuTest, UnpackTakesTheRecordButNotTheSoundRemix) {
    area_byte(280) = 1;  // disc music chosen and stored
    // The byte above was written directly, so the area's check value has to be made again before
    // the area is loaded.
    pellam::settings_area_refresh_check(area());
    const uint8_t peer[12] = {2, 0, 3, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(menu->UnpackPeer(peer, 12), 1);
    EXPECT_EQ(area_byte(272), 2);
    EXPECT_EQ(area_byte(612), 0);
    EXPECT_EQ(area_byte(613), 3);
    EXPECT_EQ(area_byte(280), 1);
    EXPECT_EQ(settings_display_mode(), 1);
    EXPECT_EQ(settings_screen_size(), 2);
    EXPECT_EQ(mem.lives_option, 0) << "the settings are applied to the game";
    EXPECT_EQ(mem.difficulty_option, 3);
    EXPECT_EQ(mem.music_source, 1);
}

// There are two ways in. UnpackPeer refuses a record with a value out of range, returns 0 and
// leaves the area alone; Unpack takes what lies in the buffer that Pack returned and limits it to
// level 2, players 4 and difficulty 3.
TEST_F(OptionMenuTest, APeersRecordOutOfRange) {
    struct Case {
        uint8_t level, players, difficulty;
    };
    for (const Case& c : {Case{3, 2, 1}, Case{255, 2, 1}, Case{0, 5, 1}, Case{0, 2, 4}}) {
        const uint8_t peer[12] = {c.level, c.players, c.difficulty, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // No case carries level 1, so a refused record that was written all the same would show.
        area_byte(272) = 1;
        EXPECT_EQ(menu->UnpackPeer(peer, 12), 0) << "refused as it came";
        EXPECT_EQ(area_byte(272), 1);
        // The record unpacked as it stands (the shell's own path) is kept in range.
        std::memcpy(menu->Pack(), peer, 12);
        menu->Unpack();
        EXPECT_LE(area_byte(272), 2);
        EXPECT_LE(area_byte(612), 4);
        EXPECT_LE(area_byte(613), 3);
        EXPECT_LE(mem.lives_option, 4);
        EXPECT_LE(mem.difficulty_option, 3);
    }
}

TEST_F(OptionMenuTest, SnapshotThenRestoreKeepsTheNewHighScoreOnly) {
    settings_set_game_level(1);
    settings_set_display_mode(2);
    area_byte(613) = 2;
    settings_apply_to_game();
    // The player is set before the snapshot; it is this player's key block whose change outlives
    // the restore below.
    menu->SetPlayer(0);
    menu->Snapshot();
    EXPECT_EQ(menu->Mode(), 1);
    // Snapshot itself changes the display settings for the wireless game: the mode goes from the 2
    // set above to 1, and the size is 2.
    EXPECT_EQ(settings_display_mode(), 1);
    EXPECT_EQ(settings_screen_size(), 2);
    ASSERT_NE(menu->MergeSlot(2), nullptr);
    // Slot 2 holds the table of level 1, the level in force when the snapshot was taken.
    EXPECT_EQ(std::memcmp(menu->MergeSlot(2), &area().tables[1], sizeof(ScoreTable)), 0);

    // The wireless game: the host's options, a new best score.
    const uint8_t host[12] = {1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0};
    std::memcpy(menu->Pack(), host, 12);
    menu->Unpack();
    // The new best goes into the program's cells, not the area, so Restore has to collect it from
    // there before it puts the old options back.
    pellam_test::bcd(mem.rank_table, 7654320);
    pellam_test::bcd(mem.saved_top_score, 7654320);
    area().settings.Player(0)[3] = 5;  // the local player changed a key

    menu->Restore();
    EXPECT_EQ(value(area().tables[1].rank[0].score), 7654320u);
    EXPECT_EQ(value(area().tables[1].top_score), 7654320u);
    // The host's record had set difficulty 0. Options and display mode return to the local values,
    // while the score and the changed key stay.
    EXPECT_EQ(area_byte(613), 2) << "the local options return";
    EXPECT_EQ(settings_display_mode(), 2);
    EXPECT_EQ(area().settings.Player(0)[3], 5);
    EXPECT_EQ(value(mem.rank_table), 7654320u);
    EXPECT_EQ(mem.difficulty_option, 2);
    // The area's check still holds: a later load takes it as it is.
    gi->LoadSettings();
    EXPECT_EQ(value(mem.rank_table), 7654320u);
}

TEST_F(OptionMenuTest, KeyRecordsGoIntoThePlayersBlock) {
    // 22 words of four bytes.
    EXPECT_EQ(menu->KeyRecordSize(), 88);
    int32_t* record = static_cast<int32_t*>(menu->KeyRecord(1));
    // Clears the words first, so that word 6 alone decides the fire map that ApplyKeyRecord makes
    // from the player's block.
    for (int i = 0; i < 22; ++i) record[i] = 0;
    record[6] = 1;  // circle fires
    menu->ApplyKeyRecord(1);
    EXPECT_EQ(area().settings.Player(1)[6], 1);
    EXPECT_EQ(pellam::fire_button_map(1)[0], 1);
    EXPECT_EQ(pellam::fire_button_map(1)[1], 0);
}

// A record is a whole ScoreTable: 4 bytes of top score, five single entries of 8 and five pair
// entries of 12 make 104. The level and its table are set before LoadScoreRecord, which reads the
// table of the current level; StoreScores writes the merged result to that level and into the
// program.
TEST_F(OptionMenuTest, ScoreRecordsMergeIntoTheCurrentLevel) {
    EXPECT_EQ(menu->ScoreRecordSize(), 104);
    settings_set_game_level(2);
    area().tables[2] = table_of({8, 6, 4, 2, 0});
    menu->LoadScoreRecord(0);
    *menu->MergeSlot(1) = table_of({9, 7, 5, 3, 1});
    menu->MergeScores(0);
    menu->MergeScores(1);
    menu->MergeScores(3);  // no such slot
    menu->StoreScores();
    EXPECT_EQ(rank_scores(area().tables[2]), (std::vector<uint32_t>{9, 8, 7, 6, 5}));
    EXPECT_EQ(value(mem.rank_table) / 1000, 9u) << "the game has the merged table";
}

TEST_F(OptionMenuTest, APeersScoreRecordArrivesInTheMergeSlotTheExchangeLoaded) {
    // The exchange loads a slot, copies the peer's 104 bytes into the buffer
    // the menu gives for it, then merges every slot.
    settings_set_game_level(1);
    area().tables[1] = table_of({8, 6, 4, 2, 0});
    menu->LoadScoreRecord(0);
    // The buffer is the slot itself and no copy, so bytes written there are what MergeScores
    // reads.
    EXPECT_EQ(menu->ScoreRecordBuffer(0), menu->MergeSlot(0));
    menu->LoadScoreRecord(1);
    ASSERT_NE(menu->ScoreRecordBuffer(1), nullptr);
    const ScoreTable theirs = table_of({9, 7, 5, 3, 1}, 0x12);
    EXPECT_TRUE(menu->ScoreRecordValid(&theirs));
    std::memcpy(menu->ScoreRecordBuffer(1), &theirs, sizeof theirs);
    EXPECT_EQ(menu->ScoreRecordBuffer(3), nullptr) << "no such slot";
    menu->MergeScores(0);
    menu->MergeScores(1);
    menu->StoreScores();
    // 9, 7 and 5 occur in the peer's table alone, so they show that its bytes reached slot 1.
    EXPECT_EQ(rank_scores(area().tables[1]), (std::vector<uint32_t>{9, 8, 7, 6, 5}));
}

}  // namespace
