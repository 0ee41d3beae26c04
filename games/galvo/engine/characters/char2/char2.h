// Character 2: charge commands and a sustained rapid attack, a clinging
// hold, and a victory with a part of its own in the run's ending. Its
// pad-driven and computer-driven modules, the shared victory routine and
// data, and the work area they keep in the fighter's char_work.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
struct Char2Work {
    uint8_t back_step;
    int8_t back_charge;
    int8_t back_window;
    int8_t back_button_timer;
    int16_t back_button_allow;  // 6, 4 or 2: strength s needs 2 s + 2
    uint8_t special_kind;       // 0 dive, 1 rapid attack, 2 rising attack
    uint8_t dive_strength;
    uint8_t back_strength;
    uint32_t victory_object;  // the address of the ending object (the struct is packed: no Ref32 members)
    uint16_t rapid_new;
    uint8_t rapid_step;
    int8_t rapid_timer;
    uint8_t rapid_strength;
    int8_t press[3][2];  // light, medium, heavy punch: press_timer, press_count
    uint8_t dive_timer;
    uint8_t special_hit;
    int8_t sound_timer;
    uint32_t hold_points_list;  // the address of the list
    int8_t special_delay;
    uint8_t down_step;
    uint8_t down_command_strength;
    uint8_t rising_strength;
    int8_t down_charge;
    int8_t down_window;
    int8_t down_button_window;
    uint32_t descent_frame;     // the address of the frame record
    // The computer-driven module: a connecting hit's hit stop has run, and
    // the table attack's follow-up special (negative none) and gate.
    uint8_t cpu_hit_landed;
    int16_t cpu_follow_special;
    int16_t cpu_follow_gate;
};
#pragma pack(pop)
static_assert(sizeof(Char2Work) <= sizeof(FighterRound::char_work));

Char2Work& char2_work(FighterRecord& f);
// The ending object and the hold-point list the work area names.
EffectObject* char2_victory_object(FighterRecord& f);
const HoldEntry* char2_hold_points(FighterRecord& f);

// The game's tables.
extern const int8_t char2_charge_windows[2][32];  // down charge, back charge
extern const int16_t char2_dive_speeds[3];
extern const uint8_t char2_dive_frames[3];
struct Char2Rise {
    int16_t vx, ax, vy, ay;
};
extern const Char2Rise char2_rising_attack[3];
extern const int8_t char2_throw_boxes[1][4];
// Rows: gap threshold, set, near variant, far variant, near follow-up, far
// follow-up, a byte not used, follow-up gate.
extern const int8_t char2_cpu_attack_table[2][8];

// Pad-driven module.
void char2_pad_init();
uint8_t char2_stand_check();
uint8_t char2_crouch_check();
int8_t char2_air_check();
uint8_t char2_move_end_check();
void char2_input_track();
void char2_special_move();
void char2_normal_attack();
void char2_victory();

// Computer-driven module.
void char2_cpu_init();
void char2_cpu_normal_attack();
void char2_cpu_special();
int8_t char2_cpu_attack_start();

// The data words: throw box, the hold-point lists by the opponent's
// character, animation sets, body boxes.
using Char2Data = CharacterData;
const Char2Data& char2_data();

}  // namespace galvo
