// MOREVANT's checkpoint block: the 112 bytes the shell's save content keeps
// of a game in progress and gives back when the player resumes it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/save/save_block.h"

namespace morevant {

struct GameCheckpoint {
    uint8_t play_record[72];  // the play recorder's nine entries
    uint8_t round;            // work RAM $7E:0291
    uint8_t stage;            // $7E:028D
    uint8_t section;          // $7E:028F
    uint8_t cell_0290;        // $7E:0290
    uint8_t score[8];         // $7E:0293-$029A
    uint8_t cells_029b[8];    // $7E:029B-$02A2
    uint8_t cell_02a3;
    uint8_t cell_02a4;
    uint8_t cell_027a;
    uint8_t cell_027b;
    uint8_t cell_027c;
    uint8_t cell_0292;
    uint8_t cells_02ad[4];    // $7E:02AD-$02B0
    uint8_t cell_02b1;
    uint8_t setting_a;        // $7E:1FD9
    uint8_t setting_b;        // $7E:1FDB
    uint8_t option_104;       // option record +0x104, +0x105
    uint8_t option_105;
    uint8_t cheat_switches[3];  // the shell's switches 6, 7, 8
    uint8_t unused[2];
};
static_assert(sizeof(GameCheckpoint) == 112);
static_assert(offsetof(GameCheckpoint, round) == 72);
static_assert(offsetof(GameCheckpoint, score) == 76);
static_assert(offsetof(GameCheckpoint, cells_029b) == 84);
static_assert(offsetof(GameCheckpoint, cell_02a3) == 92);
static_assert(offsetof(GameCheckpoint, cell_0292) == 97);
static_assert(offsetof(GameCheckpoint, cells_02ad) == 98);
static_assert(offsetof(GameCheckpoint, setting_a) == 103);
static_assert(offsetof(GameCheckpoint, option_104) == 105);
static_assert(offsetof(GameCheckpoint, cheat_switches) == 107);

class CSaveBlockImpl : public CSaveBlock {
public:
    ~CSaveBlockImpl() override;
    void Init() override;
    int32_t Store() override;
    // The listed work-RAM cells, option bytes and cheat switches from the
    // block; the switches written back to the system data.
    int32_t Restore() override;
    // Keeps work RAM $7E:027B and $027C in the spare bytes, then takes only
    // the option bytes and the switches from the block.
    void Apply() override;
    // The kept $027B and $027C back.
    void Revert() override;

    GameCheckpoint* Block() { return reinterpret_cast<GameCheckpoint*>(bytes); }
};

}  // namespace morevant
