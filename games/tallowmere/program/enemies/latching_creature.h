// List-A type 60, the latching creature, and list-F type 40, its splash
// fragments. The creature waits off to the right until the scrolling brings
// it on, then stands, walks towards the nearest player or jumps at him; when
// it touches a player in his normal state it latches on and drains his
// vitality until he shakes it off by repeated input. Any player hit knocks it
// back and bursts it into fragments, which fly in an arc, splash and vanish.
#pragma once
#include <cstdint>

namespace tallowmere {

// The type handlers (A0 = the slot; A0 and D7 kept).
void obj_type_a60();
void obj_type_f40();
// D0-D2 = X, Y, Z, D3 = side (1 right, 2 left, other random), A0 = the
// object that makes it: a list-F slot (A1) with type 40, the position, +54 =
// side and word +44 = 0x0F03 when A0's palette byte is non-zero; C set and
// nothing made when list F is full.
void spawn_f_type40();

namespace creature {
constexpr uint32_t variant = 54;    // byte: bit 0 clinging start, bit 7 strong
constexpr uint32_t entry = 72;      // word, signed: active once X - camera X <= this
constexpr uint32_t timer = 96;      // word
constexpr uint32_t latched = 98;    // long: the latched player's record
constexpr uint32_t drain = 102;     // byte: frames to the next vitality drain
constexpr uint32_t best = 103;      // byte: best shake-off count since the latch
constexpr uint16_t kType = 60, kFragmentType = 40;
}  // namespace creature

// The player record's bytes the latch reads and writes.
namespace latch {
constexpr uint32_t kPasses = 52;     // byte: non-zero, attacks and latches pass
constexpr uint32_t kMirror = 75;     // byte
constexpr uint32_t kShakeCount = 87; // byte
constexpr uint32_t kHolder = 88;     // long
constexpr uint32_t kHeldMark = 94;   // byte
}  // namespace latch

enum CreatureStep : uint8_t { kCreatureChoose = 0, kCreatureStand = 2, kCreatureWalk = 4, kCreatureJump = 6,
                              kCreatureLatch = 8 };

// The choice of the next step by a random nibble.
extern const uint8_t kCreatureChoice[16];

}  // namespace tallowmere
