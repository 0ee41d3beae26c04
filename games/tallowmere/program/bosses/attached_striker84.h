// List-A type 84, the attached striker: a part that rides on the striding
// boss (type 132), which makes it through `spawn_a_type84` when it starts.
// While the parent stands it sits at the parent's X and depth 48 above it,
// drawn with the parent, and strikes at a player within reach 64 to the side
// the parent faces; a strike that touches a player hurts once and holds the
// striker still for 48 frames. When the parent enters its defeat the
// striker drops off and hops away until it leaves the screen. Player attacks
// never hit it.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// The type handler (A0 = the slot, D7 = the runner's slot countdown; A0 and
// D7 kept).
void attached_striker84_update();
// A0 = the parent: a striker from list A's upper half only (A1 = the slot,
// C clear) with long +96 = the parent and word +102 = its type word; C set
// and nothing made when that half is full.
void spawn_a_type84();

namespace striker84 {
constexpr uint16_t kType = 84;
constexpr uint32_t parent = 96;        // long, while attached
constexpr uint32_t landing_wait = 96;  // word, once detached: it lies over the parent long, which
                                       // nothing reads after the drop-off
constexpr uint32_t wait = 100;         // byte: frames before a reach test may start a strike
constexpr uint32_t parent_type = 102;  // word
constexpr uint32_t hold = 104;         // byte: frames held after a contact
constexpr uint32_t extra = 105;        // byte: extra strikes still to run
constexpr uint16_t kAttackIndex = 65, kStrikeSound = 67;
constexpr int16_t kAbove = 48, kReach = 64;
// The extra strikes (0 or 1) by difficulty / 2 and four random bits.
extern const std::array<std::array<uint8_t, 16>, 8> kExtraStrikes;
}  // namespace striker84

}  // namespace tallowmere
