// The fortress group's ids in the game's routine tables (fortress.cpp): the
// handlers, script calls, script blocks, spawners and stage events of the
// stage 3 fortress and the stage 0 twin-arm boss.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t fortress_id(uint32_t index) { return routine_id(kSegmentFortress, index); }

enum FortressHandler : uint32_t {
    kFtBoss3Run,
    kFtBoss3Phase1Hit,
    kFtBoss3Phase2Hit,
    kFtBoss3FinalHit,
    kFtBoss3GunTimer,
    kFtBoss3GunFireStart,
    kFtBoss3GunCycle,
    kFtBoss3ShellRunUp,
    kFtBoss3BeamStart,
    kFtBoss3BeamWait,
    kFtBoss3BeamFire,
    kFtBoss3BeamCool,
    kFtBoss3BeamRestart,
    kFtBoss3BeamBaseRun,
    kFtBeamSegmentRun,
    kFtBeamSegmentFollow,
    kFtBeamSegmentHit,
    kFtBoss0Hit,
    kFtBoss0Run,
    kFtBoss0PartFlash,
    kFtBoss0ArmRun,
    kFortressHandlers,
};

enum FortressCall : uint32_t {
    kFtBoss3Phase1Start,
    kFtBoss3NextPattern,
    kFtBoss3SteerOff,
    kFtBoss3Brake,
    kFtBoss3Climb,
    kFtBoss3Sink,
    kFtBoss3SteerToTarget,
    kFtBoss3ShellLand,
    kFtBeamSegmentShow,
    kFtBoss0ArmsOut,
    kFtBoss0Armed,
    kFtBoss0Start,
    kFtBoss0ShotImpact,
    kFortressCalls,
};

enum FortressBlock : uint32_t {
    kFtBlockFortress,
    kFtBlockTwinArms,
    kFortressBlocks,
};

enum FortressSpawner : uint32_t {
    kFtSpawnBoss0,
    kFortressSpawners,
};

enum FortressEvent : uint32_t {
    kFtEventBoss3Start,
    kFortressEvents,
};

}  // namespace mira2
