// Character 4's tables from the game (patterns, windows, rising speeds, chain
// rows, throw boxes) and our own animations: the fighter's sets 0 to 43 and
// the projectile's three.
#include "games/galvo/engine/characters/char4/char4.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

const MotionPattern char4_command_patterns[3] = {
    {{0x4000, 0xC000, 0x8000}, 0x94},
    {{0x4000, 0x6000, 0x2000}, 0x68},
    {{0x8000, 0x4000, 0xC000}, 0x94},
};

const int8_t char4_command_windows[32] = {10, 8, 8, 11, 8, 8,  9, 8, 9,  8,  8, 10, 8, 8,  11, 13,
                                          8,  15, 9, 8,  10, 12, 8, 8, 11, 8, 9, 8,  14, 12, 8, 10};

const int32_t char4_rising_speeds[3] = {0x40000, 0x80000, 0xB0000};

const int16_t char4_chain_table[5][8] = {
    {41, 32, 4, 5, 2, -1, 2, 0}, {25, 32, 0, 1, 2, 2, 0, 0}, {25, 32, 4, 5, 0, -1, 2, 1},
    {25, 32, 2, 2, 0, -1, 1, 1}, {0, 35, 2, 2, 0, 0, 2, 1},
};

namespace {

// Both throw boxes {-24, 53, 24, 16}, box 0 the punch throw, box 1 the kick.
constexpr OneThrowBox kThrowBoxes = one_throw_box(-24, 53, 24, 16);

constexpr int kSets = 44, kVariants = 9, kCapacity = 1500;
using Sets = AnimSets<kSets, kVariants, kCapacity>;

// The sets of the moves (attack entries of char4_boxes.cpp).
void moves_put(Sets& s) {
    for (int v = 0; v < 6; ++v) {
        plain_attack_put(s, 32, v, uint8_t(1 + v), kPoseStanding);
        plain_attack_put(s, 33, v, uint8_t(7 + v), kPoseStanding);
        plain_attack_put(s, 36, v, uint8_t(19 + v), kPoseAirborne);
        plain_attack_put(s, 37, v, uint8_t(25 + v), kPoseAirborne);
    }
    for (int v = 0; v < 3; ++v) {
        plain_attack_put(s, 34, v, uint8_t(13 + v), kPoseCrouching);
        plain_attack_put(s, 35, v, uint8_t(16 + v), kPoseCrouching);
        // The throw pose: the projectile leaves at its held last frame.
        const FrameDef pose[3] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, held(6)};
        frames_put(s, 38, v, pose, kPoseStanding);
        // The rising punch: a crouch with an event code (on the ground until
        // it ends), two rising strikes, the top, the falling frame (an event
        // code: held until the landing), the landing.
        const uint8_t a = uint8_t(31 + v);
        const FrameDef rise[7] = {{3, 1, 0, 0, 0}, {4, 0, 0, a, 0}, {6, 0, 0, a, 0}, {16, 0, 0, 0, 0},
                                   {1, 1, 0, 0, 0}, {4, 0, 0, 0, 0}, held(2)};
        frames_put(s, 39, v, rise, kPoseAirborne);
    }
    // The spinning kick: the take-off and the falls held, each spin two
    // striking frames and a one-frame last one that loops back (a spin
    // counted each time it shows).
    const FrameDef kHeld[1] = {held(40)};
    frames_put(s, 40, 0, kHeld, kPoseAirborne);
    frames_put(s, 40, 1, kHeld, kPoseAirborne);
    frames_put(s, 40, 8, kHeld, kPoseAirborne);
    const FrameDef kSpin[3] = {{3, 0, 0, 34, 0}, {3, 0, 0, 35, 0}, {1, kLastFrame, -2, 0, 0}};
    for (int v = 2; v <= 7; ++v) frames_put(s, 40, v, kSpin, kPoseAirborne);
    // The victory poses: two frames, then the pose held.
    const FrameDef kPose[3] = {{8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, held(30)};
    frames_put(s, 41, 0, kPose, kPoseStanding);
    frames_put(s, 41, 1, kPose, kPoseStanding);
    // The punch throw: the held fighter before, over and behind the
    // thrower, thrown at the frame with the event code.
    const FrameDef kPunchThrow[5] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 1}, {4, 1, 0, 0, 2}, {6, 0, 0, 0, 3},
                                      held(2)};
    frames_put(s, 42, 0, kPunchThrow, kPoseStanding);
    // The kick throw: the grip (no event code: the hop starts), the hop with
    // the held fighter over, thrown at the event frame; the landing holds
    // until it is on the ground, then the turn.
    const FrameDef kKickThrow[6] = {{3, 0, 0, 0, 0}, {4, 0, 0, 0, 1}, {4, 0, 0, 0, 2}, {2, 1, 0, 0, 3},
                                     {6, 0, 0, 0, 3}, held(2)};
    frames_put(s, 42, 1, kKickThrow, kPoseAirborne);
    // The victory ending's pose before the walk.
    const FrameDef kEnding[3] = {{10, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, held(4)};
    frames_put(s, 43, 0, kEnding, kPoseStanding);
}

Sets sets;
ProjectileAnimList<3> shots;

CharacterData make(const int8_t (&throw_boxes)[2][4], const uint32_t* holds, const uint32_t* boxes) {
    static const bool filled = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put(sets);
        sets.link();
        shots.fill(940);
        return true;
    }();
    (void)filled;
    return CharacterData{throw_boxes, holds, sets.sets, boxes, boxes, shots.cell};
}

}  // namespace

const CharacterData& char4_data() {
    static const CharacterData d = make(kThrowBoxes.modules[0], char4_hold_points(0), char4_body_box_set(0));
    return d;
}

const CharacterData& char4_cpu_data() {
    static const CharacterData d = make(kThrowBoxes.modules[1], char4_hold_points(1), char4_body_box_set(1));
    return d;
}

}  // namespace galvo
