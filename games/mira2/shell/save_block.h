// The module's checkpoint block: the 104 bytes the shell keeps in the
// checkpoint image (a stored format): the play recorder's record, the stage,
// player 1's score, rank score and eight bytes of its record, the game level
// and the three cheat switches. A restored block is held to the game's
// ranges before the game takes it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"
#include "shell/save/save_block.h"

namespace mira2 {

struct CheckpointBlock {
    uint8_t play_record[72];
    uint8_t stage_number;    // 72
    uint8_t score[8];        // 73
    uint8_t rank_score[8];   // 81
    uint8_t player[8];       // 89: the bytes of kCheckpointPlayerBytes, in order
    uint8_t game_level;      // 97
    uint8_t cheats[3];       // 98: switches 31, 32, 33
    uint8_t unused[3];       // 101, written as 0
};
static_assert(sizeof(CheckpointBlock) == 104);
static_assert(offsetof(CheckpointBlock, game_level) == 97);

// Byte offsets in PlayerState of the fields the block keeps: max_health,
// health, weapon_type, the riding code's second work byte, crash_count,
// speed_class, weapon_level, player_index.
constexpr int kPlayerMaxHealth = 51, kPlayerHealth = 39, kPlayerWeaponType = 55, kPlayerRideWork = 87,
              kPlayerCrashCount = 46, kPlayerSpeedClass = 57, kPlayerWeaponLevel = 58, kPlayerIndex = 79;
constexpr int kCheckpointPlayerBytes[8] = {kPlayerMaxHealth,  kPlayerHealth,     kPlayerWeaponType,
                                           kPlayerRideWork,   kPlayerCrashCount, kPlayerSpeedClass,
                                           kPlayerWeaponLevel, kPlayerIndex};
uint8_t& player_byte(PlayerState& p, int offset);

// Ranges of the player's fields.
constexpr uint8_t kMaxHealthLow = 32, kMaxHealthHigh = 48;
constexpr uint8_t kWeaponTypes = 4, kSpeedClasses = 4, kWeaponLevels = 10;

class ModuleSaveBlock : public CSaveBlock {
public:
    ~ModuleSaveBlock() override;
    void Init() override;
    int32_t Store() override;
    int32_t Restore() override;
    void Apply() override;
    void Revert() override;
    void Release() override;

    CheckpointBlock* Block() { return reinterpret_cast<CheckpointBlock*>(bytes); }
};

// 1 when a game should resume the shell's checkpoint: the save content is
// marked changed and holds this title's checkpoint. The start-up's save step
// marks the content changed even when the stick holds no checkpoint (and a
// new game over a saved one frees the title's slot): a block restored then
// would be empty, player 1 entering with no energy.
int32_t checkpoint_to_resume();

}  // namespace mira2
