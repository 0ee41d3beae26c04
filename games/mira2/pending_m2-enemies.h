// What the enemies call of the object motion's map and box tests, until the
// motion is written: the probes of the collision map, the probe against bodies,
// and the range class of two things.
#pragma once
#include <cstdint>

#include "games/mira2/framework/object_head.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// 0x88 when the object's probe point is solid in bank 0 (out 0); 0 with
// out 0x88 when it is solid in bank 1; 0 with out 0 when open.
uint8_t map_block_at(GameObject& o, uint8_t& out);
// As map_block_at, with shapes 25-31 open.
uint8_t map_block_at_low(GameObject& o, uint8_t& out);
// 0, or the state of the player or pool-A object whose box the probe point lies in.
uint8_t probe_hits_body(GameObject& a);
// 255 for |dx| >= 384 or |dy| >= 256 (whole pixels), else table[dx / 32 * 8 + dy / 32].
uint8_t range_class_lookup(const ObjectHead* a, const ObjectHead* b, const uint8_t* table);

}  // namespace mira2
