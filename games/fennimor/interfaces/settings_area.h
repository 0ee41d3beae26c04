// FENNIMOR's area of the shell's shared settings block: 684 bytes, the shell's
// GameSettings first, then the save record's fields with three high-score
// tables, one per game level. A stored format: the offsets bind.
//
// The check value is the 16-bit sum of the module's own bytes, 280 to 679.
// GameSettings is outside it because the shell changes its words (display,
// keys, game level) without the game. settings_reset, high_scores_reset and
// settings_store write it; settings_load takes the area only when it holds.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/fennimor/port/port_cells.h"
#include "shell/platform/settings_store.h"

namespace fennimor {

constexpr int kGameLevels = 3;

struct SettingsArea {
    GameSettings settings;
    uint16_t lives_setting;
    uint16_t remix;
    uint16_t score_flag;
    uint8_t high_scores[kGameLevels][kHighScoreAreaBytes];
    uint16_t vibration;
    uint8_t music_level;
    uint8_t effect_level;
    uint16_t check;
    uint8_t zero;
    uint8_t furthest_stage;
};
static_assert(sizeof(SettingsArea) == 684);
static_assert(offsetof(SettingsArea, lives_setting) == 280);
static_assert(offsetof(SettingsArea, high_scores) == 286);
static_assert(offsetof(SettingsArea, vibration) == 676);
static_assert(offsetof(SettingsArea, check) == 680);
static_assert(offsetof(SettingsArea, furthest_stage) == 683);

// Where the area lies in the shared settings block (after PELLAM's 616 bytes
// at 4904).
constexpr size_t kSettingsAreaOffset = 5520;
// The check value is the 16-bit sum of the module's own bytes 280-679, not
// of the area's first 680: the shell changes the GameSettings words (display,
// keys, game level) on its own, without the game, which would break a sum
// over them.
constexpr size_t kCheckFirstByte = 280;
constexpr size_t kCheckEndByte = 680;

SettingsArea& settings_area();

// The game level that chooses the high-score table: the low byte of
// GameSettings word 68, 2 when it is above 2, so that a saved level above 2
// uses the third table instead of reading and writing past the area's end.
int settings_area_level(const SettingsArea& area);
uint16_t settings_area_checksum(const SettingsArea& area);
bool settings_area_verified(const SettingsArea& area);

// The default high-score table: ten entries of a BCD score and a name.
extern const uint8_t kDefaultHighScores[kHighScoreAreaBytes];

void settings_reset();
// Table n (0..2) to the defaults; another n changes nothing.
void high_scores_reset(int32_t n);
// The game into the area: the record first, then its fields and its table
// into the table of the current game level.
void settings_store();
// The area into the game: the record's fields and the current level's table,
// then save_record_apply. An area whose check value does not hold is refused:
// its own bytes go back to the defaults (GameSettings stays) and those are
// applied. Returns false for a refused area.
bool settings_load();

}  // namespace fennimor
