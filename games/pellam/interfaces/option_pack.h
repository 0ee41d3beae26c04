// The option and record pack: PELLAM's options, switch settings and score
// tables gathered from their cells into one 116-byte record with a check
// value. The game interface copies it to and from the shell's settings area;
// the frame loop, the saved-options code and the sound code that closes a
// game re-pack it so that the record always follows the game.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/pellam/interfaces/score_table.h"

namespace pellam {

struct OptionPack {
    uint8_t music_source;             // 0 sequenced music, 1 disc music
    uint8_t switches_a;
    uint8_t switches_b;
    RankEntry rank[kRankEntries];     // bytes 3..42, best first
    PairEntry pair[kPairEntries];     // bytes 43..102, best first
    uint8_t top_score[4];             // bytes 103..106, BCD
    uint8_t award_flag;               // 107
    uint8_t vibration;                // 108
    uint8_t music_level;              // 109, volume step 0..8
    uint8_t effect_level;             // 110, volume step 0..8
    uint8_t unused;                   // 111, never written
    uint8_t check[4];                 // 112..115, int32 little-endian byte sum of 0..111
};
static_assert(sizeof(OptionPack) == 116, "OptionPack is a 116-byte record");
static_assert(offsetof(OptionPack, rank) == 3, "rank table at byte 3");
static_assert(offsetof(OptionPack, pair) == 43, "pair table at byte 43");
static_assert(offsetof(OptionPack, top_score) == 103, "top score at byte 103");
static_assert(offsetof(OptionPack, award_flag) == 107, "award flag at byte 107");
static_assert(offsetof(OptionPack, check) == 112, "check value at byte 112");

constexpr int kOptionPackSumBytes = 112;
constexpr int kVolumeSteps = 9;
// Music volume of each step 0..8.
extern const int16_t kVolumeTable[kVolumeSteps];

// The module's one pack, zero at start.
extern OptionPack option_pack;

// Unsigned byte sum of the pack's first 112 bytes.
uint32_t pack_check_value(const OptionPack& pack);
// The check value as stored in bytes 112..115.
uint32_t pack_stored_check(const OptionPack& pack);

// Fills option_pack from the cells and stores its check value.
void settings_pack();
// Puts option_pack back into the cells, derives the sound cells from it and
// lets the program decode its switches and options again. A pack whose check
// value does not match its bytes is not taken: the defaults are unpacked.
void settings_unpack();

// The pack of a first start: default switches, options and score tables.
void option_pack_defaults(OptionPack& pack);
// Stores the pack's check value.
void pack_store_check(OptionPack& pack);

}  // namespace pellam
