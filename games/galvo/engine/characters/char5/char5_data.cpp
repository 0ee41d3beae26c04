// Character 5's data: the game's tables (the spinning kick's constants,
// the charge's and the half circle's windows, the half circle's strength
// limits, the flurry's press windows, the throw boxes) and our own
// animation sets, boxes, hold points and the projectile's animation.
#include <initializer_list>

#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

const uint16_t char5_spin_first_period[3] = {1024, 1152, 1280};
const uint16_t char5_spin_period_step[3] = {160, 112, 96};
const int16_t char5_spin_hold[3] = {4, 8, 20};
const int8_t char5_release_windows[32] = {8, 9, 8, 10, 8, 11, 8, 9,  8, 10, 8, 11, 8, 12, 8, 13,
                                          8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9,  8, 10};
const int8_t char5_circle_windows[32] = {10, 8, 8, 11, 8, 8,  9, 8, 9, 8, 8,  10, 8, 8, 11, 13,
                                         8,  15, 9, 8, 10, 12, 8, 8, 11, 8, 9, 8,  14, 12, 8, 10};
const int8_t char5_circle_limits[3] = {0, 2, 4};
const uint8_t char5_flurry_windows[3] = {15, 12, 9};
const int8_t char5_throw_boxes[2][4] = {{-32, 53, 32, 16}, {-30, 56, 32, 30}};

namespace {

constexpr int kSets = 51, kVariants = 9, kCapacity = 3400;

// Body boxes by pose (x for facing 0): a light, quick fighter.
constexpr BodyBoxes kBody = {
    {{}, {2, 84, 10, 10}, {8, 52, 10, 10}, {2, 78, 10, 10}},
    {{}, {0, 58, 18, 16}, {4, 30, 20, 12}, {0, 52, 18, 14}},
    {{}, {0, 22, 16, 22}, {0, 8, 20, 8}, {0, 26, 16, 14}},
    {{}, {0, 42, 18, 42}, {0, 24, 20, 24}},
};

// Attack entries: 1-6 standing punches (variants 0 to 5), 7-14 standing
// kicks (0 to 7), 15-17 crouching punches, 18-20 crouching kicks, 21-26
// jumping punches, 27-35 jumping kicks (0 to 8, the dive 1 and 8), 36-38
// the spinning kick and 39-41 the flurry by strength.
constexpr AttackBox kAttacks[42] = {
    {},
    blow(-36, 70, 12, 8, 0, 2, 0), blow(-44, 70, 12, 8, 0, 2, 0),
    blow(-40, 66, 14, 10, 2, 2, 1), blow(-48, 66, 14, 10, 2, 2, 1),
    blow(-42, 64, 16, 12, 5, 2, 2), blow(-52, 64, 16, 12, 5, 2, 2),
    blow(-40, 44, 16, 10, 1, 2, 0), blow(-50, 44, 16, 10, 1, 2, 0),
    blow(-46, 52, 18, 12, 3, 2, 1), blow(-44, 60, 18, 12, 3, 2, 1),
    blow(-56, 54, 18, 12, 3, 2, 1), blow(-48, 72, 20, 14, 6, 2, 2),
    blow(-40, 80, 20, 16, 6, 2, 2), blow(-60, 70, 20, 14, 6, 2, 2),
    blow(-36, 38, 14, 8, 0, 3, 0), blow(-40, 38, 16, 10, 2, 3, 1), blow(-44, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1), blow(-50, 10, 20, 8, 3, 3, 1, 1), blow(-56, 10, 22, 8, 6, 3, 2, 1),
    blow(-28, 40, 14, 14, 1, 4, 0, 2), blow(-30, 40, 16, 16, 3, 4, 1, 2), blow(-32, 40, 18, 18, 6, 4, 2, 2),
    blow(-30, 38, 14, 14, 1, 4, 0, 2), blow(-32, 38, 16, 16, 3, 4, 1, 2), blow(-34, 38, 18, 18, 6, 4, 2, 2),
    blow(-34, 26, 18, 14, 2, 4, 0, 2), blow(-30, 14, 18, 16, 4, 5, 1, 2), blow(-36, 26, 20, 16, 4, 4, 1, 2),
    blow(-36, 26, 20, 16, 4, 4, 1, 2), blow(-38, 26, 22, 18, 7, 4, 2, 2), blow(-36, 24, 18, 14, 2, 4, 0, 2),
    blow(-38, 24, 20, 16, 4, 4, 1, 2), blow(-40, 24, 22, 18, 7, 4, 2, 2), blow(-32, 12, 18, 16, 4, 5, 1, 2),
    blow(-36, 60, 30, 14, 2, 6, 0), blow(-38, 60, 32, 14, 4, 6, 1), blow(-40, 60, 34, 14, 6, 6, 2),
    blow(-44, 40, 18, 14, 1, 7, 0), blow(-46, 44, 18, 14, 3, 7, 1), blow(-48, 48, 20, 14, 5, 7, 2),
};

// The held fighter by its character: before the thrower, lifted, thrown
// over (characters 0 and 4 share a list).
struct HoldList {
    HoldEntry points[4];
};
constexpr HoldList hold_list(int16_t near) {
    return {{{int16_t(-near), 0, 0, 0}, {int16_t(-near + 6), 18, 0, 1}, {4, 44, 1, 2}, {int16_t(near), 6, 1, 3}}};
}
constexpr HoldList kHoldLists[11] = {hold_list(30), hold_list(36), hold_list(32), hold_list(31),
                                     hold_list(30), hold_list(36), hold_list(33), hold_list(29),
                                     hold_list(31), hold_list(32), hold_list(28)};
constexpr int kHoldListOf[kCharacters] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10};

using Sets = AnimSets<kSets, kVariants, kCapacity>;
Sets sets;

void attack_put(int set, int variant, uint8_t entry, uint8_t pose) { plain_attack_put(sets, set, variant, entry, pose); }

void moves_put() {
    for (int v = 0; v < 6; ++v) attack_put(32, v, uint8_t(1 + v), kPoseStanding);
    for (int v = 0; v < 8; ++v) attack_put(33, v, uint8_t(7 + v), kPoseStanding);
    for (int v = 0; v < 3; ++v) {
        attack_put(34, v, uint8_t(15 + v), kPoseCrouching);
        attack_put(35, v, uint8_t(18 + v), kPoseCrouching);
    }
    for (int v = 0; v < 6; ++v) attack_put(36, v, uint8_t(21 + v), kPoseAirborne);
    for (int v = 0; v < 9; ++v) attack_put(37, v, uint8_t(27 + v), kPoseAirborne);
    // The standing throw: the grip, the finish at event 0x80, a recovery.
    const FrameDef grip[4] = {{4, 0, 0, 0, 1}, {3, 0x80, 0, 0, 2}, {8, 0, 0, 0, 3}, held(2)};
    frames_put(sets, 32, 6, grip, kPoseStanding);
    frames_put(sets, 32, 7, grip, kPoseStanding);
    // The back hop kick: off at the first frame without an event code; the
    // flip kick, striking through the flight.
    const FrameDef hop[4] = {{3, 1, 0, 0, 0}, {4, 0, 0, 10, 0}, {6, 0, 0, 0, 0}, held(2)};
    frames_put(sets, 33, 3, hop, kPoseStanding);
    const FrameDef flip[4] = {{4, 0, 0, 13, 0}, {4, 0, 0, 13, 0}, {6, 0, 0, 0, 0}, held(2)};
    frames_put(sets, 33, 6, flip, kPoseAirborne);
    // The air throw: the grip, the finish in the air at event 0x81 or on
    // landing; its finish on the ground.
    const FrameDef air_grip[4] = {{4, 0, 0, 0, 1}, {6, 0, 0, 0, 2}, {4, 0x81, 0, 0, 3}, held(2)};
    frames_put(sets, 36, 6, air_grip, kPoseAirborne);
    frames_put(sets, 36, 7, air_grip, kPoseAirborne);
    const FrameDef air_finish[3] = {{6, 0, 0, 0, 3}, {8, 0, 0, 0, 0}, held(2)};
    frames_put(sets, 36, 8, air_finish, kPoseStanding);
    // The diving kick: striking until it lands or connects.
    for (int v : {1, 8}) {
        const FrameDef dive[2] = {{4, 0, 0, uint8_t(27 + v), 0}, {2, kLastFrame, 0, uint8_t(27 + v), 0}};
        frames_put(sets, 37, v, dive, kPoseAirborne);
    }
    // Victory: pose 0 turns at event 0x80; pose 1 with a shout at event 70
    // after it.
    const FrameDef pose0[3] = {{12, 0, 0, 0, 0}, {1, 0x80, 0, 0, 0}, held(2)};
    const FrameDef pose1[5] = {{8, 0, 0, 0, 0}, {1, 0x80, 0, 0, 0}, {10, 0, 0, 0, 0}, {1, 70, 0, 0, 0}, held(2)};
    frames_put(sets, kChar5VictorySet, 0, pose0, kPoseStanding);
    frames_put(sets, kChar5VictorySet, 1, pose1, kPoseStanding);
    // The spinning kick: its start from the ground and from the air, the
    // eight spin frames of each strength (the last marked), the landings.
    const FrameDef start[3] = {{3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {2, kLastFrame, 0, 0, 0}};
    frames_put(sets, kChar5SpinStartSet, 0, start, kPoseStanding);
    frames_put(sets, kChar5SpinStartSet, 1, start, kPoseAirborne);
    for (int s = 0; s < 3; ++s) {
        for (int v = 0; v < 8; ++v) {
            const FrameDef spin[1] = {{60, v == 7 ? kLastFrame : int16_t(0), 0, uint8_t(36 + s), 0}};
            frames_put(sets, kChar5GroundSpinSets[s], v, spin, kPoseAirborne);
            frames_put(sets, kChar5AirSpinSets[s], v, spin, kPoseAirborne);
        }
    }
    const FrameDef landing[3] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {2, kLastFrame, 0, 0, 0}};
    frames_put(sets, kChar5SpinLandSet, 0, landing, kPoseStanding);
    frames_put(sets, kChar5SpinLandSet, 1, landing, kPoseStanding);
    // The flurry: a wind-up, then four striking frames round and round,
    // each marked with its own index in the low 9 bits of its flags; its
    // finish marked at its second frame and last at its third.
    for (int s = 0; s < 3; ++s) {
        const uint8_t a = uint8_t(39 + s);
        const FrameDef flurry[5] = {{3, 0, 0, 0, 0},
                                     {3, 0x201, 0, a, 0},
                                     {3, 0x202, 0, a, 0},
                                     {3, 0x203, 0, a, 0},
                                     {3, int16_t(kLastFrame | 0x204), -3, a, 0}};
        frames_put(sets, kChar5FlurrySet, s, flurry, kPoseStanding);
        const FrameDef finish[3] = {{4, 0, 0, 0, 0}, {4, 0x100, 0, 0, 0}, {4, kLastFrame, 0, 0, 0}};
        frames_put(sets, kChar5FlurrySet, 3 + s, finish, kPoseStanding);
    }
    // The projectile throw: its release at the last frame.
    const FrameDef shot[4] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {6, 0, 0, 0, 0}, {2, kLastFrame, 0, 0, 0}};
    frames_put(sets, kChar5ProjectileSet, 0, shot, kPoseStanding);
}

// The projectile's animation (table format) by strength: two frames round
// and round, and two after them that a reader of the frame's later bytes
// finds in place.
struct Shots {
    AnimFrame8 frames[3][4];
    uint32_t list[3];
    uint32_t arrays[1];
    uint32_t cell[1];
};
Shots shots;

void shots_build() {
    for (int s = 0; s < 3; ++s) {
        const uint16_t image = uint16_t(980 + 2 * s);
        shots.frames[s][0] = {4, 0, image, 0};
        shots.frames[s][1] = {4, kLastFrame, uint16_t(image + 1), -1};
        shots.frames[s][2] = shots.frames[s][3] = {4, 0, image, 0};
        shots.list[s] = data_address(shots.frames[s]);
    }
    shots.arrays[0] = data_address(shots.list);
    shots.cell[0] = data_address(shots.arrays);
}

}  // namespace

const CharacterData& char5_data() {
    static const CharacterData d = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put();
        sets.link();
        shots_build();
        static const BoxSetWords boxes = box_set_words(kBody, kAttacks);
        static uint32_t lists[kCharacters];
        for (int c = 0; c < kCharacters; ++c) lists[c] = data_address(kHoldLists[kHoldListOf[c]].points);
        return CharacterData{char5_throw_boxes, lists, sets.sets, boxes.words, boxes.words, shots.cell};
    }();
    return d;
}

}  // namespace galvo
