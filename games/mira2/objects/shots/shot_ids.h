// The ids of the shots segment (segments/shots.cpp, shot_table.cpp): the
// shot handlers and step-list calls of the shot routine tables, and the
// script blocks that hold the shots' step lists.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

// Shot handlers.
enum ShotHandlerIndex : uint32_t {
    kShotHandlerAnimStep,
    kShotHandlerLifeStep,
    kShotHandlerSparkEnd,
    kShotHandlerSparkEndB,
    kShotHandlerBlastStart,
    kShotHandlerFlameStep,
    kShotHandlerFlameRestart,
    kShotHandlerFlameSway,
    kShotHandlerCount,
};
// Step-list calls.
enum ShotCallIndex : uint32_t {
    kShotCallSpeedByLevel,
    kShotCallSpeedSpread,
    kShotCallSpeedLauncher,
    kShotCallBoxOff,
    kShotCallCrashBlast,
    kShotCallCrashShift,
    kShotCallCrashBoxOn,
    kShotCallCrashBoxOff,
    kShotCallCount,
};
// Script blocks of step lists.
enum ShotBlockIndex : uint32_t {
    kShotBlockGun1,
    kShotBlockGun2,
    kShotBlockGun3,
    kShotBlockSpread,
    kShotBlockLauncher,
    kShotBlockEnds,     // muzzle flash, sparks, blasts
    kShotBlockFlame,
    kShotBlockCrash,
    kShotBlockCount,
};

constexpr uint32_t shot_handler_id(ShotHandlerIndex i) { return routine_id(kSegmentShots, i); }
constexpr uint32_t shot_call_id(ShotCallIndex i) { return routine_id(kSegmentShots, i); }
constexpr uint32_t shot_block_id(ShotBlockIndex i) { return routine_id(kSegmentShots, i); }

}  // namespace mira2
