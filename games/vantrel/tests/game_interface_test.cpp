// The game interface as the shell reaches it: the settings area and its
// round trips with the card record, the key configuration into the key
// tables, the high-score export with its characters, the cheat ids and the
// unlock reconciliation, and the fixed answers of the layout and display.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/tests/interfaces_fixture.h"

namespace {

using namespace vantrel;
using Bytes = std::vector<uint8_t>;

class GameInterfaceTest : public vantrel_test::InterfacesTest {};

TEST_F(GameInterfaceTest, OneInstanceOnTheAreaAtTheStartOfTheBlock) {
    EXPECT_EQ(CreateGameInterface(), gi);
    // GetSettings hands out an address inside the shared block rather than a copy, so a write
    // through it lands in the block at once.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(gi->GetSettings()), &SettingsStoreBlock[kSettingsAreaOffset]);
    EXPECT_EQ(game_title_index(), 0);
}

TEST_F(GameInterfaceTest, ResetSettingsGivesTheDefaultsTheCardRecordTakes) {
    gi->ResetAll();
    EXPECT_EQ(area().settings.words[GameSettings::kDisplayMode], 1);
    EXPECT_EQ(area().settings.words[GameSettings::kScreenSize], 0);
    // ResetAll fills the settings area; LoadSettings then carries it into the card record and the
    // live variables, so the checks below cover both steps.
    gi->LoadSettings();
    EXPECT_EQ(record[kCardOptions], 0xF8);
    EXPECT_EQ(record[kCardOptions2], 0xFF);
    EXPECT_EQ(record[kCardBestRatio], 30);
    // Eight bytes for each player, back to back. In the key tables byte 0 is circle, 1 cross and 2
    // square; code 2 becomes mask 0xDF (loop), 4 becomes 0x7F (fast rapid shot) and 0 leaves 0xFF.
    EXPECT_EQ(card(kCardKeysPlayer1, 16), (Bytes{2, 4, 2, 0, 0, 0, 0, 0, 2, 4, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(card(432, 8), (Bytes{0, 0, 1, 1, 0, 0, 8, 8}));
    EXPECT_EQ(stage_select_switch(), 0);
    // The live copies: circle and square loop, cross the fast rapid shot.
    EXPECT_EQ(options_byte, 0xF8);
    EXPECT_EQ(continue_allowed, 1);
    EXPECT_EQ(key_table[1][0], 0xDF);
    EXPECT_EQ(key_table[1][1], 0x7F);
    EXPECT_EQ(key_table[1][3], 0xFF);
    // Every table the default one, its top entry's score shown.
    for (int mode = 0; mode < kGameLevels; ++mode) EXPECT_EQ(area().tables[mode][0], 0) << mode;
    // One decimal digit to a byte, so this reads 00040000.
    EXPECT_EQ(Bytes(top_score, top_score + 8), (Bytes{0, 0, 0, 4, 0, 0, 0, 0}));
}

// A record with every carried field set, its table placed 24 down to 0.
void fill_record(uint8_t* r) {
    // Neighbouring bytes differ by 7 (3, 10, 17 and so on), so a copy that is off by one byte
    // shows up in the comparisons.
    for (int i = 0; i < kCardRecordSize; ++i) r[i] = static_cast<uint8_t>(i * 7 + 3);
    for (int e = 0; e < kScoreEntries; ++e) r[kCardHighScores + 16 * e] = static_cast<uint8_t>(24 - e);
    // Key codes stay within 0 to 4, the span that the default keys use.
    for (int k = 0; k < 16; ++k) r[kCardKeysPlayer1 + k] = static_cast<uint8_t>(k % 5);
    // These fields have to come after the pattern loop, which would overwrite them.
    r[kCardMusicVariant] = 1;
    r[kCardDisplayLayout] = 2;
    r[kCardContinueAllowed] = 0;
    r[kCardBestStage] = 17;
    r[kCardVibration] = 1;
    r[kCardMusicVolume] = 5;
    r[kCardEffectVolume] = 3;
}

TEST_F(GameInterfaceTest, StoreAndLoadKeepTheCardRecord) {
    // The level picks the high-score slot that the store writes and the load reads back, here
    // tables[1].
    area().settings.words[GameSettings::kGameLevel] = 1;
    SettingsStoreBlock[kStereoByteOffset] = 1;
    fill_record(record);
    options_from_card_record();  // the first pass
    // The copy is taken after the first pass, so it holds the record exactly as the store finds
    // it.
    uint8_t before[kCardRecordSize];
    std::memcpy(before, record, sizeof before);
    gi->StoreSettings();
    EXPECT_EQ(0, std::memcmp(area().tables[1], before + kCardHighScores, kHighScoreTableBytes))
        << "the table goes to the slot of the current level";
    EXPECT_EQ(area().tables[0][0], 0) << "the other slots stay";

    // With the record and the live copies wiped, a value that matches after the load must have
    // come out of the settings area.
    std::memset(record, 0x55, sizeof record);
    options_byte = 0;
    best_stage = 0;
    gi->LoadSettings();
    // Pairs of card offset and length. The last run takes the high-score table and the 25 bytes
    // behind it in one comparison.
    const int carried[][2] = {{kCardShellByte, 1}, {kCardOptions, 1}, {kCardOptions2, 1},
                              {kCardHighScores, kHighScoreTableBytes + 1 + 8 + 16}};
    for (const auto& c : carried)
        EXPECT_EQ(card(c[0], c[1]), Bytes(before + c[0], before + c[0] + c[1])) << "offset " << c[0];
    EXPECT_EQ(record[kCardSoundOutput], 1) << "the shell's stereo byte";
    EXPECT_EQ(record[1], 0x55) << "bytes the area does not carry stay";
    EXPECT_EQ(options_byte, before[kCardOptions]);
    EXPECT_EQ(best_stage, 17);
    EXPECT_EQ(music_variant, 1);
    EXPECT_EQ(gi->GetSaveStatus(), 1) << "the area's copy of byte 433";
}

// The sound output the load takes from the shared block is the game's own
// from then on: the next store keeps it in the card record, whichever way
// it was set before.
TEST_F(GameInterfaceTest, TheLoadedSoundOutputLastsThroughTheNextStore) {
    // The second pass starts from the 1 that the first left behind, so a store that kept the older
    // value would fail on 0.
    for (const uint8_t loaded : {uint8_t{1}, uint8_t{0}}) {
        SettingsStoreBlock[kStereoByteOffset] = loaded;
        gi->LoadSettings();
        gi->StoreSettings();
        EXPECT_EQ(record[kCardSoundOutput], loaded) << "loaded " << int(loaded);
        EXPECT_EQ(record[kCardSoundOutput + 1], 0) << "loaded " << int(loaded);
    }
}

TEST_F(GameInterfaceTest, StoringWritesTheLayoutOfTheFirstPass) {
    fill_record(record);
    record[kCardDisplayLayout] = 2;
    options_from_card_record();
    // The record now says 0 while the first pass saw 2, so the stored byte tells which of the two
    // the store used.
    record[kCardDisplayLayout] = 0;
    card_record_to_options();  // a later refill keeps the layout
    gi->StoreSettings();
    // The tail array starts at card offset kCardTailFirst, so a card offset has to be reduced by
    // that much to index it.
    EXPECT_EQ(area().card_tail[kCardDisplayLayout - kCardTailFirst], 2);
}

TEST_F(GameInterfaceTest, ResetHighScoresBuildsTheDefaultTableOfOneMode) {
    // The 0xEE filler marks slots that a reset has not touched.
    std::memset(area().tables, 0xEE, sizeof area().tables);
    gi->ResetHighScores(2);
    uint8_t expected[kHighScoreTableBytes];
    card_default_table(expected);
    EXPECT_EQ(0, std::memcmp(area().tables[2], expected, sizeof expected));
    EXPECT_EQ(area().tables[1][0], 0xEE);
    gi->ResetHighScores(3);
    gi->ResetHighScores(-1);
    // Slot 0 is where a -1 clamped into range would land, so it has to keep its filler.
    EXPECT_EQ(area().tables[0][0], 0xEE) << "no such mode";
}

TEST_F(GameInterfaceTest, KeyConfigurationMapsTheShellsWordsOntoTheActions) {
    gi->ResetKeyConfig(0);
    const int32_t* words = area().settings.Player(0);
    // Word 6 is circle, 7 cross and 4 square. A 2 here becomes card code 2 and a 1 becomes card
    // code 4, which gives the 2, 4, 2 expected below.
    EXPECT_EQ(std::vector<int32_t>(words, words + 8), (std::vector<int32_t>{0, 0, 0, 0, 2, 0, 2, 1}));
    EXPECT_EQ(words[GameSettings::kAutofire], 0);
    gi->ApplyKeyConfig(0);
    EXPECT_EQ(card(kCardKeysPlayer1, 8), (Bytes{2, 4, 2, 0, 0, 0, 0, 0}));

    // Only word 6 (circle) at 1: circle is the fast rapid shot, nothing else
    // does anything.
    int32_t* p2 = area().settings.Player(1);
    std::memset(p2, 0, 8 * sizeof(int32_t));
    p2[6] = 1;
    p2[GameSettings::kExtraButtons + 0] = 1;
    p2[GameSettings::kExtraButtons + 1] = 2;
    // 7 matches no action, so its mask stays 0xFF, while 1 gives 0x7F and 2 gives 0xDF.
    p2[GameSettings::kExtraButtons + 2] = 7;
    gi->ApplyKeyConfig(1);
    EXPECT_EQ(card(kCardKeysPlayer2, 8), (Bytes{4, 0, 0, 0, 0, 0, 0, 0}));
    uint8_t system = 0xFF;
    EXPECT_EQ(pad_to_input(kPadCircle, &system, 1), 0x7F);
    // Input bits are active low: an action clears its bit, so 0xFF means that these five buttons
    // together do nothing.
    EXPECT_EQ(pad_to_input(kPadCross | kPadSquare | kPadTriangle | kPadR1 | kPadL2, &system, 1), 0xFF);
    EXPECT_EQ(Bytes(extra_key_table[1], extra_key_table[1] + 4), (Bytes{0x7F, 0xDF, 0xFF, 0xFF}));
    EXPECT_EQ(key_table[0][0], 0xDF) << "player 1's table rebuilt from the card as well";

    // The whole record is compared, so a write beyond the two players' key bytes is caught too.
    uint8_t before[kCardRecordSize];
    std::memcpy(before, record, sizeof before);
    gi->ApplyKeyConfig(2);  // the shell's third player has no keys in the game
    gi->ResetKeyConfig(3);
    EXPECT_EQ(0, std::memcmp(before, record, sizeof before));
}

TEST_F(GameInterfaceTest, ExportListsTheFirstFivePlacesOfEachMode) {
    for (int mode = 0; mode < kGameLevels; ++mode) {
        auto* entries = reinterpret_cast<ScoreEntry*>(area().tables[mode]);
        for (int e = 0; e < kScoreEntries; ++e) {
            ScoreEntry& s = entries[e];
            std::memset(&s, 0, sizeof s);
            // In mode 0 the entries hold places 0, 7, 14, 21, 3 and so on, so an export that
            // trusted array order instead of the place byte would fail.
            s.place = static_cast<uint8_t>((e * 7 + mode) % kScoreEntries);  // a permutation
            // Scores are packed two digits to a byte: mode 2, place 3 gives 0x23, exported as 2
            // and 3, and 0x95 below as 9 and 5. Just places 0 to 4 are exported, so the low digit
            // stays decimal.
            s.score[1] = static_cast<uint8_t>(0x10 * mode + s.place);
            s.score[3] = 0x95;
            s.name[0] = static_cast<uint8_t>(10 + s.place);  // 'A' + place
            for (int c = 1; c < 8; ++c) s.name[c] = 48;
        }
    }
    uint8_t buffer[kHighScoreExportSize] = {};
    gi->ExportHighScores(buffer);
    for (int mode = 0; mode < kGameLevels; ++mode)
        for (int place = 0; place < 5; ++place) {
            // A record is 28 bytes, with eight digits first and then nine 16-bit characters, low
            // byte first, up to byte 25. Five records make the 140 bytes of a mode.
            const uint8_t* r = buffer + 140 * mode + 28 * place;
            EXPECT_EQ(Bytes(r, r + 8), (Bytes{0, 0, static_cast<uint8_t>(mode), static_cast<uint8_t>(place), 0, 0, 9, 5}))
                << mode << "/" << place;
            EXPECT_EQ(r[8] | r[9] << 8, 'A' + place);
            EXPECT_EQ(r[10] | r[11] << 8, ' ');
            EXPECT_EQ(r[24] | r[25] << 8, 0) << "the ninth character";
        }
}

TEST_F(GameInterfaceTest, NameCodesBecomeTheShellsCharacters) {
    const uint16_t cases[][2] = {{0, '0'},  {9, '9'},  {10, 'A'},  {35, 'Z'},  {36, '.'},  {37, '-'},
                                 {38, '&'}, {39, '?'}, {40, '!'},  {41, '%'},  {42, '('},  {43, ')'},
                                 {44, 0x86}, {45, 0x87}, {46, 0x82}, {48, ' '}, {56, 0x92}, {200, ' '}};
    for (const auto& c : cases) {
        uint8_t codes[8] = {static_cast<uint8_t>(c[0]), 48, 48, 48, 48, 48, 48, 48};
        uint8_t out[18];
        // The filler proves that the zero ending at bytes 16 and 17 is really written. Code 200,
        // outside the table, has to come out as a space.
        std::memset(out, 0xCC, sizeof out);
        name_to_chars(out, codes);
        EXPECT_EQ(out[0] | out[1] << 8, c[1]) << "code " << c[0];
        EXPECT_EQ(out[16] | out[17] << 8, 0);
    }
}

TEST_F(GameInterfaceTest, CheatIdsMapToSwitchesNineToEleven) {
    // Ids 0 to 2 map to id plus 9 and others give -1; 9 is a switch number but not a cheat id.
    const int32_t cases[][2] = {{0, 9}, {1, 10}, {2, 11}, {3, -1}, {-1, -1}, {9, -1}};
    for (const auto& c : cases) EXPECT_EQ(gi->UnlockIndex(c[0]), c[1]) << c[0];
}

TEST_F(GameInterfaceTest, SyncUnlocksSwitchesOffTheCheatsNotUnlocked) {
    const uint8_t unlocked[3] = {1, 0, 1}, on[3] = {1, 1, 1};
    // All three cheats are switched on but the middle one is locked, so only switch 10 should
    // change.
    set_cheats(unlocked, on);
    UnlockSet set = sd->CopyUnlockSet();
    // Switch 12 lies just past the range 9 to 11, and the sync has to leave it on.
    set.cheatSwitches[12] = 1;  // not the module's
    sd->StoreUnlockSet(set);
    gi->SyncUnlocks();
    EXPECT_EQ(cheat_on(9), 1);
    EXPECT_EQ(cheat_on(10), 0);
    EXPECT_EQ(cheat_on(11), 1);
    EXPECT_EQ(cheat_on(12), 1);
}

TEST_F(GameInterfaceTest, KeyLayoutOffersTwoRowsAndTheStickOption) {
    uint8_t rows[10];
    std::memset(rows, 0xCC, sizeof rows);
    int32_t flags = 0;
    EXPECT_EQ(gi->GetKeyConfigLayout(rows, &flags), 2);
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[1], 0);
    // The buffer has room for ten rows, but just the two counted in the return value may be
    // written.
    EXPECT_EQ(rows[2], 0xCC);
    // 5 is bits 0 and 2, and the stick option has to share a bit with them.
    EXPECT_EQ(flags, 5);
    EXPECT_NE(flags & kKeyLayoutStickOption, 0);
}

}  // namespace
