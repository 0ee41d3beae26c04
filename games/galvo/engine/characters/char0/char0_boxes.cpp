// Character 0's boxes (our own data): the body-box set of six box tables,
// the box bytes of its animation frames, and its hold points.
#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/own_data.h"

namespace galvo {

namespace {

// Body boxes by pose (entry 0 of every table is no box; x offsets are for
// facing 0, which faces toward smaller x): 1 standing, 2 crouching, 3 in the
// air. Box 0 the head, box 1 the chest, box 2 the legs.
constexpr int8_t kHeads[4][4] = {{}, {4, 80, 12, 10}, {8, 52, 12, 10}, {2, 76, 12, 10}};
constexpr int8_t kChests[4][4] = {{}, {0, 56, 20, 14}, {4, 30, 22, 12}, {0, 52, 20, 14}};
constexpr int8_t kLegs[4][4] = {{}, {0, 20, 18, 20}, {0, 8, 24, 8}, {0, 26, 18, 14}};
constexpr int8_t kWeakSpots[1][4] = {{}};
constexpr int8_t kPushes[3][4] = {{}, {0, 40, 20, 40}, {0, 24, 24, 24}};
constexpr uint8_t kStanding = kPoseStanding, kCrouching = kPoseCrouching, kAirborne = kPoseAirborne;

// The attack boxes' entries: 1-6 standing punches (2 x strength + far),
// 7-12 standing kicks, 13-15 crouching punches, 16-18 crouching kicks,
// 19-24 jumping punches, 25-30 jumping kicks, 31-33 rising punches, 34 and
// 35 the two hits of each turn of the spinning kick.
constexpr AttackBox kAttacks[36] = {
    {},
    blow(-34, 68, 14, 8, 0, 2, 0), blow(-42, 68, 14, 8, 0, 2, 0),
    blow(-36, 64, 16, 10, 2, 2, 1), blow(-46, 64, 16, 10, 2, 2, 1),
    blow(-38, 62, 18, 12, 5, 2, 2), blow(-50, 62, 18, 12, 5, 2, 2),
    blow(-40, 44, 16, 10, 1, 2, 0), blow(-48, 44, 16, 10, 1, 2, 0),
    blow(-44, 52, 18, 12, 3, 2, 1), blow(-52, 52, 18, 12, 3, 2, 1),
    blow(-46, 70, 20, 14, 6, 2, 2), blow(-56, 70, 20, 14, 6, 2, 2),
    blow(-36, 38, 14, 8, 0, 3, 0), blow(-40, 38, 16, 10, 2, 3, 1), blow(-44, 40, 18, 12, 5, 3, 2),
    blow(-44, 10, 18, 8, 1, 3, 0), blow(-50, 10, 20, 8, 3, 3, 1), blow(-56, 10, 22, 8, 6, 3, 2, 1),
    blow(-28, 40, 14, 14, 1, 4, 0, 2), blow(-30, 38, 14, 14, 1, 4, 0, 2),
    blow(-30, 40, 16, 16, 3, 4, 1, 2), blow(-32, 38, 16, 16, 3, 4, 1, 2),
    blow(-32, 40, 18, 18, 6, 4, 2, 2), blow(-34, 38, 18, 18, 6, 4, 2, 2),
    blow(-34, 26, 18, 14, 2, 4, 0, 2), blow(-36, 24, 18, 14, 2, 4, 0, 2),
    blow(-36, 26, 20, 16, 4, 4, 1, 2), blow(-38, 24, 20, 16, 4, 4, 1, 2),
    blow(-38, 26, 22, 18, 7, 4, 2, 2), blow(-40, 24, 22, 18, 7, 4, 2, 2),
    {-22, 84, 16, 26, 11, 5, 41, 3, 0, 0, 0, 9}, {-22, 84, 16, 26, 13, 5, 42, 3, 1, 0, 0, 9},
    {-22, 84, 16, 26, 14, 5, 42, 3, 2, 0, 0, 9},
    {-40, 56, 28, 10, 4, 6, 41, 0, 1, 0, 0, 0}, {-40, 56, 28, 10, 4, 7, 41, 0, 1, 0, 0, 0},
};

// The entry of set `set`, variant `variant` (first of its active frames), 0 none.
uint8_t attack_entry(int set, int variant) {
    switch (set) {
    case 32: return variant < 6 ? uint8_t(1 + variant) : 0;
    case 33: return variant < 6 ? uint8_t(7 + variant) : 0;
    case 34: return variant < 3 ? uint8_t(13 + variant) : 0;
    case 35: return variant < 3 ? uint8_t(16 + variant) : 0;
    case 36: return variant < 6 ? uint8_t(19 + variant) : 0;
    case 37: return variant < 6 ? uint8_t(25 + variant) : 0;
    case 39: return variant < 3 ? uint8_t(31 + variant) : 0;
    case 40: return variant >= 2 && variant <= 7 ? 34 : 0;
    default: return 0;
    }
}

uint8_t pose_of(int set) {
    switch (set) {
    case 34: case 35: return kCrouching;
    case 36: case 37: case 39: case 40: return kAirborne;
    default: return set < kCommonSets ? common_pose(set) : kStanding;
    }
}

// Where the held fighter goes by the holder's frame in the close throw:
// before it, lifted over, behind it.
constexpr HoldEntry kHolds[4] = {{-30, 0, 0, 0}, {-16, 24, 0, 1}, {4, 44, 1, 2}, {24, 12, 1, 3}};
constexpr int kCloseThrowSet = 42;

template <class T>
uint32_t word(const T* p) {
    return console::Ref32<const T>(p).raw();
}

}  // namespace

void char0_frame_boxes(int set, int variant, int frame, FighterFrame& f) {
    const uint8_t pose = pose_of(set);
    f.b8[0] = f.b8[1] = f.b8[2] = pose;
    f.b12[1] = pose == kCrouching ? 2 : 1;  // push box
    const uint8_t entry = attack_entry(set, variant);
    if (entry != 0 && frame == 1) f.b12[0] = entry;
    if (entry == 34 && frame == 2) f.b12[0] = 35;  // the second hit of a turn
    f.b17 = common_block_class(set);
    f.crouching = pose == kCrouching ? 1 : 0;
    if (set == kCloseThrowSet) f.hold_point = uint8_t(frame & 3);
}

const uint32_t* char0_body_box_set() {
    static const uint32_t set[6] = {word(kHeads[0]), word(kChests[0]), word(kLegs[0]),
                                    word(kWeakSpots[0]), word(&kAttacks[0]), word(kPushes[0])};
    return set;
}

const uint32_t* char0_hold_points() {
    static const uint32_t by_held_character[kCharacters] = {
        word(kHolds), word(kHolds), word(kHolds), word(kHolds), word(kHolds), word(kHolds),
        word(kHolds), word(kHolds), word(kHolds), word(kHolds), word(kHolds), word(kHolds)};
    return by_held_character;
}

}  // namespace galvo
