// The bunker-and-ride group's ids in its segment of the game's routine tables
// (segments/bunker_ride.cpp): the handlers, script calls, script blocks and
// spawners of the four-stage bunker, the ridden vehicle, the air strike with
// its rockets, the animated decoration and the timed barrier. An id is
// bunker_ride_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t bunker_ride_id(uint32_t index) { return routine_id(kSegmentBunkerRide, index); }

enum BunkerRideHandler : uint32_t {
    // The four-stage bunker.
    kB4Run,
    kB4ArmedCheck,
    kB4ExitCheck,
    kB4TurretRun,
    kB4Stage1Hit,
    kB4Stage2Hit,
    kB4Stage3Hit,
    kB4Stage4Hit,
    // The ridden vehicle, the air strike and its rockets.
    kRvRun,
    kAsRun,
    kSrRun,
    kSrDive,
    kSrHit,
    // The timed barrier.
    kTbWatch,
    kBunkerRideHandlers,
};

enum BunkerRideCall : uint32_t {
    kB4LayerShow,  // scr_layer_4
    kB4LayerHide,  // scr_layer_hide
    kAsLaunch,
    kTbArm,
    kTbDisarm,
    kTbRewatch,
    kBunkerRideCalls,
};

enum BunkerRideScriptBlock : uint32_t {
    kB4Block,    // the four-stage bunker, its parts and its marker
    kRideBlock,  // the ridden vehicle, the air strike, the decoration, the timed barrier
    kBunkerRideScriptBlocks,
};

enum BunkerRideSpawner : uint32_t {
    kB4Spawn,
    kRvSpawn,
    kAsSpawn,
    kDecoration130Spawn,
    kTbSpawn,
    kBunkerRideSpawners,
};

}  // namespace mira2
