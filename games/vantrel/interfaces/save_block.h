// VANTREL's checkpoint block: the 144 bytes the shell's save content keeps of
// a game in progress (taken at a stage clear) and gives back when the player
// resumes it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/vantrel/program/player/shots.h"
#include "shell/save/save_block.h"

namespace vantrel {

struct GameCheckpoint {
    uint8_t play_record[72];    // the play recorder's nine pairs
    uint8_t score[2][8];        // both players' score digits
    uint8_t extra_life_given;   // bit 1 of player_flags
    uint8_t lives;
    uint8_t stage;
    Escort escorts[2];          // left, right
    uint8_t powerups;
    uint8_t options;            // options_byte AND 0xF0
    uint8_t level;              // the second option byte AND 0x60
    uint8_t players_in_game;
    uint8_t current_player;
    uint8_t stage_counter;
    uint8_t kills[3];
    uint8_t counted[3];
    uint8_t next_extend[2];
    uint8_t card_options;       // the card record's option bytes
    uint8_t card_second_options;
    uint8_t cheat_switches[3];  // the shell's switches 9, 10, 11
    uint8_t unused[2];
};
static_assert(sizeof(GameCheckpoint) == 144);
static_assert(offsetof(GameCheckpoint, score) == 72);
static_assert(offsetof(GameCheckpoint, extra_life_given) == 88);
static_assert(offsetof(GameCheckpoint, escorts) == 91);
static_assert(offsetof(GameCheckpoint, powerups) == 123);
static_assert(offsetof(GameCheckpoint, players_in_game) == 126);
static_assert(offsetof(GameCheckpoint, kills) == 129);
static_assert(offsetof(GameCheckpoint, next_extend) == 135);
static_assert(offsetof(GameCheckpoint, card_options) == 137);
static_assert(offsetof(GameCheckpoint, cheat_switches) == 139);

class CSaveBlockImpl : public CSaveBlock {
public:
    ~CSaveBlockImpl() override;
    void Init() override;
    int32_t Store() override;
    // Returns 0. A block from a file is kept inside the game's ranges (digits
    // 0-9, stage 0-31, a ship at least, sprite slots on entry bounds); a cheat
    // switch goes back only where its cheat is unlocked.
    int32_t Restore() override;
    // Keeps the live option bytes, then takes the card record's option bytes
    // and the cheat switches from the block.
    void Apply() override;
    // The kept option bytes back (nothing without an Apply before).
    void Revert() override;

    GameCheckpoint* Block() { return reinterpret_cast<GameCheckpoint*>(bytes); }

private:
    bool kept_ = false;
};

}  // namespace vantrel
