// Character 10's tables from the game (the charge windows, rush distances, burst
// rows and levels, chain rows, the throw box) and our own animations: the
// fighter's sets 0 to 39 and the victory objects' two.
#include <initializer_list>

#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

#define CHAR10_WINDOWS 8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13, 8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10
const int8_t char10_charge_windows[2][32] = {{CHAR10_WINDOWS}, {CHAR10_WINDOWS}};
#undef CHAR10_WINDOWS

const int16_t char10_rush_distances[3] = {64, 128, 192};

#define CHAR10_BURST {2048, 96}, {2304, 96}, {2560, 96}, {2816, 96}, {3072, 96}, {3328, 96}, {3584, 96}, {3840, 96}
const int16_t char10_burst_rows[8][2] = {CHAR10_BURST};
const int16_t char10_cpu_burst_rows[8][2] = {CHAR10_BURST};
#undef CHAR10_BURST

const Char10StandRow char10_pad_stand[2][3] = {
    {{32767, 0, 0, 0, 0}, {40, 2, 4, 5, 2}, {30, 1, 3, 6, 1}},
    {{32767, 0, 0, 0, 0}, {30, 1, 3, 0, 1}, {40, 2, 4, 0, 2}},
};
const Char10StandRow char10_cpu_stand[2][3] = {
    {{32767, 0, 0, 0, 0}, {40, 2, 4, 5, 1}, {30, 1, 3, 6, 2}},
    {{32767, 0, 0, 0, 0}, {30, 1, 3, 0, 1}, {40, 2, 4, 0, 2}},
};

const int16_t char10_chain_table[2][8] = {{0, 35, 0, 0, 1, 1, 0, 0}, {0, 35, 0, 0, 2, 2, 0, 0}};

int8_t char10_hold_level(int16_t held_time) {
    static const int16_t kLimits[7] = {120, 240, 480, 960, 1440, 1920, 2400};
    int8_t level = 0;
    while (level < 7 && held_time > kLimits[level]) ++level;
    return level;
}

namespace {

// One box, {-32, 53, 32, 16}, box 0 of the holding throw.
constexpr OneThrowBox kThrowBoxes = one_throw_box(-32, 53, 32, 16);

constexpr int kSets = 40, kVariants = 9, kCapacity = 1400;
using Sets = AnimSets<kSets, kVariants, kCapacity>;

// The sets of the moves (attack entries of char10_boxes.cpp): the normal
// attacks, the holding throws, the burst, the rushes, the victory poses.
void moves_put(Sets& s) {
    // By variant: light, heavy near, medium near, heavy far, medium far
    // punches; light, medium near, heavy near, medium far, heavy far kicks;
    // crouching light, medium and heavy punches, heavy and medium low kicks.
    static const uint8_t kStandPunch[5] = {1, 3, 2, 5, 4};
    static const uint8_t kStandKick[5] = {6, 7, 9, 8, 10};
    static const uint8_t kCrouch[5] = {11, 12, 13, 15, 14};
    for (int v = 0; v < 5; ++v) {
        plain_attack_put(s, 32, v, kStandPunch[v], kPoseStanding);
        plain_attack_put(s, 33, v, kStandKick[v], kPoseStanding);
        plain_attack_put(s, 34, v, kCrouch[v], kPoseCrouching);
    }
    for (int v = 0; v < 6; ++v) plain_attack_put(s, 35, v, uint8_t(16 + v), kPoseAirborne);
    // The holding throws: a squeeze at the frame with the event code, then
    // round again from it.
    const FrameDef kHold[4] = {{6, 0, 0, 0, 0}, {4, 1, 0, 0, 1}, {24, 0, 0, 0, 0}, {1, kLastFrame, -2, 0, 0}};
    frames_put(s, 32, 5, kHold, kPoseStanding);
    frames_put(s, 32, 6, kHold, kPoseStanding);
    // The burst: a wind-up, the frame held six frames (flags), the run as
    // long as the level's speed lasts, the end.
    for (int v = 0; v < 8; ++v) {
        const uint16_t run = uint16_t(char10_burst_rows[v][0] / char10_burst_rows[v][1]);
        const uint8_t a = uint8_t(v < 4 ? 22 : 23);
        const FrameDef burst[5] = {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {run, 0, 0, a, 0}, held(2)};
        frames_put(s, 36, v, burst, kPoseStanding);
    }
    // The rushes: the first frame held while running at full speed.
    for (int v = 0; v < 3; ++v)
        for (int set : {37, 38}) {
            const uint8_t a = uint8_t(set == 37 ? 24 : 25);
            const FrameDef rush[4] = {{2, 0, 0, a, 0}, {6, 0, 0, a, 0}, {8, 0, 0, 0, 0}, held(2)};
            frames_put(s, set, v, rush, kPoseStanding);
        }
    // Victory: pose 0 throws the victory objects up at its event code.
    const FrameDef kPose0[4] = {{10, 0, 0, 0, 0}, {4, 1, 0, 0, 0}, {30, 0, 0, 0, 0}, held(2)};
    const FrameDef kPose1[3] = {{8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, held(30)};
    frames_put(s, 39, 0, kPose0, kPoseStanding);
    frames_put(s, 39, 1, kPose1, kPoseStanding);
}

Sets sets;

CharacterData make(const int8_t (&throw_boxes)[2][4], const uint32_t* holds, const uint32_t* boxes) {
    static const bool filled = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put(sets);
        sets.link();
        return true;
    }();
    (void)filled;
    return CharacterData{throw_boxes, holds, sets.sets, boxes, boxes, nullptr};
}

// The victory objects: a two-frame loop each, its frames with an event code
// (the flight steps them on such frames only).
struct ObjectAnims {
    AnimFrameLinked frames[2][2];
};

}  // namespace

const CharacterData& char10_data() {
    static const CharacterData d = make(kThrowBoxes.modules[0], char10_hold_points(0), char10_body_box_set(0));
    return d;
}

const CharacterData& char10_cpu_data() {
    static const CharacterData d = make(kThrowBoxes.modules[1], char10_hold_points(1), char10_body_box_set(1));
    return d;
}

const AnimFrameLinked* char10_victory_object_anim(uint8_t sub_type) {
    static ObjectAnims a{};
    static bool filled = false;
    if (!filled) {
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 2; ++k) {
                a.frames[s][k] = {6, 1, uint16_t(940 + 2 * s + k), {}, {}};
                a.frames[s][k].next = &a.frames[s][1 - k];
            }
        filled = true;
    }
    return &a.frames[sub_type & 1][0];
}

}  // namespace galvo
