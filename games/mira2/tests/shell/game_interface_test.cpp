// The module's game interface: the reset values, the copies between the
// SaveImage and the shell's option record (every saved field checked first),
// the key-code and button-order rules, the export of the tables, the cheats.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/tests/shell/interfaces_fixture.h"

namespace {

using mira2::HighScoreRow;
using mira2_test::row;

// The tests set up one store, call the game interface gi, and check what reached the others: image
// on the game's side, record() on the saved side, and settings() with its per-player button words.
// StoreSettings copies image to record and LoadSettings copies back, mending the record as it
// goes. ApplyKeyConfig turns button words into key codes in both. SyncUnlocks and
// GetKeyConfigLayout can also change the button words, so they are not plain reads.
class Mira2GameInterface : public mira2_test::InterfacesTest {};

TEST_F(Mira2GameInterface, ResetAllGivesTheResetValuesAndTheDefaultTables) {
    // The fill is nonzero, so a 0 expected below cannot pass as memory that merely started out
    // clear.
    std::memset(&area(), 0x5A, sizeof area());
    gi->ResetAll();
    const uint8_t options[7] = {3, 0, 1, 1, 0, 0, 0};
    EXPECT_EQ(std::memcmp(record().options, options, 7), 0);
    for (int p = 0; p < 3; ++p) {
        const int32_t keys[8] = {16, 32, 16, 0, 0, 0, 0, 0};
        EXPECT_EQ(std::memcmp(record().keys[p], keys, sizeof keys), 0) << p;
        // These words are action numbers 0 to 3, unlike the keys above, which hold key codes such
        // as 16 and 32.
        const int32_t buttons[8] = {0, 0, 0, 0, 2, 0, 2, 1};
        EXPECT_EQ(std::memcmp(settings().Player(p), buttons, sizeof buttons), 0) << p;
        EXPECT_EQ(settings().Player(p)[GameSettings::kAutofire], 0);
    }
    for (int mode = 0; mode < 3; ++mode)
        EXPECT_EQ(std::memcmp(record().tables[mode], mira2::kDefaultHighScores, 160), 0) << mode;
    EXPECT_EQ(record().music_volume, 8);
    EXPECT_EQ(record().effect_volume, 8);
    EXPECT_EQ(record().spare, 0);
    // This word is separate from option byte 0, which resets to 3; load and store use the word to
    // pick the play mode's table.
    EXPECT_EQ(settings().words[GameSettings::kGameLevel], 0);
    EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 1);
    EXPECT_EQ(settings().words[GameSettings::kScreenSize], 0);
    EXPECT_EQ(settings().words[GameSettings::kWallpaperSet], 0);
    // The default table: 100000 down to 10000.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(mira2::score_value(record().tables[1][n].score), 100000u - 10000u * n);
}

TEST_F(Mira2GameInterface, StoreAndLoadCarryTheOptionsKeysVolumesAndThePlayModesTable) {
    // Play mode 2 sends the image's table to tables[2], so tables[0] must still hold the defaults
    // afterwards.
    settings().words[GameSettings::kGameLevel] = 2;
    image.game_level = 6;
    image.join_switch = 0;
    image.display_mode = 2;
    image.flags = 0x81;
    image.vibration = 1;
    image.highest_stage = 5;
    image.keys[1][3] = 0x8000;
    image.music_volume = 7;
    image.effect_volume = 2;
    image.high_scores[0] = row(250000, "ACE");
    gi->StoreSettings();
    const uint8_t options[7] = {6, 0, 0, 2, 0x81, 1, 5};
    EXPECT_EQ(std::memcmp(record().options, options, 7), 0);
    EXPECT_EQ(record().keys[1][3], 0x8000);
    EXPECT_EQ(record().music_volume, 7);
    EXPECT_EQ(record().effect_volume, 2);
    EXPECT_EQ(mira2::score_value(record().tables[2][0].score), 250000u);
    EXPECT_EQ(std::memcmp(record().tables[0], mira2::kDefaultHighScores, 160), 0) << "other modes' tables stay";

    mira2::SaveImage before = image;
    // The seven option bytes lie one after another from game_level, in the order of
    // record().options, so one clear covers them all.
    std::memset(&image.game_level, 0, 7);
    std::memset(image.keys, 0, sizeof image.keys);
    std::memset(image.high_scores, 0, sizeof image.high_scores);
    gi->LoadSettings();
    // Comparing the whole image also shows that the load leaves the fields it does not carry as
    // they were.
    EXPECT_EQ(std::memcmp(&image, &before, sizeof image), 0) << "LoadSettings is StoreSettings reversed";
    EXPECT_EQ(record().effect_volume, 4) << "the record's effect volume after a load";
    EXPECT_EQ(image.effect_volume, 2) << "the game keeps the saved one";
}

// The order inside the load matters: the saved volume goes to the image first, and only then does
// the record become 4. With the steps swapped, a saved 0 or 8 would reach the image as 4.
TEST_F(Mira2GameInterface, LoadSettingsLeavesTheEffectVolumeAtFourWhateverWasCopied) {
    for (uint8_t v : {0, 4, 8}) {
        record().effect_volume = v;
        gi->LoadSettings();
        EXPECT_EQ(record().effect_volume, 4) << int(v);
        EXPECT_EQ(image.effect_volume, v);
    }
}

TEST_F(Mira2GameInterface, LoadSettingsHoldsADamagedRecordToTheGamesRanges) {
    struct Case {
        int byte;
        uint8_t saved, loaded;
    };
    // Option bytes: level 0-7, join switch and vibration on or off, display
    // mode 0-2, the flags' two bits, highest stage 0-6.
    const Case cases[] = {{0, 7, 7}, {0, 8, 3},   {0, 255, 3}, {2, 0, 0},  {2, 9, 1},    {3, 2, 2}, {3, 3, 1},
                          {4, 0x81, 0x81}, {4, 0xFF, 0x81}, {5, 4, 1}, {6, 6, 6}, {6, 7, 0}, {1, 200, 200}};
    // A value out of range is not clamped to the nearest limit: level 8 becomes the reset value 3,
    // not 7, and stage 7 becomes 0. The flags are masked instead, 0xFF giving 0x81, and any
    // nonzero vibration counts as on, 4 giving 1. Byte 1 has no range, so 200 passes through.
    for (const Case& c : cases) {
        gi->ResetAll();
        record().options[c.byte] = c.saved;
        gi->LoadSettings();
        EXPECT_EQ((&image.game_level)[c.byte], c.loaded) << "byte " << c.byte << " saved " << int(c.saved);
        EXPECT_EQ(record().options[c.byte], c.loaded) << "the record is mended too";
    }
    gi->ResetAll();
    // The key codes are 0, 16, 32 and 0x8000, so 17 falls back to this key's reset value 0 while
    // 0x8000 below is kept.
    record().keys[2][5] = 17;
    record().keys[0][0] = 0x8000;
    record().music_volume = 200;
    // Score digits are stored one to a byte, so 10 is no digit, and one bad digit replaces the
    // whole table, not just its row.
    record().tables[0][4].score[3] = 10;
    gi->LoadSettings();
    EXPECT_EQ(image.keys[2][5], 0u) << "a key word that is no game code takes its reset value";
    EXPECT_EQ(image.keys[0][0], 0x8000u);
    EXPECT_EQ(image.music_volume, 8);
    EXPECT_EQ(std::memcmp(image.high_scores, mira2::kDefaultHighScores, 160), 0) << "a table with a non-digit";
    // The play mode is still 0 here, so this table is not the one being loaded, yet it is checked
    // as well.
    record().tables[2][9].name[1] = 'q';
    gi->LoadSettings();
    EXPECT_EQ(std::memcmp(record().tables[2], mira2::kDefaultHighScores, 160), 0) << "every mode's table is mended";

    // Initials outside the entry row's symbols, and a play mode past 2.
    gi->ResetAll();
    record().tables[1][0] = row(990000, "A\x01Z");
    settings().words[GameSettings::kGameLevel] = 1;
    gi->LoadSettings();
    EXPECT_EQ(std::memcmp(image.high_scores, mira2::kDefaultHighScores, 160), 0);
    // The dot is among the permitted initials, so this table survives the check and its 120000 can
    // be told from the default 100000.
    record().tables[0][0] = row(120000, "A.Z");
    settings().words[GameSettings::kGameLevel] = 0x107;
    gi->LoadSettings();
    EXPECT_EQ(mira2::score_value(image.high_scores[0].score), 120000u) << "play mode 7 reads as play mode 0";
}

// Each action number becomes a code: 0 gives 0, 1 gives 16, 2 gives 32, 3 gives 0x8000, and a
// number past 3, like the 7 here, gives 0. The result goes to image and record alike, so the two
// stay in step.
TEST_F(Mira2GameInterface, ApplyKeyConfigFollowsTheButtonOrderAndTheKeyCodes) {
    // Settings word m(i) for game key i: m = 6, 7, 4, 5, 0, 2, 1, 3.
    int32_t* w = settings().Player(1);
    const int32_t words[8] = {1, 2, 3, 0, 7, 3, 2, 1};  // words 0..7
    std::memcpy(w, words, sizeof words);
    // The extra buttons are converted in their own order, without the reordering used for the
    // eight game keys.
    const int32_t extra[4] = {3, 0, 1, 2};
    std::memcpy(w + GameSettings::kExtraButtons, extra, sizeof extra);
    gi->ApplyKeyConfig(1);
    // keys: word6=2->32, word7=1->16, word4=7->0, word5=3->0x8000, word0=1->16, word2=3->0x8000, word1=2->32, word3=0->0
    const uint32_t expected[8] = {32, 16, 0, 0x8000, 16, 0x8000, 32, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(image.keys[1][i], expected[i]) << i;
        EXPECT_EQ(static_cast<uint32_t>(record().keys[1][i]), expected[i]) << i;
    }
    const int32_t extra_codes[4] = {0x8000, 0, 16, 32};
    EXPECT_EQ(std::memcmp(mira2::extra_button_table[1], extra_codes, sizeof extra_codes), 0);
    EXPECT_EQ(image.keys[0][0], 16u) << "other players stay";
    // Players run from 0 to 2, so 3 is the first index past the key arrays.
    gi->ApplyKeyConfig(3);  // no such player: nothing
}

TEST_F(Mira2GameInterface, ExportsFiveEntriesAModeWithTheInitialsAsWideCharacters) {
    record().tables[2][1] = row(123450, "K.Z");
    uint8_t buffer[kHighScoreExportSize];
    std::memset(buffer, 0xEE, sizeof buffer);
    gi->ExportHighScores(buffer);
    // An entry takes 28 bytes: 8 score digits, 8 bytes of name and 12 of zeros. Five entries make
    // 140 bytes a mode, so mode 2, entry 1 starts at 280 + 28 = 308.
    const uint8_t* e = buffer + 140 * 2 + 28 * 1;
    const uint8_t digits[8] = {0, 0, 1, 2, 3, 4, 5, 0};
    EXPECT_EQ(std::memcmp(e, digits, 8), 0);
    // Each initial takes two bytes, low byte first, and a zero character ends the name.
    const uint8_t name[8] = {'K', 0, '.', 0, 'Z', 0, 0, 0};
    EXPECT_EQ(std::memcmp(e + 8, name, 8), 0);
    for (int i = 16; i < 28; ++i) EXPECT_EQ(e[i], 0) << "the entry's tail is written as 0";
    EXPECT_EQ(buffer[0 + 2], 1) << "mode 0 entry 0: 100000";
}

TEST_F(Mira2GameInterface, MapsItsThreeCheatsAndKeepsThemToTheUnlocked) {
    // The switch numbers do not follow the order of the ids: 5 gives 33 and 7 gives 32. An id
    // without a switch gives -1.
    const int32_t ids[][2] = {{0, 31}, {5, 33}, {7, 32}, {1, -1}, {4, -1}, {-1, -1}};
    for (const auto& c : ids) EXPECT_EQ(gi->UnlockIndex(c[0]), c[1]) << c[0];
    sd->cheatSwitches[31] = 1;
    EXPECT_EQ(cheat_is_on(0), 1);
    EXPECT_EQ(cheat_is_on(1), 0);

    // Switch 32 unlocked and on, 31 and 33 on without being unlocked.
    unlock_cheat(32, 1);
    sd->cheatSwitches[31] = 1;
    sd->cheatSwitches[33] = 1;
    settings().Player(2)[3] = 3;
    settings().Player(0)[GameSettings::kExtraButtons + 1] = 3;
    settings().Player(1)[2] = 2;
    // The switches have to be settled before the button words are looked at. Switch 33 is on when
    // the call starts, but it is not unlocked, so it goes off and the words holding 3 then fall to
    // 0 for every player.
    gi->SyncUnlocks();
    EXPECT_EQ(sd->cheatSwitches[31], 0);
    EXPECT_EQ(sd->cheatSwitches[32], 1);
    EXPECT_EQ(sd->cheatSwitches[33], 0);
    EXPECT_EQ(settings().Player(2)[3], 0) << "the third action goes with its cheat";
    EXPECT_EQ(settings().Player(0)[GameSettings::kExtraButtons + 1], 0);
    EXPECT_EQ(settings().Player(1)[2], 2);

    unlock_cheat(33, 1);
    settings().Player(2)[3] = 3;
    gi->SyncUnlocks();
    EXPECT_EQ(settings().Player(2)[3], 3) << "kept while its cheat is on";
}

TEST_F(Mira2GameInterface, KeyConfigLayoutOffersTheThirdActionWithItsCheat) {
    uint8_t rows[10] = {};
    int32_t flags = 0;
    sd->localPlayer = 1;
    settings().Player(1)[6] = 3;
    settings().Player(1)[GameSettings::kExtraButtons] = 3;
    settings().Player(0)[6] = 3;
    // Asking for the layout also edits the settings: with switch 33 off, the local player's words
    // holding 3 are set to 0, so no button keeps an action the layout does not offer.
    EXPECT_EQ(gi->GetKeyConfigLayout(rows, &flags), 2);
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[1], 2);
    EXPECT_EQ(flags, 5);
    EXPECT_EQ(settings().Player(1)[6], 0);
    EXPECT_EQ(settings().Player(1)[GameSettings::kExtraButtons], 0);
    EXPECT_EQ(settings().Player(0)[6], 3) << "only the local player's words";

    // Setting the switch is enough here, without unlock_cheat: the layout goes by the switch,
    // while SyncUnlocks also asks whether it is unlocked.
    sd->cheatSwitches[33] = 1;
    // The call above set this word to 0, so the 3 is put back to show that it now survives.
    settings().Player(1)[6] = 3;
    EXPECT_EQ(gi->GetKeyConfigLayout(rows, &flags), 3);
    EXPECT_EQ(rows[2], 28);
    EXPECT_EQ(settings().Player(1)[6], 3);
}

TEST_F(Mira2GameInterface, SaveStatusIsTheFlagsOptionByte) {
    // These are the four combinations of the two flag bits, 0x01 and 0x80, that a load lets
    // through.
    for (uint8_t flags : {0x00, 0x01, 0x80, 0x81}) {
        record().options[4] = flags;
        EXPECT_EQ(gi->GetSaveStatus(), flags);
    }
    EXPECT_EQ(game_title_index(), 11);
    EXPECT_EQ(CreateGameInterface(), gi) << "one interface for the module's life";
}

}  // namespace
