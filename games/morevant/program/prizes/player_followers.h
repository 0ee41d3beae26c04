// The sprites that follow the player in slot 50: the pose overlay (type 27,
// while the form is 4) and the player attachment (type 28, while the form
// is 2 or 3). Each frame they take a script entry, draw bits and an offset
// from the player by its requested animation, mirrored by its facing; they
// end with their state 0, their slot on no list (slot 50 is fixed). D is the
// follower throughout.
#pragma once
#include <cstdint>

namespace morevant {

// ROM bank 00.
constexpr uint32_t kPoseChain = 0xC7F8, kPoseDrawBits = 0xC81D, kPoseOffsetX = 0xC842, kPoseOffsetY = 0xC844;
constexpr uint32_t kOverlayFrames = 0xED20, kAttachmentFrames = 0xED22;
constexpr uint32_t kAttachmentEntries = 0xCA4C, kAttachmentLayers = 0xCA6A, kAttachmentLayerAdjust = 0xCA67;
constexpr uint32_t kAttachmentOffsetX = 0xCA85, kAttachmentOffsetY = 0xCA87;
constexpr uint16_t kAttachmentProbeTable = 0x4A48;
// The pose chain's redirects go to 0x1B + r (+1 in the air while slot 0 is
// locked); a chain that runs longer than the table's 37 entries cycles and
// is cut there.
constexpr uint8_t kPoseRedirectBase = 0x1B, kPoseChainEntries = 37;
constexpr uint32_t kPlayerVelYHighByte = 0x0457;

// x = the player's x plus the word at x_table + k (minus it when the player
// faces left), y = the player's y plus the word at y_table + k; +0x12 = the
// player's facing.
void place_beside_player(uint32_t x_table, uint32_t y_table, uint8_t k);

[[noreturn]] void xr_pose_overlay_entry();
// A = the requested animation: the pose index at the chain's end (X) and its
// entry (A), the script stepped once a redirect.
void pose_chain_follow();
// State 0 and the task ended, nothing released (in a general slot: the
// release).
[[noreturn]] void xr_obj_vacate_and_exit();

[[noreturn]] void xr_attachment_entry();
void xr_attachment_init();
// 1: the form is not 2 or 3 (nothing changed); 0: placed.
int xr_attachment_follow();

}  // namespace morevant
