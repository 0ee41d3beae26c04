// Character 5: an agile kicker. A spinning kick that lifts it, hovers and
// drifts forward (a down charge, then up with a kick), a kick flurry (the
// same kick pressed five times quickly), a projectile of type 6 (a half
// circle from back to forward and a punch), a standing throw, an air throw,
// two hop kicks and a diving kick that bounces off its target. Its
// pad-driven and computer-driven modules, the shared victory routine and
// data, and the work areas they keep in the fighter's char_work.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
// The pad-driven module's work area.
struct Char5Work {
    uint8_t charge_step;    // 0 to 4
    int8_t charge_timer;    // the down charge (60)
    int8_t release_window;  // after down is let go
    int8_t level_timer;     // frames left in the strength level
    uint8_t spin_strength;
    uint8_t special_kind;   // 0 spinning kick, 1 kick flurry, 2 projectile
    int8_t charge_levels;   // 6, 4, 2
    uint16_t spin_period;   // 8.8 frames a spin frame
    uint16_t spin_period_max;
    uint8_t spin_frame_timer;
    uint8_t spin_frame;     // 0 to 7
    int16_t spin_hold;      // frames left at full speed
    uint16_t spin_period_step;
    uint8_t air_attack;     // the jump attack became an air throw or a diving kick
    uint8_t dive_hit;       // hit stop left after the diving kick connected
    uint16_t kicks_new;     // pad_rel bits newly set this frame
    uint8_t flurry_step;
    uint8_t flurry_timer;   // continue window of the running flurry
    uint8_t flurry_strength;
    uint8_t light_timer, light_count;
    uint8_t medium_timer, medium_count;
    uint8_t heavy_timer, heavy_count;
    uint8_t repeat_ok;
    int16_t repeat_gap;
    uint8_t repeat_near, repeat_far;
    uint16_t repeat_mask;
    uint8_t charge_strength;
    uint8_t circle_step;    // 0 to 5
    int8_t circle_timer;
    int8_t button_timer;
    uint8_t circle_strength;
    uint8_t projectile_strength;
    uint8_t air_spin;       // the spinning kick started in the air
    int8_t air_charge_timer;  // the shorter charge in the air (35)
};
// The computer-driven module's work area.
struct Char5CpuWork {
    uint8_t near_variant, far_variant, variant_gap;
    uint8_t spin_strength;
    uint8_t flurry_timer;
    uint16_t spin_period;
    uint16_t spin_period_max;
    uint8_t spin_frame_timer;
    uint8_t spin_frame;
    int16_t spin_hold;
    uint8_t spin_period_step;
    uint8_t repeat_ok;
    uint8_t air_attack;
    uint8_t dive_hit;
    uint8_t projectile_strength;
};
#pragma pack(pop)
static_assert(sizeof(Char5Work) <= sizeof(FighterRound::char_work));
static_assert(sizeof(Char5CpuWork) <= sizeof(FighterRound::char_work));

Char5Work& char5_work(FighterRecord& f);
Char5CpuWork& char5_cpu_work(FighterRecord& f);

// The game's tables. The spinning kick by strength: first period, period
// change, frames at full speed; the charge's release windows, the half
// circle's windows and its strength limits; the flurry's press windows by
// kick; the throw boxes (0 standing, 1 air).
extern const uint16_t char5_spin_first_period[3];
extern const uint16_t char5_spin_period_step[3];
extern const int16_t char5_spin_hold[3];
extern const int8_t char5_release_windows[32];
extern const int8_t char5_circle_windows[32];
extern const int8_t char5_circle_limits[3];
extern const uint8_t char5_flurry_windows[3];
extern const int8_t char5_throw_boxes[2][4];

// Pad-driven module.
void char5_pad_init();
uint8_t char5_stand_check();
uint8_t char5_crouch_check();
int8_t char5_air_check();
uint8_t char5_move_end_check();
void char5_input_track();
void char5_special_move();
void char5_normal_attack();
void char5_victory();

// Computer-driven module.
void char5_cpu_init();
void char5_cpu_normal_attack();
void char5_cpu_special();
int8_t char5_cpu_attack_start();
void char5_cpu_stand_kick();

// The data words: throw boxes, hold-point lists by the held fighter's
// character, animation sets, body boxes and the cell of the projectile's
// animation array.
const CharacterData& char5_data();

}  // namespace galvo
