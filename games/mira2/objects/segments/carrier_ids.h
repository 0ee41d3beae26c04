// The carrier group's ids in its segment of the game's routine tables
// (segments/carrier.cpp): the final carrier of the last stage, its deck
// cannons, mortar shells and shield blocks. An id is carrier_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t carrier_id(uint32_t index) { return routine_id(kSegmentCarrier, index); }

enum CarrierHandler : uint32_t {
    // The final carrier's body (each ends the object pass with its result).
    kFcClimbPlain,
    kFcClimbRestore,
    kFcClimb,
    kFcFirstHullHit,
    kFcSecondHullHit,
    // Its turrets and debris.
    kFcFrontTurretStep,
    kFcRearTurretStep,
    kFcTurretFall,
    kFcTurretHit,
    kFcDebrisFollowBg,
    // The deck.
    kDkDeckRide,
    kDkCannonHit,
    kDkShieldAbsorb,
    kDkMortarStep,
    kDkMortarLand,
    kDkMortarDrift,
    kCarrierHandlers,
};

enum CarrierCall : uint32_t {
    kFcStartClimb,
    kFcSpeedUp,
    kFcSpeedUpB,
    kFcDeathScene,
    kFcDebris,
    kFcMovingBranch,
    kDkCannonAim,
    kDkMortarFlightSelect,
    kCarrierCalls,
};

enum CarrierScriptBlock : uint32_t {
    kFcBlockCarrier,
    kDkBlockDeck,
    kCarrierScriptBlocks,
};

enum CarrierSpawner : uint32_t {
    kDkSpawnCannonFirst,
    kDkSpawnCannon,
    kDkSpawnShield,
    kCarrierSpawners,
};

enum CarrierEvent : uint32_t {
    kFcEventCarrier,
    kCarrierEvents,
};

}  // namespace mira2
