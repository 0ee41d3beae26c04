// The option store and the option categories: the pack record both ways with
// a peer's values held to their ranges, the snapshot and its restore, the
// key records with a peer's values outside the actions, no score records;
// the categories' presets, commits, lookups and the sound remix turned off
// after an exchange.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/galvo/engine/interface/option_category.h"
#include "games/galvo/engine/interface/option_menu_impl.h"
#include "games/galvo/tests/interface/interface_fixture.h"
#include "shell/platform/settings_store.h"

namespace galvo {
namespace {

using OptionMenuTest = InterfaceTest;

// Copies the bytes into a typed record instead of casting, so alignment does not matter. The
// source must hold at least sizeof(OptionPackRecord) bytes, which is why the caller asserts the
// pack size first.
OptionPackRecord record_of(const uint8_t* bytes) {
    OptionPackRecord r;
    std::memcpy(&r, bytes, sizeof r);
    return r;
}

TEST_F(OptionMenuTest, ThePackRecordCarriesTheDisplayTheLevelAndTheTimeLimit) {
    COptionMenuImpl menu;
    ASSERT_EQ(menu.PackSize(), 12);
    settings().words[GameSettings::kDisplayMode] = 2;
    settings().words[GameSettings::kScreenSize] = 1;
    set_level(0x301);  // the level is the word's low byte
    // The reset template has 1 in byte 35, the time limit, so a 0 in the record shows that it was
    // read from the block.
    block().options.bytes[35] = 0;
    const OptionPackRecord r = record_of(menu.Pack());
    EXPECT_EQ(r.display_mode, 2);
    EXPECT_EQ(r.screen_size, 1);
    EXPECT_EQ(r.game_level, 1);
    EXPECT_EQ(r.time_limit, 0);
}

// Values are clamped to the nearest end: display 9 becomes 3, size -4 becomes 0, levels 3 and 255
// become 2, and a time limit of 7 becomes 1. The level has to be clamped before the load, which
// would otherwise find no table for it.
TEST_F(OptionMenuTest, UnpackHoldsAPeersValuesToTheirRanges) {
    struct Case {
        const char* name;
        OptionPackRecord peer;
        int32_t display, size, level;
        uint8_t time;
    } const cases[] = {
        {"values in range", {1, 0, 2, 1, {0, 0}}, 1, 0, 2, 1},
        {"a level past the three tables", {3, 2, 3, 0, {0, 0}}, 3, 2, 2, 0},
        {"a level of 255", {0, 2, 255, 1, {0, 0}}, 0, 2, 2, 1},
        {"display and size past their layouts", {9, -4, 0, 7, {0, 0}}, 3, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COptionMenuImpl menu;
        set_level(0x500);
        // Pack returns the menu's own buffer, the one Unpack reads, so writing over it stands for
        // receiving a peer's record. It must be filled after Pack, which puts the local values
        // there.
        std::memcpy(menu.Pack(), &c.peer, sizeof c.peer);  // as the exchange leaves it in the buffer
        // The level's table, which the settings' load copies into the
        // engine, is told apart by its best score.
        for (int level = 0; level < kGameLevels; ++level) block().high_scores[level][0].score = 1000 * (level + 1);
        // Besides writing the settings, Unpack loads them into the engine, which is how the
        // level's scores reach the current table.
        menu.Unpack();
        EXPECT_EQ(settings().words[GameSettings::kDisplayMode], c.display);
        EXPECT_EQ(settings().words[GameSettings::kScreenSize], c.size);
        EXPECT_EQ(settings().words[GameSettings::kGameLevel], 0x500 | c.level) << "only the low byte is the level";
        EXPECT_EQ(block().options.bytes[35], c.time);
        EXPECT_EQ(engine_records.current_scores[0].score, 1000 * (c.level + 1)) << "the level's own table";
    }
}

TEST_F(OptionMenuTest, ASnapshotRestoresTheWholeBlock) {
    set_level(1);
    block().options.bytes[32] = 6;
    block().high_scores[1][0] = entry(77000, "ABC");
    // The engine's stored copies get the same options and score as the block, so the two agree
    // whichever way they are copied.
    engine_records.stored[0].options = block().options;
    engine_records.stored[0].scores[0] = entry(77000, "ABC");
    settings().words[GameSettings::kDisplayMode] = 2;
    settings().words[GameSettings::kScreenSize] = 1;
    settings().Player(1)[0] = 7;
    COptionMenuImpl menu;
    // Taking a snapshot also changes the live settings: the display goes from 2 to 0 and the
    // screen size from 1 to 2.
    menu.Snapshot();
    // Kept by value, so the later changes to the live block cannot reach the copy that the restore
    // is compared with.
    const GameInterfaceBlock kept = menu.SnapshotBlock();
    EXPECT_EQ(kept.settings.Player(1)[0], 7) << "the key words stay as they were";
    EXPECT_EQ(menu.Mode(), 1) << "the snapshot's level";
    EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 0) << "a display mode other than 3 becomes 0";
    EXPECT_EQ(settings().words[GameSettings::kScreenSize], 2);

    // A wireless game changes the block; the restore brings it back whole.
    set_level(0);
    block().options.bytes[32] = 1;
    block().high_scores[1][0] = entry(5, "ZZZ");
    menu.Restore();
    EXPECT_EQ(std::memcmp(&block(), &kept, sizeof kept), 0);
    // The test changed only the block to 1, so the 6 here shows that Restore also runs the load
    // into the engine.
    EXPECT_EQ(engine_records.current_options.bytes[32], 6) << "the settings go back into the engine";

    settings().words[GameSettings::kDisplayMode] = 3;
    menu.Snapshot();
    EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 3) << "display mode 3 is kept";
}

TEST_F(OptionMenuTest, APeersKeyRecordIgnoresValuesOutsideTheActions) {
    COptionMenuImpl menu;
    ASSERT_EQ(menu.KeyRecordSize(), 88);
    // The record is laid out like a player's settings row, 22 words of 32 bits, with the button
    // words first and autofire at its usual index. The test fills it in place, as a received
    // record would.
    auto* keys = static_cast<int32_t*>(menu.KeyRecord(1));
    const int32_t peer[8] = {5, 9, 200, -1, 1, 3, 6, 4};
    std::memcpy(keys, peer, sizeof peer);
    keys[GameSettings::kAutofire] = 1;
    menu.ApplyKeyRecord(1);
    const int32_t* words = settings().Player(1);
    // 9, 200 and -1 name no action and are stored as 0, so the bad values do not remain in the
    // settings either.
    const int32_t taken[8] = {5, 0, 0, 0, 1, 3, 6, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(words[i], taken[i]) << "button " << i;
    EXPECT_EQ(words[GameSettings::kAutofire], 1);
    // Buttons 1-3 are none: slots 1 (action 2) and 3 get no mask.
    const int16_t masks[8] = {0x80, 0, 0x10, 0, 0x40, 0x08, 0x20, 0};
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(engine_records.current_options.Mask(1, slot), masks[slot]);

    // KeyRecord falls back to a valid block for a bad player, while ApplyKeyRecord ignores one.
    // Index 3 is the first past the three key rows.
    EXPECT_EQ(menu.KeyRecord(7), menu.KeyRecord(0)) << "a player past the three names player 0's block";
    const GameSettings before = settings();
    menu.ApplyKeyRecord(3);
    EXPECT_EQ(std::memcmp(&settings(), &before, sizeof before), 0);
}

TEST_F(OptionMenuTest, NoScoreRecordsTravel) {
    COptionMenuImpl menu;
    EXPECT_EQ(menu.ScoreRecordSize(), 0);
    const GameInterfaceBlock before = block();
    // With a record size of 0 there is nothing to exchange, and loading, merging and storing must
    // leave the block byte for byte as it was.
    menu.LoadScoreRecord(0);
    menu.MergeScores(0);
    menu.StoreScores();
    EXPECT_EQ(std::memcmp(&block(), &before, sizeof before), 0);
}

// Title 15's option categories.
class OptionCategoryTest : public InterfaceTest {
protected:
    int32_t* row() { return sd->customOptions[15]; }
    // Clears the seven entries first so nothing carries over between cases. The three values are
    // those a category works on, and they end in option bytes 32, 35 and 38.
    void set_row(int32_t a, int32_t b, int32_t c) {
        for (int i = 0; i < 7; ++i) row()[i] = 0;
        row()[0] = a, row()[1] = b, row()[2] = c;
    }
};

// Level 0 gives 3 and 1, level 1 gives 7 and 1, and both take just the remix from the row. Level 2
// takes the whole row, unless its first entry is -1, which marks a row not yet written and brings
// the presets 3, 1, 0.
TEST_F(OptionCategoryTest, ALevelLoadsItsPresetsAndTheRowsRemix) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t row[3];
        int32_t values[3];
    } const cases[] = {
        {"Normal whatever the row holds", 0, {6, 0, 1}, {3, 1, 1}},
        {"Hard", 1, {6, 0, 0}, {7, 1, 0}},
        {"Custom: the row", 2, {6, 0, 1}, {6, 0, 1}},
        {"a row never written: the Custom presets", 2, {-1, 0, 0}, {3, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_row(c.row[0], c.row[1], c.row[2]);
        set_level(c.level);
        // The row and the level must be set before Load, which reads both.
        EngineOptionCategory category(15);
        category.Load();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(category.values[i], c.values[i]) << "value " << i;
    }
}

// At level 1 the working values are 7, 1 and the remix. Writing the first two into the row would
// lose the player's Custom choice of 5 and 0, so they go to the option block alone.
TEST_F(OptionCategoryTest, AHardCommitWritesOnlyTheRemixIntoTheRow) {
    set_row(5, 0, 0);
    set_level(1);
    EngineOptionCategory category(15);
    category.Load();
    category.values[2] = 1;
    category.Store(1);
    EXPECT_EQ(row()[0], 5) << "the Custom values survive";
    EXPECT_EQ(row()[1], 0);
    EXPECT_EQ(row()[2], 1);
    EXPECT_EQ(sd->gameLevel, 1);
    EXPECT_EQ(block().options.bytes[32], 7) << "the block takes the working values";
    EXPECT_EQ(block().options.bytes[35], 1);
    EXPECT_EQ(block().options.bytes[38], 1);

    // The working remix is still 1 here, so a commit that did write would turn the row's 0 into 1.
    set_row(5, 0, 0);
    category.Store(0);
    EXPECT_EQ(row()[2], 0) << "a commit with flag 0 writes nothing";
}

TEST_F(OptionCategoryTest, ALookupNamesTheCategoriesAndZeroForAnyOther) {
    EngineOptionCategory category(15);
    // 49 is 1 + 16 + 32, the three category ids that Lookup knows.
    EXPECT_EQ(*category.CategoryMask(), 49);
    struct Case {
        int32_t id, index, count;
    } const cases[] = {{1, 0, 8}, {16, 1, 2}, {32, 2, 2}, {2, 0, 0}, {64, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        // 77 is no valid answer, so both outputs are seen to be written. Index 0 is also the first
        // category's, so only a count of 0 tells an unknown id.
        int32_t index = 77, count = 77;
        category.Lookup(c.id, &index, &count);
        EXPECT_EQ(index, c.index) << "category " << c.id;
        EXPECT_EQ(count, c.count) << "category " << c.id;
    }
}

TEST_F(OptionCategoryTest, TheRemixIsTurnedOffAfterAnExchange) {
    // Run with the remix on and already off: the result is the same, and the row's other values
    // stay.
    for (int32_t remix : {1, 0}) {
        SCOPED_TRACE(remix);
        set_row(4, 1, remix);
        set_level(2);
        option_sound_remix_off();
        EXPECT_EQ(row()[2], 0);
        EXPECT_EQ(row()[0], 4);
        EXPECT_EQ(block().options.bytes[38], 0);
        EXPECT_EQ(engine_records.current_options.bytes[38], 0) << "the settings are applied to the game";
    }
}

}  // namespace
}  // namespace galvo
