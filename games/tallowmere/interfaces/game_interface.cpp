/*
 * Moves settings, high scores, button assignments and cheat switches between the shell and the
 * running game. The settings block behind settings_area() is the shared state: StoreSettings fills
 * it from game_options and ScoreBlock, and LoadSettings carries it back the other way. Resets
 * write defaults into that block only, so the game sees them after a later LoadSettings or
 * ApplyKeyConfig. One instance exists at a time, made on demand and held in g_interface.
 */
#include "games/tallowmere/interfaces/game_interface.h"

#include <cstring>
#include <new>

#include "games/tallowmere/interfaces/settings_area.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/program/records/score_block.h"
#include "shell/save/system_data.h"

namespace tallowmere {
namespace {

CGameInterfaceImpl* g_interface = nullptr;

bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

// The shell's assignment per physical button, and the arcade program's
// button order it takes them in.
constexpr int32_t kDefaultMainKeys[8] = {0, 0, 0, 0, 1, 3, 0, 2};
// Indexed by button-table entry, giving the key word that entry reads: entry 0 takes key 3, entry
// 4 takes key 5 and entry 7 takes key 4.
constexpr int kButtonFromKeyEntry[8] = {3, 2, 1, 0, 5, 6, 7, 4};

constexpr uint16_t kSymbolChars[6] = {32, 33, 63, 130, 128, 38};

constexpr int kExportedEntries = 5;

}  // namespace

uint16_t export_name_char(uint8_t code) {
    if (code <= 25) return static_cast<uint16_t>(65 + code);
    if (code <= 31) return kSymbolChars[code - 26];
    return 0;
}

void CGameInterfaceImpl::ResetSettings() { settings_area().record = kDefaultSettingsRecord; }

void CGameInterfaceImpl::ResetHighScores(int32_t level) {
    if (level < 0 || level >= kGameLevels) return;
    high_score_table_defaults(settings_area().tables[level]);
}

// score_block_save runs before the copy so that ScoreBlock is current when it goes into the table
// of the selected level. The other levels' tables are left alone.
void CGameInterfaceImpl::StoreSettings() {
    score_block_save();
    SettingsArea& a = settings_area();
    a.record.difficulty = static_cast<uint8_t>(game_options.difficulty);
    a.record.option1 = static_cast<uint8_t>(game_options.option1);
    a.record.bonus_lives = static_cast<uint8_t>(game_options.bonus_lives);
    a.record.music_option = game_options.music_option != 0 ? 1 : 0;
    std::memcpy(a.tables[settings_area_level(a)], ScoreBlock, kScoreBlockBytes);
}

void CGameInterfaceImpl::LoadSettings() {
    const SettingsArea& a = settings_area();
    game_options.difficulty = a.record.difficulty;
    game_options.option1 = a.record.option1;
    game_options.bonus_lives = a.record.bonus_lives;
    game_options.music_option = a.record.music_option != 0 ? 1 : 0;
    // The reverse order of StoreSettings: the table has to be in ScoreBlock before
    // score_block_load takes it from there.
    std::memcpy(ScoreBlock, a.tables[settings_area_level(a)], kScoreBlockBytes);
    score_block_load();
}

GameSettings* CGameInterfaceImpl::GetSettings() { return &settings_area().settings; }

void CGameInterfaceImpl::ResetKeyConfig(int32_t player) {
    if (!valid_player(player)) return;
    settings_player_keys_default(settings_area().settings, player, kDefaultMainKeys);
}

void CGameInterfaceImpl::ApplyKeyConfig(int32_t player) {
    if (!valid_player(player)) return;
    const int32_t* keys = settings_area().settings.Player(player) + GameSettings::kMainButtons;
    for (int i = 0; i < kButtonTableEntries; ++i)
        game_options.button_table[player][i] = static_cast<uint8_t>(keys[kButtonFromKeyEntry[i]]);
}

// The buffer must hold five entries for each level, level by level; entry 2 of level 1 lands in
// slot 1 * 5 + 2 = 7. Table entries past the fifth are not exported.
void CGameInterfaceImpl::ExportHighScores(uint8_t* buffer) {
    if (buffer == nullptr) return;
    const SettingsArea& a = settings_area();
    for (int level = 0; level < kGameLevels; ++level)
        for (int n = 0; n < kExportedEntries; ++n) {
            const uint8_t* e = a.tables[level] + n * kHighScoreEntryBytes;
            uint8_t* out = buffer + (level * kExportedEntries + n) * kHighScoreEntrySize;
            for (int j = 0; j < 4; ++j) {
                // Each BCD byte becomes two digit bytes, high digit first: 0x32 gives 3, then 2.
                out[2 * j] = e[j] >> 4;
                out[2 * j + 1] = e[j] & 15;
            }
            for (int c = 0; c < 4; ++c) {
                // Three name characters are followed by a zero one, each written low byte first
                // whatever the host's byte order.
                const uint16_t ch = c < 3 ? export_name_char(e[4 + c]) : 0;
                out[8 + 2 * c] = static_cast<uint8_t>(ch);
                out[9 + 2 * c] = static_cast<uint8_t>(ch >> 8);
            }
        }
}

int32_t CGameInterfaceImpl::UnlockIndex(int32_t cheatId) {
    for (int i = 0; i < 3; ++i)
        if (kCheatIds[i] == cheatId) return kCheatSwitchBytes[i];
    // -1 marks a cheat this module does not map; a known one gives its switch byte, so 13 gives
    // 27.
    return -1;
}

void CGameInterfaceImpl::SyncUnlocks() {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int32_t index : kCheatSwitchBytes) {
        const bool unlocked = static_cast<size_t>(index) < set.cheatUnlocks.size() &&
                              set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        // Switches are only ever cleared here. An index past the end of the unlock list counts as
        // locked, and one past the switches is skipped.
        if (!unlocked && index < set.cheatSwitches.Count()) set.cheatSwitches[index] = 0;
    }
    sd->StoreUnlockSet(set);
}

int32_t CGameInterfaceImpl::GetKeyConfigLayout(uint8_t* rows, int32_t* flags) {
    rows[0] = 5;
    rows[1] = 3;
    rows[2] = 37;
    *flags = 0;
    return 3;
}

}  // namespace tallowmere

CGameInterface* CreateGameInterface() {
    using tallowmere::g_interface;
    // A failed allocation leaves the pointer null, so callers can get null and the next call tries
    // again.
    if (g_interface == nullptr) g_interface = new (std::nothrow) tallowmere::CGameInterfaceImpl();
    return g_interface;
}

void DestroyGameInterface() {
    delete tallowmere::g_interface;
    tallowmere::g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }
