// The option menu object around a wireless game: the 12-byte pack both ways
// (a peer's record outside its ranges refused), the snapshot and restore,
// the key records with the third action, the merge of the score tables.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/shell/option_menu.h"
#include "games/mira2/tests/shell/interfaces_fixture.h"

namespace {

using mira2::HighScoreRow;
using mira2::ModuleOptionMenu;
using mira2::OptionPackRecord;
using mira2_test::row;

// The menu is made after the base SetUp and destroyed before the base TearDown, so it exists only
// while the known settings and the attached game interface do. Peer data reaches it through the
// buffers it hands out, which tests fill by memcpy before asking it to apply them.
class Mira2OptionMenu : public mira2_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        menu = std::make_unique<ModuleOptionMenu>();
    }
    void TearDown() override {
        menu.reset();
        InterfacesTest::TearDown();
    }
    // Pack() fills the menu's buffer from the current settings and returns it, and the record then
    // overwrites those bytes. Unpack must come next, because another Pack() would replace the
    // record with the local settings.
    void put_pack(const OptionPackRecord& r) { std::memcpy(menu->Pack(), &r, sizeof r); }

    std::unique_ptr<ModuleOptionMenu> menu;
};

// Writes one entry per score from the start of the table without a bound check, so a caller may
// pass no more than the ten scores a table holds.
void fill(HighScoreRow* t, std::initializer_list<uint32_t> scores, const char* initials) {
    int n = 0;
    for (uint32_t s : scores) t[n++] = row(s, initials);
}

TEST_F(Mira2OptionMenu, PackCarriesPlayModeLevelDisplayAndSize) {
    settings().words[GameSettings::kGameLevel] = 2;
    record().options[0] = 6;
    settings().words[GameSettings::kDisplayMode] = 3;
    settings().words[GameSettings::kScreenSize] = 1;
    const uint8_t* p = menu->Pack();
    const uint8_t expected[12] = {2, 6, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(menu->PackSize(), 12);
    EXPECT_EQ(std::memcmp(p, expected, 12), 0);

    // Resets the settings but not the menu's buffer, so the values found after Unpack can only
    // come from the packed bytes.
    gi->ResetAll();
    menu->Unpack();
    EXPECT_EQ(settings().words[GameSettings::kGameLevel], 2);
    EXPECT_EQ(record().options[0], 6);
    EXPECT_EQ(image.game_level, 6) << "the settings applied to the game";
    EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 3);
    EXPECT_EQ(settings().words[GameSettings::kScreenSize], 1);
}

TEST_F(Mira2OptionMenu, APackOutsideItsRangesIsRefusedAndChangesNothing) {
    // Each record breaks one range only: play mode 0 to 2, level 0 to 7, display mode 0 to 3,
    // screen size 0 to 2. The -1 and -2 cover the lower ends of the two signed fields.
    const OptionPackRecord bad[] = {
        {3, 3, {}, 1, 0}, {0, 8, {}, 1, 0}, {0, 3, {}, 4, 0}, {0, 3, {}, -1, 0}, {0, 3, {}, 1, 3}, {0, 3, {}, 1, -2},
    };
    for (const OptionPackRecord& r : bad) {
        EXPECT_FALSE(menu->PackValid(reinterpret_cast<const uint8_t*>(&r)));
        EXPECT_EQ(menu->UnpackPeer(reinterpret_cast<const uint8_t*>(&r), 12), 0);
        const std::vector<uint8_t> before = area_bytes();
        // Puts the bad record straight into the buffer, past UnpackPeer, to show that Unpack
        // checks the ranges itself.
        put_pack(r);
        menu->Unpack();
        EXPECT_EQ(area_bytes(), before) << int(r.play_mode) << " " << int(r.level);
    }
    // Every field stands at its upper limit, which must still be accepted.
    const OptionPackRecord good = {2, 7, {}, 3, 2};
    EXPECT_TRUE(menu->PackValid(reinterpret_cast<const uint8_t*>(&good)));
    EXPECT_EQ(menu->UnpackPeer(reinterpret_cast<const uint8_t*>(&good), 12), 1);
    EXPECT_EQ(record().options[0], 7);
}

TEST_F(Mira2OptionMenu, RestoreKeepsTheWirelessScoresAndTheLocalKeysAndNothingElse) {
    settings().words[GameSettings::kGameLevel] = 1;
    settings().words[GameSettings::kDisplayMode] = 2;
    settings().words[GameSettings::kScreenSize] = 2;
    settings().Player(0)[7] = 2;
    image.game_level = 5;
    // The snapshot keeps the local settings and then changes the live ones for the game: display 2
    // becomes 1, screen size 2 becomes 0, and player 1's keys go to all three players.
    menu->Snapshot();
    EXPECT_EQ(menu->Mode(), 1);
    EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 1);
    EXPECT_EQ(settings().words[GameSettings::kScreenSize], 0);
    for (int p = 1; p < 3; ++p) EXPECT_EQ(settings().Player(p)[7], 2) << "player 1's record for all three";
    EXPECT_EQ(menu->SnapshotArea().record.options[0], 5);

    // The wireless game: the host's pack, a new high score, other keys.
    put_pack({0, 2, {}, 1, 0});
    menu->Unpack();
    image.high_scores[0] = row(777000, "WIN");
    // The index counts from 0, so the local player now uses Player(1), and Restore must bring the
    // 3 set there back to Player(0).
    menu->SetPlayer(1);
    settings().Player(1)[0] = 3;
    image.game_level = 2;

    menu->Restore();
    EXPECT_EQ(settings().words[GameSettings::kGameLevel], 1);
    EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 2);
    EXPECT_EQ(settings().words[GameSettings::kScreenSize], 2);
    EXPECT_EQ(record().options[0], 5) << "the local level";
    EXPECT_EQ(image.game_level, 5);
    EXPECT_EQ(settings().Player(0)[0], 3) << "the local player's keys as player 1's";
    // The host's pack set play mode 0, so the new score belongs in table 0 even though the local
    // mode is 1; table 1 must keep its defaults.
    EXPECT_EQ(mira2::score_value(record().tables[0][0].score), 777000u) << "the wireless game's table, its mode";
    EXPECT_EQ(std::memcmp(record().tables[1], mira2::kDefaultHighScores, 160), 0);
}

TEST_F(Mira2OptionMenu, MergingEqualTablesGivesTheSameTable) {
    HighScoreRow* slot = static_cast<HighScoreRow*>(menu->ScoreRecordBuffer(0));
    ASSERT_NE(slot, nullptr);
    menu->LoadScoreRecord(0);
    // Merging the same ten entries from two slots must count each one once; otherwise the best
    // five would fill the table twice over.
    menu->MergeScores(0);
    menu->LoadScoreRecord(1);
    menu->MergeScores(1);
    EXPECT_EQ(std::memcmp(menu->Merged(), mira2::kDefaultHighScores, 160), 0);
    menu->StoreScores();
    EXPECT_EQ(std::memcmp(record().tables[0], mira2::kDefaultHighScores, 160), 0);
}

TEST_F(Mira2OptionMenu, MergeTakesTheTenBestOnceAndTheReceivedFirstAmongEqualScores) {
    HighScoreRow* a = static_cast<HighScoreRow*>(menu->ScoreRecordBuffer(0));
    HighScoreRow* b = static_cast<HighScoreRow*>(menu->ScoreRecordBuffer(1));
    fill(a, {90000, 80000, 50000, 50000, 40000, 30000, 20000, 10000, 5000, 1000}, "AAA");
    fill(b, {95000, 50000, 45000, 3000, 2000, 1000, 900, 800, 700, 600}, "BBB");
    // Table a now holds 50000 for both BBB and AAA, and b holds 50000 for BBB. The shared BBB
    // entry must appear once, ahead of AAA, and a's 5000 and 1000 fall off the end.
    a[2] = row(50000, "BBB");  // the same entry in both, where the two meet
    menu->MergeScores(0);
    menu->MergeScores(1);
    const HighScoreRow* m = menu->Merged();
    const struct {
        uint32_t score;
        const char* name;
    } expected[10] = {{95000, "BBB"}, {90000, "AAA"}, {80000, "AAA"}, {50000, "BBB"}, {50000, "AAA"},
                      {45000, "BBB"}, {40000, "AAA"}, {30000, "AAA"}, {20000, "AAA"}, {10000, "AAA"}};
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(mira2::score_value(m[n].score), expected[n].score) << n;
        EXPECT_EQ(std::memcmp(m[n].name, expected[n].name, 3), 0) << n;
    }
}

TEST_F(Mira2OptionMenu, AReceivedTableWithBadDigitsOrInitialsIsNeitherTakenNorMerged) {
    HighScoreRow t[10];
    std::memcpy(t, mira2::kDefaultHighScores, sizeof t);
    EXPECT_TRUE(menu->ScoreRecordValid(t));
    const struct {
        int entry, byte;
        uint8_t value;
    } bad[] = {{0, 0, 10}, {9, 7, 0xFF}, {3, 8, 'a'}, {5, 10, 0}, {2, 9, '#'}, {7, 12, 'X'}};
    // Bytes 0 to 7 are score digits and must be 0 to 9, bytes 8 to 10 are the initials, and the
    // rest is blank padding, which is why the X at byte 12 is refused.
    for (const auto& c : bad) {
        std::memcpy(t, mira2::kDefaultHighScores, sizeof t);
        reinterpret_cast<uint8_t*>(&t[c.entry])[c.byte] = c.value;
        EXPECT_FALSE(menu->ScoreRecordValid(t)) << c.entry << " " << c.byte;
        // Copied into the slot despite the failed check, since MergeScores has to refuse a bad
        // table without relying on its caller.
        std::memcpy(menu->ScoreRecordBuffer(2), t, sizeof t);
        menu->MergeScores(2);
        menu->StoreScores();
        EXPECT_EQ(std::memcmp(record().tables[0], mira2::kDefaultHighScores, 160), 0) << "nothing merged";
    }
    // The slots are 0 to 2. Slot 3 yields null, and merging slot -1 must simply return.
    EXPECT_EQ(menu->ScoreRecordBuffer(3), nullptr);
    menu->MergeScores(-1);
}

TEST_F(Mira2OptionMenu, KeyRecordsGetTheThirdActionOnlyForOthersWithTheCheat) {
    // Words 0 and 1 start at 0, so finding 3 in both means the third action was put there.
    const int32_t plain[22] = {0, 0, 0, 0, 2, 0, 2, 1};
    struct Case {
        int player;
        bool cheat;
        int display;
        int stick;
        int extra;  // value of word 16
        bool gets_third;
    } cases[] = {
        {0, true, 1, 0, 0, false}, {1, true, 1, 0, 0, true},  {2, true, 1, 0, 0, true}, {1, false, 1, 0, 0, false},
        {1, true, 2, 1, 3, false}, {1, true, 1, 1, 3, true},  {1, true, 2, 0, 3, true},
    };
    for (const Case& c : cases) {
        sd->cheatSwitches[33] = c.cheat ? 1 : 0;
        settings().words[GameSettings::kDisplayMode] = c.display;
        int32_t* k = static_cast<int32_t*>(menu->KeyRecord(c.player));
        std::memcpy(k, plain, sizeof plain);
        k[GameSettings::kStickDirection] = c.stick;
        k[GameSettings::kExtraButtons] = c.extra;
        menu->ApplyKeyRecord(c.player);
        const int32_t* w = settings().Player(c.player);
        EXPECT_EQ(w[0] == 3 && w[1] == 3, c.gets_third) << c.player << c.cheat << c.display << c.stick;
        EXPECT_EQ(w[7], 1);
        EXPECT_EQ(image.keys[c.player][0], 32u) << "word 6 -> key 0";
        EXPECT_EQ(image.keys[c.player][4], c.gets_third ? 0x8000u : 0u) << "word 0 -> key 4";
    }
}

TEST_F(Mira2OptionMenu, AKeyRecordOutsideItsRangesIsRefused) {
    struct Case {
        int word;
        int32_t value;
        bool valid;
    } cases[] = {{0, 3, true}, {0, 4, false}, {7, -1, false}, {12, 5, false}, {19, 3, true},
                 {20, 1, true}, {20, 2, false}, {21, 1, true}, {21, 7, false}};
    for (const Case& c : cases) {
        // This base record is valid, so the one word changed after it decides the result.
        int32_t k[22] = {0, 0, 0, 0, 2, 0, 2, 1};
        k[c.word] = c.value;
        EXPECT_EQ(menu->KeyRecordValid(k), c.valid) << c.word << " " << c.value;
        std::memcpy(menu->KeyRecord(2), k, sizeof k);
        const std::vector<uint8_t> before = area_bytes();
        menu->ApplyKeyRecord(2);
        // A valid record may change the settings, so only the refused ones are compared.
        if (!c.valid) { EXPECT_EQ(area_bytes(), before) << "refused record changes nothing"; }
    }
    EXPECT_EQ(menu->KeyRecord(3), nullptr);
    EXPECT_EQ(menu->KeyRecordSize(), 88);
    EXPECT_EQ(menu->ScoreRecordSize(), 160);
}

}  // namespace
