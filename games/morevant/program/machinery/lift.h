// The lift (type 60): a boarding lift (+0x07 bit 1 clear) or an exit lift
// (bit 1 set). Touched by the player while nobody rides, a boarding lift
// slides 16 pixels aside, takes the player on board ($14C4 = 1, or 2 with
// +0x07 bit 4; slots 0, 50 and 51 drawn at priority 2; the player's probe
// table 0x39E0), jumps 44 pixels down and climbs back home in 22 frames. An
// exit lift touched while the player rides (and $14CC is 0) sends the
// player's task to its exit routine and sounds 0x44 (unless +0x07 bit 0 is
// set), sinks 48 pixels, lets the player off (the values set back, probe
// table 0x39C4) and slides back. The vertical moves change the y pixel's low
// byte alone. A move always completes; the lift ends only behind the scroll
// border while it waits.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kLiftType = 60;
constexpr uint32_t kLiftRiding = 0x14C4, kPlayerBusy = 0x14CC;
constexpr uint32_t kPlayerRunFlags = 0x0445, kCompanionRunFlags50 = 0x10F7, kCompanionRunFlags51 = 0x1138;
constexpr uint32_t kPlayerProbes = 0x044F, kPlayerResume = 0x043E;
constexpr uint16_t kRidingProbes = 0x39E0, kWalkingProbes = 0x39C4;
// Fields.
constexpr uint32_t kLiftHomeX = 0x2D, kLiftHomeY = 0x2F, kLiftCount = 0x32, kLiftSide = 0x36;

[[noreturn]] void xr_lift_entry();
void xr_lift_setup();
void xr_lift_slide_in();
void xr_lift_board();
void xr_lift_release();
void xr_lift_slide_back();

}  // namespace morevant
