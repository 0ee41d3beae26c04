// Character 8: the acrobat without a projectile. Three charge moves (away
// then toward with a punch: the flying rush; away then toward with a kick:
// the low lunge; down then up with a kick: the homing leap that ends in a
// bounce or a fall), a repeatable light punch, a sliding crouching heavy
// kick, one throw, two attached objects, a palette that flashes during the
// rush, and the computer's entrance before the first round.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/charge_tracker.h"
#include "games/galvo/engine/characters/descriptors.h"

namespace galvo {

#pragma pack(push, 1)
// The fighter's char_work. The computer-driven module reads some bytes
// under its own names (the accessors below).
struct Char8Work {
    ChargeTracker punch;        // punch charge (computer: track_stage the entrance step)
    int8_t rush_strength;       // computer: cpu_hit_landed
    ChargeTracker kick;         // computer: track_stage cpu_leap_falling, charge cpu_leap_path,
                                // allowance cpu_opponent_facing, button_strength cpu_follow_special
    int8_t lunge_strength;
    ChargeTracker up;           // computer: track_stage cpu_follow_gate, window and
                                // button_timer cpu_hover_timer
    int8_t leap_strength;
    int8_t special_kind;        // 0 rush, 1 low lunge, 2 leap
    int8_t rush_anim;
    int8_t leap_path;           // 1 bounce, 0 fall-back
    int8_t leap_falling;
    int8_t hit_opponent_facing;
    int16_t hover_timer;
};
#pragma pack(pop)
static_assert(sizeof(Char8Work) <= sizeof(FighterRound::char_work));

Char8Work& char8_work(FighterRecord& f);
FighterRecord& char8_fighter();

// The tables as given (both modules hold equal copies).
extern const int8_t char8_charge_windows[3][32];
extern const uint8_t char8_rush_sets[3];
extern const int16_t char8_rush_speeds[3];
extern const int16_t char8_rush_hover[3];
extern const int16_t char8_lunge_speeds[3];
extern const int16_t char8_slide[3][2];
extern const uint8_t char8_leap_heights[3][kCharacters];  // standing, crouching, airborne
extern const uint8_t char8_cpu_leap_heights[3][kCharacters];
extern const uint8_t char8_cpu_leap_variants[3];
extern const int8_t char8_cpu_attack_table[1][8];
extern const int8_t char8_throw_boxes[6][4];
extern const int8_t char8_cpu_throw_boxes[6][4];
constexpr int8_t kChar8ComputerThrowBox[4] = {-29, 53, 44, 16};

// Pad-driven module.
void char8_pad_init();
uint8_t char8_stand_check();
uint8_t char8_crouch_check();
int8_t char8_air_check();
uint8_t char8_move_end_check();
void char8_input_track();
void char8_special_move();
void char8_normal_attack();
void char8_victory();

// Computer-driven module.
void char8_cpu_init();
void char8_cpu_normal_attack();
void char8_cpu_special();
int8_t char8_cpu_attack_start();
// The computer's entrance, run in place of the controller before the first
// round; and the palette put back from the copy the init saved.
void char_state_dispatch();
void char8_palette_restore();
// The knock-out's refresh of the companion (the first attached object): in
// use again, owned by the fighter, in its side's palette (5 on side 0, 20
// on side 1), whatever a flash or a hit left in it. A fighter without a
// companion has nothing refreshed.
void char8_companion_refresh(FighterRecord& f);

// Our boxes and hold points; `module` 0 the pad-driven copy, 1 the computer's.
const uint32_t* char8_body_box_set(int module);
const uint32_t* char8_hold_points(int module);
const CharacterData& char8_data();
const CharacterData& char8_cpu_data();

}  // namespace galvo
