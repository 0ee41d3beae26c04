// The settings store: the shell's words in SettingsStoreBlock, the GameSettings
// record that the game interface hands out, and the free functions through
// which the shell and the games reach them. Every wrapper tolerates a missing
// game interface and then gives its fallback.
//
// Shell words in the block (little-endian):
//   12     int32    auto-save switch (1 on)
//   14204  float32  BGM master volume, 0.0 to 1.0
//   14208  float32  SE master volume, 0.0 to 1.0
//   14212  uint16   checksum of the block, written when the system data is saved
//   14214  2 bytes  fill, not covered by the checksum
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kSettingsAutoSaveOffset = 12;
constexpr size_t kSettingsBgmVolumeOffset = 14204;
constexpr size_t kSettingsSeVolumeOffset = 14208;
constexpr size_t kSettingsChecksumOffset = 14212;
constexpr int32_t kSettingsPlayers = 3;

// 70 int32 at the start of a title's region: per player 22 words, then the
// display words.
struct GameSettings {
    static constexpr int kWordsPerPlayer = 22;
    // Player word offsets.
    static constexpr int kMainButtons = 0;   // 8 words: action + 1 of each main button, 0 none
    static constexpr int kAltButtons = 8;    // 8 words: the alternative assignment one title uses
    static constexpr int kExtraButtons = 16; // 4 words: the further buttons
    static constexpr int kAutofire = 20;
    static constexpr int kStickDirection = 21;
    // Display words.
    static constexpr int kDisplayMode = 66;  // default 3; 2 = rotated screen
    static constexpr int kScreenSize = 67;   // default 2 = full screen
    static constexpr int kGameLevel = 68;
    static constexpr int kWallpaperSet = 69; // 0 none, 1 the first set, other the second
    static constexpr int kWords = 70;

    int32_t words[kWords];

    int32_t* Player(int32_t p) { return &words[kWordsPerPlayer * p]; }
    const int32_t* Player(int32_t p) const { return &words[kWordsPerPlayer * p]; }
};
static_assert(sizeof(GameSettings) == 280);

// The games' own key tables list the earlier console's pad buttons as circle,
// cross, square, triangle, R1, R2, L1, L2; each takes its action from this
// main-button word of the player.
constexpr int kKeyWordOfPadButton[8] = {6, 7, 4, 5, 0, 2, 1, 3};

// A player's default key assignment: the 8 main-button words given, autofire
// off.
inline void settings_player_keys_default(GameSettings& s, int32_t player, const int32_t (&main)[8]) {
    int32_t* words = s.Player(player);
    for (int i = 0; i < 8; ++i) words[GameSettings::kMainButtons + i] = main[i];
    words[GameSettings::kAutofire] = 0;
}

// For each pad button of the games' order, 1 when the player's word for it
// is `value`, else 0.
inline void settings_pad_buttons_of(const GameSettings& s, int32_t player, int32_t value, uint8_t (&out)[8]) {
    const int32_t* words = s.Player(player);
    for (int k = 0; k < 8; ++k) out[k] = words[GameSettings::kMainButtons + kKeyWordOfPadButton[k]] == value ? 1 : 0;
}

void settings_reset_defaults();
void settings_volumes_reset();
void settings_store_from_game();
void settings_apply_to_game();

float settings_bgm_master_volume();
void settings_set_bgm_master_volume(float volume);
float settings_se_master_volume();
void settings_set_se_master_volume(float volume);
int32_t settings_auto_save();
void settings_set_auto_save(int32_t on);

// The game's GameSettings, or null without a game interface.
GameSettings* settings_block();
int32_t settings_game_level();
void settings_set_game_level(int32_t level);
int32_t settings_display_mode();
void settings_set_display_mode(int32_t mode);
int32_t settings_screen_size();
void settings_set_screen_size(int32_t size);
int32_t settings_wallpaper_set();
void settings_set_wallpaper_set(int32_t set);
void settings_reset_display();

// Per-player words; a player outside 0..2 reads as 0 and changes nothing.
int32_t settings_autofire(int32_t player);
int32_t settings_stick_option(int32_t player);
void settings_reset_player_keys(int32_t player);
void settings_apply_key_config(int32_t ignored, int32_t player);
int32_t settings_key_config_layout(uint8_t* rows, int32_t* flags);

int32_t settings_save_status();
// Clear the 420-byte buffer, then let the game fill it.
void settings_export_high_scores(uint8_t* buffer);
void settings_export_high_scores2(uint8_t* buffer);
void cheats_validate();

// cheat_is_on and key_config_value_saturated read the system data as well and
// live with it (shell/save/system_data.h), so that the settings store stays
// below the system data.
