// The parts of the rotating-layer boss that are objects: the ring of
// satellites that turns with the layer (eleven ring pieces, type 0x8D; the
// core, type 0x8E, whose destruction kills the boss; one more piece, type
// 0xAF, on another radius at the core's angle), placed on the ring every
// frame from the rotation angle $1F2B about the centre $1EB7/$1EB9, and
// dangerous while $1EC7 is set; and the burst shots (type 0xAE), each on one
// of three routes chosen by its parameter.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kRingPieceType = 0x8D, kRotorCoreType = 0x8E, kOuterPieceType = 0xAF, kRotorShotType = 0xAE;
constexpr uint8_t kRingPieces = 11;
constexpr uint32_t kRotorCentreX = 0x1EB7, kRotorCentreY = 0x1EB9, kRotorAngle = 0x1F2B, kSatellitesDangerous = 0x1EC7,
                   kCoreDestroyed = 0x1ED7;
// ROM bank 00: the shots' motion entries, facings and heights below the
// camera.
constexpr uint32_t kRotorShotMotions = 0xD137, kRotorShotFacings = 0xD14F, kRotorShotHeights = 0xD12D;

// The boss (D) makes the satellites in free slots: the core, the ring
// pieces, the outer piece, each while a slot is free. False, with nothing
// made, when no slot was free for the core.
bool xr_rotor_spawn_satellites();
[[noreturn]] void xr_obj_ring_satellite_start();
[[noreturn]] void xr_obj_core_satellite_start();
void xr_obj_satellite_follow_rotor();
void xr_obj_ring_satellite_hook();
void xr_obj_core_satellite_hook();
[[noreturn]] void xr_obj_core_satellite_death();

[[noreturn]] void xr_obj_rotor_shot_start();
void xr_obj_rotor_shot_hook();
void xr_obj_rotor_shot_reseat();

}  // namespace morevant
