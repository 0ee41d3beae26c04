// TALLOWMERE's checkpoint block: the 120-byte record inside the shell's
// checkpoint data (a stored format, little-endian), a snapshot of the play
// state from which a game is resumed.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/save/save_block.h"

namespace tallowmere {

struct CheckpointRecord {
    uint8_t play_record[72];      // the play recorder's state
    uint8_t dip_b;                // 72, the second operator switch byte
    uint8_t stage;                // 73, A5+0x8F31
    uint8_t start_parameter;      // 74, A5+0x8F32
    uint8_t start_parameter_2;    // 75, A5+0x8F38
    uint8_t class_levels[5];      // 76..80, A5+0x1F00 + 32 x class
    uint8_t level;                // 81, player 1 +72
    uint8_t weapon;               // 82, +73
    uint8_t armour;               // 83, +74
    uint8_t active;               // 84, +0
    uint8_t player_class;         // 85, +54
    uint8_t lives;                // 86, +3
    uint8_t unused_87;
    uint8_t vitality[2];          // 88, +64
    uint8_t max_vitality[2];      // 90, +70
    uint8_t score[4];             // 92, +104 in 68000 byte order
    uint8_t next_level_at[4];     // 96, +116
    uint8_t next_extend_in[4];    // 100, +120
    uint8_t options[3][4];        // 104..115, options 0-2 as int32
    uint8_t cheat_switches[3];    // 116..118, bytes 26, 27, 28
    uint8_t unused_119;
};
static_assert(sizeof(CheckpointRecord) == 120, "the checkpoint record is 120 bytes");
static_assert(offsetof(CheckpointRecord, dip_b) == 72 && offsetof(CheckpointRecord, class_levels) == 76);
static_assert(offsetof(CheckpointRecord, vitality) == 88 && offsetof(CheckpointRecord, score) == 92);
static_assert(offsetof(CheckpointRecord, options) == 104 && offsetof(CheckpointRecord, cheat_switches) == 116);

class CSaveBlockImpl : public CSaveBlock {
public:
    ~CSaveBlockImpl() override;
    void Init() override;
    int32_t Store() override;
    // The record into the play state. It comes from the memory stick, so
    // every value that indexes the program's tables is held to their range
    // (stage 0-15, class 0-4, levels 0-23, equipment 0-7, lives 0-7, the start
    // parameter 0-3), the vitality to the maximum, the options as the switch
    // set-up holds them, and a cheat switch goes on only where the system
    // data has the cheat unlocked.
    int32_t Restore() override;
    // Keeps the second switch byte; the record's options and cheat switches
    // in force.
    void Apply() override;
    // The kept switch byte back.
    void Revert() override;
    void Release() override;

    CheckpointRecord* Record() { return reinterpret_cast<CheckpointRecord*>(bytes); }
};

}  // namespace tallowmere
