// The form pickup (type 65) and the companion pickup (type 67): each pops up
// as a prize does and waits for slot 0 in a normal form (0-4). The form
// pickup raises the form by the next-form table (forms of 2 and up send the
// player's task to the transformation and restart the slot-50 companion,
// form 4 starts the slot-51 one); the companion pickup raises forms 0 and 1
// while slot 51 is free and (re)starts the slot-51 companion otherwise. At a
// final form either only sets $14DD. D is the pickup throughout.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kFormPickupType = 65, kCompanionPickupType = 67;
// ROM bank 00, a byte a form: the next form (bit 7: none) and $14DD's value
// at a final form.
constexpr uint32_t kNextForms = 0xC2A4, kFinalFormBytes = 0xC2B2;
constexpr uint32_t kFormPickupFrames = 0xED0E;
constexpr uint8_t kPoseOverlayType = 27, kPlayerAttachmentType = 28, kAttachedGuardType = 30;
constexpr uint32_t kPlayerStateLock = 0x14CC;   // non-zero: slot 0 takes nothing
constexpr uint32_t kFormChanges = 0x14B2;
// Slot 50 (the pose overlay or the attachment) and slot 51 (the guard).
constexpr uint32_t kSlot50State = 0x10EE, kSlot50Type = 0x10F4, kSlot50DrawFlags = 0x10F6, kSlot50RunFlags = 0x10F7;
constexpr uint32_t kSlot51Type = 0x1135, kSlot51DrawFlags = 0x1137, kSlot51RunFlags = 0x1138, kSlot51HitCode = 0x113E;

[[noreturn]] void xr_form_pickup_entry();
[[noreturn]] void xr_form_pickup_form0();
[[noreturn]] void xr_form_pickup_form12();
[[noreturn]] void xr_form_pickup_form34();
// X, Y = the animation script.
[[noreturn]] void xr_form_pickup_start();
[[noreturn]] void xr_form_pickup_run();
[[noreturn]] void xr_companion_pickup_entry();
void xr_companion_pickup_setup();
[[noreturn]] void xr_companion_pickup_take();

}  // namespace morevant
