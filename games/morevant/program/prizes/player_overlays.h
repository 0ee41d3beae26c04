// The overlay on the player (type 0x82): variant 0 blinks on the player
// while $14EB is set, then leaves; variants 1 (after 16 frames) and 2 follow
// the player for good. The attached effect (type 0x6F) keeps to its
// creator (+0x2D) at offset 0x10 for the frames its variant (+0x2F) gives,
// ending early when the creator's script index turns non-zero; variant 0
// closes with a short script. D is the object.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kPlayerOverlayType = 0x82, kAttachedEffectType = 0x6F;
constexpr uint32_t kOverlayHold = 0x14EB;
constexpr uint32_t kOverlayFollowFrames = 0xED36;  // ROM bank 00: the following variants' graphics
constexpr uint32_t kEffectLives = 0xCEBA;          // ROM bank 00: + variant, the frames
constexpr uint8_t kOverlayDelay = 16, kEffectCloseFrames = 10, kEffectOffset = 0x10;

[[noreturn]] void xr_obj_player_overlay_start();
[[noreturn]] void xr_obj_player_overlay_blink_run();
[[noreturn]] void xr_obj_player_overlay_delayed();
[[noreturn]] void xr_obj_player_overlay_plain();
[[noreturn]] void xr_obj_player_overlay_follow_run();
void xr_obj_snap_to_player();
void xr_obj_blink_follow_step();
[[noreturn]] void xr_obj_parent_glint_start();
void xr_obj_parent_glint_init();

}  // namespace morevant
