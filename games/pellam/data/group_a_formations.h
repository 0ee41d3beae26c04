// The formations of group A: 16 formations of 12 members, pairs {y, kind}
// (the kind goes into the member's +29 and picks its next action). A squad
// takes one of four formations of the set chosen by the difficulty counter:
// 0-3 kind 0 throughout, 4-7 kind 1, 8-11 kinds 0 and 1 mixed, 12-15 kind 2.
// Formation 0 is the game's own; the others are ours, shapes of the same
// form (y from 0x20 to 0xC8).
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kFormationsA = 16;
constexpr int kFormationAMembers = 12;
constexpr int kFormationABytes = 2 * kFormationAMembers;

extern const uint8_t formations_a[kFormationsA][kFormationABytes];

}  // namespace pellam
