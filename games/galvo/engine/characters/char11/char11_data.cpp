// Character 11's tables from the game (the charge windows, the leap's target
// points and their draws, the chain row, the throw boxes, a copy for each
// module where both hold one) and our own animation sets.
#include <initializer_list>

#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

#define CHAR11_WINDOWS 8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13, 8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10
const int8_t char11_charge_windows[2][32] = {{CHAR11_WINDOWS}, {CHAR11_WINDOWS}};
#undef CHAR11_WINDOWS

#define CHAR11_POINTS                                                                                  \
    {-80, 112}, {-80, 88}, {-80, 64}, {-80, 40}, {80, 112}, {80, 88}, {80, 64}, {80, 40}, {0, 112}, \
        {0, 88}, {0, 64}, {0, 40}
const int8_t char11_leap_points[12][2] = {CHAR11_POINTS};
const int8_t char11_cpu_leap_points[12][2] = {CHAR11_POINTS};
#undef CHAR11_POINTS
const uint8_t char11_climb_draws[32] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3,
                                        4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7};
const uint8_t char11_cpu_leap_draws[2][16] = {{8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11},
                                              {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}};
const int16_t char11_chain_table[1][8] = {{0, 35, 0, 0, 0, 0, 0, 0}};

#define CHAR11_THROWS {-24, 53, 24, 16}, {-29, 52, 29, 30}, {0, 49, 53, 48}
const int8_t char11_throw_boxes[3][4] = {CHAR11_THROWS};
const int8_t char11_cpu_throw_boxes[3][4] = {CHAR11_THROWS};
#undef CHAR11_THROWS

namespace {

constexpr int kSets = 43, kVariants = 14, kCapacity = 2400;
constexpr int16_t kEnd = 0x100;  // the frame some moves end on
using Sets = AnimSets<kSets, kVariants, kCapacity>;

// Attack entries (char11_boxes.cpp): 1-3 standing attacks, 4-6 crouching
// punches, 7-9 crouching kicks (9 the slide), 10-15 jump attacks, 16-18 the
// dive attacks, 19 the computer's dive attack.
void moves_put(Sets& s) {
    for (int v = 0; v < 3; ++v) {
        plain_attack_put(s, 34, v, uint8_t(1 + v), kPoseStanding);
        plain_attack_put(s, 35, v, uint8_t(4 + v), kPoseCrouching);
    }
    for (int v = 0; v < 2; ++v) plain_attack_put(s, 36, v, uint8_t(7 + v), kPoseCrouching);
    for (int v = 0; v < 6; ++v) plain_attack_put(s, 37, v, uint8_t(10 + v % 3), kPoseAirborne);
    // The slide: its event frame held while it runs, the end on a flagged frame.
    const FrameDef kSlide[5] = {{4, 0, 0, 0, 0}, {2, 1, 0, 9, 0}, {6, 0, 0, 0, 0}, {2, kEnd, 0, 0, 0}, held(2)};
    frames_put(s, 36, 2, kSlide, kPoseCrouching);
    // The throws: the grab's event frame, the end on a flagged frame.
    const FrameDef kThrow[5] = {{4, 0, 0, 0, 0}, {6, 1, 0, 0, 1}, {10, 0, 0, 0, 1}, {4, kEnd, 0, 0, 0}, held(2)};
    frames_put(s, 34, 3, kThrow, kPoseStanding);
    frames_put(s, 34, 4, kThrow, kPoseStanding);
    // The back flip: the take-off, the flight to its event frame, the
    // landing's second jump at event code 2, the recovery.
    const FrameDef kFlip[7] = {{1, 1, 0, 0, 0}, {6, 0, 0, 0, 0},  {1, 1, 0, 0, 0}, {4, 0, 0, 0, 0},
                                {2, 2, 0, 0, 0}, {30, 0, 0, 0, 0}, held(4)};
    frames_put(s, 33, 0, kFlip, kPoseAirborne);
    const FrameDef kCling[1] = {held(10)};
    frames_put(s, 38, 0, kCling, kPoseAirborne);
    // The air throw and its landing.
    const FrameDef kAirThrow[4] = {{2, 0, 0, 0, 0}, {6, 0, 0, 0, 1}, {1, 1, 0, 0, 1}, held(30)};
    const FrameDef kAirLanding[2] = {{4, 0, 0, 0, 0}, held(4)};
    frames_put(s, 40, 0, kAirThrow, kPoseAirborne);
    frames_put(s, 40, 1, kAirLanding, kPoseStanding);
    // The hops: a crouch, then for each hop the flight and its landing
    // (event frames), the recovery to a flagged frame.
    for (int v = 0; v < 3; ++v) {
        FighterFrame f[16];
        int n = 0;
        auto add = [&](FrameDef def, uint8_t pose) { f[n++] = own_frame(def, uint16_t(16 * 41 + v), pose); };
        add({3, 1, 0, 0, 0}, kPoseCrouching);
        for (int h = 0; h <= v; ++h) {
            add({16, 0, 0, 0, 0}, kPoseAirborne);
            add({3, 1, 0, 0, 0}, kPoseCrouching);
        }
        add({6, 0, 0, 0, 0}, kPoseStanding);
        add({4, kEnd, 0, 0, 0}, kPoseStanding);
        add(held(2), kPoseStanding);
        s.put(41, v, f, n);
    }
    // The leap and the dive.
    const FrameDef kEdgeStart[4] = {{4, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {60, 0, 0, 0, 0}, held(60)};
    const FrameDef kClimbStart[7] = {{4, 0, 0, 0, 0},   {1, 1, 0, 0, 0}, {12, 0, 0, 0, 0}, {2, kEnd, 0, 0, 0},
                                      {6, 0, 0, 0, 0}, {2, kEnd, 0, 0, 0}, held(2)};
    const FrameDef kClimb[2] = {{8, 0, 0, 0, 0}, {8, kLastFrame, -1, 0, 0}};
    const FrameDef kFlightEnd[3] = {{4, 0, 0, 0, 0}, {2, kEnd, 0, 0, 0}, held(2)};
    const FrameDef kCpuDive[4] = {{24, 0, 0, 0, 0}, {4, kEnd, 0, 0, 0}, {60, 0, 0, 0, 0}, held(60)};
    const FrameDef kDive[3] = {{4, 0, 0, 0, 0}, {60, 0, 0, 0, 0}, held(60)};
    const FrameDef kDiveThrow[5] = {{4, 0, 0, 0, 1}, {1, 1, 0, 0, 1}, {20, 0, 0, 0, 1}, {4, kEnd, 0, 0, 0},
                                     held(2)};
    const FrameDef kBrokenOff[1] = {held(60)};
    const FrameDef kCpuDiveAttack[3] = {{2, 0, 0, 19, 0}, {40, 0, 0, 19, 0}, held(60)};
    frames_put(s, 42, 12, kEdgeStart, kPoseAirborne);
    frames_put(s, 42, 0, kClimbStart, kPoseAirborne);
    frames_put(s, 42, 1, kClimb, kPoseAirborne);
    frames_put(s, 42, 2, kFlightEnd, kPoseAirborne);
    frames_put(s, 42, 3, kCpuDive, kPoseAirborne);
    frames_put(s, 42, 4, kDive, kPoseAirborne);
    frames_put(s, 42, 5, kDiveThrow, kPoseAirborne);
    frames_put(s, 42, 6, kBrokenOff, kPoseAirborne);
    frames_put(s, 42, 13, kCpuDiveAttack, kPoseAirborne);
    for (int v = 0; v < 3; ++v) {
        const FrameDef attack[2] = {{1, 0, 0, uint8_t(16 + v), 0}, {60, kLastFrame, 0, uint8_t(16 + v), 0}};
        frames_put(s, 42, 9 + v, attack, kPoseAirborne);
    }
    // Victory poses with their sounds' event frames.
    const FrameDef kPose0[4] = {{10, 0, 0, 0, 0}, {4, 77, 0, 0, 0}, {30, 0, 0, 0, 0}, held(2)};
    const FrameDef kPose1[4] = {{10, 0, 0, 0, 0}, {4, 117, 0, 0, 0}, {30, 0, 0, 0, 0}, held(2)};
    frames_put(s, 32, 0, kPose0, kPoseStanding);
    frames_put(s, 32, 1, kPose1, kPoseStanding);
}

Sets sets;

CharacterData make(const int8_t (&throw_boxes)[3][4], int module) {
    static const bool filled = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put(sets);
        sets.link();
        return true;
    }();
    (void)filled;
    return CharacterData{throw_boxes, char11_hold_points(module), sets.sets, char11_body_box_set(module, false),
                         char11_body_box_set(module, true), nullptr};
}

}  // namespace

const CharacterData& char11_data() {
    static const CharacterData d = make(char11_throw_boxes, 0);
    return d;
}

const CharacterData& char11_cpu_data() {
    static const CharacterData d = make(char11_cpu_throw_boxes, 1);
    return d;
}

}  // namespace galvo
