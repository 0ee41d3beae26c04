// PELLAM's checkpoint block: the 96-byte payload the shell keeps in the
// checkpoint image (a stored format), with the play record, the running
// game's cells and the three cheat switches.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/save/save_block.h"

namespace pellam {

struct CheckpointPayload {
    uint8_t play_record[72];       // the play recorder's state record
    uint8_t stage_number;          // 72, current section 0..25
    uint8_t lives_p1;              // 73
    uint8_t score_p1[4];           // 74..77, BCD
    uint8_t extend_at_p1[3];       // 78..80, BCD
    uint8_t extend_step_p1;        // 81
    uint8_t extend_step_p2;        // 82
    uint8_t special_level;         // 83
    uint8_t ground_taken;          // 84
    uint8_t ground_tally;          // 85
    uint8_t items_since_special;   // 86
    uint8_t release_count;         // 87
    uint8_t kind10_level;          // 88
    uint8_t loop_count;            // 89
    uint8_t stage_level;           // 90
    uint8_t lives_option;          // 91, PLAYER
    uint8_t difficulty_option;     // 92, DIFFICULTY
    uint8_t cheat_switches[3];     // 93..95, of the cheats 0, 4 and 8
};
static_assert(sizeof(CheckpointPayload) == 96, "the payload is 96 bytes");
static_assert(offsetof(CheckpointPayload, stage_number) == 72);
static_assert(offsetof(CheckpointPayload, lives_option) == 91);

class CSaveBlockImpl : public CSaveBlock {
public:
    ~CSaveBlockImpl() override;
    void Init() override;
    // The game into the payload; returns 96 (0 before Init).
    int32_t Store() override;
    // The payload into the game; returns 0.
    int32_t Restore() override;
    // The payload's options and cheat switches in force; the game's options
    // kept for Revert.
    void Apply() override;
    void Revert() override;
    void Release() override;

    CheckpointPayload* Payload() { return reinterpret_cast<CheckpointPayload*>(bytes); }
};

}  // namespace pellam
