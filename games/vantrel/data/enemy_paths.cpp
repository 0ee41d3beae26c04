#include "games/vantrel/data/enemy_paths.h"

namespace vantrel {

namespace {

// Negative steps as their bytes.
constexpr uint8_t N1 = 0xFF, N2 = 0xFE;

// The entry scripts: each type alone, and three of two segments.
constexpr uint8_t kPath0[] = {0, 255};
constexpr uint8_t kPath1[] = {1, 255};
constexpr uint8_t kPath2[] = {2, 255};
constexpr uint8_t kPath3[] = {3, 255};
constexpr uint8_t kPath4[] = {4, 255};
constexpr uint8_t kPath5[] = {5, 5, 4, 255};
constexpr uint8_t kPath6[] = {0, 3, 255};
constexpr uint8_t kPath7[] = {5, 5, 4, 3, 255};  // its third segment is of type 3: not mirrored

// Type-0 turns (the frames of the type-0 planes run from 48): a swing
// through a quarter turn and back out.
constexpr uint8_t kTurn0Level[] = {6, 52, N2, 1, 6, 56, N1, 2, 6, 60, 0, 2, 6, 56, 1, 2, 0, 52};
constexpr uint8_t kTurn0Across[] = {8, 52, N2, 1, 8, 56, N1, 2, 8, 60, 1, 2, 0, 56};
constexpr uint8_t kTurn0UpDown[] = {4, 52, N2, 1, 10, 56, N2, 2, 10, 60, N1, 2, 0, 56};

// Type 1 and 2 turn: fourteen short steps curving away from the player.
constexpr uint8_t kTurn12[] = {
    2,  33,                                                                   // first step's frames and frame
    2,  1,  2, 33, 2,  1,  2, 33, 2,  1,  2, 33, 1,  2,  2, 33, 1,  2,  2, 33,  //
    1,  2,  2, 33, 0,  2,  2, 33, 0,  2,  2, 33, N1, 2,  2, 33, N1, 2,  2, 33,  //
    N2, 1,  2, 33, N2, 1,  2, 33, N2, 1,  2, 33, N2, 0,  0, 33};

// Turn scripts of the pairs: arcs of 45 and 90 degrees, tight and wide, half
// turns, swings out and back and dives, each of two (the second turns the
// other way). A script ends on the heading its last step but one gives.
#define ARC(d, h0, h1, h2) {d, h0, 2, 0, d, h1, 1, 1, d, h2, 0, 2, 0, h2}
constexpr uint8_t kArcTight45a[] = ARC(4, 0, 1, 2);
constexpr uint8_t kArcTight45b[] = ARC(4, 0, 15, 14);
constexpr uint8_t kArcTight90a[] = {4, 0, 2, 0, 4, 1, 2, 1, 4, 2, 1, 2, 4, 3, 1, 2, 4, 4, 0, 2, 0, 4};
constexpr uint8_t kArcTight90b[] = {4, 0, 2, 0, 4, 15, 2, 1, 4, 14, 1, 2, 4, 13, 1, 2, 4, 12, 0, 2, 0, 12};
// Swings out by 45 degrees and back onto the first heading.
constexpr uint8_t kSwing45a[] = {8, 0, 2, 0, 8, 1, 1, 1, 8, 2, 1, 1, 8, 1, 2, 0, 8, 0, 2, 0, 0, 0};
constexpr uint8_t kSwing45b[] = {8, 0, 2, 0, 8, 15, 1, 1, 8, 14, 1, 1, 8, 15, 2, 0, 8, 0, 2, 0, 0, 0};
constexpr uint8_t kArcWide90a[] = {8, 0, 2, 0, 8, 1, 2, 1, 8, 2, 1, 2, 8, 3, 1, 2, 8, 4, 0, 2, 0, 4};
constexpr uint8_t kArcWide90b[] = {8, 0, 2, 0, 8, 15, 2, 1, 8, 14, 1, 2, 8, 13, 1, 2, 8, 12, 0, 2, 0, 12};
constexpr uint8_t kHalfTurnA[] = {6, 0, 2, 0, 6, 1, 2, 1, 6, 2, 1, 2, 6, 3, 0, 2, 6, 5, N1, 2, 6, 6, N2, 1, 6, 8, N2, 0, 0, 8};
constexpr uint8_t kHalfTurnB[] = {6, 0, 2, 0, 6, 15, 2, 1, 6, 14, 1, 2, 6, 13, 0, 2, 6, 11, N1, 2, 6, 10, N2, 1, 6, 8, N2, 0, 0, 8};
constexpr uint8_t kDiveA[] = {12, 0, 2, 0, 12, 1, 2, 1, 16, 2, 2, 2, 0, 2};
constexpr uint8_t kDiveB[] = {12, 0, 2, 0, 12, 15, 2, 1, 16, 14, 2, 2, 0, 14};
#undef ARC

// Squadron steps: in from the side in a line, a wide curve and out.
constexpr uint8_t kSquadron0[] = {24, 12, 0, 2, 16, 13, 1, 2, 16, 14, 2, 1, 255, 0, 15, 2, 0, 0, 0};
constexpr uint8_t kSquadron1[] = {20, 8, N2, 0, 16, 9, N2, 1, 255, 1, 10, N1, 2, 24, 12, 0, 2, 0, 12};
constexpr uint8_t kSquadron2[] = {30, 0, 2, 0, 20, 1, 2, 1, 20, 2, 1, 2, 0, 2};
constexpr uint8_t kSquadron3[] = {16, 4, 0, N2, 12, 5, N1, N2, 255, 0, 6, N2, N1, 0, 6};

}  // namespace

const uint8_t* const kPathTable[kPathCount] = {kPath0, kPath1, kPath2, kPath3, kPath4, kPath5, kPath6, kPath7};

const uint8_t* const kType0Turns[3] = {kTurn0Level, kTurn0Across, kTurn0UpDown};
const uint8_t* const kType12Turn = kTurn12;

const uint8_t* const kTurnPairs[kTurnPairCount][2] = {
    {kArcTight45a, kArcTight45b}, {kSwing45a, kSwing45b},   {kArcTight90a, kArcTight90b},
    {kArcWide90a, kArcWide90b},   {kHalfTurnA, kHalfTurnB},         {kDiveA, kDiveB},
    {kArcTight45a, kArcTight45b}, {kSwing45a, kSwing45b},   {kArcTight90a, kArcTight90b},
    {kArcWide90a, kArcWide90b},   {kHalfTurnA, kHalfTurnB},         {kArcWide90b, kArcWide90a},
    {kHalfTurnB, kHalfTurnA},         {kDiveA, kDiveB},             {kDiveB, kDiveA}};

const uint8_t* const kSquadronPaths[kSquadronPathCount] = {kSquadron0, kSquadron1, kSquadron2, kSquadron3};

const uint8_t kGroupDurations[kGroupDurationLists][16] = {
    {20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80},
    {8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68}};

}  // namespace vantrel
