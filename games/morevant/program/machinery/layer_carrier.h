// The layer-drawn carrier (type 0xAD), drawn on background layer 2, which
// it positions through the layer's scroll words ($19C5/$19C9) and switches
// in the layer-enable shadows ($4E-$51). One at a time ($1FB1): it rises
// into place at the screen's right edge (no ground within 32 frames: it
// ends), waits for the player to be high enough, starts the impact effect,
// drives along the ground grabbing a player who comes close (the player's
// task sent to the held-player routine, carried along), drives 84 frames
// past the ground's end, lets the player go and falls until out of its
// window. Outside its window layer 2 is parked at x 512.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kLayerCarrierType = 0xAD;
constexpr uint32_t kCarrierLock = 0x1FB1, kLayer2X = 0x19C5, kLayer2Y = 0x19C9, kHoldFlag = 0x14EF;
constexpr uint32_t kImpactRequest = 0x1A80, kImpactStep = 0x1A84, kCarrierDirections = 0xD600;
constexpr uint8_t kLayersOn = 0x17, kLayersOff = 0x15;
// Fields.
constexpr uint32_t kCarrierInWindow = 0x2D, kCarrierGrabDx = 0x31, kCarrierFalling = 0x35, kCarrierCount = 0x3C;

[[noreturn]] void xr_obj_carrier_start();
void xr_obj_carrier_hook();
void xr_obj_carrier_in_window();
void xr_obj_carrier_place_layer();
void xr_obj_carrier_grab_player();
[[noreturn]] void xr_obj_carrier_end();

}  // namespace morevant
