// The card record's copies into the game: the default table of an empty
// record, key indices into masks, a record from a save file kept inside the
// game's ranges, and the later refill that keeps what the pass set.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/vantrel/data/high_score_defaults.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/tests/interfaces_fixture.h"

namespace {

using namespace vantrel;
using Bytes = std::vector<uint8_t>;

// Raw bytes go into the shared record, options_from_card_record() turns them into the game's live
// variables, and the tests read those variables. The last test goes on with
// card_record_to_options() and options_to_card_record(), so it depends on that first pass having
// set the display layout. Score entries are 16 bytes apart, with the place in byte 0 and the
// packed score from byte 1.
class CardRecordTest : public vantrel_test::InterfacesTest {};

TEST_F(CardRecordTest, AnEmptyTableGivesTheDefaultTable) {
    // The mark in the table's first byte stands for the whole table. It also sets aside the
    // record's best ratio: 99 is stored, yet 30 arrives.
    record[kCardHighScores] = kEmptyTableMark;
    record[kCardBestRatio] = 99;
    options_from_card_record();
    EXPECT_EQ(best_ratio, 30);
    for (int e = 0; e < kScoreEntries; ++e) EXPECT_EQ(high_scores[e].place, e);
    EXPECT_EQ(Bytes(high_scores[0].score, high_scores[0].score + 4),
              Bytes(kDefaultScores[0], kDefaultScores[0] + 4));
    EXPECT_EQ(high_scores[10].score[2], 0x27) << "past the built-in entries the scores count down";
    EXPECT_EQ(Bytes(high_scores[12].name, high_scores[12].name + 8), Bytes(8, 48));
    // One digit per byte, highest first, so the 4 at index 3 reads 40,000.
    EXPECT_EQ(Bytes(top_score, top_score + 8), (Bytes{0, 0, 0, 4, 0, 0, 0, 0})) << "the first built-in entry";
}

TEST_F(CardRecordTest, DefaultTableCountsDownInDecimal) {
    uint8_t table[kHighScoreTableBytes];
    card_default_table(table);
    // Entries 10 on: 3,700 less 100 per place, in packed decimal.
    const uint8_t expected[][2] = {{10, 0x27}, {11, 0x26}, {17, 0x20}, {18, 0x19}, {24, 0x13}};
    // Offset 3 is the score byte with the thousands and hundreds. Entry 17 gives 3,700 - 1,700 =
    // 2,000, so 0x20; entry 18 gives 1,900 and must borrow in decimal to 0x19, not 0x1F.
    for (const auto& e : expected) EXPECT_EQ(table[16 * e[0] + 3], e[1]) << int(e[0]);
}

TEST_F(CardRecordTest, KeyIndicesBecomeMasks) {
    const uint8_t indices[8] = {0, 1, 2, 3, 4, 0, 0, 0};
    std::memcpy(record + kCardKeysPlayer1, indices, 8);
    record[kCardHighScores] = kEmptyTableMark;
    options_from_card_record();
    // Masks are active low: index n from 1 to 4 clears bit n + 3, so 1 gives 0xEF and 4 gives
    // 0x7F, while 0 clears nothing.
    EXPECT_EQ(Bytes(key_table[0], key_table[0] + 8), (Bytes{0xFF, 0xEF, 0xDF, 0xBF, 0x7F, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(key_table[1], key_table[1] + 8), Bytes(8, 0xFF)) << "index 0 everywhere: no button acts";
    uint8_t system = 0xFF;
    EXPECT_EQ(pad_to_input(kPadCircle | kPadCross | kPadSquare | kPadL1, &system, 1), 0xFF);
}

TEST_F(CardRecordTest, ARecordFromASaveFileIsKeptInsideTheGamesRanges) {
    for (int e = 0; e < kScoreEntries; ++e) record[kCardHighScores + 16 * e] = 3;  // every place the same
    record[kCardHighScores + 16 * 5 + 4] = 0x42;
    record[kCardKeysPlayer1] = 9;    // no such action
    record[kCardDisplayLayout] = 7;  // no such layout
    // A stage too high is brought down to the last one, whereas the bad key index above ends as no
    // action.
    record[kCardBestStage] = 200;    // past the last stage
    options_from_card_record();
    for (int e = 0; e < kScoreEntries; ++e) EXPECT_EQ(high_scores[e].place, e) << "places by position";
    EXPECT_EQ(high_scores[5].score[3], 0x42) << "the scores stay";
    EXPECT_EQ(key_table[0][0], 0xFF);
    EXPECT_EQ(display_layout, 1);
    EXPECT_EQ(best_stage, kStageCount - 1);
}

TEST_F(CardRecordTest, TheLaterRefillKeepsTheLayoutAndClearsTheScores) {
    record[kCardHighScores] = kEmptyTableMark;
    record[kCardDisplayLayout] = 2;
    options_from_card_record();
    player_score[0][3] = 5;
    player_score[1][7] = 9;
    card_default_table(record + kCardHighScores);
    record[kCardDisplayLayout] = 0;
    record[kCardSoundOutput] = 1;
    // The adjustment is a signed 16-bit value, low byte first: 0xFE, 0xFF is 0xFFFE.
    record[kCardAdjustX] = 0xFE;  // -2
    record[kCardAdjustX + 1] = 0xFF;
    record[kCardAdjustY] = 3;
    card_record_to_options();
    EXPECT_EQ(display_layout, 2) << "the layout stays";
    EXPECT_EQ(card_sound_output, 1);
    EXPECT_EQ(card_adjust_x, -2);
    EXPECT_EQ(card_adjust_y, 3);
    EXPECT_EQ(Bytes(&player_score[0][0], &player_score[0][0] + 16), Bytes(16, 0));
    options_to_card_record();
    EXPECT_EQ(record[kCardDisplayLayout], 2) << "the saved copy of the first pass";
    EXPECT_EQ(record[kCardAdjustX], 0xFE);
}

}  // namespace
