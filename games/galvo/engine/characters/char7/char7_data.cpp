// Character 7's data: the game's tables (thresholds, the dive's motion,
// slide speeds, teleport offsets, the motion patterns and windows, the
// computer's attack table, the throw boxes, the floating pose's bob) and our
// own animation sets, boxes, hold points and projectile animations.
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char7/char7_moves.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

const int16_t char7_far_thresholds[4][3] = {{51, 48, 60}, {51, 56, 66}, {47, 47, 41}, {0, 60, 51}};
const MotionStep char7_dive_motion[4] = {{1181, -427}, {1063, -621}, {-1063, -621}, {-1181, -427}};
const MotionStep char7_cpu_dive_motion[4] = {{1181, -427}, {1063, -621}, {-1063, -621}, {-1181, -427}};
const int32_t char7_slide_speeds[3] = {0xa0000, 0xc0000, 0xe0000};
const int16_t char7_teleport_offsets[4] = {-192, -112, 112, 176};
const int16_t char7_cpu_teleport_offsets[3] = {-192, -112, 112};
const uint16_t char7_quarter_circle[4] = {0x4000, 0xc000, 0x8000, 0x0094};
const uint16_t char7_half_circle[6] = {0x2000, 0x6000, 0x4000, 0xc000, 0x8000, 0x0094};
#define CHAR7_WINDOWS 10, 8, 8, 11, 8, 8, 9, 8, 9, 8, 8, 10, 8, 8, 11, 13, 8, 15, 9, 8, 10, 12, 8, 8, 11, 8, 9, 8, 14, 12, 8, 10
const int8_t char7_command_windows[32] = {CHAR7_WINDOWS};
const int8_t char7_teleport_windows[32] = {CHAR7_WINDOWS};
#undef CHAR7_WINDOWS
const uint8_t char7_button_deadlines[3] = {0, 2, 4};
const int16_t char7_cpu_attack_table[2][8] = {{48, 32, 2, 2, 0, -1, 1, 1}, {48, 32, 2, 2, 1, -1, 1, 0}};
const int8_t char7_throw_boxes[2][4] = {{-32, 53, 32, 16}, {-32, 53, 32, 16}};
const int16_t char7_bob[32] = {224,  219,  206,  186,  158,  124,  85,   43,   0,   -43, -85,
                               -124, -158, -186, -206, -219, -224, -219, -206, -186, -158, -124,
                               -85,  -43,  0,    43,   85,   124,  158,  186,  206,  219};

namespace {

constexpr int kSets = 43, kVariants = 12, kCapacity = 3200;

// Body boxes by pose (x for facing 0): a tall, thin fighter.
constexpr BodyBoxes kBody = {
    {{}, {2, 86, 11, 10}, {8, 54, 11, 10}, {2, 80, 11, 10}},
    {{}, {0, 60, 18, 16}, {4, 30, 22, 12}, {0, 54, 18, 14}},
    {{}, {0, 22, 16, 22}, {0, 8, 22, 8}, {0, 26, 16, 14}},
    {{}, {0, 42, 18, 42}, {0, 24, 22, 24}},
};

// Attack entries: 1-6 standing punches (2 x strength + far), 7-18 standing
// kicks (4 x strength + 2 far + direction), 19-24 crouching punches, 25-30
// crouching kicks (the slides 26, 28, 29, 30), 31-36 and 37-42 jumping
// punches and kicks, 43 and 44 the dive (punch, kick).
constexpr AttackBox kAttacks[45] = {
    {},
    blow(-38, 70, 14, 8, 0, 2, 0), blow(-48, 70, 14, 8, 0, 2, 0),
    blow(-40, 66, 16, 10, 2, 2, 1), blow(-52, 66, 16, 10, 2, 2, 1),
    blow(-42, 64, 18, 12, 5, 2, 2), blow(-56, 64, 18, 12, 5, 2, 2),
    blow(-42, 44, 16, 10, 1, 2, 0), blow(-44, 50, 16, 10, 1, 2, 0),
    blow(-54, 44, 16, 10, 1, 2, 0), blow(-56, 50, 16, 10, 1, 2, 0),
    blow(-46, 52, 18, 12, 3, 2, 1), blow(-48, 60, 18, 12, 3, 2, 1),
    blow(-58, 52, 18, 12, 3, 2, 1), blow(-60, 60, 18, 12, 3, 2, 1),
    blow(-48, 70, 20, 14, 6, 2, 2), blow(-50, 76, 20, 14, 6, 2, 2),
    blow(-62, 70, 20, 14, 6, 2, 2), blow(-64, 76, 20, 14, 6, 2, 2),
    blow(-36, 38, 14, 8, 0, 3, 0), blow(-44, 38, 14, 8, 0, 3, 0),
    blow(-40, 38, 16, 10, 2, 3, 1), blow(-48, 38, 16, 10, 2, 3, 1),
    blow(-44, 40, 18, 12, 5, 3, 2), blow(-52, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1), blow(-48, 10, 20, 8, 1, 3, 0, 1, 9),
    blow(-50, 10, 20, 8, 3, 3, 1, 1), blow(-54, 10, 22, 8, 3, 3, 1, 1, 9),
    blow(-56, 10, 22, 8, 6, 3, 2, 1, 9), blow(-60, 10, 24, 8, 6, 3, 2, 1, 9),
    blow(-28, 40, 14, 14, 1, 4, 0, 2), blow(-30, 38, 14, 14, 1, 4, 0, 2),
    blow(-30, 40, 16, 16, 3, 4, 1, 2), blow(-32, 38, 16, 16, 3, 4, 1, 2),
    blow(-32, 40, 18, 18, 6, 4, 2, 2), blow(-34, 38, 18, 18, 6, 4, 2, 2),
    blow(-34, 26, 18, 14, 2, 4, 0, 2), blow(-36, 24, 18, 14, 2, 4, 0, 2),
    blow(-36, 26, 20, 16, 4, 4, 1, 2), blow(-38, 24, 20, 16, 4, 4, 1, 2),
    blow(-38, 26, 22, 18, 7, 4, 2, 2), blow(-40, 24, 22, 18, 7, 4, 2, 2),
    blow(-34, 30, 18, 16, 7, 5, 2, 2), blow(-36, 20, 20, 16, 7, 5, 2, 2),
};

// The held fighter by its character (characters 0 and 4 share a list):
// before the holder, lifted to its chest, and for the throw behind it.
struct HoldList {
    HoldEntry points[4];
};
constexpr HoldList hold_list(int16_t near) {
    return {{{int16_t(-near), 0, 0, 0}, {int16_t(-near + 6), 20, 0, 1}, {2, 40, 1, 2}, {26, 10, 1, 3}}};
}
constexpr HoldList kHoldLists[11] = {hold_list(30), hold_list(36), hold_list(32), hold_list(31),
                                     hold_list(30), hold_list(36), hold_list(32), hold_list(29),
                                     hold_list(31), hold_list(32), hold_list(28)};
constexpr int kHoldListOf[kCharacters] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10};

using Sets = AnimSets<kSets, kVariants, kCapacity>;
Sets sets;

void attack_put(int set, int variant, uint8_t entry, uint8_t pose) {
    FrameDef specs[4];
    plain_attack_specs(entry, specs);
    frames_put(sets, set, variant, specs, pose);
}

void moves_put() {
    for (int v = 0; v < 6; ++v) {
        attack_put(32, v, uint8_t(1 + v), kPoseStanding);
        attack_put(34, v, uint8_t(19 + v), kPoseCrouching);
        attack_put(36, v, uint8_t(31 + v), kPoseAirborne);
        attack_put(37, v, uint8_t(37 + v), kPoseAirborne);
        if (v == 0 || v == 2) {
            attack_put(35, v, uint8_t(25 + v), kPoseCrouching);
        } else {
            // A slide: its event frame holds (with the attack box) while the
            // fighter slides, then recovers.
            const uint8_t a = uint8_t(25 + v);
            const FrameDef slide[4] = {{3, 0, 0, 0, 0}, {3, 1, 0, a, 0}, {4, 0, 0, 0, 0}, held(2)};
            frames_put(sets, 35, v, slide, kPoseCrouching);
        }
    }
    for (int v = 0; v < 12; ++v) attack_put(33, v, uint8_t(7 + v), kPoseStanding);
    // The dive: round and round until it lands.
    for (int k = 0; k < 2; ++k) {
        const uint8_t a = uint8_t(43 + k);
        const FrameDef dive[3] = {{4, 0, 0, a, 0}, {4, 0, 0, a, 0}, {2, kLastFrame, -2, a, 0}};
        frames_put(sets, 36 + k, kChar7DiveVariant, dive, kPoseAirborne);
    }
    for (int s = 0; s < 3; ++s) {
        // Type 1's pose: the release at event 1, then held.
        const FrameDef shot1[4] = {{4, 0, 0, 0, 0}, {3, 1, 0, 0, 0}, {8, 0, 0, 0, 0}, held(2)};
        frames_put(sets, kChar7ProjectileSet, s, shot1, kPoseStanding);
        // Type 2's pose: the release at event 1, then round and round the
        // events 2 to 4 that carry the column higher.
        const FrameDef shot2[5] = {{4, 0, 0, 0, 0}, {3, 1, 0, 0, 0}, {6, 2, 0, 0, 0}, {6, 3, 0, 0, 0},
                                    {6, int16_t(kLastFrame | 4), -2, 0, 0}};
        frames_put(sets, kChar7ProjectileSet, 3 + s, shot2, kPoseStanding);
    }
    // Victory: turning on its one-frame events, or floating.
    const FrameDef stand[6] = {{10, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {10, 0, 0, 0, 0}, {1, 1, 0, 0, 0},
                                {10, 0, 0, 0, 0}, held(2)};
    const FrameDef floating[2] = {{8, 0, 0, 0, 0}, held(2)};
    frames_put(sets, kChar7VictorySet, 0, stand, kPoseStanding);
    frames_put(sets, kChar7VictorySet, 1, floating, kPoseAirborne);
    // The hold: squeezes on the one-frame events 2 and 3, the frames of
    // event 133 do not squeeze; the throw at its event.
    const FrameDef hold[6] = {{10, 0, 0, 0, 1}, {1, 2, 0, 0, 1}, {8, 133, 0, 0, 1}, {10, 0, 0, 0, 1},
                               {1, 3, 0, 0, 1}, {1, kLastFrame, -5, 0, 1}};
    frames_put(sets, kChar7HoldSet, 0, hold, kPoseStanding);
    const FrameDef throw_anim[4] = {{3, 0, 0, 0, 0}, {4, 1, 0, 0, 1}, {6, 0, 0, 0, 2}, {2, kLastFrame, 0, 0, 3}};
    frames_put(sets, kChar7HoldSet, 1, throw_anim, kPoseStanding);
    // The teleport: vanishing, then, with no body, waiting and reappearing.
    const FrameDef vanish[2] = {{6, 0, 0, 0, 0}, held(2)};
    frames_put(sets, kChar7TeleportSet, 0, vanish, kPoseStanding);
    const FrameDef away[1] = {{4, 0, 0, 0, 0}};
    const FrameDef back[2] = {{4, 0, 0, 0, 0}, held(2)};
    FighterFrame appear[3] = {own_frame(away[0], uint16_t(16 * kChar7TeleportSet + 2), 0),
                              own_frame(back[0], uint16_t(16 * kChar7TeleportSet + 2), kPoseStanding),
                              own_frame(back[1], uint16_t(16 * kChar7TeleportSet + 2), kPoseStanding)};
    sets.put(kChar7TeleportSet, 2, appear, 3);
}

// Projectile animations (table format): type 1 two frames round and round
// by strength; type 2 a column rising through twelve frames by strength,
// and its burst (index 3).
struct Shots {
    AnimFrame8 type1[3][2];
    AnimFrame8 type2[4][12];
    uint32_t list1[3];
    uint32_t list2[4];
    uint32_t arrays[2];
    uint32_t cell[1];
};
Shots shots;

void shots_build() {
    for (int s = 0; s < 3; ++s) {
        shots.type1[s][0] = {4, 0, uint16_t(920 + 2 * s), 0};
        shots.type1[s][1] = {4, kLastFrame, uint16_t(921 + 2 * s), -1};
        shots.list1[s] = data_address(shots.type1[s]);
    }
    for (int s = 0; s < 4; ++s) {
        const int frames = s == 3 ? 4 : 12;
        for (int k = 0; k < frames; ++k)
            shots.type2[s][k] = {4, k == frames - 1 ? kLastFrame : int16_t(0), uint16_t(940 + 16 * s + k), 0};
        shots.list2[s] = data_address(shots.type2[s]);
    }
    shots.arrays[0] = data_address(shots.list1);
    shots.arrays[1] = data_address(shots.list2);
    shots.cell[0] = data_address(shots.arrays);
}

}  // namespace

const Char7Data& char7_data() {
    static const Char7Data d = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put();
        sets.link();
        shots_build();
        static const BoxSetWords boxes = box_set_words(kBody, kAttacks);
        static uint32_t lists[kCharacters];
        for (int c = 0; c < kCharacters; ++c) lists[c] = data_address(kHoldLists[kHoldListOf[c]].points);
        return Char7Data{char7_throw_boxes, lists, sets.sets, boxes.words, boxes.words, shots.cell};
    }();
    return d;
}

}  // namespace galvo
