// The players' constant tables: entry style, start positions, walk and jump
// velocities, voice frames, exit walks and the last stage's exit points; the
// attack starters' limits, costs, airborne offsets and cancel thresholds.
#pragma once
#include <cstdint>

namespace tallowmere {

enum EntryStyle : uint8_t { kEntryWalkIn, kEntryAppear, kEntryDrop };
extern const EntryStyle kEntryStyleByStage[16];

struct PointXZ {
    int16_t x, z;
};
extern const PointXZ kStartPositions[16][3];

struct Velocity2 {
    int16_t vx, vz;
};
// Per class, by the four direction bits (bit 0 RIGHT, 1 LEFT, 2 DOWN, 3 UP).
extern const Velocity2 (&kWalkVelocities)[5][16];

struct JumpVelocity {
    int16_t vy, ay, vx;
};
// Per class: no direction, RIGHT, LEFT.
extern const JumpVelocity kJumpVelocities[5][3];

extern const uint8_t kVoiceFrame[5];
extern const uint8_t kExitWalkByStage[16];
extern const PointXZ kLastStageExitPoints[3];

extern const uint8_t kClass0AttackLimit[24];  // by level
extern const uint8_t kClass1AttackLimit[8];   // by weapon level
extern const uint16_t kSpecialCost[5];
extern const uint8_t kAirborneStepOffset[5];
extern const uint8_t kCancelThreshold[5];

}  // namespace tallowmere
