// Character 6: a close-range grappler without a projectile. Close throws and
// holds from the normal attacks, two spins started by two punches or two
// kicks pressed together, and a command throw started by a full circle of
// the stick and a punch. Its pad-driven and computer-driven modules, the
// shared victory routine and data, and the work area they keep in the
// fighter's char_work.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

#pragma pack(push, 1)
struct Char6Work {
    uint8_t circle_step;   // 0 idle, 1 to 4
    uint8_t circle_path;   // which of the eight circles, 0 to 7
    int16_t circle_timer;  // counts down between directions, up after the circle
    uint8_t throw_strength;
    uint8_t anim_frozen;     // the jumping slam's animation holds its frame
    uint8_t throw_leftward;  // the command throw travels toward smaller x
    int16_t hold_timer;
    uint8_t cpu_near_variant;
    uint8_t cpu_far_variant;
    uint8_t cpu_repeat_ok;
    int16_t cpu_variant_gap;
    int16_t hold_kind;  // 0 to 3
    uint8_t cpu_hit_landed;
    int16_t cpu_follow_special;  // negative: none
    int16_t cpu_follow_gate;     // nonzero: no follow-up while a projectile is out
    int32_t cpu_drift_speed;     // 16.16, added to x every frame of a computer spin
    uint8_t trail_timer;
    uint8_t repeat_ok;
    uint16_t repeat_mask;
    int16_t repeat_gap;
    uint8_t repeat_near;
    uint8_t repeat_far;
    uint8_t ending_step;
    uint8_t special_kind;  // 0 command throw, 1 long spin, 2 short spin
};
#pragma pack(pop)
static_assert(sizeof(Char6Work) <= sizeof(FighterRound::char_work));

Char6Work& char6_work(FighterRecord& f);

// The game's tables: the throw boxes (0 to 10 the close throws and
// holds, 11 the command throw), the circle's window table, the eight
// circles' directions, the holds' lengths by kind and the computer's attack
// table (rows: gap threshold, set, near variant, far variant, near
// follow-up, far follow-up, swing strength, follow-up gate).
extern const int8_t char6_throw_boxes[12][4];
extern const int8_t char6_circle_windows[32];
extern const uint16_t char6_circles[8][4];
extern const int16_t char6_hold_frames[4];
extern const int16_t char6_cpu_attack_table[2][8];

// Pad-driven module.
void char6_pad_init();
uint8_t char6_stand_check();
uint8_t char6_crouch_check();
int8_t char6_air_check();
uint8_t char6_move_end_check();
void char6_input_track();
void char6_special_move();
void char6_normal_attack();
void char6_victory();

// Computer-driven module.
void char6_cpu_init();
void char6_cpu_normal_attack();
void char6_cpu_special();
int8_t char6_cpu_attack_start();
void char6_cpu_stand_attack();

// The data words: throw boxes, hold-point lists by the held fighter's
// character, animation sets, body boxes (no projectile cell).
const CharacterData& char6_data();

}  // namespace galvo
