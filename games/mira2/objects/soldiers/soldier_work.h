// The foot soldier's work area, the bits of its mode byte, and the table of
// its type's scripts. The ground shadows read the mode and heading too.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Bits of `mode`.
constexpr uint8_t kSoldierWading = 0x01;     // in second-bank terrain
constexpr uint8_t kSoldierFacing = 0x02;     // facing the target
constexpr uint8_t kSoldierThrowing = 0x04;
constexpr uint8_t kSoldierBurst = 0x08;
constexpr uint8_t kSoldierFleeing = 0x10;
constexpr uint8_t kSoldierFleeWhenFar = 0x20;
constexpr uint8_t kSoldierDying = 0x40;
constexpr uint8_t kSoldierStanding = 0x80;

constexpr int kSoldierHeadings = 16;  // heading / 2
constexpr int kSoldierSides = 8;      // the 8-way hit-side code
constexpr int kSoldierThrownDeaths = 4;

// A type's scripts: entries 0-7 one script per heading / 2 (walk, walk
// wading, burst, burst wading, throw, after the throw, throw wading, after
// the throw wading), 8-13 the deaths by hit side, 14 and 15 the flame deaths
// (normal, wading), 16 the thrown-up deaths.
enum SoldierSetEntry : int {
    kSetWalk,
    kSetWalkWading,
    kSetBurst,
    kSetBurstWading,
    kSetThrow,
    kSetAfterThrow,
    kSetThrowWading,
    kSetAfterThrowWading,
    kSetDeathFirst = 8,
    kSetDeathLast = 13,
    kSetFlameDeath = 14,
    kSetFlameDeathWading = 15,
    kSetThrownDeath = 16,
};

struct SoldierScriptSet {
    ScriptPos poses[8][kSoldierHeadings];
    ScriptPos deaths[6][kSoldierSides];
    ScriptPos flame_death, flame_death_wading;
    ScriptPos thrown_deaths[kSoldierThrownDeaths];
};

struct [[gnu::may_alias]] SoldierWork {
    uint8_t mode;
    uint8_t type_letter;       // 'A', 'B', 'C' or 'D'
    uint8_t entry_delay;       // frames soldier_wait holds a released soldier
    uint8_t unused3;
    uint8_t heading;           // even direction 0-30 of the picture
    uint8_t pose_request;      // non-zero: restart the pose script at the end of the frame
    uint8_t probe_timer;       // period 6
    uint8_t think_timer;       // period 16; 30 after a throw or burst
    uint8_t turn_timer;
    uint8_t aim_timer;
    uint8_t fire_timer;        // period 91
    uint8_t burst_timer;
    uint8_t burst_shot_timer;  // period 11
    uint8_t throw_range;       // 255: none yet
    uint8_t unused14[2];
    uint8_t target_class;
    uint8_t player_class[3];   // 255: not in play or out of range
    uint8_t stuck_count;
    uint8_t blocked_x, blocked_y;  // 72 when the last probe found the way blocked
    uint8_t aim_side;          // 0 or 255
    int8_t aim_offset;
    uint8_t cleared[7];        // cleared at set-up, not used
    console::Ref32<const SoldierScriptSet> script_set;
    console::Ref32<const ObjectHead> target;
    console::Ref32<GameObject> grenade;
    uint8_t unused44[4];
};
static_assert(sizeof(SoldierWork) == 48);
static_assert(offsetof(SoldierWork, target_class) == 16 && offsetof(SoldierWork, aim_offset) == 24);
static_assert(offsetof(SoldierWork, script_set) == 32);

// The bytes set-up clears: from `heading` through the seven after `aim_offset`.
constexpr size_t kSoldierClearFirst = offsetof(SoldierWork, heading);
constexpr size_t kSoldierClearEnd = offsetof(SoldierWork, script_set);

// The grenade's work: the range value of its throw (0-5).
struct [[gnu::may_alias]] GrenadeWork {
    uint8_t range;
};

}  // namespace mira2
