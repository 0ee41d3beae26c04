// List-A type 124, the epilogue's script actor: the epilogue's script makes
// one with `spawn_a_type124` (the scripted action of its entries of command
// 0). Each of the twenty actors walks in from a screen edge 196 pixels to its
// place, turns about, shows its caption (a row of list-F letters, its own
// letter list) with a pose, then leaps away out of view, climbing faster and
// faster, and is removed. It takes no hits.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// D0 low byte = the actor number: a list-A slot (lower half, else upper)
// made active with type 124 and +54 = the number; nothing when list A is
// full. A0 and A1 as the allocation leaves them.
void spawn_a_type124();
// The type handler (A0 = the slot; A0 and D7 kept).
void script_actor_run();

namespace actor {
constexpr uint16_t kType = 124;
constexpr uint32_t number = 54;    // byte 0-19
constexpr uint32_t walk_left = 98; // word: frames of the walk left
constexpr uint32_t mirrored = 100; // byte: 1 for the actors entering from the right
enum Phase : uint8_t { kWalkIn = 0, kCaption = 2, kLeave = 4 };
constexpr int kActors = 20;
constexpr int16_t kWalkFrames = 48, kWalkSpeed = 4;
constexpr uint8_t kMirroredPalette = 17;
struct Start {
    uint8_t mirrored;
    int16_t x, y;  // y before the 12 taken off it
};
extern const std::array<Start, kActors> kStarts;
}  // namespace actor

}  // namespace tallowmere
