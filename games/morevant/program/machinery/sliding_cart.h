// The sliding cart (type 53): it takes a slot for the piece it carries (type
// 54), drops until the map moves it, then slides on the map's surface: on a
// slope it speeds up running downhill (at most 2 pixels a frame), brakes and
// turns back running uphill, and brakes to a stop on level ground. Without
// ground under it, it falls and lands again; out of sight while falling it
// deletes its piece and itself. It destroys the player's shots that touch
// it, and its per-frame handler places the piece (offset entry 0x48), tells
// it the fast flag and the direction, and makes the player-contact test.
//
// The map cell byte c under it: bits 4-6 the slope class (0x70 level), the
// low-page cell $31 the slope's facing.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCartType = 53;
constexpr uint32_t kCartSlopeSteps = 0xC2CF;  // ROM bank 00: the speed step by slope class
constexpr uint16_t kCartProbes = 0x42D3;
constexpr uint32_t kSlopeFacing = 0x31;       // low-page cell
// Fields.
constexpr uint32_t kCartPiece = 0x2D, kCartPieces = 0x2F, kCartPieceOffset = 0x30;
constexpr uint32_t kCartFast = 0x32, kCartMoving = 0x33, kCartMode = 0x34, kCartStep = 0x35;
constexpr uint32_t kCartHeading = 0x38, kCartCell = 0x39, kCartLook = 0x3A;
constexpr uint16_t kCartTopSpeed = 0x0200, kCartFastSpeed = 0x0078, kCartMovingSpeed = 0x002D;

[[noreturn]] void xr_cart_entry();
[[noreturn]] void xr_cart_setup(uint16_t piece);
[[noreturn]] void xr_cart_run();
void xr_cart_frame();
void xr_cart_drive();
void xr_cart_read_slope();  // A = the cell byte
void xr_cart_slope_step();  // A = the cell byte

}  // namespace morevant
