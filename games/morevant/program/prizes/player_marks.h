// Three small types: the player aura (type 77), on the player every frame
// for ever; the screen picture (type 84), a picture at a fixed place of the
// view for 63 frames with the port's stage-effect flag held, then a palette
// row copied in video memory; the idle marker (type 129), an occupied slot
// that waits for ever. D is the object.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kAuraType = 77, kScreenPictureType = 84, kIdleMarkerType = 129;
constexpr uint8_t kScreenPictureFrames = 63;
constexpr uint32_t kPictureFrames = 0xED28;  // ROM bank 00: the picture's graphics list
constexpr uint32_t kPictureBlockA = 0x0277, kPictureBlockB = 0x0292;

[[noreturn]] void xr_aura_entry();
// Ends in the slot's release (the slot back on its list).
[[noreturn]] void xr_screen_picture_entry();
void xr_screen_picture_setup();
[[noreturn]] void xr_idle_marker_entry();

}  // namespace morevant
