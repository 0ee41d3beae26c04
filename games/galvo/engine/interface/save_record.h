// The checkpoint record of an arcade run (304 bytes, a stored format inside
// the shell's checkpoint data; little-endian). Spare bytes are never written.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

struct EngineSaveRecord {
    uint8_t play_record[72];   // the play recorder's nine 8-byte items
    uint8_t character;         // 72: side 0's character
    uint8_t spare_a[3];
    int32_t score;             // 76: side 0's score
    uint8_t alt_colour;        // 80: side 0's alternate colour
    uint8_t spare_b;
    int16_t stage;             // 82
    int16_t order_position;    // 84
    int16_t previous_stage;    // 86
    int16_t cpu_level;         // 88
    uint8_t beaten[12];        // 90
    int8_t wins;               // 102
    int8_t special_flag;       // 103
    int8_t special_index;      // 104
    int8_t further_a;          // 105
    int8_t matches_won;        // 106
    uint8_t spare_c;
    int16_t defeat_count;      // 108
    uint8_t order_work[128];   // 110: the working stage order first
    uint8_t screen_style;      // 238: byte 33 of the current option block
    int8_t run_end;            // 239: the run is at its last stage
    int8_t flow_extra;         // 240
    int8_t further_b;          // 241
    uint8_t order_index;       // 242
    uint8_t spare_d;
    int16_t points;            // 244
    int16_t band_row;          // 246
    EngineOptionBlock options; // 248: the edition's option block
    uint8_t cheats[2];         // 300: switches 24 and 25
    uint8_t unwritten[2];
};
static_assert(offsetof(EngineSaveRecord, character) == 72);
static_assert(offsetof(EngineSaveRecord, score) == 76);
static_assert(offsetof(EngineSaveRecord, alt_colour) == 80);
static_assert(offsetof(EngineSaveRecord, stage) == 82);
static_assert(offsetof(EngineSaveRecord, cpu_level) == 88);
static_assert(offsetof(EngineSaveRecord, beaten) == 90);
static_assert(offsetof(EngineSaveRecord, wins) == 102);
static_assert(offsetof(EngineSaveRecord, matches_won) == 106);
static_assert(offsetof(EngineSaveRecord, defeat_count) == 108);
static_assert(offsetof(EngineSaveRecord, order_work) == 110);
static_assert(offsetof(EngineSaveRecord, screen_style) == 238);
static_assert(offsetof(EngineSaveRecord, order_index) == 242);
static_assert(offsetof(EngineSaveRecord, points) == 244);
static_assert(offsetof(EngineSaveRecord, band_row) == 246);
static_assert(offsetof(EngineSaveRecord, options) == 248);
static_assert(offsetof(EngineSaveRecord, cheats) == 300);
static_assert(sizeof(EngineSaveRecord) == 304);

// The ranges a restored record is held to (the values index the engine's
// tables): stages 0-14, order positions 0-15, order indices 0-7, computer
// levels 0-31, special-stage indices 0-3, band rows from 0, characters 0-11.
// The order's length and end mark are the run state's.
constexpr int16_t kLastStage = 14;

}  // namespace galvo
