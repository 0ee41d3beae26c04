// The module's part of the shell's settings store: the game's GameSettings
// followed by ModuleOptionRecord, 868 bytes the shell saves and hands to the
// front end (a stored format). The record holds the SaveImage's option bytes,
// the three players' key words, the high-score tables of the three play modes
// and the two volumes; the game interface copies them to and from the
// SaveImage. Also here: the checks every saved or received field passes
// before the game takes it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/startup.h"
#include "shell/platform/settings_store.h"

namespace mira2 {

constexpr int kPlayModes = 3;
constexpr int kOptionBytes = 7;  // SaveImage bytes 0x204-0x20a
constexpr int kScoreEntryBytes = 16;
constexpr int kScoreTableBytes = kHighScoreRows * kScoreEntryBytes;  // 160
constexpr int kInitials = 3;
constexpr int kGameLevels = 8;    // game level option 0-7 (the level tables' rows)
constexpr uint8_t kVolumeMax = 8;

// Game key codes of the key words.
constexpr int32_t kKeyFire = 16;
constexpr int32_t kKeyCrash = 32;
constexpr int32_t kKeyThird = 0x8000;

struct ModuleOptionRecord {
    uint8_t options[kOptionBytes];  // level, kept option, join switch, display mode, flags, vibration, highest stage
    uint8_t padding;
    int32_t keys[3][kKeyWords];     // players 1-3, game codes
    HighScoreRow tables[kPlayModes][kHighScoreRows];
    uint8_t music_volume;           // 0-8
    uint8_t effect_volume;          // 0-8
    uint8_t spare;
    uint8_t tail;
};
static_assert(sizeof(ModuleOptionRecord) == 588);
static_assert(offsetof(ModuleOptionRecord, keys) == 8);
static_assert(offsetof(ModuleOptionRecord, tables) == 104);
static_assert(offsetof(ModuleOptionRecord, music_volume) == 584);

// Option byte numbers.
constexpr int kOptLevel = 0, kOptKept = 1, kOptJoin = 2, kOptDisplay = 3, kOptFlags = 4, kOptVibration = 5,
              kOptHighestStage = 6;
constexpr uint8_t kFlagsMusic = 0x01, kFlagsEarned = 0x80;

struct ModuleSettingsArea {
    GameSettings settings;
    ModuleOptionRecord record;
};
static_assert(sizeof(ModuleSettingsArea) == 868);

// The area's place in the shared block: behind the regions other titles use,
// clear of the shell's words at its end.
constexpr size_t kModuleAreaOffset = 6208;
static_assert(kModuleAreaOffset % 4 == 0);
static_assert(kModuleAreaOffset + sizeof(ModuleSettingsArea) <= kSettingsBgmVolumeOffset);

ModuleSettingsArea& module_area();

// The play mode (word 68's low byte) as a table index; a value no table has
// reads as play mode 0.
int play_mode_index(const GameSettings& s);

// Settings value of a button word -> game key code: 1 -> 16, 2 -> 32,
// 3 -> 0x8000, anything else 0.
int32_t key_code_of(int32_t value);
bool key_code_valid(int32_t code);

// A high-score table fit to keep: every score digit 0-9, every initial a
// symbol of the entry row (A-Z, '.', space), the name's padding blank.
bool score_table_valid(const HighScoreRow* table);
bool initial_valid(char c);
// The 8 digits as a number (digits taken as they are).
uint32_t score_value(const uint8_t digits[kScoreDigits]);

// The option bytes held to their ranges: a level past 7, a display mode past
// 2, a highest stage past 6 take their reset values; the join switch and the
// vibration are 0 or 1 (any non-zero value on); the flags keep their two bits.
void option_bytes_sanitise(uint8_t options[kOptionBytes]);
// The reset values of the option bytes.
extern const uint8_t kOptionDefaults[kOptionBytes];
extern const int32_t kDefaultKeyWords[kKeyWords];

}  // namespace mira2
