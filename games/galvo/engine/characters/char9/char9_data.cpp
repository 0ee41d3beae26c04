// Character 9's tables from the game (patterns, windows, lateness, the leap's
// rows, the rising attack's speeds, the chain rows, the throw box) and our
// own animations: the fighter's sets 0 to 40 and the projectile's six.
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

const Char9Pattern char9_command_patterns[4] = {
    {{0x4000, 0xC000, 0x8000, 0x94}},
    {{0x8000, 0x4000, 0xC000, 0x94}},
    {{0x4000, 0xC000, 0x8000, 0x68}},
    {{0x4000, 0x8000, 0x9000, 0x68}},
};

const int8_t char9_command_windows[32] = {10, 8, 8, 11, 8, 8,  9, 8, 9,  8,  8, 10, 8, 8,  11, 13,
                                          8,  15, 9, 8,  10, 12, 8, 8, 11, 8, 9, 8,  14, 12, 8, 10};
const int8_t char9_lateness[3] = {0, 2, 4};

const int16_t char9_leap_rows[2][3][4] = {
    {{2304, 0, 2816, 416}, {2176, 0, 3072, 416}, {2048, 0, 3328, 416}},
    {{1152, 0, 2560, 256}, {1536, 0, 3072, 256}, {1792, 0, 3328, 256}},
};

const int32_t char9_rise_speeds[3][2] = {{0x40000, 0x50000}, {0x60000, 0x70000}, {0x80000, 0x90000}};

const int8_t char9_chain_table[2][8] = {{0, 33, 0, 0, 2, 2, 0, 0}, {0, 33, 0, 0, 2, 2, 0, 0}};

uint8_t char9_chain_flag = 0;

namespace {

// One box, {-24, 53, 24, 16}, box 0 of the throw.
constexpr OneThrowBox kThrowBoxes = one_throw_box(-24, 53, 24, 16);

constexpr int kSets = 41, kVariants = 9, kCapacity = 1400;
using Sets = AnimSets<kSets, kVariants, kCapacity>;

// The sets of the moves: the normal attacks (attack entries of
// char9_boxes.cpp), the throw, the victory poses, the throw pose, the
// rising attack and the leap.
void moves_put(Sets& s) {
    for (int v = 0; v < 3; ++v) {
        plain_attack_put(s, 33, v, uint8_t(1 + v), kPoseStanding);
        plain_attack_put(s, 34, v, uint8_t(4 + v), kPoseStanding);
        plain_attack_put(s, 35, v, uint8_t(7 + v), kPoseCrouching);
        plain_attack_put(s, 39, v, uint8_t(10 + v), kPoseCrouching);
    }
    for (int v = 0; v < 6; ++v) plain_attack_put(s, 36, v, uint8_t(13 + v), kPoseAirborne);
    // The throw: the held fighter before, over and behind the thrower; it is
    // thrown at the frame with the event code.
    const FrameDef kThrow[5] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 1}, {4, 1, 0, 0, 2}, {6, 0, 0, 0, 3}, {2, kLastFrame, 0, 0, 3}};
    frames_put(s, 33, 3, kThrow, kPoseStanding);
    frames_put(s, 33, 4, kThrow, kPoseStanding);
    // The victory poses: two frames, then the pose held.
    const FrameDef kPose[3] = {{8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, held(30)};
    frames_put(s, 32, 0, kPose, kPoseStanding);
    frames_put(s, 32, 1, kPose, kPoseStanding);
    // The throw pose: the projectile leaves at its held last frame.
    const FrameDef kThrowPose[3] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, held(6)};
    frames_put(s, 37, 0, kThrowPose, kPoseStanding);
    frames_put(s, 37, 1, kThrowPose, kPoseStanding);
    for (int v = 0; v < 3; ++v) {
        // The rising attack: a wind-up with an event code (on the ground
        // until it ends), two rising strikes, the top, the falling frame (an
        // event code: it holds until the landing), the landing.
        const uint8_t a = uint8_t(19 + v);
        const FrameDef rise[7] = {{3, 1, 0, 0, 0}, {4, 0, 0, a, 0}, {8, 0, 0, a, 0}, {8, 0, 0, 0, 0},
                                   {1, 1, 0, 0, 0}, {4, 0, 0, 0, 0}, held(2)};
        frames_put(s, 38, v, rise, kPoseAirborne);
        // The leap: the crouch before it (an event code), then the climb.
        const FrameDef leap[3] = {{3, 1, 0, 0, 0}, {4, 0, 0, 0, 0}, held(40)};
        frames_put(s, 40, v, leap, kPoseAirborne);
    }
    // The fall after the leap's top: a falling frame held until the landing.
    const FrameDef kFall[4] = {{4, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {4, 0, 0, 0, 0}, held(2)};
    frames_put(s, 40, 3, kFall, kPoseAirborne);
}

Sets sets;
ProjectileAnimList<6> shots;

CharacterData make(const int8_t (&throw_boxes)[2][4], const uint32_t* holds, const uint32_t* boxes) {
    static const bool filled = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put(sets);
        sets.link();
        shots.fill(920);
        return true;
    }();
    (void)filled;
    return CharacterData{throw_boxes, holds, sets.sets, boxes, boxes, shots.cell};
}

}  // namespace

const CharacterData& char9_data() {
    static const CharacterData d = make(kThrowBoxes.modules[0], char9_hold_points(0), char9_body_box_set(0));
    return d;
}

const CharacterData& char9_cpu_data() {
    static const CharacterData d = make(kThrowBoxes.modules[1], char9_hold_points(1), char9_body_box_set(1));
    return d;
}

}  // namespace galvo
