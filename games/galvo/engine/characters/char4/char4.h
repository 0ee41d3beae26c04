// Character 4: the motion-command fighter with a projectile (type 5), a
// spinning kick and a rising punch that goes far forward, two throws (the
// kick throw hops backward) and a victory that walks up to the ending's
// object. Its pad-driven and computer-driven modules, their shared victory
// routine and data, and the work area it keeps in the fighter's char_work.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/motion_commands.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The fighter's char_work laid out for character 4 (packed, as the area is).
#pragma pack(push, 1)
struct Char4Work {
    MotionTrack tracker_a;  // command 0: the projectile
    MotionTrack tracker_b;  // command 2: the spinning kick
    MotionTrack tracker_c;  // command 4: the rising punch
    uint8_t special_kind;   // 0 projectile, 1 spinning kick, 2 rising punch
    int8_t spin_count;
    uint8_t victory_wait;
    uint32_t ending_object;  // the address of the victory ending's object (0 none)
    uint8_t air_spin;
    uint8_t strength_b;  // recognised by command 2
    uint8_t strength_c;  // command 4
    uint8_t strength_a;  // command 0
    int32_t move_vx;     // 16.16 pixels per frame
    int32_t move_ax;
    int32_t move_vy;  // positive upward
    int32_t move_ay;
    uint8_t chain_window;  // computer: set while the hit stop after an attack runs
    int16_t chain_next;    // computer chain attack: the special to follow with, negative none
    int16_t chain_gate;    // nonzero: no follow-up while a projectile is out

    // The shared moves' view (motion_commands.h): the recognisers of
    // specials 0, 1, 2, the strengths of specials 1, 2, 0.
    MotionTrack& track(int special) { return special == 0 ? tracker_a : special == 1 ? tracker_b : tracker_c; }
    uint8_t& strength_slot(int slot) { return slot == 0 ? strength_b : slot == 1 ? strength_c : strength_a; }
};
#pragma pack(pop)
static_assert(sizeof(Char4Work) <= sizeof(FighterRound::char_work));

Char4Work& char4_work(FighterRecord& f);
// The victory ending's object the work area names (null: none).
EffectObject* char4_ending_object(FighterRecord& f);

// The command patterns (specials 0, 1, 2) and their window table.
extern const MotionPattern char4_command_patterns[3];
extern const int8_t char4_command_windows[32];
// The rising punch's forward speed by strength, 16.16.
extern const int32_t char4_rising_speeds[3];
// Chain rows: gap threshold, set, near variant, far variant, near
// follow-up, far follow-up, swing strength, follow-up gate.
extern const int16_t char4_chain_table[5][8];
// The kick throw's hop: backward speed, upward speed, vertical acceleration.
constexpr int32_t kChar4HopVx = 0x48000, kChar4HopVy = 0x20000, kChar4HopAy = -0x2000;
// The victory ending: the fighter walks 2 pixels a frame until the ending
// object lies less than 48 pixels ahead.
constexpr int16_t kChar4EndingWalk = 2, kChar4EndingReach = 48;

// Pad-driven module.
void char4_pad_init();
uint8_t char4_stand_check();
uint8_t char4_crouch_check();
int8_t char4_air_check();
uint8_t char4_move_end_check();
void char4_input_track();
void char4_special_move();
void char4_normal_attack();
void char4_victory();

// Computer-driven module.
void char4_cpu_init();
void char4_cpu_normal_attack();
void char4_cpu_special();
int8_t char4_cpu_attack_start();

// Our boxes: the body-box set (six box-table addresses) and the hold points
// by the held fighter's character; `module` 0 the pad-driven module's copy,
// 1 the computer's.
const uint32_t* char4_body_box_set(int module);
const uint32_t* char4_hold_points(int module);

// Data words of each module: throw boxes, hold points, animation sets
// (shared), body boxes (also the reaction boxes), the projectile
// animations' cell.
const CharacterData& char4_data();
const CharacterData& char4_cpu_data();

}  // namespace galvo
