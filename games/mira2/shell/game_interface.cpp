/*
 * Carries settings, key assignments and high scores between the shell and the running game. Two
 * copies are kept in step by explicit calls: the option record in module_area(), and the game's
 * live save_image, which may be null. StoreSettings copies from image to record and LoadSettings
 * from record to image, while ApplyKeyConfig turns the shell's button words into key codes for
 * both. The reset methods touch only module_area(), so the game sees their effect after a later
 * load or apply.
 */
#include "games/mira2/shell/game_interface.h"

#include <cstring>
#include <new>

#include "games/mira2/framework/startup.h"
#include "games/mira2/shell/option_record.h"
#include "shell/save/system_data.h"

namespace mira2 {

// Key codes of the four extra buttons by player; all zero until ApplyKeyConfig fills a player's
// row.
int32_t extra_button_table[3][4] = {};

namespace {

ModuleGameInterface* g_interface = nullptr;

constexpr int kExportModeBytes = 140;
constexpr int kExportEntries = 5;
constexpr int kThirdActionValue = 3;

bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

// Main-button words (settings words 0-7) of a reset key configuration.
constexpr int32_t kResetButtons[8] = {0, 0, 0, 0, 2, 0, 2, 1};

// The record's bytes the game keeps, held to their ranges, so that the
// SaveImage and the saved record never carry a value the game's tables
// cannot take.
void record_sanitise(ModuleOptionRecord& r) {
    option_bytes_sanitise(r.options);
    // A bad key code costs only that button its assignment, whereas one bad score table is
    // replaced whole.
    for (auto& keys : r.keys)
        for (int i = 0; i < kKeyWords; ++i)
            if (!key_code_valid(keys[i])) keys[i] = kDefaultKeyWords[i];
    // Every mode's table: the export shows all three.
    for (auto& table : r.tables)
        if (!score_table_valid(table)) std::memcpy(table, kDefaultHighScores, kScoreTableBytes);
    if (r.music_volume > kVolumeMax) r.music_volume = kVolumeMax;
    if (r.effect_volume > kVolumeMax) r.effect_volume = kVolumeMax;
}

}  // namespace

// Turns each button word equal to 3 into 0, so words 0, 3, 2 become 0, 0, 2. Key codes already
// derived from the words stay as they are until ApplyKeyConfig runs.
void drop_third_action(GameSettings& s, int32_t player) {
    if (!valid_player(player)) return;
    int32_t* w = s.Player(player);
    for (int i = 0; i < 8; ++i)
        if (w[GameSettings::kMainButtons + i] == kThirdActionValue) w[GameSettings::kMainButtons + i] = 0;
    for (int i = 0; i < 4; ++i)
        if (w[GameSettings::kExtraButtons + i] == kThirdActionValue) w[GameSettings::kExtraButtons + i] = 0;
}

// Leaves the high-score tables alone; ResetHighScores restores those one mode at a time.
void ModuleGameInterface::ResetSettings() {
    ModuleOptionRecord& r = module_area().record;
    std::memcpy(r.options, kOptionDefaults, sizeof r.options);
    for (auto& keys : r.keys) std::memcpy(keys, kDefaultKeyWords, sizeof keys);
    r.music_volume = kVolumeMax;
    r.effect_volume = kVolumeMax;
    r.spare = 0;
}

void ModuleGameInterface::ResetHighScores(int32_t mode) {
    if (mode < 0 || mode >= kPlayModes) return;
    std::memcpy(module_area().record.tables[mode], kDefaultHighScores, kScoreTableBytes);
}

void ModuleGameInterface::ApplySettings() {}

void ModuleGameInterface::StoreSettings() {
    SaveImage* image = save_image;
    if (image == nullptr) return;
    ModuleSettingsArea& a = module_area();
    ModuleOptionRecord& r = a.record;
    // Copies a run of kOptionBytes starting at game_level, so the image's option fields must stay
    // adjacent and in the record's order. LoadSettings relies on the same layout.
    std::memcpy(r.options, &image->game_level, kOptionBytes);
    r.music_volume = image->music_volume;
    r.effect_volume = image->effect_volume;
    std::memcpy(r.keys, image->keys, sizeof r.keys);
    // The image holds one score table, that of the current play mode; the other modes' tables in
    // the record stay untouched.
    std::memcpy(r.tables[play_mode_index(a.settings)], image->high_scores, kScoreTableBytes);
}

void ModuleGameInterface::LoadSettings() {
    ModuleSettingsArea& a = module_area();
    ModuleOptionRecord& r = a.record;
    const int mode = play_mode_index(a.settings);
    // A damaged save or a peer's values: every field checked before the
    // game takes it.
    record_sanitise(r);
    if (SaveImage* image = save_image) {
        std::memcpy(&image->game_level, r.options, kOptionBytes);
        image->music_volume = r.music_volume;
        image->effect_volume = r.effect_volume;
        std::memcpy(image->keys, r.keys, sizeof image->keys);
        std::memcpy(image->high_scores, r.tables[mode], kScoreTableBytes);
    }
    r.effect_volume = 4;
}

GameSettings* ModuleGameInterface::GetSettings() { return &module_area().settings; }

void ModuleGameInterface::ResetKeyConfig(int32_t player) {
    if (!valid_player(player)) return;
    settings_player_keys_default(module_area().settings, player, kResetButtons);
}

void ModuleGameInterface::ApplyKeyConfig(int32_t player) {
    if (!valid_player(player)) return;
    ModuleSettingsArea& a = module_area();
    const int32_t* w = a.settings.Player(player);
    for (int i = 0; i < kKeyWords; ++i) {
        // The record is ordered by pad button and the settings by button word, hence the lookup:
        // if button 0 maps to word 5, keys[player][0] takes the code of word 5.
        const int32_t code = key_code_of(w[GameSettings::kMainButtons + kKeyWordOfPadButton[i]]);
        a.record.keys[player][i] = code;
        // Writing the image here as well lets new keys reach a running game without a
        // LoadSettings.
        if (save_image != nullptr) save_image->keys[player][i] = static_cast<uint32_t>(code);
    }
    for (int k = 0; k < 4; ++k) extra_button_table[player][k] = key_code_of(w[GameSettings::kExtraButtons + k]);
}

// Writes the first five rows of each mode's table, with modes 140 bytes apart. The buffer must
// have room for every mode.
void ModuleGameInterface::ExportHighScores(uint8_t* buffer) {
    if (buffer == nullptr) return;
    const ModuleOptionRecord& r = module_area().record;
    for (int mode = 0; mode < kPlayModes; ++mode)
        for (int n = 0; n < kExportEntries; ++n) {
            uint8_t* out = buffer + kExportModeBytes * mode + kHighScoreEntrySize * n;
            const HighScoreRow& e = r.tables[mode][n];
            std::memset(out, 0, kHighScoreEntrySize);
            std::memcpy(out, e.score, kScoreDigits);
            // Initials go in every second byte; the zeros left between them by the memset make
            // each a 16-bit little-endian character.
            for (int i = 0; i < kInitials; ++i) out[kScoreDigits + 2 * i] = static_cast<uint8_t>(e.name[i]);
        }
}

// Reads the record, so a flag changed in the image shows up only after StoreSettings.
int32_t ModuleGameInterface::GetSaveStatus() { return module_area().record.options[kOptFlags]; }

int32_t ModuleGameInterface::UnlockIndex(int32_t cheatId) {
    switch (cheatId) {
    case 0: return kCheatCrashSwitch;
    case 5: return kCheatThirdAction;
    case 7: return kCheatWeaponSwitch;
    default: return -1;
    }
}

// Edits a copy of the unlock set, which takes effect only through the final StoreUnlockSet. An
// index beyond the unlock list counts as locked.
void ModuleGameInterface::SyncUnlocks() {
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    for (int32_t index : kCheatSwitches) {
        const bool unlocked =
            static_cast<size_t>(index) < set.cheatUnlocks.size() && set.cheatUnlocks[static_cast<size_t>(index)] != 0;
        if (!unlocked && index < set.cheatSwitches.Count()) set.cheatSwitches[index] = 0;
    }
    // Tested after the loop, so a switch just cleared there already counts as off.
    const bool third_on = kCheatThirdAction < set.cheatSwitches.Count() && set.cheatSwitches[kCheatThirdAction] != 0;
    if (!third_on)
        for (int32_t p = 0; p < kSettingsPlayers; ++p) drop_third_action(module_area().settings, p);
    sd->StoreUnlockSet(set);
}

// Returns how many entries of rows were filled, 2 or 3, so the caller needs room for three. It
// also changes settings: with the switch off, the local player's third-action buttons are cleared.
int32_t ModuleGameInterface::GetKeyConfigLayout(uint8_t* rows, int32_t* flags) {
    rows[0] = 1;
    rows[1] = 2;
    *flags = 5;
    SystemDataRef sd;
    if (sd->CheatSwitch(kCheatThirdAction) != 0) {
        rows[2] = 28;
        return 3;
    }
    drop_third_action(module_area().settings, sd->localPlayer);
    return 2;
}

void ModuleGameInterface::ResetDisplay() {
    GameSettings& s = module_area().settings;
    s.words[GameSettings::kDisplayMode] = 1;
    s.words[GameSettings::kScreenSize] = 0;
}

}  // namespace mira2

// Repeated calls return the same object. A failed allocation gives null, and the next call tries
// again.
CGameInterface* CreateGameInterface() {
    if (mira2::g_interface == nullptr) mira2::g_interface = new (std::nothrow) mira2::ModuleGameInterface();
    return mira2::g_interface;
}

void DestroyGameInterface() {
    delete mira2::g_interface;
    // Clearing the pointer lets CreateGameInterface build a new object; pointers handed out
    // earlier are dead from here on.
    mira2::g_interface = nullptr;
}

int32_t game_title_index() { return SHELF_MODULE_TITLE; }
