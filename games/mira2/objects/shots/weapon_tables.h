// The weapons' tables by level 0-9: the volleys and their patterns, the
// shots' lives, damages and boxes, the muzzle offsets, the flame's segment
// kinds and boxes, and the speed tables of the bullets' step lists.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kWeaponLevels = 10;
constexpr int kFlameSegments = 10;
constexpr uint8_t kFlameEndMark = 255;

// Weapon types (weapon_type).
constexpr uint8_t kWeaponGun = 0, kWeaponFlame = 1, kWeaponSpread = 2, kWeaponLauncher = 3;

// The groups of free records a press may search, by type.
constexpr int kGunVolleys = 6, kSpreadVolleys = 4, kLauncherShells = 3;

// A volley: its shots and each one's pattern (1-3).
struct Volley {
    uint8_t count;
    uint8_t patterns[5];
};
extern const Volley gun_volleys[kWeaponLevels];
extern const Volley spread_volleys[kWeaponLevels];

extern const uint8_t gun_life[kWeaponLevels];
extern const uint8_t spread_life[kWeaponLevels];
extern const uint8_t launcher_life[kWeaponLevels];
extern const uint8_t launcher_damage[kWeaponLevels];
extern const uint8_t launcher_box[kWeaponLevels];
extern const uint8_t launcher_blast_box[kWeaponLevels];

constexpr uint8_t gun_damage(int /*pattern*/) { return 5; }
constexpr int16_t gun_box(int pattern) { return static_cast<int16_t>(3 + pattern); }
constexpr uint8_t spread_damage(int pattern) { return static_cast<uint8_t>(3 + 2 * pattern); }
constexpr int16_t spread_box(int pattern) { return static_cast<int16_t>(2 + pattern); }

struct Offset {
    int8_t dx, dy;
};
// By the player's situation (kMuzzle*) and direction / 4.
enum MuzzleSituation { kMuzzleLandMoving, kMuzzleLandStanding, kMuzzleWaterMoving, kMuzzleWaterStanding };
extern const Offset muzzle_offsets[4][8];
// Where the second and third bullet of a gun volley lie beside the first, by
// level and aim (the third is the second's mirror).
Offset gun_side_offset(int level, int aim);

// A flame's segment kinds by level and segment, the end mark after the tenth.
extern const uint8_t flame_kinds[kWeaponLevels][kFlameSegments + 1];
// A kind's box half width and height.
extern const int16_t flame_boxes[6][2];
// Where a flame segment lies from what it follows, by level, aim and segment.
Offset flame_offset(int level, int aim, int segment);

// (vx, vy) of a speed at an aim: speed x cos and sin of the aim's angle,
// truncated toward zero.
struct SpeedPair {
    int16_t vx, vy;
};
// The gun's table for a level (2048 for levels 0-5, 2304 for 6-8, 2560 for 9)
// and the launcher's (2048), by the 32-step aim.
const SpeedPair* gun_speed_table(int level);
const SpeedPair* launcher_speed_table();
// The spread gun's, by the 64-step aim (2048).
const SpeedPair* spread_speed_table();

}  // namespace mira2
