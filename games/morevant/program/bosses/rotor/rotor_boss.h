// The rotating-layer boss (type 0x8C): a boss drawn as a whole background
// layer that the picture processor turns and scales. The object holds the
// layer's centre and drives its angle ($1F2B and the matrix $1FA0-$1FA3),
// its offsets and its four scale words. It waits for the camera (x 0x1800)
// and the player (x 0x1A90), locks the arena, builds the layer, and then
// repeats its cycle: a zoom in around the player, the satellites once, a
// pulse, a spin up and down, a random hop, a burst of shots (type 0xAE), a
// pulse, a spin away. At its core's death ($1ED7) the layer flickers for 126
// frames and the goal token comes.
//
// Fields: +0x11 the hop direction, +0x2D/+0x2E the death flicker count and
// mask, +0x2F the angular speed, +0x31 its change a frame, +0x33 the angle,
// +0x35/+0x36 the pulse direction and count, +0x37 the spin-up frames,
// +0x39 pulse on, +0x3B the last hop direction, +0x3C a burst's shot count.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kRotorBossType = 0x8C;
constexpr uint32_t kRotorMatrix = 0x1FA0, kRotorBurst = 0x1EC9, kRotorSatellitesMade = 0x1EC8, kRotorSetUp = 0x1F30,
                   kJobRequest = 0x1F31, kLayerOffsetX = 0x19BD, kLayerOffsetY = 0x19C1;
constexpr uint32_t kRotorSines = 0xFD00, kRotorMapRows = 0xF580;  // ROM bank 09
constexpr uint8_t kRotorHops = 0x8C, kRotorShotCounts = 0x8E, kRotorBursts = 0xB6;
constexpr uint16_t kRotorWakeCamera = 0x1800, kRotorWakePlayer = 0x1A90, kRotorZoomLimit = 0x1D0,
                   kRotorSpinLimit = 0x200, kRotorSmallest = 0x20;

[[noreturn]] void xr_obj_rotor_boss_start();
void xr_obj_rotor_boss_hook();
[[noreturn]] void xr_obj_rotor_boss_death();
void xr_rotor_set_matrix();
void xr_obj_rotor_turn();
void xr_obj_rotor_spin_up();
void xr_obj_rotor_spin_down();
void xr_obj_rotor_publish_centre();
void xr_obj_rotor_pulse_scale();
void xr_rotor_burst_blink();
// C set once the scale has reached its limit.
void xr_obj_rotor_zoom_in_step();
// 1 when the hop stands (inside the box), 0 when it was undone.
uint8_t xr_obj_rotor_try_step();
void xr_rotor_arena_setup();
void xr_obj_rotor_load_map();
void xr_obj_rotor_layer_setup();

}  // namespace morevant
