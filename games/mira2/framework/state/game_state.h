// The game's work block, GameState: one block of plain data that the game's
// routines share, set to 0 at the start of every cycle of play (all but the
// scheduler's leave flag). The fields are placed by the parts that use them;
// the block holds at most 32 KB, its fields only: the two scroll-plane maps,
// which alone would fill it, lie outside (../frame/planes.h).
//
// Also here: the task slots and the boot block that main keeps for the whole run.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/mira2/framework/state/flow_words.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/framework/frame/display_words.h"
#include "games/mira2/framework/screens/screen_words.h"
#include "games/mira2/framework/state/score_words.h"
#include "games/mira2/framework/state/sound_pad_state.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/engine/object_area.h"
#include "games/mira2/objects/long_boss/long_boss_words.h"
#include "games/mira2/objects/soldiers/enemy_words.h"
#include "games/mira2/objects/tanks/tank_words.h"
#include "games/mira2/objects/bosses/boss_words.h"
#include "games/mira2/objects/carrier/carrier_words.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/players/player_words.h"
#include "games/mira2/objects/world/stage_words.h"
#include "games/mira2/objects/transports/transport_words.h"
#include "games/mira2/objects/shelters/shelter_words.h"
#include "games/mira2/objects/air_strike/ride_words.h"

namespace mira2 {

using TaskEntry = void (*)();

constexpr int kTaskSlotCount = 16;

// A slot's state: one of the values, with kTaskSuspendedBit on top of it.
constexpr uint8_t kTaskFree = 0;
constexpr uint8_t kTaskSleeping = 1;
constexpr uint8_t kTaskRunning = 2;  // running, or parked when its turn ended elsewhere
constexpr uint8_t kTaskReady = 4;
constexpr uint8_t kTaskNew = 8;
constexpr uint8_t kTaskSuspendedBit = 0x80;

struct TaskSlot {
    uint8_t state;
    int8_t sleep;     // frames left while sleeping
    TaskEntry entry;  // where a new task starts
    int32_t stack;    // the console context whose guarded stack is the slot's
};

struct GameState {
    uint8_t frame_counter;  // advanced once a frame by the frame routine
    uint8_t wait_flag;      // 0x88 while the object pass waits for the next frame
    // The random word (rand_next): the next 16-bit word right after the frame
    // counter and the wait flag, as the object task reads those two bytes.
    uint16_t random;
    uint16_t game_flags;    // switches the renderer's layers
    uint8_t leave_flag;     // non-zero: the scheduler stops dispatching and returns
    uint8_t busy_flag;      // non-zero while a stage loads or the game resets
    int16_t current_slot_number;
    TaskSlot* current_slot;  // the slot being run, or null between turns
    TaskSlot slots[kTaskSlotCount];
    PlayerState players[3];
    DisplayWords display;  // the renderer's inputs (../frame/display_words.h)
    SoundPadState sound_pads;  // request rings, voice owners, pads
    GameFlowWords flow;
    ObjectArea objects;  // pools, draw lists, counters (objects/engine/object_area.h)
    ScoreWords scores;  // the players' scores and rank scores
    WorldWords world;   // the scroll planes, their limits, the spawn position
    EnemyWords enemies;  // the stuck-soldier count, the explosion sounds' turn
    ShotArea shots;     // the players' shots and the mega crash (objects/shots/player_shot.h)
    PlayerWords player_words;  // demo input, entry credits, game level values, shadows
    StageWords stage;   // the stage lists walked, the stage events' switches, ambient soldiers, hints
    ScreenWords screens;  // the title, opening, ending and mission texts
    LongBossWords long_boss;  // the long armoured boss's death countdown and captions
    TankWords tanks;    // the counts of tanks, boardable tanks and homing missiles
    BossWords bosses;     // the bastion's slots, the boss-destroyed task's centre
    TransportWords transports;  // the current transport of the boarding events
    ShelterWords shelters;  // the troop shelters' scroll-hold flag
    CarrierWords carrier;  // the final carrier's event count and the mortar shells alive
    RideWords ride;       // the ridden vehicle, the air strike's pattern
};
static_assert(sizeof(GameState) <= 32768);
static_assert(offsetof(GameState, random) == 2);

extern GameState game_state;

// The start of a cycle of play: the whole block set to 0 but the leave flag.
void game_state_clear();

// main's boot block: ten 32-bit words, all 0 at start.
struct BootBlock {
    int32_t words[10];
};
constexpr int kBootQuitState = 3;   // 0, or -1 once a leave request ended a cycle
constexpr int kBootQuitReason = 9;  // the reason given to game_quit

// The block main keeps; until main sets it, a block of the module's own.
extern BootBlock* boot_block;

}  // namespace mira2
