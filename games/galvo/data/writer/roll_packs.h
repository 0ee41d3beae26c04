// The roll call's packs (GLEN.PAC and GLE2.PAC): the actor's sprite bank, its
// cell table at the offset the roll call's load names and our own figures'
// packed images before it.
#pragma once
#include <cstdint>
#include <vector>

namespace galvo::writer {

constexpr int kRollActorImages = 15;  // the idle, act and closing poses' frames 0-14

// Writes the actor's cells (image i the cell i) at `table_at` of `pack` and
// their packed images from `images_at` (offsets from the pack's start).
void roll_actor_bank(std::vector<uint8_t>& pack, uint32_t table_at, uint32_t images_at);

}  // namespace galvo::writer
