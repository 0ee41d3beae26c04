// List-A type 20, the grabbing brute: drops in from above the screen and
// bounces to a halt (or starts on the ground), walks toward a player in one
// of 16 directions, wanders at times, grabs a player standing in reach in
// front of it, lifts the player, drains the player's vitality and throws the
// player away. Hits make it flash, recoil or be knocked back (and a
// knocked-back brute may chase); it dies in a fall with a drop and smoke, or
// leaves an item behind for the two special kinds of hit.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void grabber_run();

namespace grabber {
constexpr uint32_t start = 54;            // byte: 0 = drop in from above
constexpr uint32_t spawner = 88;          // long
constexpr uint32_t target = 96;           // long: a player record
constexpr uint32_t timer = 100;           // word
constexpr uint32_t wander_time = 102;     // word
constexpr uint32_t redirect = 104;        // byte
constexpr uint32_t item_kind = 105;       // byte: 0 or 3
constexpr uint32_t previous_dir = 106;    // byte
constexpr uint32_t wandering = 107;       // byte: 0 approach, 1 wander
constexpr uint32_t flash = 108;           // byte
constexpr uint32_t retarget_in = 109;     // byte
constexpr uint32_t roll = 110;            // byte: 0, 1 or 2
constexpr uint32_t chase_time = 111;      // byte
constexpr uint32_t bounce = 112;          // word: speed of the next bounce
constexpr uint32_t active_frames = 114;   // word
constexpr uint32_t hitter = 116;          // long: a player record
constexpr uint32_t vitality_before = 120; // word
}  // namespace grabber

// The sub-states of routine 2 and of routine 4 (+5).
enum GrabberState : uint8_t {
    kGrabApproach = 0, kGrabWander = 2, kGrabTurn = 4, kGrabHold = 6, kGrabNoPlayers = 8,
    kGrabKnockBack = 10, kGrabPause = 12, kGrabChase = 14,
};
enum GrabberHurt : uint8_t { kGrabRecoil = 0, kGrabDeath = 2, kGrabLeave = 4 };

// The brute's tables (its data).
struct GrabberVelocity {
    int16_t vx, vz;
};
extern const std::array<GrabberVelocity, 16> kGrabberWalkSpeed;
extern const std::array<GrabberVelocity, 16> kGrabberChaseSpeed;
extern const std::array<uint16_t, 8> kGrabberWanderTimes;
extern const std::array<uint8_t, 16> kGrabberRedirectPeriods;
extern const std::array<uint8_t, 16> kGrabberRetargetPeriods;
extern const std::array<uint8_t, 16> kGrabberReactionRolls;
extern const std::array<uint16_t, 8> kGrabberChaseMasks;
extern const std::array<int16_t, 6> kGrabberLiftHeights;
extern const std::array<std::array<int16_t, 2>, 7> kGrabberDebris;
extern const std::array<int16_t, 3> kGrabberClouds;
extern const std::array<int16_t, 4> kGrabberSmoke;

}  // namespace tallowmere
