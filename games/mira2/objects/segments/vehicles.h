// The vehicles group's ids in its segment of the game's routine tables
// (segments/vehicles.cpp): handlers, script blocks and spawners of the
// vehicles and riding, the items and their boxes, and the explosion
// emitters. An id is routine_id(kSegmentVehicles, index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

enum VehiclesHandler : uint32_t {
    kVhBlastEmitterRun,
    kVhDebrisRainRun,
    kVhDebrisFallRun,
    kVhItemDrift,
    kVhItemBoxHit,
    kVhItemSlide,
    kVehiclesHandlers,
};

enum VehiclesScriptBlock : uint32_t {
    kVsEmitterIdle,
    kVsPuff,
    kVsLargeBurst,
    kVsSmallBurst,
    kVsDebris,
    kVsFragment,
    kVsBoxIntact,
    kVsBoxDamaged1,
    kVsBoxDamaged2,
    kVsBoxDamaged3,
    kVsItemEnd,
    kVsScorePicture,  // blocks kVsScorePicture + 0..4: kinds 4, 5, 6, 7, 22
    kVsItemPlain = kVsScorePicture + 5,  // blocks + 0..22: the item scripts of kinds 1-23
    kVsVehicleBody = kVsItemPlain + 23,  // the bodies' standing and moving loops by heading
    kVsTurret,                           // the turret's pictures by direction
    kVsVehicleWreck,                     // a lost vehicle's destruction
    kVsShotFly,      // the vehicles' shots: a 200-frame record that keeps the velocity, looping
    kVsShellBlast,   // a shell's, a twin shot's explosion
    kVsShotSpark,    // a spent bullet's spark
    kVsRocketBlast,  // the rocket's explosion, its four blasts at 12 frames, box off at 28
    kVsBlast,        // one of the four blasts: box off at 24
    kVsBackBlast,    // the rocket's back-blast cloud (36 frames)
    kVsRocketFlash,  // the rocket's muzzle flash (21 frames)
    kVsWake,         // a twin shot's wake
    kVehiclesScriptBlocks,
};

// The vehicles' shot routines (vehicles_shot_routines): handlers, then calls.
enum VehiclesShotHandler : uint32_t {
    kVshAnim,
    kVshShellStep,
    kVshExplode,
    kVshBulletStep,
    kVshSparkEnd,
    kVshRocketStep,
    kVshFlashFollow,
    kVshWaterStep,
    kVehiclesShotHandlers,
};
enum VehiclesShotCall : uint32_t {
    kVscRocketBlasts,
    kVscBoxOff,
    kVehiclesShotCalls,
};

enum VehiclesSpawner : uint32_t {
    kVsItemBoxKind1,
    kVsItemBoxKind2,
    kVsItemBoxKind3,
    kVsItemBoxKind4,
    kVsItemBoxKind22,
    kVsItemBoxKind23,
    kVsItemBoxKind5,
    kVsItemBoxKind6,
    kVsItemBoxKind7,
    kVsItemBoxKind8,
    kVsItemBoxKind9,
    kVsItemBoxKind10,
    kVsItemBoxKind11,
    kVsItemBoxKind12,
    kVsItemBoxKind13,
    kVsItemBoxRandom,
    kVehiclesSpawners,
};

constexpr uint32_t vehicles_handler(uint32_t index) { return routine_id(kSegmentVehicles, index); }
// The start of a script block of the segment, and a byte inside it.
constexpr ScriptPos vehicles_script(uint32_t block, uint32_t byte_offset = 0) {
    return script_pos(routine_id(kSegmentVehicles, block), byte_offset);
}
constexpr uint32_t vehicles_spawner(uint32_t index) { return routine_id(kSegmentVehicles, index); }

}  // namespace mira2
