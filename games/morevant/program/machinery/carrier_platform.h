// The carrier platform (type 74) and its top (type 80). The carrier waits at
// its start until the player lands on it, then carries the player forward,
// speeding up (5/256 pixel a frame in x, 2/256 in y, until the x speed's
// pixel byte reaches 4) with an animation that quickens every 33 frames. A
// player who steps off (or jumps off before x 1344 of the stretch) stops
// it: a pause of 24 frames, then it drifts back to x 1123 and rests, and can
// be boarded on the way. After a late jump it goes on alone; past x 1847 it
// falls. The top, which it makes at its start, it keeps at offset entry 2;
// both end at x 2048 or behind the play area's left edge.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCarrierType = 74, kCarrierTopType = 80;
constexpr uint32_t kCarrierSpriteSet = 0xED18;  // ROM bank 00
constexpr uint32_t kPlayerAirborne = 0x14CC, kPlayerSupports = 0x14C3;
constexpr uint16_t kCarrierLateJump = 0x540, kCarrierFallFrom = 0x737, kCarrierRestAt = 0x463;
// Fields.
constexpr uint32_t kCarrierPhase = 0x0F, kCarrierTop = 0x2D, kCarrierLeft = 0x30, kCarrierAnim = 0x39;
constexpr uint32_t kCarrierLevel = 0x3A, kCarrierLevelCount = 0x3B, kCarrierPause = 0x3C;

[[noreturn]] void xr_carrier_entry();
[[noreturn]] void xr_carrier_watch();
[[noreturn]] void xr_carrier_remove();
void xr_carrier_frame();
void xr_carrier_wait_board();
void xr_carrier_carry();
void xr_carrier_pause();
void xr_carrier_return();
void xr_carrier_drift_back();
void xr_carrier_rest();
void xr_carrier_start_fall();
void xr_carrier_fall();
[[noreturn]] void xr_carrier_top_entry();
void xr_carrier_top_init();

}  // namespace morevant
