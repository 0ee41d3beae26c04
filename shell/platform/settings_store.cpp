/*
 * Gives the shell one set of free functions over two kinds of storage. The master volumes and the
 * auto-save switch are bytes in SettingsStoreBlock and work with or without a game attached.
 * Display, level and player words live in the record that the interface's GetSettings returns,
 * which is looked up again on each call instead of being cached. Storing a volume here does not
 * change the sound: settings_apply_to_game passes both volumes on, after the game has loaded and
 * applied its own settings.
 */
#include "shell/platform/settings_store.h"

#include <cstring>

#include "shell/platform/game_interface.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/static_areas.h"

namespace {

// Fallback of the display and level words while no game interface is attached.
constexpr int32_t kNoInterfaceWord = 3;

template <typename T>
T load_word(size_t offset) {
    T v;
    // A byte copy puts no alignment demand on the offset and avoids reading the block through a
    // pointer of another type.
    std::memcpy(&v, &SettingsStoreBlock[offset], sizeof v);
    return v;
}

// The argument's type decides how many bytes are written. Float and int32_t both fill the 4-byte
// words of the layout; a double stored at 14204 would run on over the SE volume at 14208.
template <typename T>
void store_word(size_t offset, T v) {
    std::memcpy(&SettingsStoreBlock[offset], &v, sizeof v);
}

// Player() does no range check of its own: player 3 would start at word 22 * 3 = 66, which is the
// display mode.
bool valid_player(int32_t player) { return player >= 0 && player < kSettingsPlayers; }

int32_t read_word(int word, int32_t fallback) {
    GameSettings* s = settings_block();
    return s != nullptr ? s->words[word] : fallback;
}

// Without a settings record the value is dropped, so a later read gives the fallback and not what
// was written.
void write_word(int word, int32_t value) {
    if (GameSettings* s = settings_block()) s->words[word] = value;
}

}  // namespace

// ---- Full reset and the game's copies ------------------------------------------------

void settings_reset_defaults() {
    // The switch is in the shell's own block, so it is set even with no game attached; the volumes
    // then keep their values.
    settings_set_auto_save(1);
    if (CGameInterface* gi = game_interface()) {
        gi->ResetAll();
        settings_volumes_reset();
    }
}

void settings_volumes_reset() {
    settings_set_bgm_master_volume(1.0f);
    settings_set_se_master_volume(1.0f);
}

void settings_store_from_game() {
    if (CGameInterface* gi = game_interface()) gi->StoreSettings();
}

void settings_apply_to_game() {
    CGameInterface* gi = game_interface();
    if (gi == nullptr) return;
    // Loading comes first so that applying works on the loaded values.
    gi->LoadSettings();
    gi->ApplySettings();
    sound_api_set_bgm_master_volume(static_cast<double>(settings_bgm_master_volume()));
    sound_api_set_se_master_volume(static_cast<double>(settings_se_master_volume()));
}

// ---- The shell's words ------------------------------------------------------------

float settings_bgm_master_volume() { return load_word<float>(kSettingsBgmVolumeOffset); }
void settings_set_bgm_master_volume(float volume) { store_word(kSettingsBgmVolumeOffset, volume); }
float settings_se_master_volume() { return load_word<float>(kSettingsSeVolumeOffset); }
void settings_set_se_master_volume(float volume) { store_word(kSettingsSeVolumeOffset, volume); }
int32_t settings_auto_save() { return load_word<int32_t>(kSettingsAutoSaveOffset); }
void settings_set_auto_save(int32_t on) { store_word(kSettingsAutoSaveOffset, on); }

// ---- GameSettings words -----------------------------------------------------------

GameSettings* settings_block() {
    CGameInterface* gi = game_interface();
    return gi != nullptr ? gi->GetSettings() : nullptr;
}

int32_t settings_game_level() { return read_word(GameSettings::kGameLevel, kNoInterfaceWord); }
void settings_set_game_level(int32_t level) { write_word(GameSettings::kGameLevel, level); }
int32_t settings_display_mode() { return read_word(GameSettings::kDisplayMode, kNoInterfaceWord); }
void settings_set_display_mode(int32_t mode) { write_word(GameSettings::kDisplayMode, mode); }
int32_t settings_screen_size() { return read_word(GameSettings::kScreenSize, kNoInterfaceWord); }
void settings_set_screen_size(int32_t size) { write_word(GameSettings::kScreenSize, size); }
int32_t settings_wallpaper_set() { return read_word(GameSettings::kWallpaperSet, kNoInterfaceWord); }
void settings_set_wallpaper_set(int32_t set) { write_word(GameSettings::kWallpaperSet, set); }

void settings_reset_display() {
    if (CGameInterface* gi = game_interface()) gi->ResetDisplay();
}

// ---- Per-player words -------------------------------------------------------------

int32_t settings_autofire(int32_t player) {
    GameSettings* s = settings_block();
    if (s == nullptr || !valid_player(player)) return 0;
    return s->Player(player)[GameSettings::kAutofire];
}

// Gives the stored direction only while the game's layout offers the option and the screen is
// rotated. A direction of 1 stored under display mode 3 reads as 0 but stays in the record.
int32_t settings_stick_option(int32_t player) {
    GameSettings* s = settings_block();
    if (s == nullptr || !valid_player(player)) return 0;
    // The layout writes one label byte per action row: room for the ten the
    // key configuration shows.
    uint8_t rows[10] = {};
    int32_t flags = 0;
    // No null check is needed here: settings_block gave a record, so an interface is attached.
    game_interface()->GetKeyConfigLayout(rows, &flags);
    if ((flags & kKeyLayoutStickOption) == 0 || s->words[GameSettings::kDisplayMode] != 2) return 0;
    return s->Player(player)[GameSettings::kStickDirection];
}

void settings_reset_player_keys(int32_t player) {
    GameSettings* s = settings_block();
    if (s == nullptr || !valid_player(player)) return;
    int32_t* words = s->Player(player);
    words[GameSettings::kStickDirection] = 0;
    // For player 1 this clears words 38 to 41, after the stick direction at word 43.
    for (int i = 0; i < 4; ++i) words[GameSettings::kExtraButtons + i] = 0;
    game_interface()->ResetKeyConfig(player);
}

void settings_apply_key_config(int32_t, int32_t player) {
    CGameInterface* gi = game_interface();
    if (gi != nullptr && valid_player(player)) gi->ApplyKeyConfig(player);
}

// With no interface only the flags are written; the caller's rows keep what they held, so they
// need initialising beforehand.
int32_t settings_key_config_layout(uint8_t* rows, int32_t* flags) {
    CGameInterface* gi = game_interface();
    if (gi == nullptr) {
        *flags = 0;
        return 0;
    }
    return gi->GetKeyConfigLayout(rows, flags);
}

// ---- Save status, high scores, cheats --------------------------------------------

int32_t settings_save_status() {
    CGameInterface* gi = game_interface();
    return gi != nullptr && gi->GetSaveStatus() != 0 ? 1 : 0;
}

void settings_export_high_scores(uint8_t* buffer) {
    // Clearing first means the caller gets zeros, not old bytes, when no game is attached.
    std::memset(buffer, 0, kHighScoreExportSize);
    if (CGameInterface* gi = game_interface()) gi->ExportHighScores(buffer);
}

void settings_export_high_scores2(uint8_t* buffer) {
    std::memset(buffer, 0, kHighScoreExportSize);
    if (CGameInterface* gi = game_interface()) gi->ExportHighScores2(buffer);
}

void cheats_validate() {
    if (CGameInterface* gi = game_interface()) gi->SyncUnlocks();
}
