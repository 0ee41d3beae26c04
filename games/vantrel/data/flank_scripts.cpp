/*
 * Holds the flank planes' moves as zero-ended byte scripts, with three pointer tables that choose
 * a dive or roll by distance. Some scripts are private here and are reached only through those
 * tables, while kFlankJ is both exported and a table entry.
 */
#include "games/vantrel/data/flank_scripts.h"

namespace vantrel {

namespace {
constexpr uint8_t N1 = 0xFF, N2 = 0xFE;  // -1, -2
}  // namespace

const uint8_t kFlankA[] = {30, 4, 0, N2, 10, 5, N1, N2, 10, 6, N2, N1, 0};
// Steps here are two bytes, so a reader must not advance by the four bytes the other scripts use.
const uint8_t kFlankB[] = {40, 2, 20, 1, 0};
// A 0 ends a script only where a duration is due: the heading and dx here are also 0, and the
// fifth byte is the end.
const uint8_t kFlankC[] = {16, 0, 2, 0, 0};
const uint8_t kFlankD[] = {8, 4, 2, N1, 8, 2, 2, 1, 8, 0, 0, 2, 0};
const uint8_t kFlankH[] = {8, 14, N2, 1, 8, 12, N2, N1, 8, 8, 0, N2, 0};
const uint8_t kFlankI[] = {40, 0, 2, 0, 0};
const uint8_t kFlankK[] = {60, 0, 3, 0, 0};
const uint8_t kFlankE[] = {20, 7, N2, N1, 40, 8, N2, 0, 0};
const uint8_t kFlankF[] = {20, 6, N1, N2, 40, 7, N2, N1, 0};
const uint8_t kFlankJ[] = {24, 8, N2, 0, 0};
const uint8_t kFlankL[] = {16, 4, 0, N2, 16, 4, 1, N2, 0};
const uint8_t kFlankM[] = {16, 12, 0, 2, 16, 12, N1, 2, 0};

namespace {
const uint8_t kDiveG0[] = {24, 7, N2, N1, 0};
const uint8_t kDiveG1[] = {24, 6, N1, N2, 0};
const uint8_t kDiveG2[] = {24, 6, N1, N2, 24, 7, N2, N1, 0};
const uint8_t kFurther0[] = {24, 9, N2, 1, 0};
const uint8_t kFurther1[] = {24, 10, N1, 2, 0};
const uint8_t kRollNear[] = {12, 4, 1, N2, 12, 4, 2, N1, 0};
const uint8_t kRollFar[] = {20, 4, 0, N2, 20, 4, 1, N2, 0};
const uint8_t kRollHigh[] = {12, 4, 2, N1, 20, 4, 2, 0, 0};
}  // namespace

// A distance of 200 gives 200 / 16 - 11 = 1, kDiveG1; below 176 the index would be negative.
const uint8_t* const kFlankDives[3] = {kDiveG0, kDiveG1, kDiveG2};
const uint8_t* const kFlankFurtherDives[5] = {kFurther0, kFurther0, kFurther1, kFurther1, kFlankJ};

#define NEAR_ROW {kRollNear, kRollNear, kRollNear, kRollNear, kRollHigh, kRollHigh, kRollHigh, kRollHigh}
#define FAR_ROW {kRollFar, kRollFar, kRollFar, kRollFar, kRollHigh, kRollHigh, kRollFar, kRollFar}
// Distances under 64 use the near rows, the rest the far ones.
const uint8_t* const kFlankRolls[8][8] = {NEAR_ROW, NEAR_ROW, NEAR_ROW, NEAR_ROW, FAR_ROW, FAR_ROW, FAR_ROW, FAR_ROW};
#undef NEAR_ROW
#undef FAR_ROW

}  // namespace vantrel
