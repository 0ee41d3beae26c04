// The player attacks' constant tables: waits, speeds and offsets of the
// forward shot, speeds and lifetimes of the straight shot, the weapon and
// volley tables of type 8, the power tables of the orbs' attacks, the rock
// table and the burst column's heights. Every lookup clamps its index to the
// table, so that a record byte past the rows the game fills reads the last
// row instead of memory beyond it.
#pragma once
#include <cstdint>

namespace tallowmere {

// Forward shot (type 0): c = the shot's class 0-2, k = weapon kind 0-7.
uint8_t forward_shot_wait(int c);
int16_t forward_shot_speed(int c, int entry);  // entry 0-15
struct ShotOffsets {
    int16_t dx_ground, dy_ground, dx_air, dy_air;
};
ShotOffsets forward_shot_offsets(int c, int k);
int forward_shot_sequence(int k);

// Straight shot (type 4): s = the owner's speed index 0-7.
int16_t straight_shot_speed(int s);
uint16_t straight_shot_lifetime(int s);

// Weapon attack (type 8).
enum class WeaponMode : uint16_t { blade = 16, volley = 17, swing = 18 };
struct WeaponRow {
    WeaponMode mode;
    uint8_t weapon_class, display, palette;
    int16_t first, second, speed;
    uint8_t sequence;
    uint16_t sound;
};
const WeaponRow& weapon_row(int k);
struct VolleyShot {
    int16_t power;
    uint8_t flight, hit;
};
// k = 4, 5 or 6 (others read kind 4 or 6), i = 0-3.
VolleyShot volley_shot(int k, int i);

// Orbs' attacks: by the player's byte +72 (row) and class (column 0-4).
int16_t bolt_power(int row, int column);
int16_t fountain_power(int row, int column);
// By the player's byte +100 (group 0-4), variant 0-2 and the byte +72.
int16_t rock_power(int group, int variant, int row);
int16_t burst_height(int index);

}  // namespace tallowmere
