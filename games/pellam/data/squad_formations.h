// The formation sets of groups F and H: pairs {y, start delay} of their
// squads' members. The first values of set 0 of each are the game's own; the
// rest are ours, shapes of the same form (y from 0x20 to 0xC8, start delays
// of up to a few seconds).
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kFormationSets = 4;
constexpr int kFormationFSetBytes = 48;  // a squad reads 6 pairs from 0, 2, 4 or 6 bytes in
constexpr int kFormationHFormations = 8;
constexpr int kFormationHBytes = 8;      // 4 members

extern const uint8_t formations_f[kFormationSets][kFormationFSetBytes];
extern const uint8_t formations_h[kFormationSets][kFormationHFormations][kFormationHBytes];

}  // namespace pellam
