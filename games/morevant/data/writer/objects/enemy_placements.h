// Our stages' enemy placements beyond the one of every family that stage 6's
// list begins with: on stage 6 a second swarm spawner (type 36, variant 9)
// at x 0x01A0. A swarm spawner outside stage 1 ends once the view has passed
// x 0x02A0, so the first one, at x 0x0830, ends as soon as it is made; this
// one makes its swarm flyers, which turn into swoopers, while the player
// walks the stage's first screens.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

constexpr uint16_t kEarlySwarmX = 0x01A0;

// Appends the placements of `stage` to its list.
void append_enemy_placements(uint32_t stage, std::vector<PlacedObject>& list);

}  // namespace morevant::writer
