// Character 10's tables as given (the charge windows, rush distances, burst
// rows and levels, chain rows, the throw box) and our own animations: the
// fighter's sets 0 to 39 and the victory objects' two.
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/character_data.h"

namespace galvo {

#define CHAR10_WINDOWS 8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13, 8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10
const int8_t char10_charge_windows[2][32] = {{CHAR10_WINDOWS}, {CHAR10_WINDOWS}};
#undef CHAR10_WINDOWS

const int16_t char10_rush_distances[3] = {64, 128, 192};

#define CHAR10_BURST {2048, 96}, {2304, 96}, {2560, 96}, {2816, 96}, {3072, 96}, {3328, 96}, {3584, 96}, {3840, 96}
const int16_t char10_burst_rows[8][2] = {CHAR10_BURST};
const int16_t char10_cpu_burst_rows[8][2] = {CHAR10_BURST};
#undef CHAR10_BURST

const int16_t char10_chain_table[2][8] = {{0, 35, 0, 0, 1, 1, 0, 0}, {0, 35, 0, 0, 2, 2, 0, 0}};

int8_t char10_hold_level(int16_t held_time) {
    static const int16_t kLimits[7] = {120, 240, 480, 960, 1440, 1920, 2400};
    int8_t level = 0;
    while (level < 7 && held_time > kLimits[level]) ++level;
    return level;
}

namespace {

// One box, {-32, 53, 32, 16}, taken as box 0 by the holding throw. The
// computer's short-form throw test names box 1: the table holds the same
// box there too. Each module has its own copy.
constexpr int8_t kPadThrowBoxes[2][4] = {{-32, 53, 32, 16}, {-32, 53, 32, 16}};
constexpr int8_t kCpuThrowBoxes[2][4] = {{-32, 53, 32, 16}, {-32, 53, 32, 16}};

constexpr int kSets = 40;
constexpr int kVariants = 9;

// The attack-box entries (char10_boxes.cpp) of the moves that strike.
uint8_t attack_entry(int set, int variant) {
    static const uint8_t kStandPunch[5] = {1, 3, 2, 5, 4};  // by variant: light, heavy near, medium near, ...
    static const uint8_t kStandKick[5] = {6, 7, 9, 8, 10};
    static const uint8_t kCrouch[5] = {11, 12, 13, 15, 14};
    switch (set) {
    case 32: return variant < 5 ? kStandPunch[variant] : 0;
    case 33: return variant < 5 ? kStandKick[variant] : 0;
    case 34: return variant < 5 ? kCrouch[variant] : 0;
    case 35: return variant < 6 ? uint8_t(16 + variant) : 0;
    case 36: return variant < 8 ? uint8_t(variant < 4 ? 22 : 23) : 0;
    case 37: return variant < 3 ? 24 : 0;
    case 38: return variant < 3 ? 25 : 0;
    default: return 0;
    }
}

AnimSpec anim(int set, int variant) {
    const uint8_t attack = attack_entry(set, variant);
    switch (set) {
    case 32:
        if (variant == 5 || variant == 6)
            // The holding throw: a squeeze at the frame with the event code,
            // then round again from it.
            return {4, {{6, 0, 0, 0, 0}, {4, 1, 0, 0, 1}, {24, 0, 0, 0, 0}, {1, kLastFrame, -2, 0, 0}}};
        return plain_anim(attack);
    case 36: {
        // The burst: a wind-up, the frame held six frames (flags), the run as
        // long as its speed lasts, the end.
        const uint16_t run = uint16_t(char10_burst_rows[variant & 7][0] / char10_burst_rows[variant & 7][1]);
        return {5, {{4, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {run, 0, 0, attack, 0}, {2, kLastFrame, 0, 0, 0}}};
    }
    case 37:
    case 38:  // the rush: its first frame held while it runs at full speed
        return {4, {{2, 0, 0, attack, 0}, {6, 0, 0, attack, 0}, {8, 0, 0, 0, 0}, {2, kLastFrame, 0, 0, 0}}};
    case 39:
        if (variant == 0)  // the pose that throws the victory objects up at its event code
            return {4, {{10, 0, 0, 0, 0}, {4, 1, 0, 0, 0}, {30, 0, 0, 0, 0}, {2, kLastFrame, 0, 0, 0}}};
        return {3, {{8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, {30, kLastFrame, 0, 0, 0}}};
    default:
        return plain_anim(attack);
    }
}

SetPose pose(int set) {
    switch (set) {
    case 2: case 7: case 11: case 12: case 16: case 17: case 34:
        return {kPoseCrouching, uint8_t(set == 11 || set == 12 ? 2 : 0)};
    case 4: case 8: case 35:
        return {kPoseAirborne, 0};
    case 9: case 10:
        return {kPoseStanding, 1};
    default:
        return {kPoseStanding, 0};
    }
}

Char10Data make(const int8_t (&throw_boxes)[2][4], const uint32_t* holds, const uint32_t* boxes) {
    static AnimTable<kSets, kVariants> sets;
    static bool filled = false;
    if (!filled) {
        anim_table_fill(sets, AnimSource{anim, pose});
        filled = true;
    }
    return Char10Data{throw_boxes, holds, sets.sets, boxes};
}

// The victory objects: a two-frame loop each, its frames with an event code
// (the flight steps them on such frames only).
struct ObjectAnims {
    AnimFrameLinked frames[2][2];
};

}  // namespace

const Char10Data& char10_data() {
    static const Char10Data d = make(kPadThrowBoxes, char10_hold_points(0), char10_body_box_set(0));
    return d;
}

const Char10Data& char10_cpu_data() {
    static const Char10Data d = make(kCpuThrowBoxes, char10_hold_points(1), char10_body_box_set(1));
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
