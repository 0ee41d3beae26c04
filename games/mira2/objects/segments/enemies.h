// The enemies group's ids in the game's routine tables (enemies.cpp): the
// handlers, script calls, script blocks and spawners of the foot soldiers and
// their grenades, the enemy bullets, shells and puffs, and the ground shadows.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

enum EnemyHandler : uint32_t {
    kHandlerSoldierRun,
    kHandlerSoldierHit,
    kHandlerSoldierWait,
    kHandlerRifleBulletEnd,
    kHandlerBulletEnd,
    kHandlerShellStep,
    kHandlerShellHit,
    kHandlerGrenadeFly,
    kHandlerSoldierShadowStep,
    kHandlerSoldierShadowThrownStep,
    kHandlerThrownShadowStep,
    kHandlerThrownShadowFallStep,
    kHandlerGrenadeMarkStep,
    kEnemyHandlers,
};

enum EnemyCall : uint32_t {
    kCallRifleBulletStep,
    kCallBulletStep,
    kCallPelletLaunch,
    kCallShellLaunch,
    kCallExplosionSound,
    kCallSoldierThrowRelease,
    kCallSoldierThrowDone,
    kCallSoldierLanded,
    kCallGrenadeBlast,
    kCallGrenadeBlastOn,
    kCallGrenadeBlastOff,
    kEnemyCalls,
};

enum EnemyScriptBlock : uint32_t {
    kBlockBullets,
    kBlockSoldierA,
    kBlockSoldierB,
    kBlockSoldierC,
    kBlockGrenades,
    kBlockShadows,
    kEnemyScriptBlocks,
};

enum EnemySpawner : uint32_t {
    kSpawnSoldierA,
    kSpawnSoldierB,
    kSpawnSoldierC,
    kSpawnSoldierD,
    kEnemySpawners,
};

constexpr uint32_t enemy_handler(EnemyHandler h) { return routine_id(kSegmentEnemies, h); }
constexpr uint32_t enemy_call(EnemyCall c) { return routine_id(kSegmentEnemies, c); }
constexpr uint32_t enemy_block(EnemyScriptBlock b) { return routine_id(kSegmentEnemies, b); }
constexpr uint32_t enemy_spawner(EnemySpawner s) { return routine_id(kSegmentEnemies, s); }

}  // namespace mira2
