/*
 * Holds the weapons' figures by level and turns aims into velocities and pixel offsets. The speed
 * tables are filled by speed_pairs during static initialisation, and toward scales the 2048 table
 * down to a short offset, so offsets and bullet paths share the same angles. Aim 0 points right
 * and rising aims turn clockwise on screen, with y growing downward. gun_side_offset and
 * flame_offset index by level without a check, so the level must already lie in 0 to 9.
 */
#include "games/mira2/objects/shots/weapon_tables.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mira2 {

// The count also picks the firing routine: gun_fire handles 1, 2 and 3, spread_fire 1, 3 and 5, so
// a new count needs code as well.
const Volley gun_volleys[kWeaponLevels] = {
    {1, {1}}, {1, {2}}, {2, {1, 1}}, {1, {3}}, {2, {2, 2}},
    {3, {1, 2, 1}}, {3, {1, 3, 1}}, {3, {2, 2, 2}}, {3, {2, 3, 2}}, {3, {3, 3, 3}},
};
const Volley spread_volleys[kWeaponLevels] = {
    {1, {1}},
    {3, {1, 1, 1}},
    {3, {1, 2, 1}},
    {3, {2, 2, 2}},
    {5, {1, 2, 2, 2, 1}},
    {5, {2, 2, 2, 2, 2}},
    {5, {2, 2, 3, 2, 2}},
    {5, {2, 3, 3, 3, 2}},
    {5, {3, 3, 3, 3, 3}},
    {5, {3, 3, 3, 3, 3}},
};

// Lives are counted in runs of shot_life_step, so the still frames at the muzzle use up part of
// them.
const uint8_t gun_life[kWeaponLevels] = {22, 24, 26, 26, 28, 28, 28, 30, 30, 30};
const uint8_t spread_life[kWeaponLevels] = {21, 21, 21, 23, 23, 25, 25, 27, 27, 28};
const uint8_t launcher_life[kWeaponLevels] = {13, 14, 14, 14, 15, 15, 15, 16, 16, 17};
const uint8_t launcher_damage[kWeaponLevels] = {4, 4, 5, 5, 6, 6, 7, 7, 7, 8};
const uint8_t launcher_box[kWeaponLevels] = {4, 4, 5, 5, 5, 6, 6, 6, 7, 7};
const uint8_t launcher_blast_box[kWeaponLevels] = {16, 16, 24, 24, 24, 32, 32, 32, 40, 40};

// Right, down-right, down, down-left, left, up-left, up, up-right.
const Offset muzzle_offsets[4][8] = {
    {{30, 2}, {21, 21}, {0, 26}, {-21, 21}, {-30, 2}, {-21, -19}, {0, -26}, {21, -19}},
    {{28, 2}, {20, 20}, {0, 24}, {-20, 20}, {-28, 2}, {-20, -18}, {0, -24}, {20, -18}},
    {{22, 2}, {16, 16}, {0, 18}, {-16, 16}, {-22, 2}, {-16, -14}, {0, -18}, {16, -14}},
    {{20, 2}, {14, 14}, {0, 16}, {-14, 14}, {-20, 2}, {-14, -12}, {0, -16}, {14, -12}},
};

// Kinds must stay within 0 to 5, the rows of flame_boxes.
const uint8_t flame_kinds[kWeaponLevels][kFlameSegments + 1] = {
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, kFlameEndMark}, {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, kFlameEndMark},
    {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, kFlameEndMark}, {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, kFlameEndMark},
    {0, 1, 1, 1, 2, 2, 3, 3, 3, 4, kFlameEndMark}, {0, 1, 1, 1, 2, 2, 3, 3, 4, 4, kFlameEndMark},
    {0, 1, 1, 1, 2, 3, 3, 4, 4, 4, kFlameEndMark}, {0, 1, 1, 1, 2, 3, 3, 4, 4, 5, kFlameEndMark},
    {0, 1, 1, 1, 2, 3, 3, 4, 5, 5, kFlameEndMark}, {0, 1, 1, 1, 2, 3, 3, 4, 5, 5, kFlameEndMark},
};
const int16_t flame_boxes[6][2] = {{6, 6}, {8, 8}, {12, 8}, {12, 12}, {14, 14}, {20, 14}};

namespace {

template <int Steps>
std::array<SpeedPair, Steps> speed_pairs(double speed) {
    std::array<SpeedPair, Steps> t{};
    for (int i = 0; i < Steps; ++i) {
        // Truncation keeps opposite aims exact mirrors: speed 2048 at step 4 of 32 gives (1448,
        // 1448), at step 20 (-1448, -1448).
        const double a = 2 * std::numbers::pi * i / Steps;
        t[i] = {static_cast<int16_t>(std::trunc(speed * std::cos(a))),
                static_cast<int16_t>(std::trunc(speed * std::sin(a)))};
    }
    return t;
}

const std::array<SpeedPair, 32> speed_2048 = speed_pairs<32>(2048);
const std::array<SpeedPair, 32> speed_2304 = speed_pairs<32>(2304);
const std::array<SpeedPair, 32> speed_2560 = speed_pairs<32>(2560);
const std::array<SpeedPair, 64> speed_2048_64 = speed_pairs<64>(2048);

// Offset of `length` pixels toward an aim, from the 2048 table.
Offset toward(int aim, int length) {
    // Aim 4 with length 10 gives 1448 x 10 / 2048 = 7 on both axes. The result must fit int8_t, so
    // lengths stay below 128.
    const SpeedPair& p = speed_2048[aim & 31];
    return {static_cast<int8_t>(p.vx * length / 2048), static_cast<int8_t>(p.vy * length / 2048)};
}

// The spacing of a gun volley's side bullets, and a flame's segments.
constexpr int8_t kGunSideSpacing[kWeaponLevels] = {0, 0, 8, 0, 8, 8, 8, 10, 10, 12};
constexpr int kFlameFirstReach = 24;
constexpr int8_t kFlameSpacing[kWeaponLevels] = {10, 10, 11, 11, 12, 12, 13, 13, 14, 14};

}  // namespace

// A quarter turn from the aim: level 2 at aim 0 gives (0, 8), square to the flight path.
Offset gun_side_offset(int level, int aim) { return toward(aim + 8, kGunSideSpacing[level]); }

Offset flame_offset(int level, int aim, int segment) {
    return toward(aim, segment == 0 ? kFlameFirstReach : kFlameSpacing[level]);
}

const SpeedPair* gun_speed_table(int level) {
    return level <= 5 ? speed_2048.data() : level <= 8 ? speed_2304.data() : speed_2560.data();
}
const SpeedPair* launcher_speed_table() { return speed_2048.data(); }
const SpeedPair* spread_speed_table() { return speed_2048_64.data(); }

}  // namespace mira2
