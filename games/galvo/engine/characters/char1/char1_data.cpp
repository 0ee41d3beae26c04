// Character 1's data: the game's tables (charge windows, speeds, throw
// boxes) and our own animation sets, boxes, hold points and the arms
// object's animations.
#include "games/galvo/engine/characters/char1/char1.h"
#include "games/galvo/engine/characters/char1/char1_moves.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

#define CHAR1_WINDOWS 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10, 8, 11, 8, 13, 8, 9, 8, 10, 8, 11, 8, 14, 8, 9, 8, 10, 8, 12, 8, 15
const int8_t char1_charge_windows[2][32] = {{CHAR1_WINDOWS}, {CHAR1_WINDOWS}};
#undef CHAR1_WINDOWS

const int16_t char1_dive_speeds[3] = {1536, 2048, 2560};
const Char1Rise char1_rising_kick[2][3] = {
    {{4096, 352, 640, -56}, {4608, 352, 672, -56}, {5120, 352, 704, -96}},
    {{5120, 352, 640, -56}, {5632, 352, 672, -56}, {6144, 352, 704, -96}},
};
const int8_t char1_throw_boxes[3][4] = {{-32, 53, 32, 16}, {-32, 53, 32, 16}, {-32, 53, 32, 16}};

namespace {

constexpr int kSets = 42, kVariants = 8, kCapacity = 2400;

// Body boxes by pose (x for facing 0): a broad fighter.
constexpr BodyBoxes kBody = {
    {{}, {2, 82, 12, 10}, {8, 54, 12, 10}, {2, 78, 12, 10}},
    {{}, {0, 56, 24, 16}, {4, 30, 26, 12}, {0, 52, 24, 14}},
    {{}, {0, 20, 20, 20}, {0, 8, 26, 8}, {0, 26, 20, 14}},
    {{}, {0, 40, 24, 40}, {0, 24, 26, 24}},
};

// Attack entries: 1-3 standing punches, 4-10 standing kicks (variants 0 to
// 6), 11-13 crouching punches, 14-16 crouching kicks, 17-22 and 23-28
// jumping punches and kicks, 29-34 the rapid punches (two hits a cycle by
// strength), 35-37 the dive, 38-40 the rising kick.
constexpr AttackBox kAttacks[41] = {
    {},
    blow(-36, 70, 14, 8, 0, 2, 0), blow(-40, 66, 16, 10, 2, 2, 1), blow(-44, 64, 18, 12, 5, 2, 2),
    blow(-40, 44, 16, 10, 1, 2, 0), blow(-46, 52, 18, 12, 3, 2, 1), blow(-50, 70, 20, 14, 6, 2, 2),
    blow(-54, 40, 18, 10, 1, 2, 0), blow(-58, 50, 20, 12, 3, 2, 1), blow(-60, 66, 22, 14, 6, 2, 2),
    blow(-44, 30, 18, 12, 3, 2, 1, 1),
    blow(-36, 38, 14, 8, 0, 3, 0), blow(-40, 38, 16, 10, 2, 3, 1), blow(-44, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1), blow(-50, 10, 20, 8, 3, 3, 1, 1), blow(-56, 10, 22, 8, 6, 3, 2, 1),
    blow(-28, 40, 14, 14, 1, 4, 0, 2), blow(-30, 40, 16, 16, 3, 4, 1, 2), blow(-32, 40, 18, 18, 6, 4, 2, 2),
    blow(-30, 38, 14, 14, 1, 4, 0, 2), blow(-32, 38, 16, 16, 3, 4, 1, 2), blow(-34, 38, 18, 18, 6, 4, 2, 2),
    blow(-34, 26, 18, 14, 2, 4, 0, 2), blow(-36, 26, 20, 16, 4, 4, 1, 2), blow(-38, 26, 22, 18, 7, 4, 2, 2),
    blow(-36, 24, 18, 14, 2, 4, 0, 2), blow(-38, 24, 20, 16, 4, 4, 1, 2), blow(-40, 24, 22, 18, 7, 4, 2, 2),
    blow(-44, 64, 22, 14, 0, 6, 0), blow(-44, 56, 22, 14, 0, 7, 0),
    blow(-46, 64, 24, 14, 1, 6, 1), blow(-46, 56, 24, 14, 1, 7, 1),
    blow(-48, 64, 26, 14, 2, 6, 2), blow(-48, 56, 26, 14, 2, 7, 2),
    {-40, 40, 30, 14, 11, 8, 41, 3, 0, 0, 0, 9}, {-40, 40, 30, 14, 13, 8, 42, 3, 1, 0, 0, 9},
    {-40, 40, 30, 14, 14, 8, 42, 3, 2, 0, 0, 9},
    {-30, 60, 18, 24, 11, 9, 41, 3, 0, 0, 0, 9}, {-30, 60, 18, 24, 13, 9, 42, 3, 1, 0, 0, 9},
    {-30, 60, 18, 24, 14, 9, 42, 3, 2, 0, 0, 9},
};

// The held fighter: before the holder, lifted, over its shoulder, behind.
constexpr HoldEntry kHolds[4] = {{-32, 0, 0, 0}, {-18, 20, 0, 1}, {2, 40, 1, 2}, {26, 10, 1, 3}};

using Sets = AnimSets<kSets, kVariants, kCapacity>;

void attack_put(Sets& sets, int set, int variant, uint8_t entry, uint8_t pose) {
    FrameDef specs[4];
    plain_attack_specs(entry, specs);
    frames_put(sets, set, variant, specs, pose);
}

void moves_put(Sets& s) {
    for (int v = 0; v < 3; ++v) {
        attack_put(s, 32, v, uint8_t(1 + v), kPoseStanding);
        attack_put(s, 34, v, uint8_t(11 + v), kPoseCrouching);
        attack_put(s, 35, v, uint8_t(14 + v), kPoseCrouching);
    }
    for (int v = 0; v < 7; ++v) attack_put(s, 33, v, uint8_t(4 + v), kPoseStanding);
    for (int v = 0; v < 6; ++v) {
        attack_put(s, 36, v, uint8_t(17 + v), kPoseAirborne);
        attack_put(s, 37, v, uint8_t(23 + v), kPoseAirborne);
    }
    // The throw: its event frame, then the last frame with event code 0;
    // the held fighter walks the four hold points.
    const FrameDef kThrow[4] = {{3, 0, 0, 0, 0}, {4, 1, 0, 0, 1}, {6, 0, 0, 0, 2}, {2, kLastFrame, 0, 0, 3}};
    frames_put(s, 32, 3, kThrow, kPoseStanding);
    // The holds: a squeeze (one frame with an event code, 2 the high one)
    // after every long frame, round and round.
    const FrameDef kHold[5] = {{10, 0, 0, 0, 1}, {1, 2, 0, 0, 2}, {10, 0, 0, 0, 1}, {1, 1, 0, 0, 2},
                                {1, kLastFrame, -4, 0, 1}};
    frames_put(s, 32, 4, kHold, kPoseStanding);
    frames_put(s, 33, 7, kHold, kPoseStanding);
    // Victory: the poses sound on their one-frame events.
    const FrameDef kWin0[4] = {{10, 0, 0, 0, 0}, {1, 74, 0, 0, 0}, {30, 0, 0, 0, 0}, held(2)};
    const FrameDef kWin1[6] = {{8, 0, 0, 0, 0}, {1, 108, 0, 0, 0}, {8, 0, 0, 0, 0},
                                {1, 108, 0, 0, 0}, {20, 0, 0, 0, 0}, held(2)};
    frames_put(s, kChar1VictorySet, 0, kWin0, kPoseStanding);
    frames_put(s, kChar1VictorySet, 1, kWin1, kPoseStanding);
    for (int st = 0; st < 3; ++st) {
        // Rapid punches: the frame index in the low 9 bits, the arms' bits
        // 0x7000, a cycle of four frames ending on a negative flag word.
        const uint16_t d = uint16_t(3 - st);
        const uint8_t a = uint8_t(29 + 2 * st);
        const FrameDef rapid[5] = {{4, 0, 0, 0, 0}, {d, 0x7001, 0, a, 0}, {d, 0x7002, 0, 0, 0},
                                    {d, 0x7003, 0, uint8_t(a + 1), 0}, {d, int16_t(0xF004), -3, 0, 0}};
        frames_put(s, kChar1RapidSet, st, rapid, kPoseStanding);
        const FrameDef recover[2] = {{6, 0, 0, 0, 0}, held(2)};
        frames_put(s, kChar1RapidSet, st + 3, recover, kPoseStanding);
        // The dive: the take-off at event 1 holds through the flight; the
        // hop back lands at event 2.
        const FrameDef dive[5] = {{3, 0, 0, 0, 0}, {6, 1, 0, uint8_t(35 + st), 0}, {4, 2, 0, 0, 0},
                                   {4, 0, 0, 0, 0}, held(2)};
        frames_put(s, kChar1DiveSet, st, dive, kPoseAirborne);
        // The rising kick: a wind-up with an event, the rise (event 0), the
        // apex (bit 0x80) it holds, the fall (event 2) to the landing.
        const uint8_t k = uint8_t(38 + st);
        const FrameDef rise[6] = {{4, 1, 0, 0, 0}, {3, 0, 0, k, 0}, {3, 0x80, 0, k, 0},
                                   {4, 2, 0, 0, 0}, {4, 0, 0, 0, 0}, held(2)};
        frames_put(s, kChar1RisingSet, st, rise, kPoseAirborne);
    }
}

// The arms object: arms, drifting forward, drifting back; two frames each,
// round and round.
AnimFrameLinked arms_frames[3][2];

}  // namespace

const AnimFrameLinked* char1_arms_anim(int kind) {
    static const bool built = [] {
        for (int k = 0; k < 3; ++k) {
            arms_frames[k][0] = {3, 0, uint16_t(1000 + 2 * k), {0, 0}, &arms_frames[k][1]};
            arms_frames[k][1] = {3, 0, uint16_t(1001 + 2 * k), {0, 0}, &arms_frames[k][0]};
        }
        return true;
    }();
    (void)built;
    return arms_frames[kind < 0 || kind > 2 ? 0 : kind];
}

namespace {

Sets sets;

}  // namespace

const Char1Data& char1_data() {
    static const Char1Data d = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put(sets);
        sets.link();
        static const BoxSetWords boxes = box_set_words(kBody, kAttacks);
        static const uint32_t holds[kCharacters] = {
            data_address(kHolds), data_address(kHolds), data_address(kHolds), data_address(kHolds),
            data_address(kHolds), data_address(kHolds), data_address(kHolds), data_address(kHolds),
            data_address(kHolds), data_address(kHolds), data_address(kHolds), data_address(kHolds)};
        return Char1Data{char1_throw_boxes, holds, sets.sets, boxes.words, boxes.words, nullptr};
    }();
    return d;
}

}  // namespace galvo
