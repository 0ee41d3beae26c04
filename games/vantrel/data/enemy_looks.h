// The enemies' sprite codes: the heading code tables of the three plane
// tables (ours), the big explosion's code pairs and the items' pictures.
#pragma once
#include <array>
#include <cstdint>

namespace vantrel {

// Sprite code by heading: path planes (family 0, and the bonus plane),
// swooping planes (family 1), flank planes and two-sprite bombers.
constexpr int kPathPlaneCodeCount = 80;
constexpr int kSwoopPlaneCodeCount = 48;
constexpr int kFlankPlaneCodeCount = 48;
extern const std::array<uint8_t, kPathPlaneCodeCount> kPathPlaneCodes;
extern const std::array<uint8_t, kSwoopPlaneCodeCount> kSwoopPlaneCodes;
extern const std::array<uint8_t, kFlankPlaneCodeCount> kFlankPlaneCodes;

// The big explosion of the bombers: ten pairs of codes (the upper sprite's,
// then the lower's).
extern const uint8_t kBigExplosionPairs[10][2];
// The power-up item's picture by effect 0-7.
extern const uint8_t kItemPictures[8];

}  // namespace vantrel
