// The bastion's tables that only its own code reads (bastion_data.cpp).
#pragma once
#include <cstdint>
#include <span>

#include "games/mira2/objects/bosses/bastion.h"
#include "games/mira2/objects/bosses/boss_words.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int kBastionPoseLists = 3;
enum BastionPoseList : uint16_t { kPoseListT1, kPoseListT2A, kPoseListT2B };

// By entry of bastion_slots (entry 0, the core, has none).
extern const std::span<const BastionPose> bastion_pose_tables[kBastionSlots];
extern const uint16_t bastion_initial_poses[kBastionSlots];
// Heavy shells' muzzles by pose: turret 0, then turrets 3 and 4.
extern const OffsetPair bastion_heavy_muzzles[2][10];
// Light shells' offsets by pose and shot of the volley (turret 1).
extern const OffsetPair bastion_light_bursts[10][4];
extern const std::span<const int16_t> bastion_pose_lists[kBastionPoseLists];
// Damage stamps 1 and 2, then the armour stamp.
extern const MapStampBlock bastion_damage_stamps[3];
extern const uint16_t bastion_flash_colours[16];

}  // namespace mira2
