// Character 3's tables from the game (release windows, recoveries, the leap's
// motion, throw boxes, chain rows) and our own animations: the fighter's
// sets 0 to 44 and the projectile's three.
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

const int8_t char3_release_windows[32] = {8, 9,  8, 10, 8, 11, 8, 9,  8, 10, 8, 11, 8, 12, 8, 13,
                                          8, 14, 8, 15, 8, 9,  8, 10, 8, 11, 8, 12, 8, 9,  8, 10};
const int8_t char3_projectile_recovery[3] = {20, 20, 20};
const int16_t char3_leap_vx[3] = {384, 384, 384};
const int16_t char3_leap_vy[3] = {2048, 2304, 2560};
const int16_t char3_leap_ay[3] = {96, 96, 96};

const int8_t char3_throw_boxes[4][4] = {{-24, 53, 24, 16}, {-24, 53, 24, 16}, {-32, 72, 22, 16}, {-32, 40, 22, 16}};

const int8_t char3_chain_table[3][8] = {{61, 32, 4, 5, 0, -1, 0, 1}, {40, 34, 1, 1, 1, 1, 0, 0}, {40, 34, 1, 1, 0, 0, 0, 0}};

namespace {

// The computer module's own copy of the throw boxes.
const int8_t kCpuThrowBoxes[4][4] = {{-24, 53, 24, 16}, {-24, 53, 24, 16}, {-32, 72, 22, 16}, {-32, 40, 22, 16}};

constexpr int kSets = 45, kVariants = 8, kCapacity = 1400;
using Sets = AnimSets<kSets, kVariants, kCapacity>;

// The sets of the moves (attack entries of char3_boxes.cpp).
void moves_put(Sets& s) {
    // Standing punches: 0 and 1 light, 2 to 5 medium and heavy near and far.
    for (int v = 0; v < 6; ++v) plain_attack_put(s, 32, v, uint8_t(v < 2 ? 1 : v + 1), kPoseStanding);
    // Standing kicks: 0 light, 1 to 4, 6 the heavy kick with a direction.
    for (int v = 0; v < 5; ++v) plain_attack_put(s, 33, v, uint8_t(7 + v), kPoseStanding);
    plain_attack_put(s, 33, 6, 12, kPoseStanding);
    for (int v = 0; v < 3; ++v) {
        plain_attack_put(s, 34, v, uint8_t(14 + v), kPoseCrouching);
        plain_attack_put(s, 35, v, uint8_t(17 + v), kPoseCrouching);
    }
    for (int v = 0; v < 6; ++v) {
        plain_attack_put(s, 36, v, uint8_t(20 + v), kPoseAirborne);
        plain_attack_put(s, 37, v, uint8_t(26 + v), kPoseAirborne);
    }
    // Throws A and B: the held fighter before, over and behind the thrower,
    // thrown at the frame with the event code.
    const FrameDef kThrow[5] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 1}, {4, 1, 0, 0, 2}, {6, 0, 0, 0, 3}, held(2)};
    frames_put(s, 32, 6, kThrow, kPoseStanding);
    frames_put(s, 32, 7, kThrow, kPoseStanding);
    // The hop kick: it strikes on the way, then holds until the landing.
    const FrameDef kHop[3] = {{4, 0, 0, 0, 0}, {8, 1, 0, 13, 0}, held(40)};
    frames_put(s, 33, 5, kHop, kPoseAirborne);
    for (int v = 0; v < 3; ++v) {
        // The throw pose: the projectile leaves at the frame with the event
        // code (the low byte; the first edition's release reads the mark 1
        // in the high byte).
        const FrameDef pose[4] = {{4, 0, 0, 0, 0}, {3, 0x0101, 0, 0, 0}, {6, 0, 0, 0, 0}, held(2)};
        frames_put(s, 38, v, pose, kPoseStanding);
        // The leaping attack: the crouch, the take-off (an event code), two
        // long striking frames while it rises, the falling frame (an event
        // code: held until the landing), the landing.
        const uint8_t a = uint8_t(32 + v);
        const FrameDef leap[7] = {{3, 0, 0, 0, 0},  {2, 1, 0, 0, 0}, {12, 0, 0, a, 0}, {12, 0, 0, a, 0},
                                   {1, 1, 0, a, 0}, {4, 0, 0, 0, 0}, held(2)};
        frames_put(s, 39, v, leap, kPoseAirborne);
    }
    // The victory poses (the sound at the event frame).
    const FrameDef kPose[3] = {{8, 1, 0, 0, 0}, {8, 0, 0, 0, 0}, held(30)};
    frames_put(s, 40, 0, kPose, kPoseStanding);
    frames_put(s, 40, 1, kPose, kPoseStanding);
    // The air throws: the held fighter taken over the thrower.
    const FrameDef kAirThrow[4] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 1}, {6, 0, 0, 0, 2}, {2, kLastFrame, 0, 0, 2}};
    frames_put(s, 41, 0, kAirThrow, kPoseAirborne);
    frames_put(s, 41, 1, kAirThrow, kPoseAirborne);
    // The punch air throw finished on the ground, the kick air throw's
    // landing.
    const FrameDef kGroundThrow[3] = {{4, 0, 0, 0, 2}, {4, 0, 0, 0, 3}, {2, kLastFrame, 0, 0, 3}};
    frames_put(s, 42, 0, kGroundThrow, kPoseStanding);
    frames_put(s, 43, 0, kGroundThrow, kPoseStanding);
    // The ending act's move.
    const FrameDef kEnding[2] = {{10, 0, 0, 0, 0}, held(4)};
    frames_put(s, 44, 0, kEnding, kPoseStanding);
}

Sets sets;
ProjectileAnimList<3> shots;

CharacterData make(const int8_t (&throw_boxes)[4][4], const uint32_t* holds, const uint32_t* boxes) {
    static const bool filled = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put(sets);
        sets.link();
        shots.fill(960);
        return true;
    }();
    (void)filled;
    return CharacterData{throw_boxes, holds, sets.sets, boxes, boxes, shots.cell};
}

}  // namespace

const CharacterData& char3_data() {
    static const CharacterData d = make(char3_throw_boxes, char3_hold_points(0), char3_body_box_set(0));
    return d;
}

const CharacterData& char3_cpu_data() {
    static const CharacterData d = make(kCpuThrowBoxes, char3_hold_points(1), char3_body_box_set(1));
    return d;
}

}  // namespace galvo
