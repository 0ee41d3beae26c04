// PELLAM's area of the shell's shared settings block: 616 bytes at byte 4904,
// stored in the system save data and handed to the front end, so its layout
// is a stored format. It starts with the shell's GameSettings (key
// configuration of the three players and the display words; the low byte of
// the game level word, byte 272, is the game level PELLAM reads and writes and
// the index of its score table), then the game's options and its three score
// tables.
//
// The check value at 600 is the option pack's check after a store and the
// area's own byte sum after a reset. A load verifies it (settings_area_verified)
// and falls back to the defaults when it matches neither form.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/pellam/interfaces/score_table.h"
#include "games/pellam/program/core/switches.h"
#include "shell/platform/settings_store.h"

namespace pellam {

constexpr size_t kSettingsAreaOffset = 4904;
constexpr int kGameLevels = 3;
constexpr int kAreaSumBytes = 600;
// Byte of the shared block that selects stereo output (0 = mono).
constexpr size_t kStereoByteOffset = 8;

struct GameSettingsArea {
    GameSettings settings;          // 0..279
    uint8_t music_source;           // 280, 0 sequenced music, 1 disc music
    uint8_t switches_a;             // 281
    uint8_t switches_b;             // 282
    ScoreTable tables[kGameLevels]; // 283..594, by game level
    uint8_t award_flag;             // 595
    uint8_t vibration;              // 596
    uint8_t music_level;            // 597
    uint8_t effect_level;           // 598
    uint8_t unused_599;
    uint32_t check;                 // 600..603, little-endian
    uint8_t unused_604[8];
    uint8_t lives_option;           // 612, PLAYER
    uint8_t difficulty_option;      // 613, DIFFICULTY
    uint8_t unused_614[2];
};
static_assert(sizeof(GameSettingsArea) == 616, "the area is 616 bytes");
static_assert(offsetof(GameSettingsArea, music_source) == 280);
static_assert(offsetof(GameSettingsArea, tables) == 283);
static_assert(offsetof(GameSettingsArea, award_flag) == 595);
static_assert(offsetof(GameSettingsArea, check) == 600);
static_assert(offsetof(GameSettingsArea, lives_option) == 612);
constexpr size_t kAreaGameLevelByte = 4 * GameSettings::kGameLevel;  // 272

// The area inside the settings store.
GameSettingsArea& settings_area();

// Byte 272 as an index of the score tables: a level the area cannot hold
// (a damaged save, a peer) reads as the last one.
int settings_area_level(const GameSettingsArea& area);
uint8_t clamp_lives_option(uint8_t value);
uint8_t clamp_difficulty_option(uint8_t value);

// Unsigned byte sum of the area's first 600 bytes.
uint32_t settings_area_sum(const GameSettingsArea& area);
// The check value a store leaves: the option pack's check of the area's game
// bytes with the score table of `level`.
uint32_t settings_area_pack_sum(const GameSettingsArea& area, int level);
// The stored check holds one of its two forms: a reset's, or a store's. The
// shell may choose another game level or sound remix after a store, so a
// store's check of any level's table, with either music source, holds.
bool settings_area_verified(const GameSettingsArea& area);
// A store's check value for the current level, after the area was changed.
void settings_area_refresh_check(GameSettingsArea& area);

// A change of the area's checked bytes (options, level, scores) outside a
// store: a check value that held before the change is refreshed after it, so
// the next load takes the change; one that did not hold stays as it was.
class SettingsAreaChange {
public:
    explicit SettingsAreaChange(GameSettingsArea& area) : area_(area), verified_(settings_area_verified(area)) {}
    ~SettingsAreaChange() {
        if (verified_) settings_area_refresh_check(area_);
    }
    SettingsAreaChange(const SettingsAreaChange&) = delete;
    SettingsAreaChange& operator=(const SettingsAreaChange&) = delete;

private:
    GameSettingsArea& area_;
    bool verified_;
};

// Defaults.
constexpr uint8_t kDefaultSwitchesA = 0x0F;
constexpr uint8_t kDefaultSwitchesB = 0x30;
constexpr uint8_t kDefaultVolumeStep = 8;
constexpr uint8_t kDefaultLivesOption = 2;
constexpr uint8_t kDefaultDifficultyOption = 1;
// One level's default table: 10000 points for every single entry, 20000 for
// every pair, top score 10000, the module's default names.
void score_table_defaults(ScoreTable& table);
// The option bytes of the area (280..282, 595..598, 612, 613) to their defaults.
void settings_area_option_defaults(GameSettingsArea& area);

// Export helpers: out[2i] = high nibble of bcd[i], out[2i+1] = low nibble.
void bcd_split_digits(uint8_t out[8], const uint8_t bcd[4]);
// A name code as its text character (code + 0x30 through the substitutions).
uint16_t score_name_char(uint8_t code);
// Name codes as 16-bit little-endian characters with a 0 terminator: 4 codes,
// or 8 with a space after the first four while long names are exported.
void score_name_to_text(uint8_t* out, const uint8_t* codes);
void set_export_long_names(bool on);
bool export_long_names();

}  // namespace pellam
