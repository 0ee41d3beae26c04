// The thrown shot (type 0x4F): carried by another object, which writes its
// position each frame and lets it go by setting +0x31 positive (or cancels
// it, bit 7); once let go it flies straight toward where the player was at
// that moment until it leaves the view.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kThrownShotType = 0x4F;
constexpr uint32_t kThrowFlag = 0x31;  // 0 carried, positive thrown, bit 7 cancelled

[[noreturn]] void xr_obj_thrown_shot_start();
void xr_obj_thrown_shot_hook();

}  // namespace morevant
