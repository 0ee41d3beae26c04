// FENNIMOR's checkpoint block: 96 bytes the shell's save content stores for a
// checkpoint and gives back when the player resumes it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/save/save_block.h"

namespace fennimor {

constexpr int kCheatSwitchDoublePoints = 45;  // cheat 0
constexpr int kCheatSwitchDoubleSpeed = 46;   // cheat 9

struct CheckpointBlock96 {
    uint8_t play_record[72];  // the play recorder's nine items
    uint8_t player_record[12];  // Z80 0xE600-0xE60B
    uint8_t score[3];           // Z80 0xEE91-0xEE93, BCD
    uint8_t unused_87;
    uint16_t lives_setting;
    uint8_t switch_45;
    uint8_t switch_46;
    uint8_t unused_92[4];
};
static_assert(sizeof(CheckpointBlock96) == 96);
static_assert(offsetof(CheckpointBlock96, score) == 84);
static_assert(offsetof(CheckpointBlock96, lives_setting) == 88);
static_assert(offsetof(CheckpointBlock96, switch_45) == 90);

class CSaveBlockImpl : public CSaveBlock {
public:
    ~CSaveBlockImpl() override;
    void Init() override;
    int32_t Store() override;
    // Returns 0. The two cheat switches go back only where the system data's
    // unlocks make the cheat available; a lives setting outside 0..3 is 3.
    int32_t Restore() override;
    // Only the lives setting and the two switches, then the save record applied.
    void Apply() override;
    void Revert() override {}

    CheckpointBlock96* Block() { return reinterpret_cast<CheckpointBlock96*>(bytes); }
};

}  // namespace fennimor
