// The screen flash (type 20), the object of the special move of weapon kind
// 2: after 32 frames the second flash palette and the wake of every dormant
// breakable container (types 63 and 123, not yet activated) within a range
// around the view; 64 frames with the port's display override; three white
// flashes against the flash palette and a last one, then the attack is over.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kScreenFlashType = 20;
constexpr uint8_t kContainerType = 63, kContainerTypeB = 123;
// Container fields: the activation count, the wake byte.
constexpr uint32_t kContainerActivations = 0x31, kContainerWake = 0x38;
constexpr int32_t kScreenFlashSound = 0x54;
constexpr int16_t kScreenFlashFeedback = 61;

[[noreturn]] void xr_flash_entry();
void xr_flash_mark_targets();

}  // namespace morevant
