// Character 6's data: the game's tables (throw boxes, the circle's
// windows and directions, the holds' lengths, the computer's attack table)
// and our own animation sets, boxes and hold points.
#include "games/galvo/engine/characters/char6/char6.h"
#include "games/galvo/engine/characters/char6/char6_moves.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

#define CHAR6_CLOSE {-37, 53, 37, 16}
const int8_t char6_throw_boxes[12][4] = {CHAR6_CLOSE, CHAR6_CLOSE, CHAR6_CLOSE, CHAR6_CLOSE,
                                         CHAR6_CLOSE, CHAR6_CLOSE, CHAR6_CLOSE, CHAR6_CLOSE,
                                         CHAR6_CLOSE, CHAR6_CLOSE, CHAR6_CLOSE, {-47, 56, 64, 63}};
#undef CHAR6_CLOSE
const int8_t char6_circle_windows[32] = {8, 8, 9, 8, 8, 10, 13, 8, 9, 9, 8, 8, 11, 8, 10, 14,
                                         8, 12, 10, 8, 8, 12, 11, 11, 9, 8, 8, 8, 8, 10, 8, 15};
namespace {
constexpr uint16_t R = 0x2000, U = 0x1000, L = 0x8000, D = 0x4000;
}  // namespace
const uint16_t char6_circles[8][4] = {{R, U, L, D}, {R, D, L, U}, {L, U, R, D}, {L, D, R, U},
                                      {U, R, D, L}, {U, L, D, R}, {D, R, U, L}, {D, L, U, R}};
const int16_t char6_hold_frames[4] = {180, 150, 180, 180};
const int16_t char6_cpu_attack_table[2][8] = {{40, 32, 0, 1, 0, -1, 0, 0}, {40, 34, 0, 0, 0, 0, 0, 0}};

namespace {

constexpr int kSets = 41, kVariants = 10, kCapacity = 3000;

// Body boxes by pose (x for facing 0): a big, heavy fighter.
constexpr BodyBoxes kBody = {
    {{}, {2, 88, 13, 11}, {8, 56, 13, 11}, {2, 82, 13, 11}},
    {{}, {0, 60, 26, 18}, {4, 32, 28, 13}, {0, 56, 26, 15}},
    {{}, {0, 22, 22, 22}, {0, 8, 28, 8}, {0, 26, 22, 14}},
    {{}, {0, 44, 26, 44}, {0, 24, 28, 24}},
};

// Attack entries: 1-4 standing punches (variants 0 to 3), 5-10 standing
// kicks (0 to 5), 11-13 crouching punches, 14-16 crouching kicks, 17-25
// jumping punches (0 to 8), 26-32 jumping kicks (0 to 6), 33 the long
// spin, 34 the short spin.
constexpr int kAttackEntries = 35;
constexpr AttackBox kAttacks[kAttackEntries] = {
    {},
    blow(-38, 70, 14, 8, 0, 2, 0), blow(-46, 70, 14, 8, 0, 2, 0),
    blow(-42, 66, 18, 10, 2, 2, 1), blow(-46, 64, 20, 12, 5, 2, 2),
    blow(-42, 44, 16, 10, 1, 2, 0), blow(-50, 44, 16, 10, 1, 2, 0),
    blow(-46, 52, 18, 12, 3, 2, 1), blow(-54, 56, 18, 12, 3, 2, 1),
    blow(-56, 70, 20, 14, 6, 2, 2), blow(-50, 70, 20, 14, 6, 2, 2),
    blow(-38, 38, 14, 8, 0, 3, 0), blow(-42, 38, 16, 10, 2, 3, 1), blow(-46, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1), blow(-50, 10, 20, 8, 3, 3, 1, 1), blow(-56, 10, 22, 8, 6, 3, 2, 1),
    blow(-28, 40, 14, 14, 1, 4, 0, 2), blow(-30, 40, 16, 16, 3, 4, 1, 2), blow(-30, 60, 16, 16, 3, 4, 1, 2),
    blow(-32, 40, 18, 18, 6, 4, 2, 2), blow(-26, 70, 18, 18, 6, 4, 2, 2), blow(-34, 30, 18, 18, 6, 4, 2, 2),
    blow(-34, 20, 20, 20, 7, 4, 2, 2), blow(-28, 38, 14, 14, 1, 4, 0, 2), blow(-30, 44, 16, 16, 3, 4, 1, 2),
    blow(-34, 26, 18, 14, 2, 4, 0, 2), blow(-36, 26, 20, 16, 4, 4, 1, 2), blow(-38, 26, 22, 18, 7, 4, 2, 2),
    blow(-36, 24, 18, 14, 2, 4, 0, 2), blow(-38, 24, 20, 16, 4, 4, 1, 2), blow(-40, 24, 22, 18, 7, 4, 2, 2),
    blow(-36, 16, 22, 18, 7, 4, 2, 2),
    blow(-36, 60, 36, 20, 5, 6, 2), blow(-34, 40, 34, 16, 3, 6, 1),
};

// The held fighter by its character (characters 0 and 4 share a list):
// before the holder, lifted to its chest, over its head, and down.
struct HoldList {
    HoldEntry points[4];
};
constexpr HoldList hold_list(int16_t near) {
    return {{{int16_t(-near), 0, 0, 0}, {int16_t(-near + 8), 24, 0, 1}, {0, 56, 1, 2}, {int16_t(-near), 4, 1, 3}}};
}
constexpr HoldList kHoldLists[11] = {hold_list(34), hold_list(40), hold_list(36), hold_list(35),
                                     hold_list(30), hold_list(36), hold_list(36), hold_list(33),
                                     hold_list(35), hold_list(36), hold_list(32)};
constexpr int kHoldListOf[kCharacters] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10};

using Sets = AnimSets<kSets, kVariants, kCapacity>;
Sets sets;

void attack_put(int set, int variant, uint8_t entry, uint8_t pose) { plain_attack_put(sets, set, variant, entry, pose); }

// A throw: the grip (hold point 1) to its event, the opponent lifted
// (point 2) while the finish waits, a recovery.
void throw_put(int set, int variant, uint8_t pose) {
    const FrameDef t[4] = {{6, 0, 0, 0, 1}, {20, 1, 0, 0, 2}, {6, 0, 0, 0, 0}, {2, kLastFrame, 0, 0, 0}};
    frames_put(sets, set, variant, t, pose);
}

// A hold: a squeeze on each of the two one-frame events, round and round.
void hold_put(int set, int variant, uint8_t pose) {
    const FrameDef h[4] = {{10, 0, 0, 0, 1}, {1, 1, 0, 0, 1}, {10, 0, 0, 0, 1}, {1, kLastFrame | 2, -3, 0, 1}};
    frames_put(sets, set, variant, h, pose);
}

void moves_put() {
    for (int v = 0; v < 4; ++v) attack_put(32, v, uint8_t(1 + v), kPoseStanding);
    for (int v = 0; v < 4; ++v) attack_put(33, v, uint8_t(5 + v), kPoseStanding);
    // The heavy kicks: a slow recovery.
    for (int v = 4; v < 6; ++v) {
        const FrameDef heavy[4] = {{4, 0, 0, 0, 0}, {3, 1, 0, uint8_t(5 + v), 0}, {24, 0, 0, 0, 0}, held(2)};
        frames_put(sets, 33, v, heavy, kPoseStanding);
    }
    for (int v = 0; v < 3; ++v) {
        attack_put(34, v, uint8_t(11 + v), kPoseCrouching);
        attack_put(35, v, uint8_t(14 + v), kPoseCrouching);
    }
    for (int v = 0; v < 9; ++v) attack_put(36, v, uint8_t(17 + v), kPoseAirborne);
    for (int v = 0; v < 7; ++v) attack_put(37, v, uint8_t(26 + v), kPoseAirborne);
    // The jumping slam: the take-off at event 1, held on its event-2 frame
    // in the air, the landing and the bounce.
    const FrameDef slam[6] = {{4, 0, 0, 0, 1}, {3, 1, 0, 0, 1}, {4, 0, 0, 0, 2},
                               {60, 2, 0, 0, 2}, {6, 0, 0, 0, 3}, held(2)};
    frames_put(sets, 32, 4, slam, kPoseStanding);
    throw_put(32, 6, kPoseStanding);
    throw_put(33, 6, kPoseStanding);
    throw_put(33, 7, kPoseStanding);
    throw_put(34, 3, kPoseCrouching);
    throw_put(34, 4, kPoseCrouching);
    hold_put(32, 5, kPoseStanding);
    hold_put(32, 7, kPoseStanding);
    hold_put(34, 5, kPoseCrouching);
    hold_put(34, 6, kPoseCrouching);
    // The spins: four striking frames round and round.
    for (int k = 0; k < 2; ++k) {
        const uint8_t a = uint8_t(33 + k);
        const FrameDef spin[4] = {{3, 0, 0, a, 0}, {3, 0, 0, a, 0}, {3, 0, 0, a, 0}, {3, kLastFrame, -3, a, 0}};
        frames_put(sets, 32, kChar6LongSpinVariant + k, spin, kPoseStanding);
    }
    // The command throw: the grip, the take-off at event 1, up with the
    // opponent over the head, a whoosh at event 3 on the way down; the
    // landing slam.
    const FrameDef rise[5] = {{4, 0, 0, 0, 1}, {3, 1, 0, 0, 1}, {6, 0, 0, 0, 2}, {4, 3, 0, 0, 2}, held(2)};
    FighterFrame rise_frames[5];
    for (int k = 0; k < 5; ++k) {
        FrameDef s = rise[k];
        if (k == 4) s.hold = 2;
        rise_frames[k] = own_frame(s, uint16_t(16 * kChar6CommandThrowSet), kPoseAirborne);
    }
    sets.put(kChar6CommandThrowSet, 0, rise_frames, 5);
    const FrameDef land[3] = {{4, 0, 0, 0, 3}, {10, 0, 0, 0, 0}, held(2)};
    frames_put(sets, kChar6CommandThrowSet, 1, land, kPoseStanding);
    // Victory: two poses, a shout at event 70 on the first; the marked last
    // frame lets the ending begin. The ending pose.
    const FrameDef pose0[4] = {{12, 0, 0, 0, 0}, {1, 70, 0, 0, 0}, {19, 0, 0, 0, 0}, held(2)};
    const FrameDef pose1[2] = {{16, 0, 0, 0, 0}, held(2)};
    frames_put(sets, kChar6VictorySet, 0, pose0, kPoseStanding);
    frames_put(sets, kChar6VictorySet, 1, pose1, kPoseStanding);
    const FrameDef ending[3] = {{8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, {8, kLastFrame, -2, 0, 0}};
    frames_put(sets, kChar6EndingSet, 0, ending, kPoseStanding);
}

}  // namespace

const CharacterData& char6_data() {
    static const CharacterData d = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put();
        sets.link();
        static const BoxSetWords boxes = box_set_words(kBody, kAttacks);
        static uint32_t lists[kCharacters];
        for (int c = 0; c < kCharacters; ++c) lists[c] = data_address(kHoldLists[kHoldListOf[c]].points);
        return CharacterData{char6_throw_boxes, lists, sets.sets, boxes.words, boxes.words, nullptr};
    }();
    return d;
}

}  // namespace galvo
