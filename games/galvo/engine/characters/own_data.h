// What the characters' own data is made of: animation frames built from a
// short description, the frames of the engine's common animation sets, the
// body-box set of six tables (head, chest and legs by pose, a weak spot
// table, the attack boxes, the push boxes) and the animation-set table of
// 32-bit words that a side's FighterTable word 11 names.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// A table word: the 32-bit address of `p` in console memory.
template <class T>
uint32_t data_address(const T* p) {
    return console::Ref32<const T>(p).raw();
}

// Body poses, the entry of the head, chest and legs tables a frame names.
constexpr uint8_t kPoseStanding = 1, kPoseCrouching = 2, kPoseAirborne = 3;

// One frame as a character describes it: shown `duration` frames with the
// flag word `attr` (its low byte the event code, negative the last frame of
// a run, which moves by `jump` frames when it ends: 0 holds it), the attack
// box entry `attack` (0 none) and the hold point `hold`.
struct FrameDef {
    uint16_t duration;
    int16_t attr;
    int16_t jump;
    uint8_t attack;
    uint8_t hold;
};

// The last frame of an animation that stays on it.
constexpr int16_t kLastFrame = int16_t(-0x8000);
constexpr FrameDef held(uint16_t duration, int16_t attr = kLastFrame) { return {duration, attr, 0, 0, 0}; }

// The pose and block class of the engine's common sets (0 to 31), and the
// frames every character shows in them: a wind-up, a frame with event code
// 1, a recovery and a held last frame.
uint8_t common_pose(int set);
uint8_t common_block_class(int set);
constexpr int kCommonSets = 32;
constexpr int kCommonFrames = 4;
extern const FrameDef kCommonAnim[kCommonFrames];

// A frame of a character's data: its image, pose (body and push boxes),
// block class, crouching flag (set with the crouching pose) and the frame record (`FrameDef`).
FighterFrame own_frame(const FrameDef& def, uint16_t image, uint8_t pose, uint8_t block_class = 0);

// An attack box (12 bytes: x and y for facing 0, which faces toward smaller
// x, half width, half height, damage class, hit id, hit sound, attack level
// (0 high, 1 low, 2 overhead, 3 special), hit strength, spread rows by the
// attacker's vitality 60 or more and below, hit type).
struct AttackBox {
    int8_t x, y;
    uint8_t half_width, half_height, damage_class;
    int8_t id;
    uint8_t sound, level, strength, spread_high, spread_low, hit_type;
};
static_assert(sizeof(AttackBox) == 12);

// A normal blow: hit sound 40 + strength, spread rows 1 and 2.
constexpr AttackBox blow(int8_t x, int8_t y, uint8_t hw, uint8_t hh, uint8_t cls, int8_t id, uint8_t strength,
                         uint8_t level = 0, uint8_t hit_type = 0) {
    return {x, y, hw, hh, cls, id, uint8_t(40 + strength), level, strength, 1, 2, hit_type};
}

// A plain box: x, y, half width, half height (facing 0).
struct PlainBox {
    int8_t x, y, half_width, half_height;
};

// A character's body: head, chest and legs by pose (entry 0 of each is no
// box), push boxes standing and crouching.
struct BodyBoxes {
    PlainBox heads[4];
    PlainBox chests[4];
    PlainBox legs[4];
    PlainBox pushes[3];
};

// The six box-table addresses of a body-box set: head, chest, legs, the
// empty weak-spot table, `attacks` (entry 0 none), push.
struct BoxSetWords {
    uint32_t words[6];
};
BoxSetWords box_set_words(const BodyBoxes& body, const AttackBox* attacks);

// A character's body-box set and its hold points (one table for every held
// character), in a copy for each of its modules: 0 pad-driven, 1
// computer-driven.
struct ModuleBoxCopies {
    BoxSetWords sets[2];
    uint32_t holds[2][kCharacters];
};
ModuleBoxCopies module_box_copies(const BodyBoxes& body, const AttackBox* attacks, const HoldEntry* holds);

// The throw-box table of a character that gives one box, in a copy for
// each module: the box as box 0, and again as box 1, which the computer's
// short-form throw test of characters 8 to 11 names (their throw box counts
// are 2), so that the test reads a box, not the bytes after the table.
struct OneThrowBox {
    int8_t modules[2][2][4];
};
constexpr OneThrowBox one_throw_box(int8_t x, int8_t y, int8_t width, int8_t height) {
    return {{{{x, y, width, height}, {x, y, width, height}}, {{x, y, width, height}, {x, y, width, height}}}};
}

// A character's animation sets in one pool of frames: `put` gives (set,
// variant) its frames, `link` writes the variant and set words; a variant
// that was given no frames shows the set's variant 0, a set none its
// common frames.
template <int Sets, int Variants, int Capacity>
struct AnimSets {
    FighterFrame pool[Capacity];
    uint32_t variants[Sets][Variants];
    uint32_t sets[Sets];
    int16_t first[Sets][Variants];
    int used;

    void clear() {
        used = 0;
        for (auto& row : first)
            for (int16_t& v : row) v = -1;
    }
    // Frames of (set, variant); false when the pool is full (nothing put).
    bool put(int set, int variant, const FighterFrame* frames, int count) {
        if (used + count > Capacity || set >= Sets || variant >= Variants) return false;
        first[set][variant] = int16_t(used);
        for (int i = 0; i < count; ++i) pool[used++] = frames[i];
        return true;
    }
    void link() {
        for (int s = 0; s < Sets; ++s) {
            const int16_t fallback = first[s][0] >= 0 ? first[s][0] : first[0][0];
            for (int v = 0; v < Variants; ++v) {
                const int16_t at = first[s][v] >= 0 ? first[s][v] : fallback;
                variants[s][v] = data_address(&pool[at < 0 ? 0 : at]);
            }
            sets[s] = data_address(variants[s]);
        }
    }
};

// A projectile character's projectile animations (FighterTable word 17):
// `N` looping two-frame animations of 4 frames a picture on images
// `first_image` + 2 x i and the next, listed in one array that serves as
// both of the character's arrays, and the cell that names the list.
template <int N>
struct ProjectileAnimList {
    AnimFrame8 frames[N][2];
    uint32_t list[N];
    uint32_t arrays[2];
    uint32_t cell[1];

    void fill(uint16_t first_image) {
        for (int i = 0; i < N; ++i) {
            frames[i][0] = {4, 0, uint16_t(first_image + 2 * i), 0};
            frames[i][1] = {4, kLastFrame, uint16_t(first_image + 1 + 2 * i), -1};
            list[i] = data_address(&frames[i][0]);
        }
        arrays[0] = arrays[1] = data_address(list);
        cell[0] = data_address(arrays);
    }
};

// The common sets 0 to 31 put into `sets`, each of its variants up to
// `variants`, image 16 x set + variant.
template <class Sets>
void common_sets_put(Sets& sets, int variants) {
    for (int s = 0; s < kCommonSets; ++s) {
        for (int v = 0; v < variants; ++v) {
            FighterFrame f[kCommonFrames];
            for (int k = 0; k < kCommonFrames; ++k)
                f[k] = own_frame(kCommonAnim[k], uint16_t(16 * s + v), common_pose(s), common_block_class(s));
            sets.put(s, v, f, kCommonFrames);
        }
    }
}

// The frames of `specs` in one pose, all on image 16 x set + variant, put
// as (set, variant).
template <class Sets, int N>
bool frames_put(Sets& sets, int set, int variant, const FrameDef (&specs)[N], uint8_t pose) {
    FighterFrame f[N];
    for (int k = 0; k < N; ++k) f[k] = own_frame(specs[k], uint16_t(16 * set + variant), pose);
    return sets.put(set, variant, f, N);
}

// The four frames of a plain attack: a wind-up, the active frame with event
// code 1 and the attack box `attack`, a recovery and the held last frame.
void plain_attack_specs(uint8_t attack, FrameDef (&specs)[4]);

// A plain attack's frames put as (set, variant) in one pose.
template <class Sets>
bool plain_attack_put(Sets& sets, int set, int variant, uint8_t attack, uint8_t pose) {
    FrameDef specs[4];
    plain_attack_specs(attack, specs);
    return frames_put(sets, set, variant, specs, pose);
}

}  // namespace galvo
