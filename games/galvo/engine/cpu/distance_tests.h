// The computer's distance and height tests on the current fighter and its
// opponent: the forward tests of the scripts, the conditions of the 0xAE
// test, the place a walk relative to the opponent heads for, and whether a
// threat is within the side's reach for its kind. Gaps, heights and limits
// compare as unsigned 16-bit values.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/projectile_fields.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Byte i of an object's current animation frame (its boxes, its flags); 0
// while it shows no frame.
inline uint8_t frame_byte(const EffectObject& o, int i) { return o.anim ? o.anim.get()[i] : 0; }

// Byte i of a projectile's 24-byte attack record, laid out as a fighter's
// frame: its byte 15 stops a guard and its byte 16 is its threat kind (the
// projectile's own table-format frames are 8 bytes and carry neither); 0
// while it has no record.
inline uint8_t shot_byte(const EffectObject& shot, int i) {
    const uint8_t* record = projectile_fields(&shot).attack_data.get();
    return record ? record[i] : 0;
}

struct EffectObject;

// The FighterTable word of the 96 reach values by threat kind.
constexpr int kCpuDistancesWord = fighter_table_word::cpu_distances;

// `gap`, except in a threat reaction (level 2) of a kind that counts
// projectiles while the opponent has one out: the smaller of `gap` and the
// projectile's distance.
uint16_t ai_effective_gap();

// Whether the commands after the test run (else the script skips to its end):
// 0x9E gap < n; 0xA2 opponent airborne, falling and height gap < n; 0xA6 gap
// > n; 0xAA opponent airborne, not falling and height gap > n; 0xBA (a = n,
// b): near (gap < a), or the opponent on the ground, falling and lower than b.
bool ai_test_holds(uint8_t opcode, uint8_t n, uint8_t b = 0);

// Condition c of the 0xAE test on v (and u for c = 8); c >> 1 indexes the
// table of 0 effective gap < v, 2 gap > v, 4 opponent falling near, 6
// opponent rising far, 8 either 0 or 4 (with u), 10 more than 4 pixels from
// the place relative to the opponent. A c past the table is a data error and
// false.
bool ai_condition(uint8_t c, uint16_t v, uint16_t u);

// `ai_target_x` := the opponent's x plus its half width and
// `ai_target_offset` on this fighter's side of it (facing first brought up to
// date while the post-throw hold-off runs); 1 when the target is at or beyond
// `x_px`, else 0.
uint8_t ai_target_from_opponent();

// Whether threat kind `kind` has an entry in the side's threat table (64
// kinds, 63 for character 9). A kind of 64 or more is reported as a data
// error; character 9's kind 63 is no threat.
bool ai_threat_kind_known(int kind);
// Whether `o` (the opponent, or its projectile) threatens the current fighter:
// within its half width plus 16, or within the reach of `kind` in
// `cpu_distances` while it faces this fighter. A fighter is measured from its
// front (x plus or minus its half width by facing), an engine object (draw
// class set) from its x. An unknown kind never threatens.
bool ai_threat_in_reach(int kind, const EffectObject& o);

}  // namespace galvo
