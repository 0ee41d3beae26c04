// The characters' own data walked whole, one row a character: every
// animation of every set and variant ends on a last frame (a loop jumps back
// inside its own frames), every frame names boxes its tables hold and a hold
// point its hold table has, every attack box keeps to the ranges the hit
// resolution reads safely (damage classes 0-16 and 32-35, attack levels 0-4,
// strengths 0-2, spread rows 0-19); the moves that strike carry an attack
// box on some frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/hits/box_tests.h"

namespace galvo {
namespace {

template <class T>
const T* at(uint32_t word) {
    return console::Ref32<const T>::from_raw(word).get();
}

struct Striking {
    int set, first, last;  // variants first to last
};

struct DataRow {
    const char* name;
    const void* anim_sets;
    const uint32_t* body_boxes;
    const uint32_t* hold_points;  // by held character
    int sets, variants;
    int attack_boxes;  // entries 1 to this
    int hold_entries;
    std::vector<Striking> striking;
};

std::vector<DataRow> rows() {
    return {
        {"Char9", char9_data().anim_sets, static_cast<const uint32_t*>(char9_data().body_boxes),
         static_cast<const uint32_t*>(char9_data().hold_points), 41, 9, 21, 4,
         {{33, 0, 2}, {34, 0, 2}, {35, 0, 2}, {39, 0, 2}, {36, 0, 5}, {38, 0, 2}}},
        {"Char10", char10_data().anim_sets, static_cast<const uint32_t*>(char10_data().body_boxes),
         static_cast<const uint32_t*>(char10_data().hold_points), 40, 9, 25, 2,
         {{32, 0, 4}, {33, 0, 4}, {34, 0, 4}, {35, 0, 5}, {36, 0, 7}, {37, 0, 2}, {38, 0, 2}}},
    };
}

const FighterFrame* frames_of(const DataRow& r, int set, int variant) {
    const uint32_t* sets = static_cast<const uint32_t*>(r.anim_sets);
    return at<FighterFrame>(at<uint32_t>(sets[set])[variant]);
}

// The frames of an animation up to its last one (at most 32).
int frame_count(const FighterFrame* f) {
    int n = 0;
    while (n < 32 && f[n].head.attribute >= 0) ++n;
    return n + 1;
}

class OwnDataTest : public testing::TestWithParam<DataRow> {};

TEST_P(OwnDataTest, EveryFrameNamesBoxesOfItsTablesWithinTheReadRanges) {
    const DataRow& r = GetParam();
    const uint8_t* attacks = at<uint8_t>(r.body_boxes[4]);
    for (int set = 0; set < r.sets; ++set) {
        for (int v = 0; v < r.variants; ++v) {
            SCOPED_TRACE(testing::Message() << "set " << set << " variant " << v);
            const FighterFrame* f = frames_of(r, set, v);
            ASSERT_NE(f, nullptr);
            const int n = frame_count(f);
            ASSERT_LE(n, 32) << "it ends";
            EXPECT_LE(n + f[n - 1].head.jump, n) << "a loop stays inside";
            EXPECT_GE(n - 1 + f[n - 1].head.jump, 0);
            for (int k = 0; k < n; ++k) {
                const uint8_t* b = reinterpret_cast<const uint8_t*>(&f[k]);
                for (int t = 0; t < 3; ++t) {
                    EXPECT_GE(b[kBodyBoxByte + t], 1) << "throwable and struck";
                    EXPECT_LE(b[kBodyBoxByte + t], 3);
                }
                EXPECT_EQ(b[kBodyBoxByte + 3], 0) << "no weak spot";
                EXPECT_LE(b[kAttackBoxByte], r.attack_boxes);
                EXPECT_GE(b[kPushBoxByte], 1);
                EXPECT_LE(b[kPushBoxByte], 2);
                EXPECT_LT(f[k].hold_point, r.hold_entries);
                EXPECT_LE(f[k].b17, 2) << "block class";
                EXPECT_GT(f[k].head.duration, 0);
                if (const uint8_t a = b[kAttackBoxByte]) {
                    const uint8_t* box = attacks + kAttackBoxSize * a;
                    const uint8_t cls = box[4] & 63;
                    EXPECT_TRUE(cls <= 16 || (cls >= 32 && cls <= 35)) << "class of entry " << int(a);
                    EXPECT_LE(box[7], 4) << "level of entry " << int(a);
                    EXPECT_LE(box[8], 2) << "strength of entry " << int(a);
                    EXPECT_LT(box[9], 20);
                    EXPECT_LT(box[10], 20);
                    EXPECT_GT(box[2], 0);
                    EXPECT_GT(box[3], 0);
                }
            }
        }
    }
    for (int c = 0; c < kCharacters; ++c) EXPECT_NE(r.hold_points[c], 0u) << "held character " << c;
    for (int t : {0, 1, 2, 5}) EXPECT_NE(r.body_boxes[t], 0u) << "table " << t;
}

TEST_P(OwnDataTest, TheStrikingMovesCarryAnAttackBox) {
    const DataRow& r = GetParam();
    for (const Striking& s : r.striking)
        for (int v = s.first; v <= s.last; ++v) {
            const FighterFrame* f = frames_of(r, s.set, v);
            const int n = frame_count(f);
            bool strikes = false;
            for (int k = 0; k < n; ++k) strikes = strikes || f[k].b12[0] != 0;
            EXPECT_TRUE(strikes) << "set " << s.set << " variant " << v;
        }
}

INSTANTIATE_TEST_SUITE_P(Characters, OwnDataTest, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<DataRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace galvo
