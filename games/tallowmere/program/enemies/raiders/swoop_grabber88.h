// List-A type 88, the swooping grabber. A flying enemy of the wave
// controller (list-D type 40): it comes in high from a side of the screen,
// descends to hover height and hovers with a slow bob, crying now and then;
// at random moments, more often at higher difficulty, it swoops across the
// screen through the players' height, seizes a player it meets, carries him
// up and throws him down with damage, or follows the player with the most
// vitality and dives at him. A hit knocks it back with a shower of debris;
// at no vitality it drops an item, falls, bounces once and sinks out of the
// play field; the capture blows (kinds 4 and 5) turn it into an item. Its
// passing form, made by a type-100 brawler through `spawn_a_type88`, carries
// the brawler in, glides level until the brawler has jumped off and climbs
// away. A player it lets go of while he is still held (a knock-back, a
// defeat, a capture, its removal, an escape) is released at once.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void swoop_grabber88_update();
// A0 = the caller, D0-D2 = X, Y, Z words: a passing form (list-A type 88,
// routine 0, sub-state 4) from list A's lower half, else its upper half, with
// +46 = the caller's and long +88 = the caller; A1 = the slot and C clear, or
// C set and nothing made when both halves are full.
void spawn_a_type88();

namespace grabber88 {
constexpr uint16_t kType = 88;
constexpr uint16_t kSpawnerType = 40;  // the wave controller of list D
constexpr uint16_t kRiderType = 100;   // the brawler the passing form carries
constexpr uint32_t owner = 88;         // long: the spawner (+54 = 1), or the passing form's rider
constexpr uint32_t timer = 100;        // word: the behaviour draw's countdown, the chase's time, the hold
constexpr uint32_t target = 102;       // long: the seized or chased player record
constexpr uint32_t steer = 106;        // byte
constexpr uint32_t dive_wait = 107;    // byte
constexpr uint32_t flash = 108;        // byte
constexpr uint32_t debris_wait = 109;  // byte
constexpr uint32_t cry = 110;          // byte
constexpr uint16_t kVitalityIndex = 25, kDropTable = 11;
constexpr uint16_t kDefeatCode = 0x17, kCaptureCode = 4;
constexpr int16_t kLeaveCameraX = 1392;

// Entry = 0 keep hovering, 2 swoop, 4 chase; 16 rows ((difficulty & 0xC) +
// the screen band) of 16 random columns.
extern const std::array<std::array<uint8_t, 16>, 16> kBehaviours;
extern const std::array<uint8_t, 16> kPullUp;      // by (direction - 8) & 15
extern const std::array<int16_t, 5> kHoldOffset;   // by the player's class
extern const std::array<int16_t, 8> kThrowDamage;  // by difficulty / 2
extern const std::array<int16_t, 5> kChaseHeight;  // by the player's class
extern const std::array<int16_t, 8> kDiveAttack;   // by difficulty / 2

// What the two sources share (A0 = the grabber in `me`).
// Lets go of the player in +102: while he is still held (+4 and +5 both 4)
// and not by another object, he is released; +102 = 0. Every road on which
// the grabber lets go (a knock-back, its defeat, a capture blow in the swoop,
// the player's escape) calls it, so no player is left held with nobody
// carrying him.
void let_go(const ObjectRun& me);
// Routine 4 entered from the flight's hit check, in the frame of the hit.
void hit_start(const ObjectRun& me);
void hit_run(const ObjectRun& me);
void removal(const ObjectRun& me);
void passing_start(const ObjectRun& me);
void passing_run(const ObjectRun& me);
}  // namespace grabber88

}  // namespace tallowmere
