// The stage bosses' ids in their segment of the game's routine tables
// (segments/stage_bosses.cpp): the handlers, script calls, script blocks and
// stage events of the heavy tank boss and the missile battery, and the
// battery's spawner. An id is stage_bosses_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t stage_bosses_id(uint32_t index) { return routine_id(kSegmentStageBosses, index); }

enum StageBossesHandler : uint32_t {
    // The heavy tank boss.
    kSbBoss1Run,
    kSbBoss1Hit,
    kSbBoss1FrontGunRun,
    kSbBoss1PartFollow,
    kSbBoss1TurretFollowA,
    kSbBoss1TurretFollowB,
    kSbBoss1PlateRun,
    kSbBoss1HatchFollowA,
    kSbBoss1HatchFollowB,
    kSbBoss1RearGunRun,
    kSbBoss1TrackStart,
    kSbBoss1TrackRun,
    kSbBoss1TrackStartB,
    kSbBoss1TrackRunB,
    // The missile battery.
    kSbBoss5Approach,
    kSbBoss5Hit,
    kSbBoss5AttackScheduler,
    kSbMissileRun,
    kSbMissileFuse,
    kSbMissileHit,
    kStageBossesHandlers,
};

enum StageBossesCall : uint32_t {
    kSbBoss1Phase1Start,
    kSbBoss1NextPattern,
    kSbBoss1GunsHoldOn,
    kSbBoss1GunsHoldOff,
    kSbBoss1HatchLaunchSignal,
    kSbBoss1SideHoldOn,
    kSbBoss1SideHoldOff,
    kSbBoss1FrontGunAim,
    kSbBoss1FrontGunSmoke,
    kSbBoss1WreckSmoke,
    kSbBoss1TurretAAim,
    kSbBoss1TurretBAim,
    kSbBoss1FlameShort,
    kSbBoss1FlameLong,
    kSbBoss1TurretCooldown,
    kSbBoss1RearGunAim,
    kSbBoss1PlateSlide,
    kSbBoss1PlateSlideB,
    kSbBoss1HatchOpen,
    kSbBoss5PaletteStep,
    kSbBoss5Wake,
    kSbBoss5Arm,
    kSbBoss5Launch,
    kSbBoss5VolleyDone,
    kSbMissileAim,
    kStageBossesCalls,
};

enum StageBossesBlock : uint32_t {
    kSbBlockHeavyBoss,
    kSbBlockBattery,
    kStageBossesBlocks,
};

enum StageBossesSpawner : uint32_t {
    kSbSpawnBoss5,
    kStageBossesSpawners,
};

enum StageBossesEvent : uint32_t {
    kSbEventBoss1Start,
    kStageBossesEvents,
};

}  // namespace mira2
