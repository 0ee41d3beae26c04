// What our own data of a character is built from: the 12-byte attack boxes,
// the body poses, and the animation table made from each animation's frames
// (the 24-byte frames with their box bytes, the variants' and the sets'
// address lists that the side table's word 11 holds).
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The 32-bit address of a table, as the side table and the lists hold it.
template <class T>
uint32_t data_address(const T* p) {
    return console::Ref32<const T>(p).raw();
}

// An attack box, 12 bytes: x, y, half width, half height, damage class, hit
// id, hit sound, attack level (0 high, 1 low, 2 overhead, 3 special), hit
// strength, spread rows (attacker's vitality 60 or more, below 60), hit type.
struct AttackBox {
    int8_t x, y;
    uint8_t half_width, half_height, damage_class;
    int8_t id;
    uint8_t sound, level, strength, spread_high, spread_low, hit_type;
};
static_assert(sizeof(AttackBox) == 12);

// A normal attack's box: the hit sound by strength, spread rows 1 and 2.
constexpr AttackBox normal_attack_box(int8_t x, int8_t y, uint8_t hw, uint8_t hh, uint8_t cls, int8_t id,
                                      uint8_t strength, uint8_t level = 0) {
    return {x, y, hw, hh, cls, id, uint8_t(40 + strength), level, strength, 1, 2, 0};
}

// A character's boxes as the side table takes them, a copy for each module
// (0 pad-driven, 1 computer-driven): the body-box set (six box-table
// addresses: heads, chests, legs, weak spots, attacks, pushes) and the hold
// points by the held fighter's character (one table for all of them).
struct BoxTables {
    const int8_t* heads;
    const int8_t* chests;
    const int8_t* legs;
    const int8_t* weak_spots;
    const AttackBox* attacks;
    const int8_t* pushes;
    const HoldEntry* holds;
};
struct BoxCopies {
    uint32_t sets[2][6];
    uint32_t holds[2][kCharacters];
};
BoxCopies box_copies(const BoxTables& t);

// The body poses: which entry of the head, chest and legs tables a frame
// names (1 standing, 2 crouching, 3 in the air); push box 2 crouching, else 1.
enum BodyPose : uint8_t { kPoseStanding = 1, kPoseCrouching = 2, kPoseAirborne = 3 };

// One frame of an animation as a character's data gives it.
struct FrameSpec {
    uint16_t duration;
    int16_t attribute;   // low byte: the frame's event code; negative: the last frame
    int16_t jump;        // of the last frame: frames to step by when it runs out (0 holds it)
    uint8_t attack;      // attack-box entry while the frame shows, 0 none
    uint8_t hold_point;  // where the held fighter goes while this frame shows
};

constexpr int kMaxAnimFrames = 8;
constexpr int16_t kLastFrame = int16_t(-0x8000);

// An animation: its frames in order.
struct AnimSpec {
    int count;
    FrameSpec frames[kMaxAnimFrames];
};

// What every frame of a set shows of the body: its pose and block class
// (1 guarding standing, 2 crouching).
struct SetPose {
    uint8_t pose;
    uint8_t block_class;
};

// The four frames most moves take: a wind-up, the active frame (event code
// 1) carrying `attack`, a recovery, and a last frame that holds.
constexpr AnimSpec plain_anim(uint8_t attack = 0) {
    return {4, {{3, 0, 0, 0, 0}, {3, 1, 0, attack, 0}, {3, 0, 0, 0, 0}, {2, kLastFrame, 0, 0, 0}}};
}

// A character's animation source: the frames of (set, variant) and the pose
// of a set.
struct AnimSource {
    AnimSpec (*anim)(int set, int variant);
    SetPose (*pose)(int set);
};

// A character's animation table: sets × variants × frames of 24 bytes, each
// variant's frame address and each set's variant list. Frame images are
// 16 × set + variant.
template <int Sets, int Variants>
struct AnimTable {
    FighterFrame frames[Sets][Variants][kMaxAnimFrames];
    uint32_t variants[Sets][Variants];
    uint32_t sets[Sets];
};

void anim_table_fill(FighterFrame* frames, uint32_t* variants, uint32_t* sets, int set_count, int variant_count,
                     const AnimSource& source);

template <int Sets, int Variants>
void anim_table_fill(AnimTable<Sets, Variants>& table, const AnimSource& source) {
    anim_table_fill(&table.frames[0][0][0], &table.variants[0][0], table.sets, Sets, Variants, source);
}

}  // namespace galvo
