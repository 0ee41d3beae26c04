// The game interface: key masks from the shell's button words, the high-score
// export, the settings moved by game level, the resets, the cheat switches
// and the key-configuration layout.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/galvo/engine/interface/score_export.h"
#include "games/galvo/tests/interface/interface_fixture.h"
#include "shell/platform/settings_store.h"

namespace galvo {
namespace {

using GameInterfaceTest = InterfaceTest;

// A word's index is the button and its value the action, numbered from 1, with 0 for none; a mask
// gathers the bits of the buttons bound to its slot. The cases pin both mappings: buttons 0-7 own
// bits 0x08, 0x04, 0x02, 0x01, 0x80, 0x10, 0x20, 0x40, and actions 1-8 reach slots 0, 1, 2, 4, 5,
// 6, 3, 7. In the reset words button 0 holds 5, so slot 5 gets 0x08.
struct KeyCase {
    const char* name;
    int32_t player;
    int32_t words[8];     // settings words 0-7 of the player
    int16_t masks[8];     // the player's masks of action slots 0-7 afterwards
};

TEST_F(GameInterfaceTest, ButtonWordsBecomeTheMasksOfTheActionSlots) {
    const KeyCase cases[] = {
        {"reset words, player 0", 0, {5, 2, 0, 0, 1, 3, 6, 4}, {0x80, 0x04, 0x10, 0, 0x40, 0x08, 0x20, 0}},
        {"reset words, player 1", 1, {5, 2, 0, 0, 1, 3, 6, 4}, {0x80, 0x04, 0x10, 0, 0x40, 0x08, 0x20, 0}},
        {"every value once", 0, {1, 2, 3, 4, 5, 6, 7, 8}, {0x08, 0x04, 0x02, 0x20, 0x01, 0x80, 0x10, 0x40}},
        {"two buttons on one action", 0, {1, 1, 0, 0, 0, 0, 0, 1}, {0x08 | 0x04 | 0x40, 0, 0, 0, 0, 0, 0, 0}},
        {"no button", 1, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"values past 1-8 give no mask", 0, {9, -1, 100, 0, 8, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0x80}},
    };
    for (const KeyCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts each case from fresh records, so a mask left by the case before cannot satisfy
        // this one.
        engine_records_init();
        const EngineOptionBlock before = galvo_options();
        // Replaces just the eight button words; the rest of the player's row, autofire included,
        // stays as the reset left it.
        std::memcpy(settings().Player(k.player), k.words, sizeof k.words);
        gi->ApplyKeyConfig(k.player);
        // The masks must arrive in two places: the edition's stored options and the current copy.
        for (int slot = 0; slot < 8; ++slot) {
            EXPECT_EQ(galvo_options().Mask(k.player, slot), k.masks[slot]) << "slot " << slot;
            EXPECT_EQ(engine_records.current_options.Mask(k.player, slot), k.masks[slot]) << "slot " << slot;
        }
        const int other = 1 - k.player;
        for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(galvo_options().Mask(other, slot), before.Mask(other, slot));
        // The 52 option bytes open with two rows of eight 16-bit masks, 32 bytes in all, and the
        // 20 bytes after them hold the other options. Applying keys must not spill into those.
        EXPECT_EQ(std::memcmp(galvo_options().bytes + 32, before.bytes + 32, 20), 0) << "the options stay";
    }
}

TEST_F(GameInterfaceTest, ResetKeysAppliedForPlayerZeroAndAThirdPlayerWithoutARow) {
    gi->ResetKeyConfig(0);
    const int32_t* w = settings().Player(0);
    const int32_t expected[8] = {5, 2, 0, 0, 1, 3, 6, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w[i], expected[i]);
    EXPECT_EQ(w[GameSettings::kAutofire], 0);
    // Takes the same path from the settings to the engine through the store's free function
    // instead of the interface object.
    settings_apply_key_config(0, 0);
    const int16_t masks[8] = {0x80, 0x04, 0x10, 0, 0x40, 0x08, 0x20, 0};
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(engine_records.current_options.Mask(0, slot), masks[slot]);
    // Player 2 has no masks in the engine: nothing changes.
    const EngineRecords before = engine_records;
    // The settings have key rows for three players, but the mask area has two. Index 2 would run
    // into the option bytes at 32 and -1 would fall before the block, so both calls have to leave
    // the records alone.
    gi->ApplyKeyConfig(2);
    gi->ApplyKeyConfig(-1);
    EXPECT_EQ(std::memcmp(&before, &engine_records, sizeof before), 0);
}

// Digits stand one to a byte, most significant first, byte k counting units of 10^(7-k). The first
// byte is not reduced to one digit: 123456789 / 10000000 gives 12 there, so a nine-digit score
// still fits eight bytes.
struct DigitCase {
    uint32_t score;
    uint8_t digits[8];
};

TEST_F(GameInterfaceTest, ScoresExportAsDigitBytesAndInitialsAsCodes) {
    const DigitCase cases[] = {
        {123456789, {12, 3, 4, 5, 6, 7, 8, 9}},
        {50000, {0, 0, 0, 5, 0, 0, 0, 0}},
        {9999999, {0, 9, 9, 9, 9, 9, 9, 9}},
        {10000000, {1, 0, 0, 0, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const DigitCase& c : cases) {
        uint8_t out[8];
        score_to_digit_bytes(c.score, out);
        EXPECT_EQ(std::vector<uint8_t>(out, out + 8), std::vector<uint8_t>(c.digits, c.digits + 8)) << c.score;
    }

    // Level i, entry j at i * 140 + j * 28; the sixth entry is not exported.
    for (int level = 0; level < 3; ++level)
        for (int j = 0; j < 6; ++j)
            block().high_scores[level][j] = entry(1000 * (10 * level + j + 1), "ABC");
    // Overwrites one entry with a score above eight digits and with its own initials, so the
    // record at level 1, entry 2 can be told from its neighbours.
    block().high_scores[1][2] = entry(123456789, "XYZ");
    uint8_t buffer[420];
    // The filler makes a byte that the export leaves unwritten show up as 0xAB rather than pass as
    // zero.
    std::memset(buffer, 0xAB, sizeof buffer);
    settings_export_high_scores(buffer);  // clears the 420 bytes, then the interface fills them
    // A record is 28 bytes: 8 digits, four 16-bit character codes, then 12 zero bytes. Five
    // records make the 140 bytes of a level and three levels the 420 of the buffer; this one
    // starts at 196.
    const uint8_t* r = buffer + 140 + 2 * 28;
    const uint8_t digits[8] = {12, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(std::memcmp(r, digits, 8), 0);
    int16_t codes[4];
    // Copied out rather than read through a cast pointer, since a byte buffer promises no
    // alignment for int16_t. The entry keeps its initials as ASCII plus 64, and the export gives
    // plain ASCII back: 'X' is stored as 152 and exported as 88.
    std::memcpy(codes, r + 8, 8);
    EXPECT_EQ(codes[0], 'X');
    EXPECT_EQ(codes[1], 'Y');
    EXPECT_EQ(codes[2], 'Z');
    EXPECT_EQ(codes[3], 0);
    for (int k = 16; k < 28; ++k) EXPECT_EQ(r[k], 0);
    // Level 2, entry 4: 25000.
    const uint8_t d25[8] = {0, 0, 0, 2, 5, 0, 0, 0};
    // The score is 1000 * (10 * 2 + 4 + 1), and its record at offset 392 is the last one, ending
    // exactly at byte 420.
    EXPECT_EQ(std::memcmp(buffer + 280 + 4 * 28, d25, 8), 0);
    // Nothing of the sixth entries (level 0's: 6000) anywhere.
    const uint8_t d6[8] = {0, 0, 0, 0, 6, 0, 0, 0};
    // Steps over the 15 record starts. A sixth entry let through would take the place of the next
    // level's first record.
    for (int k = 0; k + 8 <= 420; k += 28) EXPECT_NE(std::memcmp(buffer + k, d6, 8), 0) << k;
}

TEST_F(GameInterfaceTest, StoreAndLoadTakeTheTableOfTheGameLevel) {
    engine_records.stored[1].scores[0] = entry(1, "WEX");  // another edition's table never moves
    const struct {
        int32_t word;  // settings word 68
        int table;     // the table it reaches, -1 none
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {0x102, 2}, {3, -1}, {255, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // The engine's best score is 90000 and the block's tables are reset to 50000, so after the
        // store the table holding 90000 is the one that was written.
        for (int j = 0; j < 6; ++j) engine_records.stored[0].scores[j] = entry(90000 - 1000 * j, "GAL");
        for (int level = 0; level < 3; ++level) gi->ResetHighScores(level);
        set_level(c.word);
        gi->StoreSettings();
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(block().high_scores[level][0].score, level == c.table ? 90000 : 50000) << level;

        // Back: the block's table of the level into the edition's and the current table.
        for (int level = 0; level < 3; ++level) block().high_scores[level][0].score = 70000 + level;
        // A marker that survives the load only when the level has no table; in that case the
        // stored scores also keep their 90000.
        engine_records.current_scores[0].score = 5;
        gi->LoadSettings();
        const int32_t expected = c.table >= 0 ? 70000 + c.table : 90000;
        EXPECT_EQ(engine_records.stored[0].scores[0].score, expected);
        EXPECT_EQ(engine_records.current_scores[0].score, c.table >= 0 ? expected : 5);
        // The running high score follows the first current entry even when no table was loaded, so
        // it becomes 5 in those cases.
        EXPECT_EQ(high_score, engine_records.current_scores[0].score);
        EXPECT_EQ(engine_records.stored[1].scores[0].score, 1);
    }
}

TEST_F(GameInterfaceTest, LoadSettingsFillsTheEditionSpareAndCurrentCopies) {
    EngineOptionBlock o = kOptionResetTemplate;
    o.bytes[kOptionDifficulty] = 6;
    o.bytes[35] = 0;
    o.bytes[kOptionRemix] = 1;
    block().options = o;
    block().wireless.bytes[0] = 7;  // player 1's matches won
    // Byte 52 opens the second player's half: Counter(half, i) is the 16-bit value at 52 * half +
    // 2 * i.
    block().wireless.bytes[52] = 9;
    gi->LoadSettings();
    for (const EngineOptionBlock* copy : {&engine_records.stored[0].options, &engine_records.spare_options,
                                          &engine_records.current_options})
        EXPECT_EQ(std::memcmp(copy->bytes, o.bytes, 52), 0);
    EXPECT_EQ(engine_records.stored[0].wireless.Counter(0, 0), 7);
    EXPECT_EQ(engine_records.running_wireless.Counter(1, 0), 9);
    EXPECT_EQ(high_score, 50000);  // the first entry of the reset table

    // Saved settings that carry values the engine's tables cannot index.
    block().options.bytes[kOptionDifficulty] = 200;
    block().options.bytes[kOptionScreenStyle] = 7;
    // Loading brings out-of-range values back to the highest index, 200 to 7 for the difficulty
    // and 7 to 1 for the screen style, before the engine indexes with them.
    gi->LoadSettings();
    EXPECT_EQ(engine_records.current_options.bytes[kOptionDifficulty], 7);
    EXPECT_EQ(engine_records.current_options.bytes[kOptionScreenStyle], 1);

    // And the engine's copies back into the block.
    engine_records.stored[0].options.bytes[kOptionDifficulty] = 2;
    // The store reads the edition's stored records, so the change is made there and not in the
    // current copies. Byte 2 is the low byte of counter 1.
    engine_records.stored[0].wireless.bytes[2] = 5;
    gi->StoreSettings();
    EXPECT_EQ(block().options.bytes[kOptionDifficulty], 2);
    EXPECT_EQ(block().wireless.Counter(0, 1), 5);
}

TEST_F(GameInterfaceTest, ResetsWriteTheTemplates) {
    gi->ResetSettings();
    // Mask rows of the two players, low byte first. They are not what the reset key words produce:
    // slots 3 and 7 carry bits here, where applying those words leaves 0, and slot 3 differs
    // between the players (2 and 4).
    const uint8_t rows[32] = {128, 0, 4, 0, 16, 0, 2, 0, 64, 0, 8, 0, 32, 0, 1, 0,
                              128, 0, 4, 0, 16, 0, 4, 0, 64, 0, 8, 0, 32, 0, 1, 0};
    EXPECT_EQ(std::memcmp(block().options.bytes, rows, 32), 0);
    const uint8_t tail[20] = {3, 0, 0, 1, 4, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 0, 0};
    EXPECT_EQ(std::memcmp(block().options.bytes + 32, tail, 20), 0);

    // Scores 50000 down to 25000 in the level's table; the wireless template
    // whatever the level (every value 0 but int16 3 of each half).
    const struct { int32_t level; bool table; } cases[] = {{0, true}, {2, true}, {3, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Zeroed scores and a 0x11 fill let the reset's own writes be seen, and show that a level
        // outside 0-2 still resets the wireless record while touching no table.
        std::memset(block().high_scores, 0, sizeof block().high_scores);
        std::memset(&block().wireless, 0x11, sizeof block().wireless);
        gi->ResetHighScores(c.level);
        for (int level = 0; level < 3; ++level)
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(block().high_scores[level][j].score, c.table && level == c.level ? 50000 - 5000 * j : 0);
        for (int half = 0; half < 2; ++half)
            for (int i = 0; i < 26; ++i)
                EXPECT_EQ(block().wireless.Counter(half, i), i == 3 ? (half == 0 ? 3 : 0x0403) : 0) << half << " " << i;
    }
}

TEST_F(GameInterfaceTest, CheatsLayoutAndSaveStatus) {
    const struct { int32_t id, index; } ids[] = {{0, 24}, {4, 25}, {8, -1}, {1, -1}, {-1, -1}};
    // The module's cheat ids 0 and 4 map to the shell's indices 24 and 25, and other ids give -1.
    // cheat_is_on takes the id, whereas unlock_cheat and the arrays take the index.
    for (const auto& c : ids) EXPECT_EQ(gi->UnlockIndex(c.id), c.index) << c.id;
    unlock_cheat(24, 1);
    unlock_cheat(25, 1);
    EXPECT_EQ(cheat_is_on(0), 1);
    EXPECT_EQ(cheat_is_on(4), 1);
    EXPECT_EQ(cheat_is_on(8), 0);

    // A switch whose cheat is locked is turned off; the other stays.
    sd->cheatUnlocks[25] = 0;
    // This switch is on without the test unlocking it; the sync must still leave it, as its index
    // belongs to neither of the module's cheats.
    sd->cheatSwitches[26] = 1;  // not the module's
    gi->SyncUnlocks();
    EXPECT_EQ(sd->cheatSwitches[24], 1);
    EXPECT_EQ(sd->cheatSwitches[25], 0);
    EXPECT_EQ(sd->cheatSwitches[26], 1);

    uint8_t list[10] = {};
    int32_t flags = -1;
    // Returns the number of labels written, one per button. The last two bytes of the list stay 0,
    // and the flags start at -1 so that the 0 is known to be written.
    EXPECT_EQ(gi->GetKeyConfigLayout(list, &flags), 8);
    const uint8_t labels[10] = {16, 17, 18, 13, 14, 15, 19, 20, 0, 0};
    EXPECT_EQ(std::memcmp(list, labels, 10), 0);
    EXPECT_EQ(flags, 0);

    // The status follows the remix option in the block: 0 with the reset options, 1 once the remix
    // is on.
    EXPECT_EQ(gi->GetSaveStatus(), 0);
    block().options.bytes[kOptionRemix] = 1;
    EXPECT_EQ(gi->GetSaveStatus(), 1);
}

TEST_F(GameInterfaceTest, ResetAllGivesTheShellsDefaultsAndTheEnginesTemplates) {
    // Dirties the whole block, settings included, so each value checked below must come from
    // ResetAll and not from the fixture's earlier reset.
    std::memset(&block(), 0x5A, sizeof(GameInterfaceBlock));
    gi->ResetAll();
    EXPECT_EQ(settings().words[GameSettings::kGameLevel], 0);
    EXPECT_EQ(settings().words[GameSettings::kDisplayMode], 3);
    EXPECT_EQ(settings().words[GameSettings::kScreenSize], 2);
    EXPECT_EQ(settings().words[GameSettings::kWallpaperSet], 0);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(settings().Player(p)[0], 5) << p;
    // The template's masks stand in the block as they are; resetting the key words does not turn
    // them into the words' masks.
    EXPECT_EQ(std::memcmp(block().options.bytes, kOptionResetTemplate.bytes, 52), 0);
    for (int level = 0; level < 3; ++level) EXPECT_EQ(block().high_scores[level][5].score, 25000);
    // Both accessors must hand out the block's own settings and not a copy, since callers write
    // through them.
    EXPECT_EQ(gi->GetSettings(), &settings());
    EXPECT_EQ(settings_block(), &settings());
}

}  // namespace
}  // namespace galvo
