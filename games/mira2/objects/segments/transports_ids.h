// The indices of the transports group's segment (transports.cpp): the
// handlers, script call routines, script blocks, spawners and stage events of
// the raider vehicle, the armed transports, and the transports the players
// board with their boarding events. The ids the game, the scripts and the
// stage data use are transports_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t transports_id(uint32_t index) { return routine_id(kSegmentTransports, index); }

enum TransportsHandler : uint32_t {
    kTrRaiderEdgeCheck,
    kTrRaiderHit,
    kTrRaiderCrewFollow,
    kTrRaiderFrontFollow,
    kTrRaiderRearFollow1,
    kTrRaiderRearFollow2,
    kTrArmedEdgeCheck,
    kTrArmedHit,
    kTrArmedPicture,
    kTrArmedGunFollow,
    kTrArmedDeckFollow,
    kTrBombRun,
    kTrBombBurst,
    kTrTransportBRun,
    kTrTransportAExit,
    kTrTransportBExit,
    kTrTransportCExit,
    kTrHandlers,
};

enum TransportsCall : uint32_t {
    kTrRaiderDisarm,
    kTrArmedGrowBlock,
    kTrArmedGunR,
    kTrArmedGunL,
    kTrArmedMortarRun,
    kTrArmedDeckDrop,
    kTrCrewJump,
    kTrBombArm,
    kTrCalls,
};

enum TransportsScriptBlock : uint32_t {
    kTrRaiderScripts,     // the raider vehicle
    kTrArmedScripts,      // the armed transports, their mortar bombs and crews
    kTrTransportScripts,  // the transports the players board
    kTrScriptBlocks,
};

enum TransportsSpawner : uint32_t {
    kTrRaiderSpawn,
    kTrTransportMortar,
    kTrTransportCrew,
    kTrTransportHatch,
    kTrSpawnTransportA,
    kTrSpawnTransportB,
    kTrSpawnTransportC,
    kTrSpawners,
};

enum TransportsEvent : uint32_t {
    kTrEvTransportDepart,
    kTrEvTransportVelocity,
    kTrEvTransportArrive,
    kTrEvVehicleDepart,
    kTrEvVehicleVelocity,
    kTrEvRidersOff,
    kTrEvents,
};

}  // namespace mira2
