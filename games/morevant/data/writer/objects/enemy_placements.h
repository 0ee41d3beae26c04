// Our stages' enemy placements beyond the one of every family that stage 6's
// list begins with. On stage 6 a second swarm spawner (type 36, variant 9)
// at x 0x01A0: a swarm spawner outside stage 1 ends once the view has passed
// x 0x02A0, so the first one, at x 0x0830, ends as soon as it is made; this
// one makes its swarm flyers, which turn into swoopers, while the player
// walks the stage's first screens. And a second edge-flyer spawner (type
// 121) of kind 2 at x 0x0B40: the first one's kind 0 ends once the player
// has passed x 0x0600, before it is made; kind 2 starts edge flyers until
// the player passes x 0x0E00. On stage 9 (the water's stage) a surface
// lurker (type 85) at x 0x0300, which the first raft's drift brings the
// player to: it surfaces on the water's line (y 0x02A0 its stand) beside the
// raft, leaps as the player comes within its range and fires its fans.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

constexpr uint16_t kEarlySwarmX = 0x01A0, kLateEdgeSpawnerX = 0x0B40;
constexpr uint8_t kLateEdgeKind = 2;
constexpr uint16_t kWaterLurkerX = 0x0300, kWaterLurkerY = 0x02A0;

// Appends the placements of `stage` to its list.
void append_enemy_placements(uint32_t stage, std::vector<PlacedObject>& list);

}  // namespace morevant::writer
