// The thrown fragments of list F: the dropped object that hops twice and lies
// flashing (type 96), drops and debris with three launch patterns (32), the
// tumbling fragment that turns at walls (92) and the swaying piece (72).
// None is hit-tested.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace frag {
constexpr uint32_t variant = 72;  // word: animation sequence or variant (types 32, 72)
constexpr uint32_t maker = 96;    // long: type 32 pattern 0's maker
constexpr uint32_t timer = 96;    // word: type 96 lying frames, type 72 frames left
constexpr uint32_t delay = 100;   // byte: type 32 pattern 0's frames before falling
constexpr uint16_t kContainerType = 24;  // the releasing container of list D
constexpr int kContainerDrop = 144;      // the drop lands this far above its maker
}  // namespace frag

// Spawners: a list-F slot (C set, nothing made when list F is full).
void spawn_f_type32();  // D0-D2 X, Y, Z; D3 pattern; D4 side; D5 word +72; +96 = A0
void spawn_f_type92();  // D0-D2; D3 animation sequence; D4 side
void spawn_f_type72();  // D0-D2; D3 motion entry (0 = none); D4 direction; D5 word +72

// Type handlers (A0 = the slot).
void fragment_update_96();
void fragment_update_32();
void fragment_update_92();
void fragment_update_72();

}  // namespace tallowmere
