// VANTREL's area of the shell's shared settings block: the shell's
// GameSettings first, then the game's saved fields as a copy of the card
// record (one high-score table per game level) and two further option bytes.
// The block is stored in the system save data, so the offsets bind.
//
// The area lies at byte 16, the first byte after the shell's word at 12:
// the title's row is 0, the first of the titles' regions.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/vantrel/program/flow/card_record.h"
#include "shell/platform/settings_store.h"

namespace vantrel {

constexpr size_t kSettingsAreaOffset = 16;
constexpr int kGameLevels = 3;
// Card offsets 424 to 439: player 2's action indices and the option bytes.
constexpr int kCardTailFirst = 424;
constexpr int kCardTailBytes = 16;
// Byte of the shared block that the load puts into the card record's sound
// output (0 = mono). The shell's own words begin at 12 and the titles'
// regions at 16, so byte 8 is no other field's: reading it can take nothing
// another title or the shell keeps.
constexpr size_t kStereoByteOffset = 8;

struct SettingsArea {
    GameSettings settings;                                 // 0..279
    uint8_t shell_byte;                                    // 280, card byte 6
    uint8_t options;                                       // 281, card byte 9
    uint8_t second_options;                                // 282, card byte 12
    uint8_t tables[kGameLevels][kHighScoreTableBytes];     // 283..1482, by game level
    uint8_t best_ratio;                                    // 1483, card byte 415
    uint8_t keys_player1[8];                               // 1484, card bytes 416..423
    uint8_t card_tail[kCardTailBytes];                     // 1492, card bytes 424..439
    uint8_t stage_select;                                  // 1508: 1 = new games start with the stage select
    uint8_t spare;                                         // 1509
};
static_assert(offsetof(SettingsArea, shell_byte) == 280);
static_assert(offsetof(SettingsArea, tables) == 283);
static_assert(offsetof(SettingsArea, best_ratio) == 1483);
static_assert(offsetof(SettingsArea, card_tail) == 1492);
static_assert(offsetof(SettingsArea, stage_select) == 1508);
static_assert(sizeof(SettingsArea) == 1512);

SettingsArea& settings_area();

// The table of the shell's current game level (GameSettings word 68): a
// level the area cannot hold reads as the last one.
int settings_area_level(const SettingsArea& area);

}  // namespace vantrel
