// Character 0: the all-round fighter with a projectile. Its pad-driven and
// computer-driven modules, their shared victory routine and data, and the
// work area it keeps in the fighter's char_work.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/motion_commands.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The fighter's char_work laid out for character 0 (packed, as the area is).
#pragma pack(push, 1)
using Char0Track = MotionTrack;
struct Char0Work {
    Char0Track command_track[3];  // special 0, 1, 2
    uint8_t special_kind;         // 0 projectile, 1 spinning kick, 2 rising punch
    int8_t spin_count;
    uint8_t victory_wait;
    uint8_t air_spin;
    uint8_t command_strength[3];  // special 1, special 2, special 0
    int32_t move_vx;              // 16.16 pixels per frame
    int32_t move_ax;
    int32_t move_vy;              // positive upward
    int32_t move_ay;
    uint8_t cpu_hit_landed;
    int16_t cpu_follow_special;   // negative: none
    int16_t cpu_follow_gate;

    // The shared moves' view (motion_commands.h).
    MotionTrack& track(int special) { return command_track[special % 3]; }
    uint8_t& strength_slot(int slot) { return command_strength[slot % 3]; }
};
#pragma pack(pop)
static_assert(sizeof(Char0Work) <= sizeof(FighterRound::char_work));

Char0Work& char0_work(FighterRecord& f);

// The stick patterns and buttons of the three specials (pad_rel directions).
using Char0Pattern = MotionPattern;
extern const Char0Pattern char0_command_patterns[3];
extern const int8_t char0_command_windows[3][32];
// Rows: gap threshold, set, near variant, far variant, near follow-up, far
// follow-up, swing strength, follow-up gate.
extern const int16_t char0_cpu_attack_table[8][8];

// Pad-driven module.
void char0_pad_init();
uint8_t char0_stand_check();
uint8_t char0_crouch_check();
int8_t char0_air_check();
uint8_t char0_move_end_check();
void char0_input_track();
void char0_special_move();
void char0_normal_attack();
void char0_victory();

// Computer-driven module.
void char0_cpu_init();
void char0_cpu_normal_attack();
void char0_cpu_special();
int8_t char0_cpu_attack_start();

// Our boxes of the character: the body-box set (six box-table addresses),
// the hold points by the held fighter's character, and the box bytes of
// frame `frame` of an animation (set, variant) filled into its record.
const uint32_t* char0_body_box_set();
const uint32_t* char0_hold_points();
void char0_frame_boxes(int set, int variant, int frame, FighterFrame& f);

// Data words: throw boxes, hold points, animation sets, body boxes (two
// words), the projectile animations' cell.
using Char0Data = CharacterData;
const Char0Data& char0_data();

}  // namespace galvo
