// Character 1: charge commands and rapid punches, a throw and a hold, and
// the arms object that draws the rapid punches' extra arms. Its pad-driven
// and computer-driven modules, the shared victory routine and data, and the
// work areas they keep in the fighter's char_work.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
// The pad-driven module's char_work.
struct Char1Work {
    uint8_t back_step;
    int8_t back_charge;
    int8_t back_window;
    int8_t back_button_timer;
    int16_t back_button_allow;
    uint8_t special_kind;  // 0 dive, 1 rapid punches, 2 rising kick
    uint8_t dive_strength;
    uint8_t back_strength;
    uint16_t rapid_new;
    uint8_t rapid_step;
    int8_t rapid_timer;
    uint8_t rapid_strength;
    int8_t press[3][2];  // light, medium, heavy punch: press_timer, press_count
    int8_t dive_timer;
    uint8_t special_hit;
    uint8_t special_started;
    uint8_t down_step;
    int8_t down_charge;
    int8_t down_window;
    int8_t down_button_timer;
    int8_t down_button_allow;
    uint8_t down_strength;
    uint8_t rising_strength;
};
// The computer-driven module's char_work.
struct Char1CpuWork {
    uint8_t special_hit;
    int8_t flight;         // dive frames left
    uint8_t rapid_frames;  // rapid-punch frames left
    int32_t drift_speed;   // 16.16 pixels a frame added to x
    uint8_t special_kind;
};
#pragma pack(pop)
static_assert(sizeof(Char1Work) <= sizeof(FighterRound::char_work));

Char1Work& char1_work(FighterRecord& f);
Char1CpuWork& char1_cpu_work(FighterRecord& f);

// The game's tables: the windows after the charge (8 to 15 frames) and the
// moves' speeds (8.8 pixels a frame, x toward the facing side).
extern const int8_t char1_charge_windows[2][32];
extern const int16_t char1_dive_speeds[3];
struct Char1Rise {
    int16_t vx, ax, vy, ay;
};
extern const Char1Rise char1_rising_kick[2][3];  // pad module, computer module
extern const int8_t char1_throw_boxes[3][4];

// Pad-driven module.
void char1_pad_init();
uint8_t char1_stand_check();
uint8_t char1_crouch_check();
int8_t char1_air_check();
uint8_t char1_move_end_check();
void char1_input_track();
void char1_special_move();
void char1_normal_attack();
void char1_victory();

// Computer-driven module.
void char1_cpu_init();
void char1_cpu_normal_attack();
void char1_cpu_special();
int8_t char1_cpu_attack_start();

// Effect type 79: the extra arms of the rapid punches (the current effect).
void char1_arms_routine();

// The data words: throw boxes, hold points, animation sets, body boxes, and
// the arms object's three animations (arms, drifting forward, drifting back).
using Char1Data = CharacterData;
const Char1Data& char1_data();
const AnimFrameLinked* char1_arms_anim(int kind);

}  // namespace galvo
