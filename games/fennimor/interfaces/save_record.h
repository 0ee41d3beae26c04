// The save record: the game's lasting state (lives, music set, score flag,
// the high-score table of Z80 0xEE00-0xEE81, vibration, the two volume
// levels) in one 142-byte little-endian record, with its check value. The
// settings area (settings_area.h) carries it to and from the shell's store.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/fennimor/port/port_cells.h"

namespace fennimor {

struct SaveRecord {
    uint16_t lives_setting;
    uint16_t remix;
    uint16_t score_flag;
    uint8_t high_scores[kHighScoreAreaBytes];
    uint16_t vibration_on;
    uint8_t music_level;
    uint8_t effect_level;
    uint16_t check;
};
static_assert(sizeof(SaveRecord) == 142);
static_assert(offsetof(SaveRecord, high_scores) == 6);
static_assert(offsetof(SaveRecord, vibration_on) == 136);
static_assert(offsetof(SaveRecord, music_level) == 138);
static_assert(offsetof(SaveRecord, check) == 140);

constexpr int kSaveRecordSumBytes = 140;
constexpr uint16_t kLivesSettings = 4;  // lives 1, 2, 3, 4
constexpr uint8_t kVolumeLevels = 9;    // 0..8
constexpr uint8_t kVolumeLevelFallback = 4;

// The port's one record.
extern SaveRecord save_record;

// The 16-bit sum of the record's first 140 bytes.
uint16_t save_record_checksum(const SaveRecord& record);
// The earlier edition's memory-card load: finds nothing and leaves the record
// as it is; returns 0.
int32_t save_record_load(SaveRecord& record);
// The record into the game: the port words, the high-score table into Z80
// 0xEE00, the top score and the kept copy of the table, then the picture's
// origin. A lives setting
// outside 0..3 becomes 3 and a volume level above 8 becomes 4, so that
// nothing the record holds indexes past the game's tables.
void save_record_apply(const SaveRecord& record);
// The game into the record, with its check value.
void save_record_store(SaveRecord& record);

}  // namespace fennimor
