// The dropping boss, list-A type 0: it drops onto the stage from above the
// screen, bounces, runs one of four patterns (a drop beside the player that
// releases four list-C type-0 objects, two drops at random spots, a snatching
// dive that carries a player up and drains him) and leaps out of view to drop
// in again. At half vitality or less it splits off a second body of the same
// type; the two share one vitality and die together, raining bouncing debris
// (list-F type 200). The last body removed places the list-F type-52 scene
// actor and frees the camera. Handlers take A0 = the slot.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

namespace tallowmere {

namespace drop_boss {
constexpr uint32_t body = 54;            // byte: 0 first body, 1 split-off body
constexpr uint32_t partner = 96;         // long: the other body after the split
constexpr uint32_t timer = 100;          // word: step timer
constexpr uint32_t target = 104;         // long: the target player record (snatch)
constexpr uint32_t companion_b = 108;    // long: the list-B type-4 object of the snatch
constexpr uint32_t pattern = 112;        // byte: 0, 2, 4 or 6
constexpr uint32_t flash = 115;          // byte: frames of the hit flash
constexpr uint32_t linked = 116;         // byte: 1 = has a partner
constexpr uint32_t holding = 117;        // byte: 1 = a player is held
constexpr uint32_t split_at = 118;       // word: half the starting vitality
constexpr uint32_t shake = 120;          // word: shake counter
constexpr uint32_t immune = 122;         // byte: frames without a hit test after a shake
constexpr uint32_t by_partner = 123;     // byte: 1 = died through the partner
constexpr uint32_t killing_blow = 124;   // word: the hit result of the killing blow
constexpr uint32_t fast_dive = 126;      // byte
constexpr uint32_t removal_counted = 114;  // byte, routine 6: the living count already lowered
constexpr uint16_t kType = 0;
}  // namespace drop_boss

// The debris counter: a word of the game state outside the A5 area, in the
// image's free space beside the stage objects' cells, shared with list-F
// type 200.
constexpr uint32_t kImageDebrisCounter = 0x5FF12;
uint16_t drop_debris_count();
void drop_debris_count_set(uint16_t n);

void dropping_boss_update();  // list-A type 0
// D6 = n: n + 1 list-F type-72 pieces sprayed around the X of the object in
// A0. D0 to D6 are used up.
void dropping_boss_spray();
// The landing dust of the object in A0: five list-F type-24 pieces along its
// X at its height, one nearer the viewer. D0 to D4 are used up.
void dropping_boss_dust();

}  // namespace tallowmere
