// Character 7: two projectiles (types 1 and 2) started by stick motions, a
// teleport beside or behind the opponent, a diving jump attack, a sliding
// crouching kick, a close throw and a hold. Its pad-driven and
// computer-driven modules, the shared victory routine and data, and the
// work area they keep in the fighter's char_work.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
// A stick-motion tracker: step, frames left in the window, armed, the
// position in the pattern.
struct Char7Tracker {
    uint8_t step;
    uint8_t timer;
    uint8_t armed;
    uint8_t index;
};
struct Char7Work {
    uint8_t dive_path;  // dive motion-table entry 0 to 3
    Char7Tracker quarter_tracker;
    Char7Tracker half_tracker;
    uint8_t special_kind;  // 0 projectile type 1, 1 projectile type 2, 2 teleport
    uint8_t teleport_strength;
    uint8_t teleport_wait;
    uint8_t teleport_step;
    uint8_t teleport_timer;
    uint8_t teleport_dir;
    int16_t opponent_x;
    int16_t voice_timer;
    uint16_t teleport_diagonal;
    uint8_t quarter_strength;
    uint8_t half_strength;
    uint8_t dive_landed;
    int32_t slide_speed;  // 16.16 pixels a frame
    int32_t slide_decel;
    uint8_t cpu_hit_landed;
    int16_t cpu_follow_special;  // negative: none
    int16_t cpu_follow_gate;     // nonzero: no follow-up while a projectile is out
};
#pragma pack(pop)
static_assert(sizeof(Char7Work) <= sizeof(FighterRound::char_work));

Char7Work& char7_work(FighterRecord& f);

// The game's tables. Thresholds by strength (an attack is far beyond
// them): standing punch, standing kick, crouching punch, crouching kick
// (its light one always far).
extern const int16_t char7_far_thresholds[4][3];
extern const MotionStep char7_dive_motion[4];
extern const MotionStep char7_cpu_dive_motion[4];
extern const int32_t char7_slide_speeds[3];
extern const int16_t char7_teleport_offsets[4];
extern const int16_t char7_cpu_teleport_offsets[3];
extern const uint16_t char7_quarter_circle[4];
extern const uint16_t char7_half_circle[6];
extern const int8_t char7_command_windows[32];
extern const int8_t char7_teleport_windows[32];
extern const uint8_t char7_button_deadlines[3];
// Rows: gap threshold, set, near variant, far variant, near follow-up, far
// follow-up, swing strength, follow-up gate.
extern const int16_t char7_cpu_attack_table[2][8];
extern const int8_t char7_throw_boxes[2][4];
extern const int16_t char7_bob[32];  // the floating pose's rise and fall, 8.8 pixels

// Pad-driven module.
void char7_pad_init();
uint8_t char7_stand_check();
uint8_t char7_crouch_check();
int8_t char7_air_check();
uint8_t char7_move_end_check();
void char7_input_track();
void char7_special_move();
void char7_normal_attack();
void char7_victory();

// Computer-driven module.
void char7_cpu_init();
void char7_cpu_normal_attack();
void char7_cpu_special();
int8_t char7_cpu_attack_start();
int8_t char7_cpu_dive_check();

// The computer's air-move byte: set while the computer's dive lands.
uint8_t& char7_air_move(FighterRecord& f);

// The data words: throw boxes, hold-point lists by the held fighter's
// character, animation sets, body boxes, and the cell of the two projectile
// animation arrays (type 1, then type 2).
using Char7Data = CharacterData;
const Char7Data& char7_data();

}  // namespace galvo
