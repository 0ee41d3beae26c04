// Character 3: the charge fighter with a projectile (type 3, back held
// then forward and a punch) and a leaping attack (down held then up and a
// kick), two standing throws, a hop kick and two air throws, and a victory
// with an ending act against character 8. Its pad-driven and
// computer-driven modules, their shared victory routine and data, and the
// work areas they keep in the fighter's char_work.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Where both layouts keep the ending act's signal byte (after the longer
// layout's fields).
constexpr int kChar3EndingSignalByte = 18;

// The fighter's char_work while the pad-driven module runs (packed, as the
// area is).
#pragma pack(push, 1)
struct Char3Work {
    uint8_t back_step;         // 0 to 4
    int8_t back_timer;         // charge countdown
    int8_t back_window;        // window after the release of back
    int8_t back_level_timer;   // frames left in the current strength level
    int8_t back_levels;        // strength levels left (3 to 0)
    int8_t ending_step;        // step of the victory's ending act
    uint8_t down_step;
    int8_t down_timer;
    int8_t down_window;
    int8_t down_level_timer;
    int8_t down_levels;
    uint8_t special_kind;      // 0 projectile, 1 leaping attack
    uint8_t punch_air_throw;   // the jumping punch became an air throw
    uint8_t kick_air_throw;
    int8_t projectile_strength;
    int8_t leap_strength;
    uint8_t back_strength;     // the punch the back charge last saw
    uint8_t down_strength;     // the kick the down charge last saw
    uint8_t ending_signal;     // raised by the ending's sub-type 11 object
};
// The computer-driven module's layout of the same area.
struct Char3CpuWork {
    uint8_t hop_landed;
    uint8_t chain_window;  // set while the hit stop after the chain attack runs
    int16_t chain_next;    // follow-up of the running chain attack (negative none)
    int16_t chain_gate;    // nonzero: no follow-up while a projectile is out
    // The victory (both modules) keeps its ending act's step in the pad
    // layout's `ending_step` (byte 5, here the high byte of chain_gate,
    // which nothing reads once the round is won).
    uint8_t spare[12];
    uint8_t ending_signal;
};
#pragma pack(pop)
static_assert(sizeof(Char3Work) <= sizeof(FighterRound::char_work));
static_assert(sizeof(Char3CpuWork) == sizeof(Char3Work));
static_assert(offsetof(Char3Work, ending_signal) == kChar3EndingSignalByte);
static_assert(offsetof(Char3CpuWork, ending_signal) == kChar3EndingSignalByte);

Char3Work& char3_work(FighterRecord& f);
Char3CpuWork& char3_cpu_work(FighterRecord& f);

// The charge lengths, the release windows (drawn by random_byte AND 31),
// the strength window (first level, then per level, levels).
constexpr int16_t kChar3BackCharge = 60, kChar3DownCharge = 65;
extern const int8_t char3_release_windows[32];
constexpr int8_t kChar3FirstLevel = 8, kChar3NextLevel = 2, kChar3Levels = 3;
// The projectile's recovery and the leaping attack's motion (8.8) by strength.
extern const int8_t char3_projectile_recovery[3];
extern const int16_t char3_leap_vx[3];
extern const int16_t char3_leap_vy[3];
extern const int16_t char3_leap_ay[3];
// Throw boxes: A (medium punch), B (heavy punch), the punch and kick air
// throws.
extern const int8_t char3_throw_boxes[4][4];
// Chain rows: gap threshold, set, near variant, far variant, near
// follow-up, far follow-up, (not read), follow-up gate.
extern const int8_t char3_chain_table[3][8];

// Pad-driven module.
void char3_pad_init();
uint8_t char3_stand_check();
uint8_t char3_crouch_check();
int8_t char3_air_check();
uint8_t char3_move_end_check();
void char3_input_track();
void char3_special_move();
void char3_normal_attack();
void char3_victory();

// Computer-driven module.
void char3_cpu_init();
void char3_cpu_normal_attack();
void char3_cpu_special();
int8_t char3_cpu_attack_start();

// Our boxes: the body-box set and the hold points, a copy for each module
// (0 pad-driven, 1 computer-driven).
const uint32_t* char3_body_box_set(int module);
const uint32_t* char3_hold_points(int module);

// Data words of each module.
const CharacterData& char3_data();
const CharacterData& char3_cpu_data();

}  // namespace galvo
