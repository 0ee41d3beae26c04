// The box tests of the battle engine: two boxes of two objects, the attack
// box of a striker against a fighter's three body boxes (with the weak spot),
// and the fighters' push boxes. Each test leaves its centres and overlaps in
// the globals below until the next test.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// A box's centre.
struct BoxPoint {
    int16_t x, y;
};

extern BoxPoint box_a_centre, box_b_centre;  // the boxes of the last test
extern int16_t overlap_x, overlap_y;         // signed overlaps of the last test
extern BoxPoint body_centres[3];             // of each body box the last hurt test met
extern int16_t body_depths[3];               // and its vertical overlap depth
extern uint8_t hit_box;                      // 0, 1 or 2: the body box chosen
extern uint8_t weak_spot_hit;                // the attack box met the weak-spot box too

// Frame bytes naming boxes; index 0 means no box. Box table i of an object
// holds entries of 4 bytes (12 for the attack boxes), entry 0 unused.
constexpr int kBodyBoxByte = 8;      // 8, 9, 10: body boxes 0-2
constexpr int kWeakSpotByte = 11;
constexpr int kAttackBoxByte = 12;
constexpr int kPushBoxByte = 13;
constexpr int kAttackBoxSize = 12;

// The attack box of an object's current frame (12 bytes), or null.
const uint8_t* attack_box_of(const ObjectHead* obj);
// The attack box that a given frame record of the object names, or null.
const uint8_t* attack_box_in(const ObjectHead* obj, const uint8_t* frame);
// A plain box (4 signed bytes) of frame byte `frame_byte`, or null.
const int8_t* plain_box_of(const ObjectHead* obj, int frame_byte);

// Box a of A (its x taken as `a_offset`) against box b of B: 1 when they
// overlap. The x offsets are for facing 0 and mirrored for facing 1.
int32_t box_test(const ObjectHead* a_obj, const int8_t* a, int32_t a_offset, const ObjectHead* b_obj,
                 const int8_t* b);
// An attack box against a plain box: a negative hit id is a long reach, whose
// x offset is minus the id's unsigned value.
int32_t attack_box_test(const ObjectHead* attacker, const uint8_t* attack, const ObjectHead* defender,
                        const int8_t* body);
// The push boxes of two objects' current frames; 0 when either has none.
int32_t push_box_test(const ObjectHead* a, const ObjectHead* b);
// The attack box against the defender's body boxes: 1 on a hit, with
// `hit_box`, `box_b_centre` and `weak_spot_hit` set.
int32_t hurt_test(const ObjectHead* attacker, const ObjectHead* defender, const uint8_t* attack);

}  // namespace galvo
