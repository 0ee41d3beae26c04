// Character 9: the projectile character with a low projectile, a rising
// attack that travels forward while it climbs, and a forward leap. Its
// pad-driven and computer-driven modules, their shared victory routine and
// data, and the two layouts of its work area in the fighter's char_work.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
// The motion of the rising attack, 16.16 pixels per frame (vertical speed
// positive upward); both layouts hold it.
struct Char9Rise {
    int32_t vx;
    int32_t ax;
    int32_t vy;
    int32_t ay;
};
// One command tracker of the pad-driven module.
struct Char9Tracker {
    int8_t track_stage;       // 0 first direction, 1 the directions, 2 the button
    int8_t window_timer;      // frames left in the current window
    int8_t armed;             // completed: the special may start
    int8_t position;          // next element of the pattern
    int8_t projectile_check;  // the command waits while the own projectile is out
};
// The pad-driven module's char_work.
struct Char9Work {
    uint16_t attack_anim;  // 33, 34, 35 or 39: the running normal attack
    int16_t rise_sound_timer;
    Char9Tracker tracker[4];  // commands 0 to 3
    int8_t special_command;   // 0 to 3: the running special
    int8_t victory_wait;      // both modules: the victory's one-frame wait
    int8_t strength0, strength2, strength1, strength3;
    Char9Rise rise;
};
// The computer-driven module's char_work: `victory_wait` where the
// pad-driven layout has it.
struct Char9CpuWork {
    int16_t rise_sound_timer;
    int16_t chain_window;  // set while an attack's hit stop runs
    int16_t chain_next;
    int16_t chain_gate;
    Char9Rise rise;
    int8_t unused;
    int8_t victory_wait;
};
#pragma pack(pop)
static_assert(sizeof(Char9Work) <= sizeof(FighterRound::char_work));
static_assert(sizeof(Char9CpuWork) <= sizeof(FighterRound::char_work));
static_assert(offsetof(Char9Work, victory_wait) == offsetof(Char9CpuWork, victory_wait));

Char9Work& char9_work(FighterRecord& f);
Char9CpuWork& char9_cpu_work(FighterRecord& f);

// The four command patterns: three directions (pad_rel) and the button group.
struct Char9Pattern {
    uint16_t element[4];
};
extern const Char9Pattern char9_command_patterns[4];
extern const int8_t char9_command_windows[32];
extern const int8_t char9_lateness[3];
// The leap's motion rows by strength, 8.8: vx, ax, vy, ay; pad-driven and
// computer-driven.
extern const int16_t char9_leap_rows[2][3][4];
// The rising attack's speeds by strength, 16.16: vx, vy.
extern const int32_t char9_rise_speeds[3][2];
constexpr int32_t kChar9RiseAy = -0x6000;
constexpr int32_t kChar9PadRiseAx = -0x8000;
constexpr int32_t kChar9CpuRiseAx = -0x80000;
// Recovery after the projectile and after the low one.
constexpr int16_t kChar9ProjectileRecovery[2] = {38, 43};
// Computer chain rows: distance threshold, animation, variant near, variant
// far, next near, next far, (not read), projectile check.
extern const int8_t char9_chain_table[2][8];
extern uint8_t char9_chain_flag;

// Pad-driven module.
void char9_pad_init();
uint8_t char9_stand_check();
uint8_t char9_crouch_check();
int8_t char9_air_check();
uint8_t char9_move_end_check();
void char9_input_track();
void char9_special_move();
void char9_normal_attack();
void char9_victory();
// The victory with the second pose's pick: `pose_one` (the mask of the rounds
// won, r = random_byte AND 31) says whether the second pose and its sound
// are taken. GALVO's is bit r of the mask (`char9_pose_bit`); another
// edition passes its own.
bool char9_pose_bit(uint16_t mask, uint8_t r);
void char9_victory_with(bool (*pose_one)(uint16_t mask, uint8_t r));

// Computer-driven module.
void char9_cpu_init();
void char9_cpu_normal_attack();
void char9_cpu_special();
int8_t char9_cpu_attack_start();

// Our boxes: the body-box set (six box-table addresses) and the hold points
// by the held fighter's character; `module` 0 the pad-driven module's copy,
// 1 the computer's.
const uint32_t* char9_body_box_set(int module);
const uint32_t* char9_hold_points(int module);

// Data words: throw boxes, hold points, animation sets, body boxes (also the
// reaction boxes), the projectile animations' cell; the computer module's
// with its own copies of the throw boxes, hold points and body boxes.
const CharacterData& char9_data();
const CharacterData& char9_cpu_data();

}  // namespace galvo
