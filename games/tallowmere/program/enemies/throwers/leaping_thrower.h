// List-A type 96, the leaping thrower: struck down by a single hit. It waits
// off screen, leaps in from the screen edge farther from the players, lands,
// throws one list-C type-40 missile and hops away the way it came. It comes
// alone (kind 0), placed by its creator (kind 4), or as a squad of five
// (kinds 1-3): the leader walks its depth to a wall of the stage map and sets
// four followers out in a column along the depth, each leaping after its own
// delay. Struck, it drops an item, knocks off one or two pieces (list-F type
// 96), bounces back, blinks, vanishes and reports its striker; a blow of
// kind 4 or 5 with the damage mark turns it into an item.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot; A0 and D7 kept).
void leaping_thrower_run();

namespace leaper {
constexpr uint16_t kType = 96, kMissileType = 40, kPieceType = 96;
constexpr uint32_t kind = 54;     // byte: 0 single, 1-3 squad pattern, 4 placed
constexpr uint32_t facing_given = 72;  // byte: kind 4's facing from its creator
constexpr uint32_t place = 72;    // word: a squad member's place, 0 the leader
constexpr uint32_t parent = 88;   // long: the object counting it, 0 none
constexpr uint32_t delay = 96;    // word: the start delay, later the blink toggle
constexpr uint32_t thrown = 98;   // byte: 1 once the missile is out
enum SubState : uint8_t { kThrow = 0, kHop = 2, kLeap = 4, kWait = 6 };
constexpr uint16_t kStruckSound = 99, kDropTable = 12, kPoints = 2;
constexpr int kFollowers = 4;
// The map's depth: four pages of 256, which the depth's bits 8-9 name.
constexpr int kMapDepth = 1024, kWallStep = 8;
extern const std::array<int16_t, 6> kStartDelays, kStartDelays3;  // by place
extern const std::array<int16_t, 4> kDepthSteps3;
extern const std::array<int16_t, 5> kLeapA, kLeapB, kLeapC;       // by place
}  // namespace leaper

}  // namespace tallowmere
