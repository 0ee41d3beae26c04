// The players' constant tables (player_tables.h).
#include "games/tallowmere/program/players/player_tables.h"

namespace tallowmere {

namespace {

constexpr EntryStyle W = kEntryWalkIn, A = kEntryAppear, D = kEntryDrop;

// Walk velocities for one class from its straight and diagonal speeds.
struct WalkSpeeds {
    // x and z are the straight speeds, dx and dz the two parts of a diagonal. These are about
    // 0.707 of the straight ones (398 of 563, 265 of 375), so a diagonal walk is not faster than a
    // straight one.
    int16_t x, z, dx, dz;
};
constexpr WalkSpeeds kWalkSpeeds[5] = {
    {563, 375, 398, 265}, {512, 341, 361, 241}, {512, 341, 361, 241}, {486, 324, 343, 229}, {563, 375, 398, 265}};

// Turns the direction bits into signed velocities: RIGHT and UP are positive, LEFT and DOWN
// negative. Bits 9 (RIGHT and UP) give class 0 {398, 265}.
constexpr Velocity2 walk_entry(const WalkSpeeds& s, int bits) {
    switch (bits) {
    case 1: return {s.x, 0};
    case 2: return {static_cast<int16_t>(-s.x), 0};
    case 4: return {0, static_cast<int16_t>(-s.z)};
    case 8: return {0, s.z};
    case 5: return {s.dx, static_cast<int16_t>(-s.dz)};
    case 6: return {static_cast<int16_t>(-s.dx), static_cast<int16_t>(-s.dz)};
    case 9: return {s.dx, s.dz};
    case 10: return {static_cast<int16_t>(-s.dx), s.dz};
    // No direction, and the combinations with opposite directions such as 3, 7 or 12, stand still.
    default: return {0, 0};
    }
}

struct WalkTables {
    Velocity2 t[5][16];
};
// Fills all 16 bit patterns for each class at compile time, so a 4-bit input can index the table
// without a check.
constexpr WalkTables make_walk() {
    WalkTables w{};
    for (int c = 0; c < 5; ++c)
        for (int b = 0; b < 16; ++b) w.t[c][b] = walk_entry(kWalkSpeeds[c], b);
    return w;
}
constexpr WalkTables kWalk = make_walk();

}  // namespace

const EntryStyle kEntryStyleByStage[16] = {W, W, W, W, A, D, W, W, W, D, W, W, W, W, W, D};

namespace {
constexpr PointXZ kCommon[3] = {{-32, 72}, {-64, 88}, {-96, 104}};
}
// Read row by row beside kEntryStyleByStage, the walk-in rows all start at a negative x.
const PointXZ kStartPositions[16][3] = {
    {kCommon[0], kCommon[1], kCommon[2]},
    {kCommon[0], kCommon[1], kCommon[2]},
    {kCommon[0], kCommon[1], kCommon[2]},
    {{-32, 328}, {-64, 344}, {-96, 360}},
    {{480, 80}, {512, 96}, {544, 112}},
    {{-32, 64}, {-64, 80}, {-96, 96}},
    {kCommon[0], kCommon[1], kCommon[2]},
    {kCommon[0], kCommon[1], kCommon[2]},
    {kCommon[0], kCommon[1], kCommon[2]},
    {{48, 104}, {64, 120}, {80, 136}},
    {kCommon[0], kCommon[1], kCommon[2]},
    {kCommon[0], kCommon[1], kCommon[2]},
    {{-32, 120}, {-64, 128}, {-96, 136}},
    {{-32, 96}, {-64, 112}, {-96, 128}},
    {kCommon[0], kCommon[1], kCommon[2]},
    {{48, 116}, {64, 132}, {80, 148}},
};

// A reference to the array inside kWalk, not a copy.
const Velocity2 (&kWalkVelocities)[5][16] = kWalk.t;

// The sideways speeds repeat each class's straight x speed from kWalkSpeeds (563, 512, 512, 486,
// 563). They are written out separately, so a change there does not reach the jumps.
const JumpVelocity kJumpVelocities[5][3] = {
    {{1024, -36, 0}, {1024, -36, 563}, {1024, -36, -563}},
    {{1024, -34, 0}, {1024, -34, 512}, {1024, -34, -512}},
    {{1152, -42, 0}, {1152, -42, 512}, {1152, -42, -512}},
    {{1280, -64, 0}, {1280, -64, 486}, {1280, -64, -486}},
    {{896, -28, 0}, {896, -28, 563}, {896, -28, -563}},
};

const uint8_t kVoiceFrame[5] = {20, 23, 20, 20, 20};
// The values are states of player_stage_exit: 4, 6, 8 and 10 each pick a walk, and 0 means none.
// State 2 is the hold at the edge, not a walk.
const uint8_t kExitWalkByStage[16] = {0, 0, 4, 0, 6, 0, 0, 4, 0, 0, 0, 0, 0, 8, 0, 10};
// Indexed by player number.
const PointXZ kLastStageExitPoints[3] = {{2176, 80}, {2208, 104}, {2272, 112}};

const uint8_t kClass0AttackLimit[24] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const uint8_t kClass1AttackLimit[8] = {2, 2, 1, 2, 1, 2, 1, 1};
const uint16_t kSpecialCost[5] = {8, 8, 10, 8, 10};
const uint8_t kAirborneStepOffset[5] = {3, 4, 4, 4, 4};
const uint8_t kCancelThreshold[5] = {4, 12, 7, 7, 7};

}  // namespace tallowmere
