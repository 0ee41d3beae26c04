// The platform (type 0xA3), solid from below and carrying the player on its
// top, by its parameter: a conveyor (0-3) that stays and moves a player
// standing on it by its x velocity, a shuttle (4-7) that travels up and
// down (its first leg 128 frames from half-way, each later leg 256, with 40
// frames of rest between) carrying the player, and a platform (8 and up)
// that falls once the player steps on it (the player held above y 0x04E0)
// and ends off screen.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kPlatformType = 0xA3;
// ROM bank 00 tables.
constexpr uint32_t kPlatformSizes = 0xD545, kPlatformScripts = 0xD549, kPlatformSpeeds = 0xD54D;
constexpr uint16_t kPlatformFloor = 0x04E0;
// Fields.
constexpr uint32_t kPlatformRiderDy = 0x27, kPlatformHalfWidth = 0x2D, kPlatformHalfHeight = 0x2E;
constexpr uint32_t kPlatformInnerHalf = 0x2F, kPlatformInnerWidth = 0x31, kPlatformLeg = 0x37, kPlatformRides = 0x3A;

[[noreturn]] void xr_obj_platform();
void xr_obj_platform_init();
void xr_obj_platform_hook();
void xr_obj_platform_ride_test_fresh();
void xr_obj_platform_ride_test();
void xr_obj_platform_carry_player_x();
void xr_obj_platform_carry_player_y();
void xr_obj_platform_carry_if_riding();
void xr_obj_platform_carry_clamped();

}  // namespace morevant
