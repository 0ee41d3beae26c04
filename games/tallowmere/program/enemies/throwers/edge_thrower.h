// List-A type 80, the edge throwers: the pair a parent (list-A type 44, the
// parrying boss) brings with `spawn_a_type80_pair`, one for each side of the
// view. Each waits outside the view for a delay by the number of players and
// the difficulty, steps in to its edge, paces up and down in depth and
// throws a list-C type-32 missile at a player who stands in front of it at
// its depth. A hit knocks it back out of the view, and it comes back after a
// delay; when its parent is gone or going down it is knocked away and
// vanishes, and when the parent's slot holds another type it vanishes at
// once.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void edge_thrower_run();
// A0 = the thrower, A1 = a player record: D0 = 0 (N/Z set from it) when the
// player is active, in his normal state (routine 2), within 12 of the
// thrower's depth and within the 192 pixels in front of it; otherwise 1.
void thrower_player_in_zone();

namespace edge {
constexpr uint16_t kType = 80, kParentType = 44;
constexpr uint32_t side = 54;            // byte: 0 right side, 1 left side
constexpr uint32_t parent = 88;          // long
constexpr uint32_t delay = 96;           // word
constexpr uint32_t parent_standing = 98; // byte: 1 while the parent stands this frame
constexpr uint32_t standing = 99;        // byte: the pace toggle, 1 = standing
constexpr uint32_t pace = 100;           // word: frames to the toggle
enum SubState : uint8_t { kWaitOutside = 0, kPace = 2, kThrow = 4 };
constexpr uint16_t kThrowSound = 45, kKnockSound = 71;
constexpr uint16_t kNoPlayerDelay = 300, kLeftSideExtra = 180;
// By the number of active players less 1 and the difficulty's bits 2-3.
using DelayTable = std::array<std::array<uint16_t, 4>, 3>;
extern const DelayTable kStartDelays, kThrowDelays, kKnockDelays;
}  // namespace edge

}  // namespace tallowmere
