// The collapsing bridge (type 0xAC) and its blocks (type 0xAB). Once the
// stage signals it ($1FAF, and $1AEF clear) the bridge lays a row of 4
// blocks (+0x07 bit 1) or 8 at offset entries 0xAE, 0xB0, ... and ends; a
// bridge made with the player already at or right of it lays nothing. Each
// block carries the player on its top while on screen (not one moving up
// through it in a jump); once the player's x reaches the trigger x of the
// row (ROM 00:$D36D + 2 +0x07) block k waits 17 + 4k frames, sounds 0x43,
// stops carrying, falls 22 frames and ends.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBridgeType = 0xAC, kBridgeBlockType = 0xAB;
constexpr uint32_t kBridgeGo = 0x1FAF, kBridgeHold = 0x1AEF;
constexpr uint32_t kBridgeTriggers = 0xD36D;  // ROM bank 00
// Fields.
constexpr uint32_t kBlockIndex = 0x0F, kBlockTrigger = 0x2F, kBridgeBlocks = 0x31, kBridgeLeft = 0x35;

[[noreturn]] void xr_obj_bridge_start();
void xr_obj_bridge_hook();
[[noreturn]] void xr_obj_bridge_spawn_blocks();
[[noreturn]] void xr_obj_falling_block_start();
void xr_obj_falling_block_init();
void xr_obj_falling_block_hook();

}  // namespace morevant
