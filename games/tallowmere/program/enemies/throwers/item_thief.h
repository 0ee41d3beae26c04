// List-A type 72, the item thief: a harmless creature that an item lying too
// long calls. It enters at the right edge of the screen, stands and wanders,
// walks up to the items lying on the floor (list-G type 4, kinds 1-13) and
// picks them up; carrying two it turns about and walks away out of view with
// them. Any blow makes it drop what it carries, throws it back in a short
// arc, leaves an item of kind 14 where it comes to rest and sends it running
// off the screen; blows of kinds 4 and 5 turn it straight into an item.
#pragma once
#include <cstdint>

namespace tallowmere {

// While no thief is present (A5+0x8F36 = 0) and fewer than 8 have come
// (A5+0x8F37), a list-A slot (lower half, else upper) made active with type
// 72; A5+0x8F36 = 1 and A5+0x8F37 + 1. Nothing when list A is full.
void spawn_a_type72();
// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void item_thief_run();

namespace thief {
constexpr uint16_t kType = 72;
constexpr uint32_t timer = 100;      // byte: stand or walk frames left
constexpr uint32_t reaim = 101;      // byte: frames to the next aim at an item
constexpr uint32_t carried = 102;    // byte: items carried, at most 2
constexpr uint32_t first_kind = 103; // byte: +103 + n, the n-th item's kind
constexpr uint32_t look = 105;       // byte: frames to the next look around
constexpr uint32_t dodge = 106;      // byte: frames of the dodge left
constexpr int kCarriedMost = 2, kMostThieves = 8;
enum SubState : uint8_t { kStand = 0, kWalk = 2, kPickUp = 4 };
enum StruckStep : uint8_t { kHit = 0, kThrown = 2, kRunning = 4 };
constexpr uint8_t kRestKind = 14, kFirstKind = 1, kLastKind = 13;
constexpr uint16_t kStruckSound = 99;
constexpr int16_t kRunSpeed = 768;
}  // namespace thief

}  // namespace tallowmere
