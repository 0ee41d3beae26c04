// The grabbing brute's tables (grabber20.h).
#include "games/tallowmere/program/enemies/grabber20.h"

namespace tallowmere {

// Constant data for the brute's movement, timing, random choices and effect positions, with no
// code of its own. The two speed tables share one index of 16 directions, where entry i + 8 is the
// exact negative of entry i, so an edit must keep both halves matched. Sideways speed is larger
// than depth speed.
const std::array<GrabberVelocity, 16> kGrabberWalkSpeed = {{
    {0, 106}, {97, 98}, {180, 75}, {236, 40}, {256, 0}, {236, -40}, {180, -75}, {97, -98},
    {0, -106}, {-97, -98}, {-180, -75}, {-236, -40}, {-256, 0}, {-236, 40}, {-180, 75}, {-97, 98},
}};
// The same directions at roughly 2.8 times the walk, for example 716 against 256 in entry 4.
const std::array<GrabberVelocity, 16> kGrabberChaseSpeed = {{
    {0, 298}, {273, 275}, {506, 211}, {661, 114}, {716, 0}, {661, -114}, {506, -211}, {273, -275},
    {0, -298}, {-273, -275}, {-506, -211}, {-661, -114}, {-716, 0}, {-661, 114}, {-506, 211}, {-273, 275},
}};
const std::array<uint16_t, 8> kGrabberWanderTimes = {180, 180, 240, 240, 240, 240, 300, 300};
const std::array<uint8_t, 16> kGrabberRedirectPeriods = {24, 24, 24, 24, 32, 32, 32, 32,
                                                         40, 40, 40, 40, 56, 56, 56, 56};
const std::array<uint8_t, 16> kGrabberRetargetPeriods = {32, 34, 36, 38, 40, 42, 44, 46,
                                                         48, 50, 52, 54, 56, 58, 60, 62};
// An even draw over the 16 entries gives 0 ten times, 1 four times and 2 twice.
const std::array<uint8_t, 16> kGrabberReactionRolls = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2};
// Each mask contains the one before it, widening from 4 set bits to 16.
const std::array<uint16_t, 8> kGrabberChaseMasks = {0x000F, 0x001F, 0x003F, 0x007F,
                                                    0x00FF, 0x03FF, 0x0FFF, 0xFFFF};
const std::array<int16_t, 6> kGrabberLiftHeights = {28, 36, 28, 28, 48, 0};
const std::array<std::array<int16_t, 2>, 7> kGrabberDebris = {{
    {-12, 16}, {-12, 48}, {-12, 80}, {12, 32}, {12, 64}, {0, 40}, {0, 72},
}};
const std::array<int16_t, 3> kGrabberClouds = {-32, 0, 32};
const std::array<int16_t, 4> kGrabberSmoke = {-56, -24, 8, 40};

}  // namespace tallowmere
