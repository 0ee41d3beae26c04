// The path planes' and swooping planes' scripts (ours): the entry scripts by
// path id, the turn scripts, the list of turn-script pairs, the squadrons'
// step scripts and their duration lists.
#pragma once
#include <cstdint>

namespace vantrel {

// Entry scripts: path-type bytes 0-5, the first the start's, then the types
// of the later segments, to a 255.
constexpr int kPathCount = 8;
extern const uint8_t* const kPathTable[kPathCount];

// Turn scripts: a duration and a heading, then steps (dy, dx, next duration,
// next heading); a next duration of 0 ends the script when the step runs out.
// Type-0 planes: by their approach (0 level with the player, 1 nearer across,
// 2 nearer up or down).
extern const uint8_t* const kType0Turns[3];
// Type 1 and 2 planes' single turn.
extern const uint8_t* const kType12Turn;
// Pairs of turn scripts, one for each of two quadrant classes: pairs 0-5 by
// distance for path types 3 and 4, pairs 6-14 the swooping planes' choices
// 0-8; the near and far pairs of the swooping planes.
constexpr int kTurnPairCount = 15;
extern const uint8_t* const kTurnPairs[kTurnPairCount][2];
constexpr int kNearPair = 0;
constexpr int kFarPair = 5;

// Squadron step scripts: a first duration and heading, then steps (dy, dx,
// next duration, next heading); a next duration of 255 is followed by a
// duration list's number (the step is then 5 bytes), 0 ends the script (the
// last step then lasts 127 frames at a time).
constexpr int kSquadronPathCount = 4;
extern const uint8_t* const kSquadronPaths[kSquadronPathCount];
constexpr int kGroupDurationLists = 2;
// Durations by list and a member's number (group & 15).
extern const uint8_t kGroupDurations[kGroupDurationLists][16];

}  // namespace vantrel
