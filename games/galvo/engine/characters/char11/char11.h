// Character 11: the agile character without a projectile. Hops forward
// (away held, then toward with a punch), a leap to the screen's edge (or,
// on stage 11, a climb above the opponent) that ends in a dive with an
// attack or an air throw (down held, then up with a kick), a back flip on
// two punches, an air throw and a sliding crouching kick. Its second
// body-box set is taken when a hit knocks its item off.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/charge_tracker.h"
#include "games/galvo/engine/characters/descriptors.h"

namespace galvo {

#pragma pack(push, 1)
struct Char11Work {
    ChargeTracker charge_punch;  // the hops
    int8_t hop_strength;
    ChargeTracker charge_down;   // the leap
    int8_t dive_strength;        // computer: 1 the air-throw form, 0 the dive attack
    int8_t special_kind;         // 0 hops, 1 leap, 2 back flip
    int8_t edge_leap;            // 1 the leap to the edge, 0 the stage-11 climb
    int8_t immune_delay;
    int8_t arc_phase;            // 0 rising, 1 falling
    int8_t hops_left;
    int8_t chain_window;         // computer: set while an attack's hit stop runs
    int16_t chain_next;
    int16_t chain_gate;
};
#pragma pack(pop)
static_assert(sizeof(Char11Work) <= sizeof(FighterRound::char_work));

Char11Work& char11_work(FighterRecord& f);
FighterRecord& char11_fighter();

// The game's tables.
extern const int8_t char11_charge_windows[2][32];
extern const int8_t char11_leap_points[12][2];  // x offset from the opponent, height
extern const int8_t char11_cpu_leap_points[12][2];
extern const uint8_t char11_climb_draws[32];          // pad-driven stage-11 climb
extern const uint8_t char11_cpu_leap_draws[2][16];    // computer: above (index 1), beside (index 2)
extern const int16_t char11_chain_table[1][8];
extern const int8_t char11_throw_boxes[3][4];
extern const int8_t char11_cpu_throw_boxes[3][4];

// Pad-driven module.
void char11_pad_init();
uint8_t char11_stand_check();
uint8_t char11_crouch_check();
int8_t char11_air_check();
uint8_t char11_move_end_check();
void char11_input_track();
void char11_special_move();
void char11_normal_attack();
void char11_victory();

// Computer-driven module.
void char11_cpu_init();
void char11_cpu_normal_attack();
void char11_cpu_special();
int8_t char11_cpu_attack_start();
void char11_cpu_victory();
// The victory with its pose picks: the second pose where bit (random AND
// draws - 1) of the mask of the rounds won is set (bits past 15 never); the
// computer's plays every event code's sound, the pad's two.
struct Char11VictoryPicks {
    uint16_t one_round, otherwise;  // the masks for one round won, else
    uint8_t draws;                  // 16 or 32
};
void char11_victory_by(bool any_sound, const Char11VictoryPicks& picks);

// Our boxes: `module` 0 the pad-driven copy, 1 the computer's; `item_off`
// the set taken when the item is knocked off.
const uint32_t* char11_body_box_set(int module, bool item_off);
const uint32_t* char11_hold_points(int module);
const CharacterData& char11_data();
const CharacterData& char11_cpu_data();

}  // namespace galvo
