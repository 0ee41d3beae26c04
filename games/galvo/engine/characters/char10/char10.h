// Character 10: the charge fighter without a projectile. Two rushes
// (away held, then toward with a punch or a kick), a burst whose speed grows
// with the time three punches or three kicks were held, light attacks that
// repeat, a holding throw, and victory objects. Its pad-driven and
// computer-driven modules, their shared victory routine and data, and the
// layout of its work area in the fighter's char_work.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
// A charge tracker of the pad-driven module.
struct Char10Charge {
    int8_t track_stage;      // 0 start, 1 charging, 2 charged, 3 waiting for toward, 4 for the button
    int8_t charge;           // frames of holding away still needed
    int8_t window;           // frames left to push toward
    int8_t button_timer;     // frames left in the current part of the button window
    int8_t allowance;        // 3, 2 or 1: the strongest strength still taken, plus one
    int8_t button_strength;  // the strength that completed it
};
// A button-hold tracker of the pad-driven module.
struct Char10Press {
    int8_t press_state;  // 0 waiting, 1 arming, 2 armed
    int8_t arm_count;    // arming frames left
    int16_t held_time;   // frames the three buttons have been held
    int8_t level;        // 0 to 7
};
struct Char10Work {
    int8_t victory_pose;
    int8_t victory_step;
    Char10Charge charge_punch;
    int8_t rush_strength_punch;
    int8_t special_kind;  // 0 punch rush, 1 kick rush, 2 burst
    Char10Charge charge_kick;
    int8_t rush_strength_kick;
    int16_t rush_distance;
    int16_t rush_start_x;
    int16_t hold_timer;
    int8_t rapid_ok;
    uint16_t rapid_anim;
    uint16_t rapid_mask;
    Char10Press press_punch;
    Char10Press press_kick;
    int8_t dust_timer;
    int8_t burst_level;
    int8_t chain_window;  // computer: set while an attack's hit stop runs
    int16_t chain_next;
    int16_t chain_gate;
};
#pragma pack(pop)
static_assert(sizeof(Char10Work) <= sizeof(FighterRound::char_work));

Char10Work& char10_work(FighterRecord& f);

extern const int8_t char10_charge_windows[2][32];
constexpr int8_t kChar10Charge[2] = {70, 40};  // punch tracker, kick tracker
extern const int16_t char10_rush_distances[3];
// Burst rows by level, 8.8: vx, ax; the computer module has its own copy.
extern const int16_t char10_burst_rows[8][2];
extern const int16_t char10_cpu_burst_rows[8][2];
// The standing attacks by button (punch, kick) and strength: the gap up to
// which the attack is the near one, the near and far variants, the holding
// throw's variant near the opponent (0 none) and the swing strength (none
// after a grab); the pad-driven module's and the computer's.
struct Char10StandRow {
    int16_t near_gap;
    uint8_t near_variant, far_variant, hold_variant, swing;
};
extern const Char10StandRow char10_pad_stand[2][3];
extern const Char10StandRow char10_cpu_stand[2][3];

// Computer chain rows: distance threshold, animation, variant near, variant
// far, next near, next far, swing strength, projectile check.
extern const int16_t char10_chain_table[2][8];

// The burst level of a held time in frames: 0 up to 120, 1 up to 240, 2 up
// to 480, 3 up to 960, 4 up to 1440, 5 up to 1920, 6 up to 2400, 7 above.
int8_t char10_hold_level(int16_t held_time);

// Pad-driven module.
void char10_pad_init();
uint8_t char10_stand_check();
uint8_t char10_crouch_check();
int8_t char10_air_check();
uint8_t char10_move_end_check();
void char10_input_track();
void char10_special_move();
void char10_normal_attack();
void char10_victory();
// The victory with its pose drawn by the rounds won (`drawn`), else pose 0.
void char10_victory_posed(bool drawn);

// Computer-driven module.
void char10_cpu_init();
void char10_cpu_normal_attack();
void char10_cpu_special();
int8_t char10_cpu_attack_start();
void char10_cpu_rush();

// The state routine of the victory objects (effect type 58).
void char10_victory_object(EffectObject* obj);

// Our boxes: the body-box set and the hold points by the held fighter's
// character; `module` 0 the pad-driven module's copy, 1 the computer's.
const uint32_t* char10_body_box_set(int module);
const uint32_t* char10_hold_points(int module);
// The victory objects' animations by sub-type.
const AnimFrameLinked* char10_victory_object_anim(uint8_t sub_type);

// Data words: throw boxes, hold points, animation sets, body boxes (also the
// reaction boxes); the computer module's with its own copies.
const CharacterData& char10_data();
const CharacterData& char10_cpu_data();

}  // namespace galvo
