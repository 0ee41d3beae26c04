// Small objects of the rotating-layer stage and a thrown debris piece: the
// pop-up hazard (type 0x90), which while the player is near cycles through
// a shown phase of 84 frames, one of 14, a harmful phase of random length
// (list 0x92), one of 14 and a hidden phase of random length (list 0x94),
// and ends after a cycle out of view; the drifter (type 0x91), which drifts
// a pixel a frame in the layer (down for a non-zero +0x07) for 41 frames
// and ends; the debris piece (type 0x9E), which flies on its motion entry
// (ROM 00:$CF00 + its piece) for 127 frames and ends. The first two move
// through their rotating-layer position (+0x39/+0x3B).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kPopupHazardType = 0x90, kDrifterType = 0x91, kDebrisPieceType = 0x9E;
constexpr uint8_t kHarmfulTimes = 0x92, kHiddenTimes = 0x94;
constexpr uint32_t kDebrisMotions = 0xCF00;  // ROM bank 00
// Fields.
constexpr uint32_t kLayerX = 0x39, kLayerY = 0x3B, kHazardShown = 0x31, kHazardHarmful = 0x32;
constexpr uint32_t kDrifterFrames = 0x31, kDebrisFrames = 0x2D;

[[noreturn]] void xr_obj_popup_hazard_start();
void xr_obj_popup_hazard_hook();
[[noreturn]] void xr_obj_drifter_start();
void xr_obj_drifter_hook();
[[noreturn]] void xr_obj_debris_start();

}  // namespace morevant
