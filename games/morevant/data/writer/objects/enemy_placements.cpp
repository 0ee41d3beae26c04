/*
 * Appends extra enemies to the caller's list for the water and families stages, and leaves the
 * list unchanged for any other stage.
 */
#include "games/morevant/data/writer/objects/enemy_placements.h"

namespace morevant::writer {

void append_enemy_placements(uint32_t stage, std::vector<PlacedObject>& list) {
    if (stage == kWaterStage) list.push_back({85, 0, kWaterLurkerX, kWaterLurkerY});
    if (stage != kFamiliesStage) return;
    list.push_back({36, 9, kEarlySwarmX, 0x00B0});
    list.push_back({121, kLateEdgeKind, kLateEdgeSpawnerX, 0x00B0});
}

}  // namespace morevant::writer
