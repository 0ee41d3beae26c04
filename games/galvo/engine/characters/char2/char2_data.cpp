// Character 2's data: the game's tables (charge windows, speeds, flight
// frames, the throw box, the computer's attack table) and our own animation
// sets, boxes and hold-point lists.
#include "games/galvo/engine/characters/char2/char2.h"
#include "games/galvo/engine/characters/char2/char2_moves.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

const int8_t char2_charge_windows[2][32] = {
    {8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13, 8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10},
    {8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10, 8, 11, 8, 13, 8, 9, 8, 10, 8, 11, 8, 14, 8, 9, 8, 10, 8, 12, 8, 15},
};
const int16_t char2_dive_speeds[3] = {1536, 2048, 2560};
const uint8_t char2_dive_frames[3] = {25, 25, 60};
const Char2Rise char2_rising_attack[3] = {{2304, 112, 2176, 96}, {2560, 112, 2432, 96}, {2816, 112, 2688, 96}};
const int8_t char2_throw_boxes[1][4] = {{-32, 53, 32, 16}};
const int8_t char2_cpu_attack_table[2][8] = {{40, 32, 1, 4, 1, -1, 1, 0}, {40, 32, 1, 4, 0, -1, 1, 0}};

namespace {

constexpr int kSets = 44, kVariants = 8, kCapacity = 2400;

// Body boxes by pose (x for facing 0): a lean fighter.
constexpr BodyBoxes kBody = {
    {{}, {4, 80, 11, 10}, {10, 50, 11, 10}, {2, 74, 11, 10}},
    {{}, {0, 56, 18, 14}, {6, 28, 22, 12}, {0, 50, 18, 14}},
    {{}, {0, 20, 16, 20}, {0, 8, 22, 8}, {0, 24, 16, 14}},
    {{}, {0, 40, 18, 40}, {0, 24, 22, 24}},
};

// Attack entries: 1-7 standing punches (variants 0 to 6), 8-13 standing
// kicks, 14-16 crouching punches, 17-19 crouching kicks, 20-25 and 26-31
// jumping punches and kicks, 32-37 the rapid attack (two hits a cycle by
// strength), 38-40 the dive, 41-43 the rising attack.
constexpr AttackBox kAttacks[44] = {
    {},
    blow(-34, 70, 12, 8, 0, 2, 0), blow(-38, 66, 14, 10, 2, 2, 1), blow(-42, 64, 16, 12, 5, 2, 2),
    blow(-44, 70, 14, 8, 0, 2, 0), blow(-50, 64, 16, 10, 2, 2, 1), blow(-54, 62, 18, 12, 5, 2, 2),
    blow(-36, 52, 16, 10, 3, 2, 1),
    blow(-40, 44, 16, 10, 1, 2, 0), blow(-44, 52, 18, 12, 3, 2, 1), blow(-48, 70, 20, 14, 6, 2, 2),
    blow(-52, 42, 18, 10, 1, 2, 0), blow(-56, 50, 20, 12, 3, 2, 1), blow(-60, 66, 22, 14, 6, 2, 2),
    blow(-36, 38, 14, 8, 0, 3, 0), blow(-40, 38, 16, 10, 2, 3, 1), blow(-44, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0, 1), blow(-50, 10, 20, 8, 3, 3, 1, 1), blow(-56, 10, 22, 8, 6, 3, 2, 1),
    blow(-28, 40, 14, 14, 1, 4, 0, 2), blow(-30, 40, 16, 16, 3, 4, 1, 2), blow(-32, 40, 18, 18, 6, 4, 2, 2),
    blow(-30, 38, 14, 14, 1, 4, 0, 2), blow(-32, 38, 16, 16, 3, 4, 1, 2), blow(-34, 38, 18, 18, 6, 4, 2, 2),
    blow(-34, 26, 18, 14, 2, 4, 0, 2), blow(-36, 26, 20, 16, 4, 4, 1, 2), blow(-38, 26, 22, 18, 7, 4, 2, 2),
    blow(-36, 24, 18, 14, 2, 4, 0, 2), blow(-38, 24, 20, 16, 4, 4, 1, 2), blow(-40, 24, 22, 18, 7, 4, 2, 2),
    blow(-40, 60, 22, 16, 0, 6, 0), blow(-40, 50, 22, 16, 0, 7, 0),
    blow(-42, 60, 24, 16, 1, 6, 1), blow(-42, 50, 24, 16, 1, 7, 1),
    blow(-44, 60, 26, 16, 2, 6, 2), blow(-44, 50, 26, 16, 2, 7, 2),
    {-36, 40, 28, 14, 11, 8, 41, 3, 0, 0, 0, 9}, {-36, 40, 28, 14, 13, 8, 42, 3, 1, 0, 0, 9},
    {-36, 40, 28, 14, 14, 8, 42, 3, 2, 0, 0, 9},
    {-26, 70, 18, 26, 11, 9, 41, 3, 0, 0, 0, 9}, {-26, 70, 18, 26, 13, 9, 42, 3, 1, 0, 0, 9},
    {-26, 70, 18, 26, 14, 9, 42, 3, 2, 0, 0, 9},
};

// The hold's lists by the held fighter's character: the holder clings on
// its opponent's back, above it (dy negative: the holder's height is the
// opponent's less dy), a little further out on a broader opponent.
struct HoldList {
    HoldEntry points[2];
};
constexpr HoldList hold_list(int16_t out) { return {{{int16_t(-out), -34, 0, 0}, {int16_t(-out - 4), -30, 0, 1}}}; }
constexpr HoldList kHoldLists[kCharacters] = {
    hold_list(8), hold_list(12), hold_list(10), hold_list(9), hold_list(8), hold_list(7),
    hold_list(12), hold_list(9), hold_list(8), hold_list(9), hold_list(10), hold_list(7),
};

using Sets = AnimSets<kSets, kVariants, kCapacity>;
Sets sets;

void attack_put(int set, int variant, uint8_t entry, uint8_t pose) {
    FrameDef specs[4];
    plain_attack_specs(entry, specs);
    frames_put(sets, set, variant, specs, pose);
}

void moves_put() {
    for (int v = 0; v < 7; ++v) attack_put(32, v, uint8_t(1 + v), kPoseStanding);
    for (int v = 0; v < 6; ++v) {
        attack_put(33, v, uint8_t(8 + v), kPoseStanding);
        attack_put(36, v, uint8_t(20 + v), kPoseAirborne);
        attack_put(37, v, uint8_t(26 + v), kPoseAirborne);
    }
    for (int v = 0; v < 3; ++v) {
        attack_put(34, v, uint8_t(14 + v), kPoseCrouching);
        attack_put(35, v, uint8_t(17 + v), kPoseCrouching);
    }
    // Victory: sound 109 on its one-frame events; the last frame's upper
    // byte is nonzero, where the ending's part meets its object.
    const FrameDef kWin0[4] = {{10, 0, 0, 0, 0}, {1, 109, 0, 0, 0}, {30, 0, 0, 0, 0}, held(2)};
    const FrameDef kWin1[5] = {{6, 0, 0, 0, 0}, {1, 109, 0, 0, 0}, {10, 0, 0, 0, 0}, {1, 109, 0, 0, 0}, held(2)};
    frames_put(sets, kChar2VictorySet, 0, kWin0, kPoseStanding);
    frames_put(sets, kChar2VictorySet, 1, kWin1, kPoseStanding);
    // The hold: squeezes on the one-frame events, walking the two hold
    // points; then the jump off.
    const FrameDef kHold[5] = {{12, 0, 0, 0, 0}, {1, 1, 0, 0, 1}, {12, 0, 0, 0, 0}, {1, 2, 0, 0, 1},
                                {1, kLastFrame, -4, 0, 0}};
    frames_put(sets, kChar2HoldSet, 0, kHold, kPoseAirborne);
    const FrameDef kJumpOff[3] = {{6, 0, 0, 0, 0}, {6, 0, 0, 0, 0}, held(2)};
    frames_put(sets, kChar2HoldSet, 1, kJumpOff, kPoseAirborne);
    const FrameDef kTurn[3] = {{6, 0, 0, 0, 0}, {6, 1, 0, 0, 0}, held(2)};
    frames_put(sets, kChar2EndingTurnSet, 0, kTurn, kPoseStanding);
    for (int st = 0; st < 3; ++st) {
        // The dive: round and round, with events on its strokes.
        const uint8_t dive_box = uint8_t(38 + st);
        const FrameDef dive[3] = {{3, 1, 0, dive_box, 0}, {3, 0, 0, dive_box, 0}, {3, kLastFrame | 2, -2, dive_box, 0}};
        frames_put(sets, kChar2DiveSet, st, dive, kPoseAirborne);
        // The rapid attack: the wind-up below 256, then a cycle whose flag
        // words hold 0x200 and their frame's byte offset (24 a frame).
        const uint16_t d = uint16_t(3 - st);
        const uint8_t a = uint8_t(32 + 2 * st);
        const FrameDef rapid[5] = {{4, 0, 0, 0, 0}, {d, 0x218, 0, a, 0}, {d, 0x230, 0, 0, 0},
                                    {d, 0x248, 0, uint8_t(a + 1), 0}, {d, int16_t(0x8260), -3, 0, 0}};
        frames_put(sets, kChar2RapidSet, st, rapid, kPoseStanding);
        // The rising attack: the rise's flag words give the descent's frame
        // (16 a frame); the descent; the landing.
        const uint8_t k = uint8_t(41 + st);
        const FrameDef rise[4] = {{4, 0, 0, k, 0}, {6, 16, 0, k, 0}, {60, 32, 0, k, 0}, held(2)};
        frames_put(sets, kChar2RisingSet, st, rise, kPoseAirborne);
        const FrameDef descent[4] = {{4, 1, 0, 0, 0}, {4, 2, 0, 0, 0}, {4, 3, 0, 0, 0}, held(2)};
        frames_put(sets, kChar2RisingSet, st + 3, descent, kPoseAirborne);
    }
    const FrameDef landing[3] = {{3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, held(2)};
    frames_put(sets, kChar2RisingSet, 6, landing, kPoseCrouching);
}

}  // namespace

const Char2Data& char2_data() {
    static const Char2Data d = [] {
        sets.clear();
        common_sets_put(sets, kVariants);
        moves_put();
        sets.link();
        static const BoxSetWords boxes = box_set_words(kBody, kAttacks);
        static uint32_t lists[kCharacters];
        for (int c = 0; c < kCharacters; ++c) lists[c] = data_address(kHoldLists[c].points);
        return Char2Data{char2_throw_boxes, lists, sets.sets, boxes.words, boxes.words, nullptr};
    }();
    return d;
}

}  // namespace galvo
